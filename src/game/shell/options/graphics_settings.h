#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/window/screen.h"

namespace mirelo {

class Antialiasing;
class AutoOrbitCamera;
class CullZoneManager;
class FullBodyIK;
class my_Cam;
class Terrain;
class UiDropdown;
class UiSlider;
class UiToggle;
class VegetationSystem;

/// The options: quality, language, camera, pad and display. It works while its page is hidden.
class GraphicsSettings : public Component {
public:
    /// The camera's speed, as a share of its own: the usual speed, 1, stands in the middle of the slider.
    static constexpr float kLeastSensitivity = 0.2f;
    static constexpr float kMostSensitivity = 1.8f;
    /// As the dropdown lists them.
    static std::vector<std::string> LanguageNames();

    /// 0 to 5.
    void ApplyQualityPreset(int index);
    /// The player's own choice, which is kept for later runs.
    void ChooseQuality(int index);
    /// An option of the dropdown.
    void Language(int index);
    /// A code; empty or unknown means English.
    void Language(const std::string& newLang);
    void CamSens(float sens);
    void InvertY(bool toggle);
    void AutoCam(bool tog);
    void ControllerVibrate(bool toggle);
    void SwapAB(bool toggle);
    void SaveSettingsToFile(bool audioSettingsChanged);

    // These belong to the machine, so they are preferences.

    void LoadSettings();
    void CreateResolutionDropdown();
    void SetResolution(int resolutionIndex);
    void SetFullscreen(bool isFullscreen);
    void ToggleGrass(bool toggle);

    void OnFirstFrame() override;

    bool invertOn = true;
    bool useAutoCam = false;
    bool controllerVibration = true;
    float cameraSensitivity = 1;
    std::string langName = "Default";
    bool swapAB = false;
    bool swapSet = false;
    bool settingsChanged = false;
    std::vector<Resolution> resolutions;
    Resolution selectedResolution;

    Ref<UiDropdown> languageDropdown, qualityDropdown, resolutionDropdown;
    Ref<UiToggle> fullScreenToggle, invertToggle, autoCamToggle, grassToggle, vibrateToggle, swapABToggle;
    Ref<UiSlider> camSensSlider;
    std::vector<Ref<SceneObject>> PCOnly, enObjects, jaObjects;

    // What the options act on; a scene leaves out what it does not have.
    Ref<my_Cam> cam;
    Ref<AutoOrbitCamera> autoCam;
    Ref<Antialiasing> antialiasing;
    Ref<FullBodyIK> playerIK;
    Ref<CullZoneManager> cullZoneManager;
    std::vector<Ref<SceneObject>> grass;
    std::vector<Ref<Terrain>> terrains;
    Ref<Terrain> mountain;  ///< seen from afar, so it keeps its detail further
    std::vector<Ref<VegetationSystem>> vegSystems;
    Ref<VegetationSystem> beachVeg;

private:
    void UseCheapestEffects(bool cheapest);
    void SetVegetationDistance(float steps);
    void ShowGrass(bool shown);
    void LocalizeQualityNames();
    void TakeSwapFromTitle();
    Routine SwitchCameraInPlay();
    void SwitchCamera(bool orbit);
    void HandOverView(bool toOrbit);
};

}  // namespace mirelo
