/*
 * Turns player input into icing strokes on two clocks. The frame step reads one-off presses and
 * the pressure nudge; the physics step moves the cursor, picks at most one tool and then advances
 * the fluid. They share the pressure, the cursor and a cooldown that holds both back after
 * starting and after the picker closes. A tool writes its flow values and the dye's alpha into the
 * fluid before fluidUpdate, which reads them in that same step. Leaving saves the picture first,
 * then waits before the station is shut down.
 */
#include "game/cooking/stations/cake_input.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/slider.h"
#include "game/cooking/stations/cooking_manager.h"
#include "game/cooking/stations/fluid.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

using namespace decorating;

constexpr float kLeaveSeconds = 0.5f;
// Fluid::SetColor turns the random colour on for a choice above 3 and leaves PourColor alone; 1 to
// 3 pick its fixed colours.
constexpr int kRainbow = 4;

}  // namespace

void CakeInput::OnCreate() {
    if (const CharCreatorMain* creator = MireloGlobal::charCreator()) colorPicker = creator->colorPicker;
    if (pressureGauge) pressureGauge->SetValueSilently(pressure);
}

void CakeInput::StartCake() {
    Begin();
    pressure = kStartPressure;
    cooldown = 0;
    started = true;
    // Stirring sets PourColor's alpha to 0, so the copy for the swatch is made opaque.
    currentColor = icing->PourColor.WithAlpha(1);
    Aim(ScreenSize() / 2.0f);
    if (cursor) cursor->screenPosition = cursorPixels;
}

void CakeInput::StopCake() {
    icing->SaveTexture();
    StartRoutine(Leave());
}

Routine CakeInput::Leave() {
    // Set before the wait, so that neither step draws or reads buttons during it.
    exiting = true;
    penDown = mixing = false;
    co_await Seconds(kLeaveSeconds);
    MireloGlobal::cam()->swapMoveCam = false;
    OnExit.Raise();
    cook->ExitDecor();
    ShowHud(true);
}

// Each frame: the buttons

void CakeInput::OnFrame() {
    if (!started || exiting) return;
    cooldown += Time::Delta();
    const Input& input = Use<Input>();
    if (PickerShown()) {
        if (input.Pressed(InputAction::UISubmit) || input.Pressed(InputAction::UICancel)) CloseColorPicker();
        // Returning here keeps the press that closes the picker from also acting as a button on
        // the cake.
        return;
    }
    if (!cakeActive || cooldown < cooldownLength) return;
    ReadPressure();
    ReadButtons();
}

bool CakeInput::PickerShown() const {
    return colorPicker && colorPicker->canvas && colorPicker->canvas->ActiveInHierarchy();
}

void CakeInput::ReadPressure() {
    // A stick sets it afresh every step; the wheel, the keys and a pinch nudge it.
    const Input& input = Use<Input>();
    // Nudging clamps to between 0.1 and 1, which would turn a stick's pouring value of -0.6 into
    // 0.1, a drawing one.
    if (input.LastDevice() == Device::Pad) return;
    pressure = NudgedPressure(pressure);
}

void CakeInput::ReadButtons() {
    const Input& input = Use<Input>();
    // CookingManager sets active only after its entering wait, so Pause does nothing before that.
    if (input.Pressed(InputAction::Pause) && cook->active) return StopCake();
    if (input.Pressed(InputAction::Mount)) icing->ResetCake();
    if (input.Pressed(InputAction::UIOption)) icing->SetColor(kRainbow);
    if (input.Pressed(InputAction::UIOption2)) OpenColorPicker();
}

// Each physics step: the pen

void CakeInput::OnPhysicsStep() {
    // Cleared first, so that a step that returns early leaves the pen reported as up.
    penDown = mixing = false;
    if (!started || exiting || !cakeActive || PickerShown() || cooldown < cooldownLength) return;
    const Input& input = Use<Input>();
    const bool onCake = MoveCursor();
    const Vec2 point = onCake ? icing->WorldToUV(cursorPixels) : kOffPicture;
    const bool pad = input.LastDevice() == Device::Pad;
    // On a pad the sign chooses the tool: -0.6 pours, 0.6 draws, and 0.03 lies in the dead zone
    // and lifts the pen. A finger on the cake draws with no button held.
    const bool pouring = pad ? pressure < -kDeadPressure : onCake && input.Held(InputAction::Store);
    const bool drawing = pad ? pressure > kDeadPressure
                             : onCake && (input.LastDevice() == Device::Touch || input.Held(InputAction::Grab));
    if (onCake && input.Held(InputAction::Jump)) {
        UseMix();
    } else if (pouring || drawing) {
        UsePen(pouring ? pour : draw);
    }
    ShowColor();
    if (penDown) OnPour.Raise();
    // Runs with the pen up too, so that icing already in motion can flow on and settle.
    icing->fluidUpdate(point, penDown, mixing);
    if (pressureGauge) pressureGauge->SetValueSilently(std::abs(pressure));
}

