#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"

namespace mirelo {

/// Grows and fades its object in, in real time, whenever it is shown. It needs a `CanvasGroup` beside it.
class UiPopIn : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;

    float seconds = 0.22f;
    float fromScale = 0.88f;
    Event<> OnShown;

private:
    float progress = 1;
};

/// Makes the control on its object swell while it has the focus and squash while it is pressed.
class UiBounce : public Component {
public:
    void OnFrame() override;
    void OnDisable() override;

    float swell = 7;  // canvas units at each end
    /// Off where the selection is not for the eye, as a finger leaves none to follow.
    bool swellsWhenSelected = true;

private:
    float amount = 0;
    float speed = 0;
};

/// Slides the knob of a toggle that looks like a switch.
class UiSwitch : public UiElement {
public:
    void OnFrame() override;
    void OnDisable() override { position.reset(); }
    void Arrange() override;

    Ref<UiToggle> toggle;
    Ref<UiGraphic> track;
    Ref<UiRect> knob;
    Color offColor;
    Color onColor;

private:
    std::optional<float> position;
};

}  // namespace mirelo
