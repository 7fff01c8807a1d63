#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/save/saved_game_data.h"
#include "engine/scene/component.h"
#include "game/shell/records/save_time_date.h"
#include "game/shell/save_slots.h"

namespace mirelo {

class PauseManager;
class SavePlayer;
class SaveSettings;
class UiText;

/// The list of saved games: their labels, which is the newest, and deleting one.
class LoadMenu : public Component {
public:
    /// Finds the newest saves and applies the saved settings. It works while the menu is hidden.
    void OpenMainMenu();
    /// Both give `kNoSlot` when there is no readable save, and write their slots' labels.
    int MostRecentSave();
    int MostRecentAutoSave();
    bool NoManualSavesExist() const;
    int FirstSaveMatchingCurrPlayerName() const;
    bool IsReadable(int slot) const { return Playable(slot).has_value(); }
    /// Shows or hides the word that Continue passes by a newer save that cannot be read, in the current language.
    /// Fills the notices of damaged saves in the current language.
    void TellOfDamage();

    /// Asks first.
    void DeleteSlot(int slot);
    void ConfirmDelete(bool confirm);
    bool Confirming() const { return deleteConfirm && deleteConfirm->ActiveInHierarchy(); }
    void SetStorerSubClass() {}

    void OnEnable() override;
    void OnFrame() override;

    Ref<PauseManager> pauseManager;
    Ref<SavePlayer> savePlayer;
    Ref<SaveSettings> saveSettings;
    std::array<std::string, kManualSlotCount> saveNames{"New Game 1", "New Game 2", "New Game 3", "New Game 4"};
    std::array<Ref<UiText>, kManualSlotCount> loadSlots;
    std::array<Ref<SceneObject>, kManualSlotCount> slotButtons;
    std::array<Ref<SceneObject>, 2> autoButtons;
    std::array<Ref<UiText>, 2> autoTexts;
    Ref<SceneObject> deleteConfirm;
    /// The prompt to delete the chosen slot, shown only when that slot holds a save.
    Ref<SceneObject> deleteHint;
    /// Says why there is no Continue when the manual saves there are cannot be read, and which autosave still loads.
    Ref<SceneObject> damagedNotice;
    Ref<UiText> damagedText;
    /// Says that Continue passes by a newer save that cannot be read, and names the day and hour it goes on from.
    Ref<SceneObject> olderSaveNotice;
    Ref<UiText> olderSaveText;
    /// The clock record's key, for the day and hour of a save.
    std::string clockKey;
    Ref<UiText> deleteConfirmText;
    int deleteNum = kNoSlot;
    int lastAuto = kNoSlot;
    bool autoMoreRecent = false;
    std::int64_t dateManual = 0;
    std::int64_t dateAuto = 0;

    /// A manual slot got its label.
    Event<int, SlotState> OnSlotLabelled;
    /// The newest saves are known again, and so what Continue goes on with.
    Event<> OnNewestFound;

private:
    struct Summary {
        std::string playerName;
        std::int64_t date;
        /// Its clock, when it could be read.
        std::optional<TimeData> clock;
        /// It names its player, but failed to load.
        bool refused = false;

        std::string Label() const;
    };

    /// Throws for a slot that cannot be read.
    Summary Summarise(int slot) const;
    /// With the summary of a save that was refused.
    std::optional<Summary> Read(int slot) const;
    /// Only a save that can be played.
    std::optional<Summary> Playable(int slot) const;
    void SetLabel(int slot, const std::optional<Summary>& save);
    static std::string EmptyLabel(int slot);
    void FindNewestSaves();
    /// Whether a save that cannot be played was written after the one that can.
    bool NewerThan(int damaged, const Summary& kept, int keptSlot) const;
    /// A slot's clock; nothing, and a warning, for one that cannot be read.
    std::optional<TimeData> ClockIn(const SavedGameData& saved, int slot) const;
    /// The day and hour of the game in a slot, as the clock showed them; else when it was saved.
    static std::string SavedWhen(const Summary& save);
    void ApplySettings();
    void ApplySystemLanguage();
    void KeepSelection();
    void OfferSelectedSlot();
    int SelectedSlot() const;
    void ShowDeleteHint();

    std::int64_t askedFrame = -1;
    /// As last labelled, so that the prompt need not ask the disk each frame.
    std::array<bool, kManualSlotCount> slotFilled{};
};

}  // namespace mirelo
