/*
 * Runs the title menu and the in-world pause menus from one frame loop: `OnFrame` settles whether
 * mouse or keys drive the menu, repairs the selection, then acts on pause and cancel. Choosing a
 * game on the title hands the slot to `SaveManager`, which changes scene. In the world, control
 * comes back through `LoadNewGame`, or through `StartGame`, whose routine `Release` ends the menu
 * state and settles `saveSlot`. Manual saves and autosaves both finish in `Stored`.
 */
#include "game/shell/menus/pause_manager.h"

#include "engine/core/build.h"
#include "engine/core/log.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/save/save_system.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/switches.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"
#include "game/cooking/stations/fluid.h"
#include "game/creator/char_creator_main.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/presentation/audio/mirelo_audio_settings.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/menus/load_menu.h"
#include "game/shell/menus/save_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/opening_sequence.h"
#include "game/shell/options/control_mapper.h"
#include "game/shell/options/graphics_settings.h"
#include "game/shell/records/save_settings.h"
#include "game/shell/scene_names.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

constexpr float kReleaseSeconds = 0.15f;
constexpr float kResetHoldSeconds = 3;
constexpr float kLeastMove = 0.01f;
constexpr float kLeastMousePixels = 2.5f;
constexpr float kTitleCameraMetres = 2;
constexpr float kTitleCameraHeight = 1;
constexpr float kTitleGazeHeight = 0.6666f;
constexpr int kAllInterfaceHidden = 2;
constexpr const char* kOutOfSlotsAlert = "Out of save slots, delete save file to make room";

void Select(SceneObject* object) {
    Use<UiSystem>().SelectObject(object);
}
void EnableMenuMap(bool on) {
    Use<Input>().SetCategoryEnabled(InputCategory::Hidden, on);
}

// Gives the lowest empty manual slot: with saves in 0 and 1 it gives 2. When every manual slot is
// taken it gives `kNoSlot`, which callers must check.
int FirstFreeSlot() {
    for (int slot = 0; slot < kManualSlotCount; ++slot)
        if (!HasSave(slot)) return slot;
    return kNoSlot;
}

/// A click already presses what is under it; as "UISubmit" it would press the selection too.
void UnbindMouseConfirm() {
    // `auto` makes this a copy, so the edit takes effect only when the list is handed back below.
    auto bindings = Use<Input>().Bindings();
    std::erase_if(bindings, [](const Binding& binding) {
        return binding.action == InputAction::UISubmit && binding.control == "mouse:left";
    });
    Use<Input>().SetBindings(std::move(bindings));
}

}  // namespace

void PauseManager::OnCreate() {
    Show(quickStart, kDevelopmentBuild);
}

void PauseManager::OnFirstFrame() {
    Use<Input>().SetCursorMode(CursorMode::Free);
    Show(mainPanel, isMainMenu);
    Show(TitleTexts, true);
    Show(vidPanel, false);
    Show(audioPanel, false);
    // `LoadNewGame` sets `isMainMenu` in the world too. If it has run by now, a new game takes
    // this branch, and `startingNew` skips the story reset and the title camera.
    if (isMainMenu) {
        BeginAsMainMenu();
    } else {
        MireloGlobal::cam()->SetTarget(&MireloGlobal::player()->Owner());
        StartGame(kNoSlot);
    }
    loader->OpenMainMenu();
    // Must follow `OpenMainMenu`, because `Resume` picks its slot by `autoMoreRecent`, which
    // depends on the newest saves having been found.
    if (Use<Scenes>().Active().Name() == kMainMenuSkipScene) Resume();
}

void PauseManager::BeginAsMainMenu() {
    // A new game has just reset the story and may have written to it since.
    if (!startingNew) Dialogue().ResetDatabase();
    for (const auto& canvas : DisableOnMain) canvas->SetEnabled(false);
    Time::SetScale(screen_time::kMenu);
    Show(AnimalStorm, true);
    if (!startingNew) LookAtTitleModels();
    EnableMenuMap(true);
    UnbindMouseConfirm();
    SaveManager::Find().settingsChanged = false;
}

