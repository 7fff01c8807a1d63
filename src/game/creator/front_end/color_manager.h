#pragma once

#include "game/creator/colors/preset_row.h"

namespace mirelo {

class ClothesDesign;
class GradientUI;
class HsvPicker;
class UiButton;

/// Hosts the tabbed front end's colour editors: closes them on the player's word, and runs the row of presets.
class ColorManager : public PresetRow {
public:
    /// Readies the presets for a picker that has been opened.
    void OpenColorPicker();
    void LoadPreset() override;
    void SavePreset() override;
    Color ColorOnShow() const override;

    void OnFrame() override;

    Ref<SceneObject> typePicker;
    Ref<UiButton> colorButton;
    Ref<UiButton> gradientButton;
    Ref<UiButton> designButton;
    Ref<HsvPicker> colorPicker;
    Ref<ClothesDesign> design;
    Ref<GradientUI> gradientUI;
    /// The picker was shown in the frame before.
    bool previous = false;

private:
    void Cancel();
    bool DesignOnTop() const;
};

}  // namespace mirelo
