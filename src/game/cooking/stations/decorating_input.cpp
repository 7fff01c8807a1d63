/*
 * Gathers the steps that decorating handlers share: entering, pressure, cursor movement and
 * passing a tool's values to the fluid. The free functions keep no state and work from the current
 * input and screen. The two mouse methods do keep some: Aim records where the mouse stood, and
 * FollowMouse measures against that, so Aim comes first.
 */
#include "game/cooking/stations/decorating_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/cooking/stations/fluid.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/mirelo_global.h"

namespace mirelo::decorating {
namespace {

constexpr float kPressurePerNotch = 0.1f;
constexpr float kStickBoost = 1.1f;
constexpr float kEdgePixels = 50;

}  // namespace

void Begin() {
    ShowHud(false);
    MireloGlobal::cam()->swapMoveCam = true;
    Use<Input>().SetCursorMode(CursorMode::Confined);
}

void ShowHud(bool shown) {
    if (ControlHUD* hud = MireloGlobal::controlHUD()) hud->ToggleVisible(shown);
}

Vec2 ScreenSize() {
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->PixelSize()) : Vec2(0);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

float NudgedPressure(float pressure) {
    // With the axis at 1, 0.75 becomes 0.85, while 0.95 stops at 1.
    return Clamp(pressure + kPressurePerNotch * Use<Input>().Axis(InputAction::Zoom), kLeastPressure, 1.0f);
}

Vec2 SteeredCursor(Vec2 cursor, float pixelsPerSecond) {
    const Input& input = Use<Input>();
    const Vec2 move{input.Axis(InputAction::MoveHorizontal), input.Axis(InputAction::MoveVertical)};
    const Vec2 edge(kEdgePixels);
    // On a screen 1920 pixels wide, x stays between 50 and 1870. The inner max keeps the upper
    // bound from falling below the lower one when the screen is under 100 pixels or there is no
    // camera and the size is 0.
    return glm::clamp(cursor + move * Time::Delta() * pixelsPerSecond * kStickBoost, edge,
                      glm::max(edge, ScreenSize() - edge));
}

void Apply(Fluid& fluid, const FluidPreset& preset, float exponent) {
    fluid._viscosity = preset.viscosity;
    fluid._force = preset.force;
    // The caller's exponent is used, not the preset's, because the pen scales it by pressure.
    fluid._exponent = exponent;
}

}  // namespace mirelo::decorating

namespace mirelo {

namespace {

/// A pointer put back where it was, as when the view lets go of it, has not been moved by the player.
constexpr float kMouseMovedPixels = 3;

const Pointer* Mouse() {
    for (const Pointer& pointer : Use<Input>().Pointers())
        if (pointer.id == Pointer::kMouse) return &pointer;
    return nullptr;
}

}  // namespace

void DecoratingInput::Aim(Vec2 start) {
    cursorPixels = start;
    mouseAims = false;
    const Pointer* mouse = Mouse();
    mouseAtStart = mouse ? mouse->position : start;
}

void DecoratingInput::FollowMouse() {
    const Pointer* mouse = Mouse();
    if (!mouse) return;
    // Once set, this stays set until the next Aim, even if the mouse returns to where it began.
    mouseAims |= glm::distance(mouse->position, mouseAtStart) > kMouseMovedPixels;
    if (mouseAims) cursorPixels = mouse->position;
}

}  // namespace mirelo
