#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CharCreatorMain;
class ClothesDesign;
class GradientUI;
class HsvPicker;
class UiButton;

/// Hosts the tabbed front end's colour editors: closes them on the player's word, and runs the row of presets.
class ColorManager : public Component {
public:
    /// Readies the presets for a picker that has been opened.
    void OpenColorPicker();
    void LoadPreset();
    void SavePreset();
    void SelectPreset(bool right);
    void SelectPreset(int num);
    void Pulse();

    void OnFrame() override;

    Ref<CharCreatorMain> ccMain;
    Ref<SceneObject> typePicker;
    Ref<UiButton> colorButton;
    Ref<UiButton> gradientButton;
    Ref<UiButton> designButton;
    Ref<HsvPicker> colorPicker;
    Ref<ClothesDesign> design;
    Ref<GradientUI> gradientUI;
    /// One for each of the hub's presets.
    std::vector<Ref<UiButton>> presetButtons;
    /// The picker was shown in the frame before.
    bool previous = false;

private:
    void Cancel();
    void ReadPresetActions();
};

}  // namespace mirelo
