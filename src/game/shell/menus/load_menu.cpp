/*
 * Reads the save slots to label the load page, chooses the save that Continue uses, applies the
 * stored settings and deletes slots after a question. OpenMainMenu applies the settings, then
 * FindNewestSaves scans the manual slots and the autosaves and words the notices about damage.
 * Read turns a broken record into an empty result, and Playable also drops refused saves, so
 * callers ask HasSave to tell a damaged slot from an empty one. A deletion ends in the same scan,
 * which keeps labels and Continue in step with the files.
 */
#include "game/shell/menus/load_menu.h"

#include "engine/core/date.h"
#include "engine/core/log.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/save/preferences.h"
#include "engine/save/save_system.h"
#include "engine/scene/switches.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/stations/fluid.h"
#include "game/input_action.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/clock_text.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/menus/save_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/options/graphics_settings.h"
#include "game/shell/records/save_player.h"
#include "game/shell/records/save_settings.h"
#include "game/shell/records/save_time_date.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

/// The game's code for a system language such as "pt_BR"; nothing for one that the game does not speak.
std::optional<std::string> LanguageFor(const std::string& system) {
    // Matched whole, because the cut at the underscore would leave just "zh" for these three.
    if (system == "zh_TW" || system == "zh_HK" || system == "zh_MO") return "zh_trad";
    // "pt_BR" becomes "pt"; without an underscore, find gives npos and substr keeps the whole
    // string.
    const std::string code = system.substr(0, system.find('_'));
    if (std::ranges::count(kLanguages, code) == 0) return std::nullopt;
    return code;
}

}  // namespace

// The game's own day beside the clock's date: the day is what a player remembers of where she was.
std::string LoadMenu::Summary::Label() const {
    if (refused) return playerName + "\n" + Translate(kDamagedSlotLabel);
    if (!clock) return playerName + "\n" + SaveDateText(date);
    const std::string day = TranslateFilled(kSlotDayLabel, "{day}", std::to_string(clock->DayOfYear()));
    return playerName + "\n" + day + kSlotDaySeparator + SaveDateText(date);
}

// Throws RecordError when the player record or its date is missing, which Read catches. A missing
// clock is no error: the label then does without the day.
LoadMenu::Summary LoadMenu::Summarise(int slot) const {
    const auto saved = Use<SaveSystem>().Storer().RetrieveSavedGameData(slot);
    const auto record = saved ? saved->GetData(savePlayer->Key()) : std::nullopt;
    if (!record) throw RecordError("there is no player in the save");
    const auto player = Deserialize<PlayerData>(*record);
    const auto date = ParseIsoDate(player.saveDate);
    if (!date) throw RecordError("the save has no date");
    return {player.playerName, *date, ClockIn(*saved, slot), SaveManager::Find().Refused(slot)};
}

// Empty both for a slot without a save and for one that cannot be read. A refused save is still
// returned, with its flag set, so that its name and date can be used.
std::optional<LoadMenu::Summary> LoadMenu::Read(int slot) const {
    if (!HasSave(slot)) return std::nullopt;
    try {
        return Summarise(slot);
    } catch (const RecordError& error) {
        if (IsManualSlot(slot)) LogWarning("Error while retrieving save data: {}", error.what());
        return std::nullopt;
    }
}

std::optional<LoadMenu::Summary> LoadMenu::Playable(int slot) const {
    auto save = Read(slot);
    return save && !save->refused ? save : std::nullopt;
}

std::string LoadMenu::EmptyLabel(int slot) {
    // A save that cannot be read keeps its files; its slot says so rather than pass for an empty one.
    if (HasSave(slot)) return Translate(kDamagedSlotLabel);
    // Slots count from 0 and labels from 1, so slot 0 is shown with a 1.
    return fmt::format("{} {}", Translate("New Game"), slot + 1);
}

void LoadMenu::SetLabel(int slot, const std::optional<Summary>& save) {
    saveNames[slot] = save ? save->Label() : EmptyLabel(slot);
    if (loadSlots[slot]) loadSlots[slot]->text = saveNames[slot];
    // Follows the file and not the summary, so a damaged slot counts as filled and can still be
    // offered for deletion.
    slotFilled[slot] = HasSave(slot);
    const bool playable = save && !save->refused;
    OnSlotLabelled.Raise(slot, playable ? SlotState::Saved : slotFilled[slot] ? SlotState::Damaged : SlotState::Empty);
}

void LoadMenu::OnEnable() {
    // The language may have changed since the labels were written.
    MostRecentAutoSave();
    // Slots that hold a save but cannot be read keep the label they had and are logged.
    for (int slot = 0; slot < kManualSlotCount; ++slot) {
        const auto save = Read(slot);
        if (save || !HasSave(slot)) {
            SetLabel(slot, save);
        } else {
            LogError("Something went wrong while trying to get labels for Save Data in the LoadMenu (slot {}).",
                     slot + 1);
        }
    }
}

