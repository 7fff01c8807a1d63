#include "game/cooking/stations/latte_art_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/slider.h"
#include "game/cooking/stations/cooking_manager.h"
#include "game/cooking/stations/fluid.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

using namespace decorating;

constexpr float kLeaveSeconds = 0.5f;
/// The steadier step that the foam is poured at; the one before comes back afterwards.
constexpr float kPourPhysicsStep = 0.03f;  // seconds
// The foam is thick: it moves as one, slowly, where the jug pushes it.
constexpr float kStickPixelsPerSecond = 300;
constexpr float kFoamViscosity = 500000;
constexpr float kPourForce = 0.7f;
constexpr float kMixForce = 50;
constexpr int kFoamRelaxations = 5;
constexpr float kGaugePerNotch = 0.1f;
/// Less tilt than this drops the milk straight down, and the pour follows the jug instead.
constexpr float kLeastTilt = 0.1f;
constexpr float kMostExponent = 1000;
/// A finger that moves this many pixels in a frame tips the cup all the way.
constexpr float kFullTiltPixels = 12;
constexpr int kMilk = 1;
constexpr int kChocolate = 2;

/// -30 to 30 degrees as `tilt` runs from -1 to 1.
float LeanFor(float tilt) {
    return Clamp01((tilt + 1) / 2) * 2 * LatteArtInput::kMaxLean - LatteArtInput::kMaxLean;
}

}  // namespace

void LatteArtInput::OnCreate() {
    Show(skewIcon, false);
    Show(pourIcon, true);
}

void LatteArtInput::StartLatte() {
    Begin();
    pressure = kStartPressure;
    physicsStep = Time::PhysicsStep();
    Time::SetPhysicsStep(kPourPhysicsStep);
    Use<Input>().SetCategoryEnabled(InputCategory::Decorating, true);
    stickSensitivity = kStickPixelsPerSecond;
    pour.viscosity = kFoamViscosity;
    pour.force = kPourForce;
    mix.force = kMixForce;
    icing->iterations = kFoamRelaxations;
    my_Cam& cam = *MireloGlobal::cam();
    cam.WorldUI(true);
    if (cam.uiCam) cam.uiCam->SetActive(true);
    renderCam = cam.cam ? cam.cam : Ref<Camera>(Camera::Main());
    Aim(ScreenSize() / 2.0f);
    started = true;
}

void LatteArtInput::OnDestroy() {
    RestorePhysicsStep();
    Use<Input>().SetCategoryEnabled(InputCategory::Decorating, false);
}

void LatteArtInput::RestorePhysicsStep() {
    if (physicsStep) Time::SetPhysicsStep(*std::exchange(physicsStep, std::nullopt));
}

void LatteArtInput::OnFrame() {
    if (!started || exiting) return;
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::Pause) && cook->active) {
        MireloGlobal::cam()->swapMoveCam = false;
        icing->SaveTexture();
        StartRoutine(Leave());
        return;
    }
    ChooseDrink();
    if (!cakeActive) return;

    bool pourHeld = false, mixHeld = false;
    const Vec2 tilt = ReadControls(pourHeld, mixHeld);
    icing->direction = tilt;
    Lean(tilt);
    penDown = mixing = pouring = drag = false;
    if (pressure > kDeadPressure && pourHeld) {
        UsePour(tilt);
    } else if (pressure < -kDeadPressure || mixHeld) {
        UseMix(mixHeld);
    }
    if (penDown && pourHeld) OnPour.Raise();
    if (cursor) cursor->screenPosition = cursorPixels;
    icing->fluidUpdate(icing->WorldToUV(cursorPixels, renderCam.Get()), penDown, drag);
    const bool pad = input.LastDevice() == Device::Pad;
    if (pressureGauge) pressureGauge->SetValueSilently(pad ? curGauge : std::abs(pressure));
}

void LatteArtInput::ChooseDrink() {
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::Mount)) icing->ResetCake();
    if (input.Pressed(InputAction::UIOption)) {
        SetDrink(true);
    } else if (input.Pressed(InputAction::UIOption2)) {
        SetDrink(false);
    }
}

