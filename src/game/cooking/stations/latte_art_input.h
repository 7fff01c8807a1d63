#pragma once

#include <optional>

#include "game/cooking/stations/decorating_input.h"

namespace mirelo {

class Camera;

/// Pours latte art: the pointer, a stick or a finger is where the jug pours onto the cup's `Fluid`, tilting the cup
/// pushes the foam that way, and the buttons pour milk or chocolate, or stir. It works once per visit to the recipe,
/// and saves the picture when the player is done.
class LatteArtInput : public DecoratingInput {
public:
    static constexpr float kStickSensitivity = 250;  ///< pixels a second, until the pour begins
    LatteArtInput() : DecoratingInput(kStickSensitivity) {}

    void StartLatte();

    /// The jug is tipped: the pen is down with the pour button held.
    bool Pouring() const { return pouring; }
    /// Where the jug pours, in screen pixels.
    Vec2 CursorPixels() const { return cursorPixels; }

    void OnCreate() override;
    void OnFrame() override;
    /// Gives the physics step back if the recipe ends some other way than by leaving the art.
    void OnDestroy() override;

    FluidPreset pour{5, 10, 400};
    FluidPreset mix{20, 200, 400};
    /// Leans with the tilt, up to `kMaxLean` degrees about each of its axes.
    Ref<SceneObject> mug;
    Ref<SceneObject> chocolateIcon;
    /// Pouring milk; else chocolate.
    bool milk = true;

    static constexpr float kMaxLean = 30;  ///< degrees

private:
    void ChooseDrink();
    void SetDrink(bool milky);
    /// The tilt, from -1 to 1 on each axis; and the pour and mix buttons.
    Vec2 ReadControls(bool& pourHeld, bool& mixHeld);
    Vec2 TouchTilt(bool& onCup);
    void Lean(Vec2 tilt);
    void UsePour(Vec2 tilt);
    void UseMix(bool mixHeld);
    void ShowTool(bool pours);
    Routine Leave();
    void RestorePhysicsStep();

    float curGauge = decorating::kStartPressure;
    bool pouring = false;
    bool drag = false;
    /// The physics step in force before the pour, in seconds, while the pour's own is in force.
    std::optional<float> physicsStep;
    Ref<Camera> renderCam;
};

}  // namespace mirelo
