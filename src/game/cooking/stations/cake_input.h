#pragma once

#include "game/cooking/stations/decorating_input.h"

namespace mirelo {

class ColorPickerUI;
class UiImage;

/// Ices a cake: turns the pointer, a stick or a finger into the pen on the cake's `Fluid`, and the buttons into
/// pouring, drawing, mixing and the icing's colour. It works while its decorating station is on, once per visit to the
/// recipe, and saves the picture when the player is done.
class CakeInput : public DecoratingInput {
public:
    using Preset = FluidPreset;

    static constexpr float kStickSensitivity = 1000;  ///< pixels a second
    CakeInput() : DecoratingInput(kStickSensitivity) {}

    void StartCake();
    /// Saves the picture and leaves the station.
    void StopCake();
    void OpenColorPicker();
    void CloseColorPicker();
    /// `coord` is where the colour was picked, which makes no difference.
    void SetColor(Color color, Vec2 coord);

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<UiImage> icing_Color;  ///< the colour in the pen
    Ref<UiImage> icing_Rainbow;
    Ref<UiImage> colorSquare;
    Preset mix{20, 200, 400};
    Preset pour{5, 10, 400};
    Preset draw{5, 10, 400};
    float cooldownLength = 0.5f;  ///< seconds in which input is ignored, after starting and after picking a colour

private:
    bool PickerShown() const;
    void ReadButtons();
    void ReadPressure();
    /// Where the pen is on the screen, and whether the player wants it down.
    bool MoveCursor();
    void UseMix();
    void UsePen(const Preset& preset);
    void TakeUp(const Preset& preset, float exponent, bool pours);
    void ShowColor();
    Routine Leave();

    float cooldown = 0;  ///< seconds
    Vec2 pickedAt{-1, -1};
    Ref<ColorPickerUI> colorPicker;
    Color currentColor = kWhite;
};

}  // namespace mirelo
