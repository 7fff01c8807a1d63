#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class GraphicsSettings;
class PauseManager;
class Scene;

/// Carries the player's choice from the title through the loading scene, and starts that game once the world is in.
class SaveManager : public Component {
public:
    /// The one among the objects that survive scene changes.
    static SaveManager& Find();

    void Load(int slot, const GraphicsSettings& settings);
    void NewGame(int slot, const GraphicsSettings& settings);

    /// A slot whose saved game failed to load since the game started, and has not been written or deleted since.
    bool Refused(int slot) const { return refusedSlots.contains(slot); }
    /// The slot holds another saved game now, or none.
    void Rewritten(int slot) { refusedSlots.erase(slot); }

    void OnCreate() override;

    Ref<PauseManager> menu;
    bool LoadedSave = false;
    bool newGame = false;
    int currentSlot = 0;
    std::string language;
    /// The options were opened on the title, so the ones carried here win over a saved game's.
    bool settingsChanged = false;
    bool setSwapInMainMenu = false;
    bool swapValue = false;
    bool invertCam = true;
    bool autoCam = false;
    bool controlVibration = true;
    bool swapButtons = false;

private:
    void Depart(int slot, const GraphicsSettings& settings, bool loadSave);
    void Arrive(Scene& scene);
    void FinishLoad(bool loaded);

    std::set<int> refusedSlots;
};

}  // namespace mirelo