void PauseManager::LookAtTitleModels() {
    const SceneObject& model = *playerModels;
    // With the model at the origin, forward along z and up along y, the camera stands at (0, 1, 2)
    // and looks back at (0, 0.6666, 0).
    mainCam->SetPosition(model.Position() + model.Forward() * kTitleCameraMetres + model.Up() * kTitleCameraHeight);
    mainCam->LookAt(model.Position() + model.Up() * kTitleGazeHeight);
}

void PauseManager::OnFrame() {
    // In play the autosave on closing leaves the page first, so that it saves the changes too.
    if (isMainMenu && Runtime::Current().QuitRequested()) return LeaveOptionsPage();
    if (kDevelopmentBuild && Use<Input>().ControlPressed("mouse:left")) DetectUIHits();
    // Must come before `KeepSelection`, which reads the `mouseMenu` set here.
    DetectMouseMenu();
    KeepSelection();
    NoteFocus();
    // The selection is still kept up under these screens, but pause and cancel are left to them. A
    // waiting `pauseWhenAble` survives the return and is tried on a later frame.
    if (Shown(loadMenu) || MireloGlobal::UIReserved() || controlMapper->Asking()) return;
    // The request is dropped only once play has stopped, so a refusal is tried again next frame.
    if (!isMainMenu && pauseWhenAble && PauseForAbsence()) pauseWhenAble = false;
    if (!isMainMenu) HandlePauseInput();
    if (Use<Input>().Pressed(InputAction::UICancel) && (Shown(vidPanel) || Shown(audioPanel))) CloseSubMenu();
}

void PauseManager::DetectMouseMenu() {
    const Input& input = Use<Input>();
    // Absolute values keep opposite directions from cancelling: 0.5 across and -0.5 down count as
    // 1, not 0.
    moveMenu = std::abs(input.Axis(InputAction::MoveHorizontal)) + std::abs(input.Axis(InputAction::MoveVertical)) >
               kLeastMove;
    // Confirming with a key asks for the keys' selection back, so Return never falls on nothing.
    const bool keysUsed = moveMenu || input.Pressed(InputAction::UISubmit);
    // Keys win when both are used in one frame. When neither branch applies, `mouseMenu` keeps its
    // value: a mouse move of 1 and 1 pixels changes nothing, while 2 and 1 pass the 2.5 limit.
    if (keysUsed || Time::Scale() == 1 || input.LastDevice() == Device::Pad) {
        mouseMenu = false;
    } else if (std::abs(input.ControlValue("mouse:x")) + std::abs(input.ControlValue("mouse:y")) > kLeastMousePixels) {
        mouseMenu = true;
    }
}

// Without a fallback no menu here needs a selection, so whatever is selected stays untouched.
// Otherwise mouse use clears the selection, and a selection that is not shown is replaced by the
// fallback.
void PauseManager::KeepSelection() {
    SceneObject* fallback = DefaultSelection();
    if (!fallback) return;
    if (mouseMenu) {
        Select(nullptr);
    } else if (!Shown(Use<UiSystem>().SelectedObject())) {
        Select(fallback);
    }
}

// The first match wins. `Resume` hides Continue when its slot has no save, so New Game stands in
// for it.
SceneObject* PauseManager::DefaultSelection() const {
    if (isMainMenu && Shown(mainPanel)) return Shown(continueButton) ? continueButton : newGameButton;
    if (Shown(pauseContinue)) return pauseContinue;
    if (Shown(foodPause)) return foodPauseDefault;
    return Shown(vidPanel) ? vidDefault.Get() : nullptr;
}

bool PauseManager::OptionsPageShown() const {
    return Shown(vidPanel) || Shown(audioPanel) || controlMapper->IsOpen();
}

// The order of the cases matters: an open options page goes back one step before any pause menu is
// closed, and `tiny` picks the cooking menu over the ordinary one. While a new game is starting
// and the player is not `tiny`, the pause key does nothing, though cancel still closes an open
// pause menu.
void PauseManager::HandlePauseInput() {
    const Input& input = Use<Input>();
    const char_controller& player = *MireloGlobal::player();
    if (!input.Pressed(InputAction::Pause) || (startingNew && !player.tiny)) {
        if (input.Pressed(InputAction::UICancel) && Shown(pauseMenu)) Unpause();
    } else if (OptionsPageShown()) {
        CloseSubMenu();
    } else if (player.tiny) {
        Shown(foodPause) ? CookingUnpause() : CookingPause();
    } else if (Shown(pauseMenu)) {
        Unpause();
    } else if (!player.paused && !Dialogue().IsConversationActive()) {
        Pause();
    } else if (creatorOpen) {
        LeaveCreator();
    }
}

