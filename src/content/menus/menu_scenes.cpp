/*
 * Gives four scene names the steps that fill them: two titles built by AddTitle and two loading
 * screens that differ in where they lead. AddTitle lays the backdrop, makes the shared menu
 * controller, and then hangs the choices, the slots page and the figure on it. These parts meet in
 * the controller's LoadMenu: the builders leave their buttons, texts and notices there and wire
 * its events back to the widgets. The controller and its loader must therefore exist before the
 * panels are built.
 */
#include "content/menus/menu_scenes.h"

#include <fmt/core.h>

#include "content/audio/music.h"
#include "content/kit/kit.h"
#include "content/menus/options_menu.h"
#include "content/menus/title_backdrop.h"
#include "content/talk/talk.h"
#include "engine/dialogue/localization.h"
#include "game/input_action.h"
#include "game/presentation/world/disable_vsync.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/menus/load_menu.h"
#include "game/shell/menus/loading_screen_controller.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/menus/title_figure.h"
#include "game/shell/records/save_player.h"

namespace mirelo {
namespace {

constexpr float kTitleColumnWidth = 520;
constexpr float kSlotHeight = 120;

constexpr float kNoticeHeight = 100;

const char* SlotIcon(SlotState state) {
    switch (state) {
        case SlotState::Empty: return "plus";
        case SlotState::Saved: return "cat";
        case SlotState::Damaged: return "cat_damaged";
    }
    // Reached only by a value outside the three cases, which then looks like an empty slot.
    return "plus";
}

/// A word on a damaged save, among the choices, hidden until the saves are looked at.
SceneObject& AddNotice(SceneObject& column, const char* name, const std::string& field) {
    SceneObject& notice = kit::Row(column, name, 16);
    kit::Box(notice).Sized(0, kNoticeHeight);
    kit::Icon(notice, "cat_damaged", kit::kIconSize);
    // With no field the text starts without words, and the loader is handed it to fill. It is
    // named "Label" because the callers look it up by that name, so renaming it here would break
    // their Require.
    UiText& words =
        field.empty() ? kit::Text(notice, "Label", {}, kit::kSmallSize) : kit::Label(notice, field, kit::kSmallSize);
    words.color = kit::kSoftInk;
    words.align = Anchor::Left;
    kit::Box(words).Flex();
    notice.SetActive(false);
    return notice;
}

/// Stands where Continue would, so the column keeps its shape and the reason is read where the choice was looked for.
void AddDamagedNotice(SceneObject& column, LoadMenu& loader) {
    SceneObject& notice = AddNotice(column, "Damaged Notice", "");
    loader.damagedNotice = notice;
    loader.damagedText = notice.Require("Label").Require<UiText>();
}

/// Under Continue when it passes by a newer save that cannot be read, so that the player knows which game goes on.
void AddOlderSaveNotice(SceneObject& column, LoadMenu& loader) {
    SceneObject& notice = AddNotice(column, "Older Save Notice", "");
    loader.olderSaveNotice = notice;
    loader.olderSaveText = notice.Require("Label").Require<UiText>();
    // The notice was made without a field to translate, so a change of language has to reach its
    // words through the loader.
    Use<Localization>().OnLanguageChanged.Wire(loader, &LoadMenu::TellOfDamage);
}

// The column shows its children in the order they are added, so the calls below are the layout:
// Continue, the two notices, New Game and the rest. Needs menu.loader, which AddMenuController
// sets.
void AddTitlePanel(PauseManager& menu) {
    SceneObject& screen = kit::Screen(menu.Owner().AddChild("Title"), kit::Order::Menu, kit::Backdrop::None);
    UiImage& logo = kit::Icon(screen, "menus/logo");
    kit::Box(logo).Sized(720, 360).Pin(Anchor::TopLeft, {20, -10});
    SceneObject& column = kit::Panel(screen, "Choices", {kTitleColumnWidth, 0});
    kit::Box(column).Pin(Anchor::Right, {-2 * kit::kScreenMargin, 0});
    kit::PopIn(column);
    // Returns the button's object rather than the button, as the menu keeps objects; Quit asks
    // that object for its UiButton again.
    const auto addButton = [&](const char* field, const char* icon, void (PauseManager::*choose)()) -> SceneObject& {
        UiButton& button = kit::Button(column, field, icon);
        button.OnClick.Wire(menu, choose);
        return button.Owner();
    };
    menu.continueButton = addButton("Continue", "play", &PauseManager::Resume);
    AddOlderSaveNotice(column, *menu.loader);
    AddDamagedNotice(column, *menu.loader);
    menu.newGameButton = addButton("New Game", "paw", &PauseManager::NewGame);
    addButton("Load Game", "folder", &PauseManager::LoadMenu);
    AddOptionsButtons(column, menu);
    // As in the pause menu, Up from the first choice must not leave her one press from the desktop.
    addButton("Quit", "door", &PauseManager::quitGame).Require<UiButton>().reachedGoingRound = false;
    kit::Hint(kit::Footer(screen), InputAction::UISubmit, "Select");
    menu.TitleTexts = logo.Owner();
    menu.mainPanel = screen;
}

// References to parts that live in the scene, so the struct can be copied or dropped freely, but
// must not be used after the button's object is gone.
struct SlotButton {
    UiButton& button;
    UiImage& icon;
    UiText& label;
};

SlotButton AddSlotButton(SceneObject& parent, std::string name, const char* icon) {
    UiButton& button = kit::BlankButton(parent, std::move(name), kSlotHeight);
    UiImage& picture = kit::Icon(button.Owner(), icon, 80);
    UiText& label = kit::Text(button.Owner(), "Label");
    label.align = Anchor::Left;
    kit::Box(label).Flex();
    return {button, picture, label};
}

// Slots count from 0 and their names from 1: slot 0 makes "Slot 1" and "Delete 1", while LoadSlot
// and DeleteSlot are still given 0.
void AddManualSlot(SceneObject& column, PauseManager& menu, int slot) {
    LoadMenu& loader = *menu.loader;
    SceneObject& row = kit::Row(column);
    const SlotButton parts = AddSlotButton(row, fmt::format("Slot {}", slot + 1), "plus");
    kit::Box(parts.button).Flex();
    parts.button.OnClick.Wire(menu, &PauseManager::LoadSlot, slot);
    UiButton& bin = kit::IconButton(row, fmt::format("Delete {}", slot + 1), "trash");
    bin.OnClick.Wire(loader, &LoadMenu::DeleteSlot, slot);
    // An empty slot has nothing to delete: its bin is gone, though its room stays so that the rows line up.
    auto& shown = bin.Owner().Add<CanvasGroup>();
    // The loader announces any labelled slot to every row, so each row must pick out its own
    // number. The icon is captured through parts but refers to the image itself, so it stays good
    // after parts goes out of scope.
    loader.OnSlotLabelled.Wire(bin, [slot, &bin, &shown, &icon = parts.icon](int labelled, SlotState state) {
        if (labelled != slot) return;
        icon.sprite = kit::IconSprite(SlotIcon(state));
        // A damaged save can be deleted too: it is the player's to let go.
        const bool filled = state != SlotState::Empty;
        // The bin must be unusable as well as unseen, or an invisible button could still be
        // chosen. For slot 2, Empty gives the plus, alpha 0 and no input; Damaged gives the
        // damaged cat, alpha 1 and a working bin.
        bin.interactable = shown.interactable = shown.takesPointers = filled;
        shown.alpha = filled ? 1 : 0;
    });
    loader.slotButtons[slot] = parts.button.Owner();
    loader.loadSlots[slot] = parts.label;
}

void AddAutoSlot(SceneObject& row, PauseManager& menu, int slot) {
    // Place counts from 0 among the autosaves: kFirstAutoSlot gives place 0 and the name "Autosave
    // 1". The loader's arrays go by place, but LoadAuto takes the full slot number, so the two
    // must not be mixed.
    const int place = slot - kFirstAutoSlot;
    const SlotButton parts = AddSlotButton(row, fmt::format("Autosave {}", place + 1), "clock");
    kit::Box(parts.button).Flex();
    parts.label.fontSize = kit::kSmallSize;
    kit::Label(parts.button.Owner(), "Autosave", kit::kSmallSize).color = kit::kSoftInk;
    parts.button.OnClick.Wire(menu, &PauseManager::LoadAuto, slot);
    menu.loader->autoButtons[place] = parts.button.Owner();
    menu.loader->autoTexts[place] = parts.label;
}

void AddDeleteQuestion(LoadMenu& loader) {
    const kit::Confirmation question = kit::Confirm(loader.Owner(), "DELETE");
    // The loader is handed this text below, so its translation is switched off to keep the
    // "DELETE" field from being written over what the loader puts there.
    question.message.Owner().Require<LocalizedText>().SetEnabled(false);
    // Anything in the message that looks like markup is then shown as plain characters.
    question.message.richText = false;
    // Both answers end in the same method, and the flag tells it which was chosen.
    question.yes.OnClick.Wire(loader, &LoadMenu::ConfirmDelete, true);
    question.no.OnClick.Wire(loader, &LoadMenu::ConfirmDelete, false);
    loader.deleteConfirm = question.root;
    loader.deleteConfirmText = question.message;
}

// Fills the page that AddMenuController left empty. Both menu.loadMenu and menu.loader must be set
// by then.
void AddSlotsPage(PauseManager& menu) {
    SceneObject& screen = *menu.loadMenu;
    SceneObject& body = kit::Window(screen, "Load Game", "folder", 1300);
    for (int slot = 0; slot < kManualSlotCount; ++slot) AddManualSlot(body, menu, slot);
    SceneObject& autosaves = kit::Row(body, "Autosaves");
    // Names the first and last autosave rather than counting between them, so a slot added in the
    // middle would get no button until it is listed here.
    for (const int slot : {kFirstAutoSlot, kLastAutoSlot}) AddAutoSlot(autosaves, menu, slot);
    SceneObject& footer = kit::Footer(screen);
    kit::Hint(footer, InputAction::UISubmit, "Select");
    menu.loader->deleteHint = kit::Hint(footer, InputAction::UIOption, "Delete").Owner();
    kit::PromptButton(footer, InputAction::UICancel, "Back");
    AddDeleteQuestion(*menu.loader);

    // There is no player here to save: the slots only need the key of its record.
    auto& key = menu.Owner().Add<SavePlayer>();
    key.key = kPlayerSaveKey;
    key.SetEnabled(false);
    menu.loader->savePlayer = key;
}

// The figure follows the saves through the loader's OnNewestFound, and Require expects its spot to
// stand in the scene already.
void AddTitleFigure(PauseManager& menu) {
    auto& figure = menu.Owner().Add<TitleFigure>();
    figure.menu = menu;
    figure.spot = menu.Owner().GetScene().Require(kTitleFigureSpot);
    figure.ownerTemplate = TitleOwner();
    figure.playerTemplate = TitlePlayer();
    menu.loader->OnNewestFound.Wire(figure, &TitleFigure::ShowContinued);
}

void AddTitle(Scene& scene) {
    // Comes first because AddMenuController and the lookups below require objects that must
    // already be in the scene.
    AddTitleBackdrop(scene);
    PauseManager& menu = AddMenuController(scene);
    menu.playerModels = scene.Require("Title Anchor");
    menu.AnimalStorm = scene.Require("Title Animals");
    menu.isMainMenu = true;
    AddTitlePanel(menu);
    AddSlotsPage(menu);
    AddTitleFigure(menu);
    AddMenuMusic(scene);
    AddAlertLine(scene);
}

SceneStep LoadingScreenFor(const char* sceneName) {
    // Keeps the pointer, not a copy of the name, and runs after LoadingScreenFor has returned. The
    // name must therefore outlive the scene definitions, as the scene constants passed below do.
    return [sceneName](Scene& scene) {
        SceneObject& screen = kit::Layer(scene.Add("Loading Screen"), kit::Order::Menu);
        kit::Box(kit::Shape(screen, "Backdrop", Color::Hex(0xe6d8fa), 0)).Fill();
        UiImage& cat = kit::Icon(screen, "menus/sleepy_cat_0");
        kit::Box(cat).Sized(640, 480).Pin(Anchor::Center, {0, 70});
        kit::Box(kit::Label(screen, "Loading", kit::kTitleSize)).Pin(Anchor::Center, {0, -230});
        screen.Add<DisableVsync>();
        auto& controller = cat.Owner().Add<LoadingScreenController>();
        controller.sceneName = sceneName;
        controller.sleepycats = {kit::IconSprite("menus/sleepy_cat_0"), kit::IconSprite("menus/sleepy_cat_1")};
    };
}

}  // namespace

void DefineMenuScenes(Scenes& scenes) {
    // Both titles share one step, so a change to AddTitle shows in both.
    scenes.Define(kMainMenuScene, {AddTitle});
    scenes.Define(kMainMenuSkipScene, {AddTitle});
    scenes.Define(kLoadingScene, {LoadingScreenFor(kWorldScene)});
    scenes.Define(kLoadingMainMenuScene, {LoadingScreenFor(kMainMenuScene)});
}

}  // namespace mirelo
