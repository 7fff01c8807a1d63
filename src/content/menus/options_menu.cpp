/*
 * Builds the menu root that the title and the world share: the settings, their saver, the options,
 * sound and controls pages, and the slot reader. Pages hang under the root and start hidden. Each
 * page builder leaves its widgets in PauseManager, GraphicsSettings, MireloAudioSettings or
 * ControlMapper, and wires the widgets' events to methods of those objects. AddMenuController runs
 * the builders in turn and then ties the settings to objects it looks up in the scene, so those
 * must be there before it is called.
 */
#include "content/menus/options_menu.h"

#include <algorithm>

#include "content/kit/kit.h"
#include "engine/audio/audio.h"
#include "engine/render/meshes/terrain.h"
#include "engine/script/data.h"
#include "game/input_action.h"
#include "game/presentation/audio/mirelo_audio_settings.h"
#include "game/presentation/rendering/effects/antialiasing.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/menus/load_menu.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/options/control_mapper.h"
#include "game/shell/options/graphics_settings.h"
#include "game/shell/options/option_widgets.h"
#include "game/shell/records/save_settings.h"

namespace mirelo {
namespace {

SceneObject& AddPage(PauseManager& menu, std::string name) {
    SceneObject& screen = kit::Screen(menu.Owner().AddChild(std::move(name)), kit::Order::Pause);
    screen.SetActive(false);
    return screen;
}

// The listener sits on the prompt's own object, so the two live and go together.
void FollowSwapAB(UIControl& prompt, GraphicsSettings& settings) {
    auto& listener = prompt.Owner().Add<SwapABListener>();
    listener.uiControl = prompt;
    listener.gSetObject = settings;
}

// The controls page hands both prompts on to its mapper; the other pages ignore them.
struct FooterPrompts {
    UIControl& select;
    UIControl& back;
};

/// Confirm and back, whose pad buttons change as soon as the swap is toggled on this very page.
FooterPrompts AddFooterPrompts(SceneObject& screen, GraphicsSettings& settings) {
    SceneObject& footer = kit::Footer(screen);
    // Braces evaluate from left to right, so Select is added to the footer before Back. Plain
    // function arguments would not promise that order.
    const FooterPrompts prompts{kit::Hint(footer, InputAction::UISubmit, "Select"),
                                kit::PromptButton(footer, InputAction::UICancel, "Back")};
    FollowSwapAB(prompts.select, settings);
    FollowSwapAB(prompts.back, settings);
    return prompts;
}

UiToggle& AddToggle(SceneObject& column, const char* field, const char* icon, bool on, GraphicsSettings& settings,
                    void (GraphicsSettings::*change)(bool)) {
    UiToggle& toggle = kit::ToggleRow(column, field, icon);
    // Set silently and before the handler is wired, so that building the page does not count as a
    // change made by the player.
    toggle.SetOnSilently(on);
    toggle.OnChange.Wire(settings, change);
    return toggle;
}

void AddPlayOptions(SceneObject& column, GraphicsSettings& s) {
    s.languageDropdown = kit::DropdownRow(column, "Language", "globe", GraphicsSettings::LanguageNames());
    s.languageDropdown->OnChange.Wire(s, [&s](int index) { s.Language(index); });
    s.invertToggle = kit::ToggleRow(column, "Invert Camera", "flip");
    // The toggle shows the opposite of invertOn, and the handler turns it back. With invertOn true
    // the box starts off, and switching it on calls InvertY(false). The two negations belong
    // together: dropping one would make the box disagree with the camera setting.
    s.invertToggle->SetOnSilently(!s.invertOn);
    s.invertToggle->OnChange.Wire(s, [&s](bool inverted) { s.InvertY(!inverted); });
    s.camSensSlider = kit::SliderRow(column, "Camera Speed", "camera", s.kLeastSensitivity, s.kMostSensitivity);
    s.camSensSlider->steps = 14;
    s.camSensSlider->SetValueSilently(s.cameraSensitivity);
    s.camSensSlider->OnChange.Wire(s, &GraphicsSettings::CamSens);
    s.autoCamToggle = AddToggle(column, "Auto Camera", "eye", s.useAutoCam, s, &GraphicsSettings::AutoCam);
    s.swapABToggle = AddToggle(column, "Swap Confirm", "swap", s.swapAB, s, &GraphicsSettings::SwapAB);
}

// Quality and Resolution get no list of choices here, while Language is given its names at once.
// Full screen starts shown as off and grass as on; vibration is read from the settings.
void AddMachineOptions(SceneObject& column, GraphicsSettings& s) {
    s.qualityDropdown = kit::DropdownRow(column, "Quality", "sparkle");
    s.qualityDropdown->OnChange.Wire(s, &GraphicsSettings::ChooseQuality);
    s.resolutionDropdown = kit::DropdownRow(column, "Resolution", "zoom");
    s.resolutionDropdown->OnChange.Wire(s, &GraphicsSettings::SetResolution);
    s.fullScreenToggle = AddToggle(column, "Full Screen", "screen", false, s, &GraphicsSettings::SetFullscreen);
    s.grassToggle = AddToggle(column, "Grass", "leaf", true, s, &GraphicsSettings::ToggleGrass);
    s.vibrateToggle =
        AddToggle(column, "Vibration", "vibrate", s.controllerVibration, s, &GraphicsSettings::ControllerVibrate);
}

void AddOptionsPage(PauseManager& menu, GraphicsSettings& settings) {
    SceneObject& screen = AddPage(menu, "Options Page");
    SceneObject& columns = kit::Row(kit::Window(screen, "Options", "gear", 1720), "Columns", 2 * kit::kGap);
    // Both fillers must keep the same signature, or the braced list has no single type and will
    // not compile. Their order is the order of the columns.
    for (const auto fill : {AddPlayOptions, AddMachineOptions}) {
        SceneObject& column = kit::Column(columns);
        kit::Box(column).Flex();
        fill(column, settings);
    }
    AddFooterPrompts(screen, settings);
    menu.vidPanel = screen;
    // The dropdown is made by AddPlayOptions in the loop above, so this cannot move before it.
    menu.vidDefault = settings.languageDropdown->Owner();
}

MireloAudioSettings& AddSoundPage(PauseManager& menu, GraphicsSettings& settings) {
    SceneObject& screen = AddPage(menu, "Sound Page");
    SceneObject& body = kit::Window(screen, "Sound", "speaker", 1000);
    auto& volumes = screen.Add<MireloAudioSettings>();
    volumes.volumeGroups.assign(Audio::kVolumeGroups.begin(), Audio::kVolumeGroups.end());
    volumes.sliderTemplate = [&body](const std::string& group) -> UiSlider& {
        // A group without a picture of its own falls through to the speaker, so a new volume group
        // needs no change here.
        const char* icon = group == "Music"      ? "music"
                           : group == "Ambience" ? "leaf"
                           : group == "Effects"  ? "paw"
                                                 : "speaker";
        return kit::SliderRow(body, group, icon);
    };
    // Comes after the groups and the template are set, as it works from them.
    volumes.InitSliders();
    // Otherwise sliders that change nothing one can hear would seem broken.
    UiText& note = kit::Label(body, "No sound device was found", kit::kSmallSize);
    note.color = kit::kSoftInk;
    note.Owner().name = "No Device Note";
    volumes.noDeviceNote = note.Owner();
    note.Owner().SetActive(false);
    AddFooterPrompts(screen, settings);
    menu.audioPanel = screen;
    return volumes;
}

constexpr float kCellWidth = 330;

// Adds one button and its matching entry in mapper.cells. The label gets " Pad" or " Key" at its
// end, so the two cells of a row have different names.
void AddBindingCell(SceneObject& row, ControlMapper& mapper, const Data& entry, Device device) {
    const bool pad = device == Device::Pad;
    UiButton& button = kit::BlankButton(row, entry["label"].Text() + (pad ? " Pad" : " Key"));
    kit::Box(button).Sized(kCellWidth, kit::kRowHeight);
    kit::Icon(button.Owner(), pad ? "gamepad" : "keyboard");
    UiText& label = kit::Text(button.Owner(), "Control", {}, kit::kSmallSize);
    kit::Box(label).Flex();
    // The size before the push below is the index this cell is about to take: the first button
    // gets 0. Adding the cell first, or later removing or reordering cells, would make buttons
    // rebind the wrong control.
    button.OnClick.Wire(mapper, &ControlMapper::Rebind, static_cast<int>(mapper.cells.size()));
    mapper.cells.push_back(
        {entry["action"].Text(), entry["end"].Float(1), device, label, entry["label"].Text(), button});
}

// The stick walks all four ways and cannot be moved: it is named once, on the first of its rows, and not as a button.
void AddStickCell(SceneObject& row, ControlMapper& mapper, const Data& entry) {
    SceneObject& cell = kit::Row(row, entry["label"].Text() + " Pad");
    kit::Box(cell).Sized(kCellWidth, kit::kRowHeight);
    // Only stick cells are stored without a button, so finding one means that the stick has been
    // named already.
    const bool named = std::ranges::any_of(mapper.cells, [](const ControlMapper::Cell& c) { return !c.button; });
    // The empty cell has its size by now and stays in the row, so the pad column keeps its width.
    if (named) return;
    kit::Icon(cell, "gamepad");
    UiText& label = kit::Text(cell, "Control", {}, kit::kSmallSize);
    kit::Box(label).Flex();
    // The stick takes an index too, though no button uses it. If the first two rows are both stick
    // rows, their keys are cells 0 and 2 and the stick is cell 1; the second row adds no pad cell,
    // so the next key is 3.
    mapper.cells.push_back({entry["action"].Text(), 1, Device::Pad, label, entry["label"].Text(), nullptr});
}

// On touch the buttons on the screen do what the rows list; they cannot be moved, so the page only shows the rest.
void AddTouchNote(SceneObject& body, ControlMapper& mapper) {
    UiText& note = kit::Label(body, "On touch, the buttons on the screen do these", kit::kSmallSize);
    note.color = kit::kSoftInk;
    note.Owner().name = "Touch Note";
    note.Owner().SetActive(false);
    mapper.touchNote = note.Owner();
}

void AddControlsPage(PauseManager& menu, GraphicsSettings& settings) {
    SceneObject& screen = AddPage(menu, "Controls Page");
    auto& mapper = screen.Add<ControlMapper>();
    SceneObject& body = kit::Window(screen, "Controls", "gamepad", 1300, 860);
    SceneObject& list = kit::ScrollList(body, "Bindings");
    list.GetInParents<UiScrollView>()->Owner().Add<DropdownAutoscroller>();
    // One row for each entry, in the order of the data file, which also sets the indices in
    // mapper.cells.
    for (const Data& entry : Data::Load("controls_page.lua").Items()) {
        SceneObject& row = kit::Row(list);
        kit::Icon(row, entry["icon"].Text());
        UiText& label = kit::Label(row, entry["label"].Text());
        label.align = Anchor::Left;
        kit::Box(label).Flex();
        AddBindingCell(row, mapper, entry, Device::Keyboard);
        // An entry with an "end" is a direction of the stick, so its pad cell is fixed, while its
        // key can still be changed.
        entry["end"] ? AddStickCell(row, mapper, entry) : AddBindingCell(row, mapper, entry, Device::Pad);
    }
    AddTouchNote(body, mapper);
    kit::Button(body, "Reset Controls", "reset").OnClick.Wire(mapper, &ControlMapper::AskToRestoreDefaults);
    // A tag on the window's top edge, between the ears: it hides no control's name.
    SceneObject& notice = kit::Pill(body, "Moved Notice");
    UiRect& place = kit::Box(notice).Pin(Anchor::Top, {0, 0});
    // With its middle pinned to the top edge, half the tag rises above the window. Ignoring the
    // layout keeps it from taking a row in the body.
    place.pivot = Anchor::Center;
    place.ignoreLayout = true;
    notice.Require<UiImage>().color = kit::kButter;
    mapper.noticeText = kit::Text(notice, "Text", {}, kit::kSmallSize);
    mapper.notice = notice;
    notice.SetActive(false);
    const kit::Confirmation question = kit::Confirm(screen, "Reset every control?");
    // The Reset Controls button just asks; the defaults are restored from this answer.
    question.yes.OnClick.Wire(mapper, &ControlMapper::RestoreDefaults);
    mapper.resetQuestion = question.root;
    const FooterPrompts prompts = AddFooterPrompts(screen, settings);
    mapper.SetBackPrompt(prompts.back);
    mapper.selectHint = prompts.select.Owner();
    // The mapper is not handed the menu itself: these two events carry its news there.
    mapper.OnIdle.Wire(menu, &PauseManager::ResetControls);
    mapper.OnCancel.Wire(menu, &PauseManager::CloseSubMenu);
    menu.controlMapper = mapper;
}

}  // namespace

PauseManager& AddMenuController(Scene& scene) {
    SceneObject& root = scene.Add("Menus");
    auto& menu = root.Add<PauseManager>();
    auto& settings = root.Add<GraphicsSettings>();
    auto& saver = root.Add<SaveSettings>();
    AddOptionsPage(menu, settings);
    saver.key = "Settings";
    saver.graphics = settings;
    // Builds the page as well as returning the volumes, so the page would be missing without this
    // line.
    saver.audioSettings = AddSoundPage(menu, settings);
    AddControlsPage(menu, settings);

    settings.antialiasing = scene.Require<Antialiasing>();
    settings.mountain = scene.Require<Terrain>();  // the island is one terrain, peaks and all
    settings.grass = {scene.Require("Grass"), scene.Require("Shell Grass")};

    // The camera is found as the object that carries the antialiasing, so that must be looked up
    // first.
    menu.mainCam = settings.antialiasing->Owner();
    menu.gfx = settings;
    menu.saveSettings = saver;
    // The page holds no slots yet. The title fills it, while the world uses just the loader on it.
    menu.loadMenu = AddPage(menu, "Slots Page");
    menu.loader = menu.loadMenu->Add<LoadMenu>();
    menu.loader->pauseManager = menu;
    menu.loader->saveSettings = saver;
    menu.loader->clockKey = kClockSaveKey;
    return menu;
}

// The buttons land where the call stands in the column, so the title has them between Load Game
// and Quit.
void AddOptionsButtons(SceneObject& column, PauseManager& menu) {
    kit::Button(column, "Options", "gear").OnClick.Wire(menu, &PauseManager::Video);
    kit::Button(column, "Sound", "speaker").OnClick.Wire(menu, &PauseManager::Audio);
    kit::Button(column, "Controls", "gamepad").OnClick.Wire(menu, &PauseManager::Controls);
}

}  // namespace mirelo