// Comparing counts also catches a loss that began and ended between two frames: 3 against a seen 2
// asks for a pause even if the window is focused again. If it is still focused next frame, a
// request not yet met is dropped.
void PauseManager::NoteFocus() {
    const Screen& screen = Use<Screen>();
    if (screen.focusLosses != focusLossesSeen) {
        focusLossesSeen = screen.focusLosses;
        pauseWhenAble = true;
    } else if (screen.focused) {
        pauseWhenAble = false;
    }
}

bool PauseManager::PauseForAbsence() {
    const char_controller* player = MireloGlobal::player();
    // False means "ask again next frame"; true ends the request, also when an open menu has
    // already stopped play.
    if (!player || (startingNew && !player->tiny)) return false;
    if (Shown(pauseMenu) || Shown(foodPause) || OptionsPageShown()) return true;
    // A recipe whose own screen has stopped time already is left as it stands.
    if (player->tiny) {
        if (Time::Scale() != 0) CookingPause();
        return true;
    }
    // Talking, shopping, the bag and decorating keep the clock still; play stops once they end.
    if (player->paused || Dialogue().IsConversationActive()) return false;
    Pause();
    return true;
}

void PauseManager::LeaveCreator() {
    CharCreatorMain& creator = *MireloGlobal::charCreator();
    creatorOpen = creator.mainMenu = false;
    creator.CloseCreator();
    // `kNoSlot` makes `Release` leave `saveSlot` as it is.
    StartGame(kNoSlot);
}

void PauseManager::LeaveOptionsPage() {
    if (OptionsPageShown()) CloseSubMenu();
}

void PauseManager::CloseSubMenu() {
    // Both tests ask which page is still shown, so they must run before `ActivePanel` hides the
    // pages.
    if (Shown(vidPanel)) gfx->SaveSettingsToFile(false);
    if (Shown(audioPanel)) gfx->SaveSettingsToFile(saveSettings->audioSettings->TakeVolumeChanged());
    controlMapper->Close();
    // Cooking is tested first, so a page opened from the food menu returns there.
    ActivePanel(inCooking ? foodPause : isMainMenu ? mainPanel : pauseMenu);
    if (inCooking) Select(foodPauseDefault);
}

// The entry must be noted while the old menu is still shown, and can be selected again only after
// the new panel is. `loadMenu` is not among the panels hidden here; `LoadMenu` shows it by itself.
void PauseManager::ActivePanel(SceneObject* panel) {
    NoteEntryLeft(panel);
    for (SceneObject* other : {mainPanel, OptionsPanel, vidPanel, audioPanel, pauseMenu, foodPause}) Show(other, false);
    Show(panel, true);
    ReturnToEntry(panel);
}

// Backing out of a page lands on the entry that opened it, so that she can go on from where she was.
void PauseManager::NoteEntryLeft(const SceneObject* next) {
    SceneObject* selected = Use<UiSystem>().SelectedObject();
    for (const SceneObject* menu : {mainPanel.Get(), pauseMenu.Get()}) {
        if (!Shown(menu) || next == menu) continue;
        // A selection outside the menu being left clears the old entry, so that a stale one is not
        // returned to.
        entryLeft = selected && selected->IsWithin(*menu) ? selected : nullptr;
    }
}

void PauseManager::ReturnToEntry(const SceneObject* panel) {
    // Opening a page stops here and keeps the entry. Coming back to a menu uses it once: Video
    // opened from `pauseMenu` is selected again when `CloseSubMenu` shows that menu.
    if (!panel || (panel != mainPanel && panel != pauseMenu) || !entryLeft) return;
    if (entryLeft->IsWithin(*panel) && Shown(entryLeft)) Select(entryLeft);
    entryLeft = nullptr;
}

void PauseManager::Main() {
    ActivePanel(mainPanel);
    // Keeps the entry that `ActivePanel` may just have restored, and falls back only when the
    // selection is not shown.
    if (!Shown(Use<UiSystem>().SelectedObject())) Select(DefaultSelection());
}