// Relabels each manual slot on the way and leaves the newest date in dateManual, which
// FindNewestSaves compares with dateAuto. The first playable save is taken whatever its date, even
// one later than the clock. On equal dates the lower slot stays, since the test is a strict "later
// than".
int LoadMenu::MostRecentSave() {
    int newest = kNoSlot;
    dateManual = Time::WallClock();
    for (int slot = 0; slot < kManualSlotCount; ++slot) {
        const auto save = Read(slot);
        SetLabel(slot, save);
        if (save && !save->refused && (newest == kNoSlot || save->date > dateManual))
            newest = slot, dateManual = save->date;
    }
    return newest;
}

int LoadMenu::MostRecentAutoSave() {
    int newest = kNoSlot;
    dateAuto = Time::WallClock();
    for (int slot = kFirstAutoSlot; slot <= kLastAutoSlot; ++slot) {
        const auto save = Playable(slot);
        // Buttons and texts are indexed from 0, so kFirstAutoSlot is row 0.
        const int row = slot - kFirstAutoSlot;
        if (autoButtons[row]) autoButtons[row]->SetActive(save.has_value());
        if (save && autoTexts[row]) autoTexts[row]->text = save->Label();
        if (save && (newest == kNoSlot || save->date > dateAuto)) newest = slot, dateAuto = save->date;
    }
    return newest;
}

// Counts files, readable or not. FindNewestSaves relies on that to tell damaged saves from a first
// start.
bool LoadMenu::NoManualSavesExist() const {
    for (int slot = 0; slot < kManualSlotCount; ++slot)
        if (HasSave(slot)) return false;
    return true;
}

int LoadMenu::FirstSaveMatchingCurrPlayerName() const {
    for (int slot = 0; slot < kManualSlotCount; ++slot)
        if (const auto save = Playable(slot); save && save->playerName == MireloGlobal::player()->playerName)
            return slot;
    return kNoSlot;
}

void LoadMenu::OpenMainMenu() {
    // First, so that the labels are in the player's language.
    ApplySettings();
    if (Use<Preferences>().TakeResetFromDamage()) ShowAlert(kSettingsResetAlert, kLongAlertSeconds);
    FindNewestSaves();
}

void LoadMenu::FindNewestSaves() {
    const int manual = MostRecentSave();
    // Both scans must come before the comparison of dates below, as they set dateManual and
    // dateAuto.
    pauseManager->autoSaveSlot = lastAuto = MostRecentAutoSave();
    if (!pauseManager->forceSlot) pauseManager->saveSlot = std::max(manual, 0);
    // Without an autosave dateAuto is the present time, which would pass for newer than an earlier
    // manual save, so lastAuto is tested first.
    autoMoreRecent = lastAuto != kNoSlot && dateManual < dateAuto;
    Show(pauseManager->continueButton, manual != kNoSlot);
    // The files are kept, so Continue is only gone; the player is told why rather than left to wonder.
    Show(damagedNotice, manual == kNoSlot && !NoManualSavesExist());
    TellOfDamage();
    OnNewestFound.Raise();
}

void LoadMenu::TellOfDamage() {
    // Continue follows only the manual saves, so a good autosave would otherwise stay unknown behind Load Game.
    if (damagedText) {
        const auto autosave = Playable(lastAuto);
        damagedText->text = autosave ? TranslateFilled(kDamagedNoticeAutosaveLoads, "{when}", SavedWhen(*autosave))
                                     : Translate(kDamagedNotice);
    }
    if (!olderSaveNotice) return;
    // Reads the button's state, so this must run after FindNewestSaves has shown or hidden
    // Continue.
    const bool continues = pauseManager->continueButton && pauseManager->continueButton->ActiveSelf();
    const int keptSlot = continues ? pauseManager->ContinueSlot() : kNoSlot;
    const auto kept = Playable(keptSlot);
    bool passed = false;
    // Looks for one unplayable save newer than the one Continue loads, autosaves included, and
    // stops at the first. Without a kept save the loop does not run and passed stays false, which
    // is what makes reading *kept below valid.
    for (int slot = 0; slot <= kLastAutoSlot && kept && !passed; ++slot)
        passed = HasSave(slot) && !Playable(slot) && NewerThan(slot, *kept, keptSlot);
    Show(olderSaveNotice, passed);
    if (passed) olderSaveText->text = TranslateFilled(kOlderSaveNotice, "{when}", SavedWhen(*kept));
}

bool LoadMenu::NewerThan(int damaged, const Summary& kept, int keptSlot) const {
    // A refused save still has its date; one that cannot be read at all has only its file's.
    if (const auto save = Read(damaged)) return save->date > kept.date;
    const SavedGameDataStorer& storer = Use<SaveSystem>().Storer();
    // File time is compared with file time, not with the date inside the kept save. If either is
    // unknown, the damaged one does not count as newer.
    const auto written = storer.WrittenAt(damaged), keptWritten = storer.WrittenAt(keptSlot);
    return written && keptWritten && *written > *keptWritten;
}