void LatteArtInput::SetDrink(bool milky) {
    milk = milky;
    Show(skewIcon, false);
    Show(pourIcon, milky);
    Show(chocolateIcon, !milky);
    icing->SetColor(milky ? kMilk : kChocolate);
}

Vec2 LatteArtInput::ReadControls(bool& pourHeld, bool& mixHeld) {
    const Input& input = Use<Input>();
    switch (input.LastDevice()) {
        case Device::Keyboard:
            pressure = NudgedPressure(pressure);
            pourHeld = input.Held(InputAction::Grab);
            mixHeld = input.Held(InputAction::Store);
            FollowMouse();
            return {input.Axis(InputAction::MoveHorizontal), input.Axis(InputAction::MoveVertical)};
        case Device::Pad:
            pressure = input.Axis(InputAction::Zoom);
            curGauge = Clamp(curGauge + kGaugePerNotch * input.Axis(InputAction::JournalNPC) -
                                 kGaugePerNotch * input.Axis(InputAction::JournalAnimals),
                             kLeastPressure, 1.0f);
            cursorPixels = SteeredCursor(cursorPixels, stickSensitivity);
            pourHeld = true;
            return {input.Axis(InputAction::CameraHorizontal), input.Axis(InputAction::CameraVertical)};
        case Device::Touch:
            pressure = NudgedPressure(pressure);
            mixHeld = input.Held(InputAction::Store);
            return TouchTilt(pourHeld);
    }
    return {};
}

// A finger on the cup pours where it is, and tips the cup the way it moves; those on buttons do neither.
Vec2 LatteArtInput::TouchTilt(bool& onCup) {
    for (const Pointer& finger : Use<Input>().Pointers()) {
        if (finger.id == Pointer::kMouse || !finger.held) continue;
        if (icing->WorldToUV(finger.position, renderCam.Get()) == kOffPicture) continue;
        cursorPixels = finger.position;
        onCup = true;
        const Vec2 tilt = finger.delta / kFullTiltPixels;
        return glm::length(tilt) > 1 ? glm::normalize(tilt) : tilt;
    }
    return {};
}

// The picture's coordinates run along the cup's own x and z, so the rim that the foam is pushed towards goes down.
void LatteArtInput::Lean(Vec2 tilt) {
    if (mug) mug->SetLocalRotation(Euler(LeanFor(tilt.y), 0, LeanFor(-tilt.x)));
}

void LatteArtInput::UsePour(Vec2 tilt) {
    ShowTool(true);
    Show(pourIcon, milk);
    Show(chocolateIcon, !milk);
    icing->PourColor.a = 1;
    const float lean = glm::length(tilt);
    // A pad's pressure is all or nothing, so its gauge sets how fine the stream is.
    const bool pad = Use<Input>().LastDevice() == Device::Pad;
    const float nozzle = pad ? pressure * curGauge : pressure;
    Apply(*icing, {pour.viscosity, lean * pour.force, 0},
          std::min(pour.exponent / std::max(nozzle, kLeastPressure), kMostExponent));
    penDown = pouring = true;
    drag = lean < kLeastTilt;
}

void LatteArtInput::UseMix(bool mixHeld) {
    ShowTool(false);
    Show(pourIcon, false);
    Show(chocolateIcon, false);
    icing->PourColor.a = 0;
    Apply(*icing, {mix.viscosity, mix.force * (mixHeld ? 1 : std::abs(pressure)), 0}, mix.exponent);
    penDown = mixing = drag = true;
}

void LatteArtInput::ShowTool(bool pours) {
    Show(skewIcon, !pours);
    if (pressureGauge) pressureGauge->Owner().SetActive(pours);
}

Routine LatteArtInput::Leave() {
    exiting = true;
    penDown = mixing = pouring = false;
    co_await Seconds(kLeaveSeconds);
    OnExit.Raise();
    cook->ExitDecor();
    ShowHud(true);
    RestorePhysicsStep();
    Use<Input>().SetCategoryEnabled(InputCategory::Decorating, false);
    MireloGlobal::cam()->WorldUI(false);
}

}  // namespace mirelo