bool CakeInput::MoveCursor() {
    const Input& input = Use<Input>();
    const Vec2 move{input.Axis(InputAction::MoveHorizontal), input.Axis(InputAction::MoveVertical)};
    my_Cam& cam = *MireloGlobal::cam();
    bool onCake = true;
    switch (input.LastDevice()) {
        case Device::Keyboard:
            FollowMouse();
            cam.Override(-move.x, -move.y);
            break;
        case Device::Pad:
            pressure = input.Axis(InputAction::Zoom);
            cursorPixels = SteeredCursor(cursorPixels, stickSensitivity);
            cam.Override(input.Axis(InputAction::CameraHorizontal), input.Axis(InputAction::CameraVertical));
            break;
        case Device::Touch:
            // The finger that is on the cake, if any; those on buttons are not.
            onCake = false;
            // The first held finger whose ray meets the cake wins; with none, the cursor stays
            // where it was.
            for (const Pointer& finger : input.Pointers()) {
                if (finger.id == Pointer::kMouse || !finger.held || icing->WorldToUV(finger.position) == kOffPicture)
                    continue;
                cursorPixels = finger.position;
                onCake = true;
                break;
            }
            cam.Override(0, 0);
            break;
    }
    if (cursor) cursor->screenPosition = cursorPixels;
    return onCake;
}

void CakeInput::UseMix() {
    TakeUp(mix, mix.exponent, false);
    mixing = true;
}

void CakeInput::UsePen(const Preset& preset) {
    // The spot's weight falls off as exp(-exponent * distance squared), so more pressure means a
    // wider spot: 400 stays 400 at full pressure and becomes 800 at 0.5. The floor of 0.1 caps it
    // at 4000 and keeps a slight stick push from dividing by almost nothing.
    TakeUp(preset, preset.exponent / std::max(std::abs(pressure), kLeastPressure), true);
}

// The swirl and the pen are one tool set two ways: the pen lays icing, the swirl only stirs.
void CakeInput::TakeUp(const Preset& preset, float exponent, bool pours) {
    Show(skewIcon, !pours);
    Show(pourIcon, pours);
    if (pressureGauge) pressureGauge->Owner().SetActive(pours);
    // The fluid lays dye only while alpha is above 0, but pushes whenever penDown is passed as
    // true; alpha 0 with the pen down therefore stirs without colouring.
    icing->PourColor.a = pours ? 1 : 0;
    Apply(*icing, preset, exponent);
    penDown = true;
}

void CakeInput::ShowColor() {
    const bool rainbow = icing->randomColor;
    if (icing_Color) {
        icing_Color->color = currentColor;
        icing_Color->Owner().SetActive(!rainbow);
    }
    if (icing_Rainbow) icing_Rainbow->Owner().SetActive(rainbow);
}

// Colours

void CakeInput::OpenColorPicker() {
    if (!colorPicker) return;
    colorPicker->OpenPicker();
    // A negative x means that no colour has been picked yet, so the picker keeps its own position.
    if (pickedAt.x >= 0) colorPicker->SetPos(pickedAt.x, pickedAt.y);
    colorPicker->OnColorChange.Listen(*this, [this](Color color) { SetColor(color, colorPicker->currentUV); });
}

void CakeInput::CloseColorPicker() {
    colorPicker->ClosePicker();
    // Starts the wait again, so that input still held from the picker does not mark the cake at
    // once.
    cooldown = 0;
}

void CakeInput::SetColor(Color color, Vec2 coord) {
    pickedAt = coord;
    currentColor = color;
    if (colorSquare) colorSquare->color = color;
    icing->PourColor = color;
    icing->randomColor = false;
    ShowColor();
}

}  // namespace mirelo
