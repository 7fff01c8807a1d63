/*
 * Applies the player's options to the scene, the widgets and the engine, and keeps them in two
 * places. Display size, full screen, grass and chosen quality are written to Preferences at once.
 * The language, camera and pad setters update a public field and its widget, act on what the scene
 * has, and raise settingsChanged, which SaveSettingsToFile uses to decide whether the settings
 * slot needs writing. On the first frame the preferences are loaded before the quality preset is
 * applied, because the preset is read back from the dropdown that loading fills.
 */
#include "game/shell/options/graphics_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/full_body_ik.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/terrain.h"
#include "engine/save/preferences.h"
#include "engine/save/save_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/switches.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/slider.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/presentation/rendering/effects/antialiasing.h"
#include "game/presentation/rendering/vegetation_system.h"
#include "game/presentation/world/cull_zone.h"
#include "game/shell/menus/save_manager.h"
#include "game/shell/save_slots.h"
#include "game/shell/scene_names.h"

namespace mirelo {
namespace {

struct LanguageName {
    const char* code;
    const char* name;
};

constexpr LanguageName kLanguageNames[] = {
    {"Default", "Default"}, {"zh", "中文"},     {"zh_trad", "中文（繁體）"}, {"ja", "日本語"}, {"de", "Deutsch"},
    {"pt", "Português"},    {"it", "Italiano"}, {"fr", "Français"},          {"ko", "한국어"}, {"es", "Español"}};

struct TerrainQuality {
    float pixelError;
    float basemapMetres;
};

// A larger pixel error means a rougher terrain mesh, so the first number falls as quality rises
// while the second, in metres, grows.
constexpr TerrainQuality kCoarse{40, 150}, kFair{20, 200}, kFine{1, 1000};

struct Preset {
    const char* name;
    float vegetationSteps;
    TerrainQuality terrain;
};

// The index is the quality level and also the place in the dropdown, so the order matters. Fewer
// entries than kQualityLevels would still compile, leaving the rest with a null name and zero
// distances.
constexpr Preset kPresets[Graphics::kQualityLevels] = {{"Fastest", 1, kCoarse}, {"Fast", 2, kCoarse},
                                                       {"Simple", 3, kFair},    {"Good", 5, kFair},
                                                       {"Beautiful", 7, kFine}, {"Fantastic", 10, kFine}};

constexpr float kLeastBeachMetres = 50;
constexpr float kMountainReach = 2;
constexpr int kUnsyncedPictureRate = 120;
constexpr const char* kQualityKey = "QualitySettingPreference";

std::string CodeOfLanguage(std::string_view name) {
    // A second name for traditional Chinese that the table lacks, so a dropdown option with this
    // text still finds its code.
    if (name == "漢語") return "zh_trad";
    for (const LanguageName& language : kLanguageNames)
        if (language.name == name) return language.code;
    return "Default";
}

void SetTerrainQuality(Terrain& terrain, TerrainQuality quality, float reach) {
    terrain.pixelError = quality.pixelError;
    // Reach stretches only the basemap distance: kFair with a reach of 2 keeps its error of 20 but
    // goes from 200 to 400 metres.
    terrain.basemapDistance = quality.basemapMetres * reach;
}

bool InScene(std::string_view name) {
    return Use<Scenes>().Active().Name() == name;
}

}  // namespace

std::vector<std::string> GraphicsSettings::LanguageNames() {
    std::vector<std::string> names;
    for (const LanguageName& language : kLanguageNames) names.push_back(language.name);
    return names;
}

void GraphicsSettings::OnFirstFrame() {
    LoadSettings();
    // Applied without ChooseQuality, so a level that came from the engine's own default is not
    // written down as the player's choice.
    ApplyQualityPreset(qualityDropdown->Value());
    ShowAll(PCOnly, false);
    invertToggle->Link(UiDirection::Up, languageDropdown);
    languageDropdown->Link(UiDirection::Down, invertToggle);
    if (InScene(kWorldScene)) TakeSwapFromTitle();
}

void GraphicsSettings::TakeSwapFromTitle() {
    SaveManager& carrier = SaveManager::Find();
    // Both values are cleared as they are read, so a choice made on the title screen is taken once
    // and a later visit to the world does not repeat it.
    if (std::exchange(carrier.setSwapInMainMenu, false)) SwapAB(std::exchange(carrier.swapValue, false));
}

void GraphicsSettings::ChooseQuality(int index) {
    ApplyQualityPreset(index);
    Use<Preferences>().SetInt(kQualityKey, index);
}

void GraphicsSettings::ApplyQualityPreset(int index) {
    // The index goes straight into kPresets below, so it is held to the table: 9 becomes 5 and -1
    // becomes 0.
    index = std::clamp(index, 0, Graphics::kQualityLevels - 1);
    Use<Graphics>().SetQualityLevel(index);
    // Vertical sync already paces the pictures, so the fixed limit of 120 is set only without it.
    Use<Screen>().pictureRateLimit = Use<Screen>().verticalSync ? 0 : kUnsyncedPictureRate;
    UseCheapestEffects(index == 0);
    SetVegetationDistance(kPresets[index].vegetationSteps);
    for (const auto& terrain : terrains) SetTerrainQuality(*terrain, kPresets[index].terrain, 1);
    if (mountain) SetTerrainQuality(*mountain, kPresets[index].terrain, kMountainReach);
    settingsChanged = true;
}

// True for level 0 alone. Each effect is set in both directions, so moving up from the lowest
// level restores what it had reduced.
void GraphicsSettings::UseCheapestEffects(bool cheapest) {
    if (antialiasing) antialiasing->mode = Antialiasing::ModeFor(cheapest);
    if (cullZoneManager) {
        // The zones are reset while their manager is still active, before it is switched off.
        if (!cheapest) cullZoneManager->DeactivateAll();
        cullZoneManager->Owner().SetActive(cheapest);
    }
    if (playerIK) playerIK->iterations = cheapest ? 1 : 4;
    Use<Graphics>().globals.SetFloat("SHADOWS_DISABLED", cheapest ? 1.0f : 0.0f);
}

void GraphicsSettings::SetVegetationDistance(float steps) {
    // Five steps give plants 50 metres and trees 200; one step gives 10 and 100. The beach is held
    // to at least 50, so it differs from the rest only in the presets below five steps.
    const float plantMetres = 10 * steps, treeMetres = 25 * steps + 75;
    for (const auto& system : vegSystems)
        system->SetDistances(system == beachVeg ? std::max(plantMetres, kLeastBeachMetres) : plantMetres, treeMetres);
}

void GraphicsSettings::LocalizeQualityNames() {
    // Rebuilt in preset order, so the selected index keeps its meaning when the language changes.
    qualityDropdown->options.clear();
    for (const Preset& preset : kPresets) qualityDropdown->options.push_back(Translate(preset.name));
}

void GraphicsSettings::Language(int index) {
    // The option's text is turned into a code for the other overload. That one leaves
    // settingsChanged alone, so the flag is raised here, for a choice from the dropdown.
    Language(CodeOfLanguage(languageDropdown->options.at(index)));
    settingsChanged = true;
}

void GraphicsSettings::Language(const std::string& newLang) {
    langName = newLang.empty() ? "Default" : newLang;
    int shown = 0;
    for (int index = 0; index < std::ssize(languageDropdown->options); ++index)
        if (CodeOfLanguage(languageDropdown->options[index]) == langName) shown = index;
    languageDropdown->SetValueSilently(shown);
    Use<Localization>().SetLanguage(langName);
    // The names are translated again only after the new language is set, or they would be asked
    // for in the old one.
    LocalizeQualityNames();
    ShowAll(enObjects, langName != "ja");
    ShowAll(jaObjects, langName == "ja");
}

void GraphicsSettings::CamSens(float sens) {
    // Values outside the slider's range are pulled in, so 2.5 becomes 1.8, and field, slider and
    // camera receive the same number.
    cameraSensitivity = Clamp(sens, kLeastSensitivity, kMostSensitivity);
    camSensSlider->SetValueSilently(cameraSensitivity);
    if (cam) cam->sensSetting = cameraSensitivity;
    settingsChanged = true;
}

// `invertOn`, as saved, is set for the usual camera; the toggle, which says "Invert Camera", shows the opposite.
void GraphicsSettings::InvertY(bool toggle) {
    invertOn = toggle;
    if (cam) cam->invertY = !toggle;
    invertToggle->SetOnSilently(!toggle);
    settingsChanged = true;
}

void GraphicsSettings::AutoCam(bool tog) {
    // Stored before any waiting, since SwitchCameraInPlay reads this field when play resumes.
    // Toggling several times behind a menu therefore ends with the last choice, and the extra
    // routines find the right camera already on.
    useAutoCam = tog;
    autoCamToggle->SetOnSilently(tog);
    settingsChanged = true;
    if (!cam) return;
    // Behind a menu that stops the world, the view waits for play to change cameras.
    if (Time::Scale() == 0) return void(StartRoutine(SwitchCameraInPlay()));
    SwitchCamera(tog);
}

Routine GraphicsSettings::SwitchCameraInPlay() {
    co_await Until([] { return Time::Scale() != 0; });
    SwitchCamera(useAutoCam);
}

// Needs both cameras: AutoCam checks cam but not autoCam, so a scene with the first must have the
// second.
void GraphicsSettings::SwitchCamera(bool orbit) {
    // The view is handed over only on a real change and before the orbit camera is switched, as
    // the test relies on its old state.
    if (orbit != autoCam->Enabled()) HandOverView(orbit);
    autoCam->SetEnabled(orbit);
    cam->updateShadersOnly = orbit;
}

// The camera that takes over starts from the view as the other left it, so that it does not jump.
void GraphicsSettings::HandOverView(bool toOrbit) {
    if (!toOrbit) {
        cam->distance = autoCam->distance;
        cam->SetAngle();
        // The orbit kept it offset; following adds the offset itself.
        if (cam->target) cam->smoothPosition = cam->target->Position();
        return;
    }
    const SceneObject& eye = cam->Owner();
    const SceneObject* focus = autoCam->focus.Get();
    // The distance is measured along the line of sight, not straight to the focus: a point 5 ahead
    // and 1 to the side gives 5. Without a focus the usual camera's distance serves.
    autoCam->distance =
        focus ? Dot(focus->Position() + autoCam->offset - eye.Position(), eye.Forward()) : cam->distance;
}

void GraphicsSettings::ControllerVibrate(bool toggle) {
    controllerVibration = toggle;
    vibrateToggle->SetOnSilently(toggle);
    // Ends a rumble that is already running, which the changed field alone would not stop.
    if (!toggle) Use<Input>().StopRumble();
    settingsChanged = true;
}

void GraphicsSettings::SwapAB(bool toggle) {
    swapSet = settingsChanged = true;
    swapAB = toggle;
    Use<Input>().SetLayout(toggle ? "swapAB" : "default");
    swapABToggle->SetOnSilently(toggle);
    // Only the title screen leaves the choice with SaveManager, for TakeSwapFromTitle to collect
    // in the world.
    if (!InScene(kMainMenuScene)) return;
    SaveManager::Find().setSwapInMainMenu = true;
    SaveManager::Find().swapValue = toggle;
}

void GraphicsSettings::SaveSettingsToFile(bool audioSettingsChanged) {
    if (!settingsChanged && !audioSettingsChanged) return;
    const bool saved = Use<SaveSystem>().SaveToSlotImmediate(kSettingsSlot);
    // A failed save leaves the flag up, even when only the audio settings had changed, so the next
    // call tries again.
    settingsChanged = !saved;
    AlertUnlessSaved(saved);
}

void GraphicsSettings::LoadSettings() {
    const Preferences& preferences = Use<Preferences>();
    Screen& screen = Use<Screen>();
    // The current size stands in where nothing is saved. The refresh rate falls back to the last
    // listed resolution, so that list must not be empty.
    selectedResolution = {preferences.GetInt("ResolutionWidth", screen.size.x),
                          preferences.GetInt("ResolutionHeight", screen.size.y),
                          preferences.GetInt("RefreshRate", screen.resolutions.back().refreshRate)};
    fullScreenToggle->SetOnSilently(preferences.GetInt("FullScreen", screen.fullScreen) > 0);
    // Asking again for the size it has could still change a window that the player has dragged or maximised.
    if (Vec2i(selectedResolution.width, selectedResolution.height) != screen.size ||
        fullScreenToggle->IsOn() != screen.fullScreen)
        screen.SetResolution(selectedResolution, fullScreenToggle->IsOn());
    CreateResolutionDropdown();
    // The options must exist before the value is set on the next line.
    LocalizeQualityNames();
    qualityDropdown->SetValueSilently(preferences.GetInt(kQualityKey, Use<Graphics>().QualityLevel()));
    // ShowGrass rather than ToggleGrass, so loading does not write the preference back.
    ShowGrass(preferences.GetInt("Grass", 1) == 1);
}

// Keeps the options in step with resolutions, since SetResolution uses the dropdown's index on
// that list. A size listed at several refresh rates appears once for each.
void GraphicsSettings::CreateResolutionDropdown() {
    resolutions = Use<Screen>().resolutions;
    resolutionDropdown->options.clear();
    int shown = 0;
    for (const Resolution& resolution : resolutions) {
        if (resolution.width == selectedResolution.width && resolution.height == selectedResolution.height)
            shown = static_cast<int>(resolutionDropdown->options.size());
        resolutionDropdown->options.push_back(fmt::format("{} x {}", resolution.width, resolution.height));
    }
    resolutionDropdown->SetValueSilently(shown);
}

void GraphicsSettings::SetResolution(int resolutionIndex) {
    selectedResolution = resolutions.at(resolutionIndex);
    // Keeps the present window mode; SetFullscreen does the reverse and keeps the selected size.
    Use<Screen>().SetResolution(selectedResolution, Use<Screen>().fullScreen);
    Use<Preferences>().SetInt("ResolutionWidth", selectedResolution.width);
    Use<Preferences>().SetInt("ResolutionHeight", selectedResolution.height);
    Use<Preferences>().SetInt("RefreshRate", selectedResolution.refreshRate);
}

void GraphicsSettings::SetFullscreen(bool isFullscreen) {
    Use<Screen>().SetResolution(selectedResolution, isFullscreen);
    Use<Preferences>().SetInt("FullScreen", isFullscreen);
}

void GraphicsSettings::ToggleGrass(bool toggle) {
    ShowGrass(toggle);
    Use<Preferences>().SetInt("Grass", toggle);
}

void GraphicsSettings::ShowGrass(bool shown) {
    grassToggle->SetOnSilently(shown);
    ShowAll(grass, shown);
}

}  // namespace mirelo
