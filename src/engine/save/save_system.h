#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/save/saved_game_data.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace mirelo {

class Saver;
class Scene;

/// Gathers the savers' records into a saved game and hands them back again.
class SaveSystem : public Service {
public:
    /// Told whether it worked.
    using Done = std::function<void(bool)>;

    SaveSystem();

    /// `storer` is a component that is also a `SavedGameDataStorer`.
    void SetStorer(Component& storer) { storerComponent = storer; }
    SavedGameDataStorer& Storer() const;

    void RegisterSaver(Saver& saver);
    void UnregisterSaver(Saver& saver);

    bool HasSavedGameInSlot(int slot) const { return Storer().HasDataInSlot(slot); }
    [[nodiscard]] bool DeleteSavedGameInSlot(int slot) { return Storer().DeleteSavedGameData(slot); }
    [[nodiscard]] bool SaveToSlotImmediate(int slot);
    /// Raises `OnSaveStarted` now and saves a frame later.
    void SaveToSlot(int slot, Done done = {});
    /// Applies a slot to the scene that is loaded: at once, or a frame after `OnLoadStarted` if that has listeners. It
    /// fails when the slot is empty or unreadable, or when a saver refused its record.
    void LoadFromSlot(int slot, Done done = {});
    /// Forgets the current records and loads the scene.
    void RestartGame(std::string_view sceneName);

    /// Brings the current records up to date, first registered saver first.
    const SavedGameData& RecordSavedGameData();
    /// Hands every saver its record, last registered first. False when any of them failed.
    bool ApplySavedGameData(SavedGameData data);
    const SavedGameData& CurrentData() const { return current; }

    Event<> OnSaveStarted;
    Event<> OnSaveEnded;
    Event<> OnLoadStarted;
    Event<> OnSaveDataApplied;

private:
    bool Store(int slot);
    bool Load(int slot);
    void NextFrame(std::function<bool()> job, Done done);
    void EnterScene(Scene& scene);
    std::vector<Ref<Saver>> LivingSavers();

    Ref<Component> storerComponent;
    std::vector<Ref<Saver>> savers;
    SavedGameData current;
    int currentSceneIndex = SavedGameData::kEveryScene;
    std::vector<std::function<void()>> deferred;
};

}  // namespace mirelo
