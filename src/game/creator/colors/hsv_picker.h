#pragma once

#include <array>

#include "engine/scene/component.h"

namespace mirelo {

class UiImage;
class UiRect;

/// Picks a colour on three bars: hue, saturation and value. Whoever hosts it calls `Done` and `Cancel`.
class HsvPicker : public Component {
public:
    struct Bar {
        /// Its sprite is a texture, which the picker paints.
        Ref<UiImage> strip;
        Ref<UiImage> leftCap;
        Ref<UiImage> rightCap;
        Ref<UiRect> knob;
        /// Shown on the bar that the stick moves.
        Ref<SceneObject> focus;
    };

    /// Shows the picker, keeps the colour for a cancel, and reports it to those who already listen.
    void Open(Color color);
    /// Moves the bars to a colour, such as a swatch's; a cancel still goes back to the one it opened with.
    void Pick(Color color);
    /// Both close it: `OnClose` is raised, and the listeners of `OnValueChanged` are dropped.
    void Done();
    void Cancel();
    bool Shown() const { return Owner().ActiveInHierarchy(); }
    /// False while the screen that it belongs to is closed.
    bool Available() const;
    Color CurrentColor() const { return current; }
    /// Moves a bar, from 0 to 1.
    void SetBar(int bar, float value);

    void OnFrame() override;

    Event<Color> OnValueChanged;
    Event<> OnClose;
    /// Marks the bar that the stick moves.
    bool controllerCursor = true;
    std::array<Bar, 3> bars;
    Ref<UiImage> currentSwatch;
    Ref<UiImage> openingSwatch;

private:
    void Take(Color color);
    void Refresh();

    Vec3 hsv;
    Color current = kWhite;
    Color opening = kWhite;
    int focusedBar = 0;
};

}  // namespace mirelo
