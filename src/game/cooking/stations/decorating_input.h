#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class CookingManager;
class Fluid;
class UiRect;
class UiSlider;

/// How a decoration's fluid flows under one tool.
struct FluidPreset {
    float viscosity, force, exponent;
};

/// What the icing and the latte handlers share: the way into and out of decorating, the pen's pressure and its
/// cursor on the screen.
namespace decorating {

/// Where the pressure starts each time.
inline constexpr float kStartPressure = 0.75f;
/// The wheel or the keys never take it below this, so that the spot never grows past ten times its finest.
inline constexpr float kLeastPressure = 0.1f;
/// Between the two ends of a stick's pressure, the pen is up.
inline constexpr float kDeadPressure = 0.05f;
inline constexpr Vec2 kOffPicture{1, 1};

/// Hides the control prompts, lets the move input steer the camera and keeps the mouse in the window.
void Begin();
void ShowHud(bool shown);
Vec2 ScreenSize();
void Show(const Ref<SceneObject>& object, bool shown);
/// A notch of the wheel, the keys or a pinch nudges it.
float NudgedPressure(float pressure);
/// Moved by the move stick this frame at `pixelsPerSecond`, and kept a little inside the screen.
Vec2 SteeredCursor(Vec2 cursor, float pixelsPerSecond);
void Apply(Fluid& fluid, const FluidPreset& preset, float exponent);

}  // namespace decorating

/// The scene values and the state that the icing and the latte handlers share.
class DecoratingInput : public Component {
public:
    bool PenDown() const { return penDown; }
    bool Mixing() const { return mixing; }

    /// The pen or the jug's spout on the screen.
    Ref<UiRect> cursor;
    float stickSensitivity;  ///< pixels a second
    Ref<CookingManager> cook;
    Ref<Fluid> icing;
    Ref<UiSlider> pressureGauge;
    Ref<SceneObject> pourIcon;
    Ref<SceneObject> skewIcon;
    /// The handler works only while this is set.
    bool cakeActive = false;
    /// While the pen lays dye: each physics step of icing, each frame of latte art.
    Event<> OnPour;
    Event<> OnExit;

protected:
    explicit DecoratingInput(float stickPixelsPerSecond) : stickSensitivity(stickPixelsPerSecond) {}

    /// The pen starts in the middle of the screen, over the food, and follows the mouse only once the mouse moves: a
    /// pointer left at the screen's edge by turning the view would otherwise put it off the food.
    void Aim(Vec2 start);
    void FollowMouse();

    float pressure = decorating::kStartPressure;
    bool exiting = false;
    bool started = false;
    bool penDown = false;
    bool mixing = false;
    Vec2 cursorPixels;
    bool mouseAims = false;
    Vec2 mouseAtStart;
};

}  // namespace mirelo