void PauseManager::LoadMenu() {
    ActivePanel(nullptr);
    Show(loadMenu, true);
}

void PauseManager::Controls() {
    ActivePanel(nullptr);
    controlMapper->Open();
}

void PauseManager::Video() {
    ActivePanel(vidPanel);
    if (isMainMenu) SaveManager::Find().settingsChanged = true;
}

void PauseManager::ResetControls() {
    const bool held = Use<Input>().ControlValue("key:Backspace") > 0;
    // Each call while the key is held adds one physics step, and letting go starts again from 0.
    // With a step of 0.02 the limit of 3 is passed after about 150 calls.
    resetControls = held ? resetControls + Time::PhysicsStep() : 0;
    if (resetControls <= kResetHoldSeconds) return;
    resetControls = 0;
    controlMapper->RestoreDefaults();
}

void PauseManager::Freeze(bool frozen) {
    // The key that closed the menu, such as A or Space, would also make her jump or get up from her seat.
    if (!frozen) Use<Input>().ConsumePresses();
    EnableMenuMap(frozen);
    (frozen ? OnPause : OnResume).Raise();
    // Set after the event, so this scale overrides one that a listener set meanwhile. Resuming
    // restores `timeScale`, which need not be 1.
    Time::SetScale(frozen ? 0 : timeScale);
}

void PauseManager::SetHiddenHudCamera(bool shown) {
    const ControlHUD* hud = MireloGlobal::controlHUD();
    // In other HUD states the camera is left alone, so closing the menu does not switch off one
    // that was on before.
    if (hud && hud->hideLoop == kAllInterfaceHidden) Show(hud->UICam, shown);
}

void PauseManager::Pause() {
    SetHiddenHudCamera(true);
    Freeze(true);
    Show(pauseMenu, true);
    Show(TitleTexts, true);
    Select(defualtSelectedMain);
    LogDebug("[PauseManager] Paused.");
}

void PauseManager::Unpause() {
    SetHiddenHudCamera(false);
    Freeze(false);
    ActivePanel(nullptr);
    Show(TitleTexts, false);
}

void PauseManager::CookingPause() {
    // Tells `CloseSubMenu` to return to the food menu rather than the ordinary pause menu.
    inCooking = true;
    Freeze(true);
    Show(foodPause, true);
    Select(foodPauseDefault);
}

void PauseManager::CookingUnpause() {
    Freeze(false);
    Show(foodPause, false);
    inCooking = false;
}

void PauseManager::HidePanelsForPlay() {
    Time::SetScale(timeScale);
    for (SceneObject* panel : {mainPanel, vidPanel, audioPanel, TitleTexts}) Show(panel, false);
}

void PauseManager::Resume() {
    if (startingNew) return;
    if (!isMainMenu) {
        HidePanelsForPlay();
        return Unpause();
    }
    const int slot = ContinueSlot();
    if (!HasSave(slot)) return Show(continueButton, false);
    EnableMenuMap(false);
    OnNewGame.Raise();
    LoadSlot(slot);
}

int PauseManager::ContinueSlot() const {
    return loader->autoMoreRecent ? autoSaveSlot : saveSlot;
}

void PauseManager::LoadSlot(int slot) {
    // While the question about deleting is open, choosing a slot neither loads nor starts
    // anything.
    if (loader->Confirming()) return;
    if (HasSave(slot)) return LoadAuto(slot);
    saveSlot = slot;
    Show(loadMenu, false);
    NewGame();
}

// Takes manual slots as well, since `LoadSlot` ends here. An unreadable save is turned down before
// the scene changes, so the player stays in the menu.
void PauseManager::LoadAuto(int slot) {
    if (!loader->IsReadable(slot)) return ShowAlert(kUnreadableSaveAlert, kLongAlertSeconds);
    SaveManager::Find().Load(slot, *gfx);
}

void PauseManager::NewGame() {
    if (!isMainMenu) return HidePanelsForPlay();
    const int slot = FirstFreeSlot();
    if (slot == kNoSlot) return ShowAlert(kOutOfSlotsAlert, kLongAlertSeconds);
    SaveManager::Find().NewGame(slot, *gfx);
}

