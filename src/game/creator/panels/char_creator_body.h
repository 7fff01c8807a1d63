#pragma once

#include "game/creator/panels/body_editor.h"

namespace mirelo {

class ColorPickerUI;

/// The body panel: a slider for each shape and style, and the skin's palette. Its object is the panel.
class CharCreatorBody : public BodyEditor {
public:
    void OpenBody();
    void CloseBody();
    /// Builds the shape sliders.
    void Initiate();
    void StanceSlider(float value) { ChooseIdle(static_cast<int>(value)); }
    void RunSlider(float value) { ChooseRun(static_cast<int>(value)); }
    void OpenColorPicker();
    void CloseColorPicker();

    void OnCreate() override;
    void OnFrame() override;

    /// How many shapes get a slider.
    int lastBodyShape = 0;
    Ref<SceneObject> BodyContainer;
    /// Has a slider and a `LocalizedText` in it.
    Template SliderTemplate;
    /// The button that opens the palette.
    Ref<SceneObject> skinColor;
    Ref<ColorPickerUI> colorPicker;
    bool colorPickerOpen = false;
    Ref<UiSlider> idleSlider;
    Ref<UiSlider> runSlider;

private:
    void ReadActions();
};

}  // namespace mirelo
