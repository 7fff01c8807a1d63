#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shell/save_slots.h"

namespace mirelo {

class Canvas;
class ControlMapper;
class GraphicsSettings;
class LoadMenu;
class OpeningSequence;
class SaveSettings;

/// Runs the title menu in the menu scenes and the pause menus in the world, and knows the slot that saves go to.
class PauseManager : public Component {
public:
    /// Before any screen can close, so that the key which closes one does not also pause the game.
    static constexpr int kPriority = -950;

    // Into play

    /// On the title, continues the newest save; in the world, closes the pause menu.
    void Resume();
    /// The slot that Continue on the title goes on with, whether or not it holds a save.
    int ContinueSlot() const;
    void LoadSlot(int slot);
    void LoadAuto(int slot);
    void NewGame();
    /// The world is in, and a new game is to begin in it.
    void LoadNewGame(int slot, const std::string& language);
    void LoadSave(int slot) { StartGame(slot); }
    /// Hands the player the controls in a moment. `loadSlot` is the slot that was loaded, or `kNoSlot`.
    void StartGame(int loadSlot) { StartRoutine(Release(loadSlot)); }
    void QuickStart() { StartGame(kNoSlot); }

    // Saving. Each tells the player when it fails.

    bool SaveGame();
    void AutoSave(int slot, bool immediate);
    /// Stays in the game when the save fails.
    void SaveAndQuit();
    /// Without saving.
    void ReturnToTitle();
    void quitGame();

    // Panels

    void Pause();
    void Unpause();
    void CookingPause();
    void CookingUnpause();
    /// Shows this panel alone; null for none.
    void ActivePanel(SceneObject* panel);
    void Main();
    void LoadMenu();
    void Controls();
    void Video();
    void Audio() { ActivePanel(audioPanel); }
    void CancelOptions() { ActivePanel(mainPanel); }
    /// Leaves an options page, saving what was changed.
    void CloseSubMenu();
    bool OptionsPageShown() const;
    /// As the window closes: an options page still open keeps its changes, as leaving it does.
    void LeaveOptionsPage();
    /// Every frame of the controls screen: holding Backspace restores the default bindings.
    void ResetControls();

    // Development aids, which write to the log

    /// What lies under the mouse. A development build calls it on every click.
    void DetectUIHits() const;
    void Print(int n) const;
    /// The friendships, and how far the story has come.
    void TestDB() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool isMainMenu = false;
    /// Where manual saves go.
    int saveSlot = kNoSlot;
    /// `saveSlot` is settled.
    bool forceSlot = false;
    int autoSaveSlot = kNoSlot;
    float timeScale = 1;
    std::string defaultLanguage;
    bool inCooking = false;
    /// The creator was opened from the menu, and "Pause" goes from it into play.
    bool creatorOpen = false;
    bool startingNew = false;
    bool moveMenu = false;
    /// The mouse drives the menus, so nothing is highlighted.
    bool mouseMenu = false;
    float resetControls = 0;  ///< seconds

    Ref<mirelo::LoadMenu> loader;
    Ref<OpeningSequence> openingSequence;
    Ref<GraphicsSettings> gfx;
    Ref<SaveSettings> saveSettings;
    Ref<ControlMapper> controlMapper;
    Ref<SceneObject> mainCam;

    // A scene leaves out the objects that it has no use for.
    Ref<SceneObject> mainPanel, continueButton, newGameButton, TitleTexts;
    Ref<SceneObject> loadMenu, OptionsPanel, vidPanel, vidDefault, audioPanel;
    Ref<SceneObject> pauseMenu, pauseContinue, defualtSelectedMain;
    Ref<SceneObject> foodPause, foodPauseDefault;
    Ref<SceneObject> playerModels, AnimalStorm;
    Ref<SceneObject> quickStart;  ///< a button, shown in development builds only
    std::vector<Ref<Canvas>> DisableOnMain;

    Event<> OnNewGame;
    Event<> OnResume;
    Event<> OnPause;

private:
    void BeginAsMainMenu();
    void LookAtTitleModels();
    void LeaveCreator();
    void DetectMouseMenu();
    void KeepSelection();
    SceneObject* DefaultSelection() const;
    void NoteEntryLeft(const SceneObject* next);
    void ReturnToEntry(const SceneObject* panel);
    void HandlePauseInput();
    /// While the window is away, play stops at the first moment it can, as a phone stops an app sent to the back.
    void NoteFocus();
    /// True once play is stopped: the pause menu opened, or already still.
    bool PauseForAbsence();
    void Freeze(bool frozen);
    void HidePanelsForPlay();
    void SetHiddenHudCamera(bool shown);
    Routine SettleNewGame(std::string language);
    Routine Release(int loadSlot);
    int SlotForAutosavedGame();
    /// A save to the slot has ended.
    static void Stored(int slot, bool saved);

    Ref<SceneObject> entryLeft;  ///< the menu entry whose page is open
    int focusLossesSeen = 0;
    bool pauseWhenAble = false;  ///< the window went away while play could not stop yet
};

}  // namespace mirelo