void PauseManager::LoadNewGame(int slot, const std::string& language) {
    gfx->Language(language);
    saveSlot = slot;
    // `isMainMenu` keeps `OnFrame` from handling the pause key until `Release` clears it.
    // `startingNew` keeps `BeginAsMainMenu` from resetting the story a second time, after the
    // opening may have written to it.
    isMainMenu = startingNew = forceSlot = true;
    Dialogue().ResetDatabase();
    ActivePanel(nullptr);
    openingSequence->NewGame();
    Show(AnimalStorm, false);
    EnableMenuMap(false);
    StartRoutine(SettleNewGame(language));
}

// If `OnFirstFrame` runs after `LoadNewGame`, it shows the main panel and `AnimalStorm` and sets
// the menu's time scale; this puts them right after the wait. The language is taken by value
// because a reference could dangle once the routine suspends.
Routine PauseManager::SettleNewGame(std::string language) {
    co_await Seconds(kReleaseSeconds);
    Show(AnimalStorm, false);
    ActivePanel(nullptr);
    Time::SetScale(timeScale);
    gfx->Language(language);
}

Routine PauseManager::Release(int loadSlot) {
    LogDebug("[PauseManager] StartGame() invoked. saveSlot={}", saveSlot);
    co_await Seconds(kReleaseSeconds);
    Show(AnimalStorm, false);
    ActivePanel(nullptr);
    isMainMenu = startingNew = false;
    Select(defualtSelectedMain);
    MireloGlobal::cam()->updateShadersOnly = gfx->useAutoCam;
    MireloGlobal::player()->UnPause();
    for (const auto& canvas : DisableOnMain) canvas->SetEnabled(true);
    Time::SetScale(timeScale);
    // A loaded manual slot 2 becomes the slot for manual saves. A loaded autosave needs a manual
    // slot found for it, and `kNoSlot` keeps the present one.
    if (loadSlot != kNoSlot) saveSlot = IsManualSlot(loadSlot) ? loadSlot : SlotForAutosavedGame();
    forceSlot = true;
    LogDebug("[PauseManager] The player has the controls.");
}

// Prefers the first save under the current player's name, then an empty slot. With neither it
// gives `kNoSlot`, and `SaveGame` then refuses with an alert.
int PauseManager::SlotForAutosavedGame() {
    const int own = loader->FirstSaveMatchingCurrPlayerName();
    LogDebug("First save matching curr player name is: {}", own);
    if (own != kNoSlot) return own;
    const int free = FirstFreeSlot();
    LogDebug("[PauseManager] saveSlot changed to: {}", free);
    if (free == kNoSlot) ShowAlert(kOutOfSlotsAlert, kLongAlertSeconds);
    return free;
}

bool PauseManager::SaveGame() {
    if (saveSlot == kNoSlot) {
        ShowAlert(kOutOfSlotsAlert, kLongAlertSeconds);
        return false;
    }
    const bool saved = Use<SaveSystem>().SaveToSlotImmediate(saveSlot);
    if (saved) ShowAlert("Game Saved!");
    // Called after a failed write too, because the failure alert is raised there.
    Stored(saveSlot, saved);
    return saved;
}

void PauseManager::AutoSave(int slot, bool immediate) {
    if (immediate) return Stored(slot, Use<SaveSystem>().SaveToSlotImmediate(slot));
    // The callback holds only a copy of the slot and calls a static method, so it does not depend
    // on this component still existing when the save ends.
    Use<SaveSystem>().SaveToSlot(slot, [slot](bool saved) { Stored(slot, saved); });
}

void PauseManager::Stored(int slot, bool saved) {
    // A decoration that the disk refused goes with the game's next save, so that the saved game and its art agree.
    AlertUnlessSaved(saved && WriteUnwrittenDecorations());
    // Only a successful write lifts the slot's refused mark; after a failure the slot still holds
    // what could not be loaded.
    if (saved) SaveManager::Find().Rewritten(slot);
}

void PauseManager::SaveAndQuit() {
    if (SaveGame()) ReturnToTitle();
}

void PauseManager::ReturnToTitle() {
    Use<SaveSystem>().RestartGame(kLoadingMainMenuScene);
    // Undoes the scale of 0 that `Freeze` leaves when the player quits from a pause menu.
    Time::SetScale(1);
}

void PauseManager::quitGame() {
    Runtime::Current().RequestQuit();
}

}  // namespace mirelo