// Catches its own error, so a broken clock costs the label its day and not the whole slot.
std::optional<TimeData> LoadMenu::ClockIn(const SavedGameData& saved, int slot) const {
    try {
        if (const auto record = saved.GetData(clockKey)) return Deserialize<TimeData>(*record).Clamped();
    } catch (const RecordError& error) {
        LogWarning("[LoadMenu] The clock of slot {} cannot be read: {}", slot + 1, error.what());
    }
    return std::nullopt;
}

std::string LoadMenu::SavedWhen(const Summary& save) {
    if (!save.clock) return SaveDateText(save.date);
    return Translate(TimeDateManager::DayNameOf(save.clock->Day)) + " " + ClockTextAt(save.clock->Hour24).Whole();
}

void LoadMenu::ApplySettings() {
    const auto saved =
        HasSave(kSettingsSlot) ? Use<SaveSystem>().Storer().RetrieveSavedGameData(kSettingsSlot) : std::nullopt;
    if (!saved) return ApplySystemLanguage();
    try {
        saveSettings->ApplyData(saved->GetData(saveSettings->Key()));
    } catch (const RecordError& error) {
        LogWarning("[LoadMenu] The saved settings are damaged: {}", error.what());
    }
    // Reached after damaged settings too, since the error above is only logged.
    if (!pauseManager->defaultLanguage.empty()) pauseManager->gfx->Language(pauseManager->defaultLanguage);
}

void LoadMenu::ApplySystemLanguage() {
    const auto language = LanguageFor(Runtime::Current().options.systemLanguage);
    // "en" is passed on as defaultLanguage. For a system language the game does not speak, the
    // current one is left alone.
    if (language) pauseManager->gfx->Language(*language == "en" ? pauseManager->defaultLanguage : *language);
}

void LoadMenu::DeleteSlot(int slot) {
    deleteNum = slot;
    // OnFrame compares this with the current frame, so the press that opened the question cannot
    // also answer it.
    askedFrame = Time::Frame();
    deleteConfirmText->text = fmt::format("{} {}?", Translate("DELETE"), saveNames.at(slot));
    deleteConfirm->SetActive(true);
}

void LoadMenu::ConfirmDelete(bool confirm) {
    // Cleared before anything else, so a second answer finds kNoSlot and deletes nothing.
    const int slot = std::exchange(deleteNum, kNoSlot);
    deleteConfirm->SetActive(false);
    if (!confirm || slot == kNoSlot) return;
    if (Use<SaveSystem>().DeleteSavedGameInSlot(slot)) {
        // Done only once the files are gone; after a failed deletion the slot keeps its
        // decorations.
        ForgetDecorations(slot);
        SaveManager::Find().Rewritten(slot);
    } else {
        ShowAlert("The save could not be deleted", kLongAlertSeconds);
    }
    // "Continue" must not go on pointing at what is gone.
    FindNewestSaves();
}

void LoadMenu::OnFrame() {
    const Input& input = Use<Input>();
    KeepSelection();
    ShowDeleteHint();
    // With the question open, cancel closes just the question; the next press leaves the page.
    if (input.Pressed(InputAction::UICancel)) {
        if (Confirming()) return ConfirmDelete(false);
        Owner().SetActive(false);
        return pauseManager->Main();
    }
    // Submit and option are ignored while a mouse button is held; cancel, handled above, still
    // works.
    if (input.ControlValue("mouse:left") > 0 || input.ControlValue("mouse:right") > 0) return;
    if (Confirming() && input.Pressed(InputAction::UISubmit) && askedFrame != Time::Frame()) ConfirmDelete(true);
    // The same button asks and takes the question back.
    if (input.Pressed(InputAction::UIOption)) Confirming() ? ConfirmDelete(false) : OfferSelectedSlot();
}

// Clears the selection while the mouse is in use. Otherwise a lost or hidden selection returns to
// the first slot, except during the question, when it is left alone.
void LoadMenu::KeepSelection() {
    UiSystem& ui = Use<UiSystem>();
    const SceneObject* selected = ui.SelectedObject();
    if (pauseManager->mouseMenu) {
        ui.Select(nullptr);
    } else if (!Confirming() && (!selected || !selected->ActiveInHierarchy())) {
        ui.SelectObject(slotButtons[0]);
    }
}

int LoadMenu::SelectedSlot() const {
    for (int slot = 0; slot < kManualSlotCount; ++slot)
        if (slotButtons[slot] == Use<UiSystem>().SelectedObject()) return slot;
    return kNoSlot;
}

void LoadMenu::ShowDeleteHint() {
    if (!deleteHint) return;
    const int slot = SelectedSlot();
    // kNoSlot has to be ruled out before slotFilled is indexed.
    deleteHint->SetActive(!Confirming() && slot != kNoSlot && slotFilled[slot]);
}

void LoadMenu::OfferSelectedSlot() {
    if (const int slot = SelectedSlot(); slot != kNoSlot && slotFilled[slot]) DeleteSlot(slot);
}

}  // namespace mirelo
