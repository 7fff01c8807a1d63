/*
 * Opens and closes SDL game controllers as they come and go, feeds their buttons and axes to
 * `Input` as "pad:" controls, and passes rumble back in Exchange. Axis and button events set
 * `lastUsed`, which then decides whose axes are read, which brand is reported and which pad
 * rumbles. It owns nothing: the handles in `open` are the owned ones, and Unplug clears it before
 * its pad is closed.
 */
#include "engine/window/pads.h"

#include <cmath>

namespace mirelo {
namespace {

constexpr float kDeadZone = 0.15f;
// Renewed every frame, so that a game that hangs does not buzz on.
constexpr Uint32 kRumbleMilliseconds = 200;

float RawAxis(SDL_GameController* pad, int axis) {
    return SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis)) / float{SDL_JOYSTICK_AXIS_MAX};
}

std::string AxisControl(int axis) {
    return std::string("pad:") + SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
}

PadBrand BrandOf(SDL_GameController* pad) {
    switch (pad ? SDL_GameControllerGetType(pad) : SDL_CONTROLLER_TYPE_UNKNOWN) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return PadBrand::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadBrand::Switch;
        default: return PadBrand::Xbox;
    }
}

}  // namespace

Pads::~Pads() {
    for (SDL_GameController* pad : open) SDL_GameControllerClose(pad);
}

void Pads::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index here, but an instance id in the other pad events.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) open.push_back(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: Unplug(event.cdevice.which, input); break;
        case SDL_CONTROLLERAXISMOTION:
            lastUsed = SDL_GameControllerFromInstanceID(event.caxis.which);
            if (lastUsed) FeedAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis), input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            lastUsed = SDL_GameControllerFromInstanceID(event.cbutton.which);
            if (const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button)))
                input.FeedControl(std::string("pad:") + name, event.cbutton.state == SDL_PRESSED);
            break;
    }
}

void Pads::Unplug(SDL_JoystickID id, Input& input) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // An id with no open pad gives null, which is never in `open`, so nothing is closed twice.
    if (std::erase(open, pad) == 0) return;
    if (lastUsed == pad) lastUsed = nullptr;
    SDL_GameControllerClose(pad);
    // The pulled pad can no longer send the button-up of what it held.
    input.FeedReleaseAll(Device::Pad);
}

void Pads::FeedAxis(SDL_GameControllerAxis axis, Input& input) const {
    if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        return input.FeedControl(AxisControl(axis), InverseLerp(kDeadZone, 1, RawAxis(lastUsed, axis)));
    }
    // A round dead zone keeps the stick's direction true.
    const int across = axis & ~1, along = axis | 1;
    // Either axis of a stick reads both, as the dead zone depends on their common length; SDL
    // counts down as positive, hence the minus.
    const Vec2 raw(RawAxis(lastUsed, across), -RawAxis(lastUsed, along));
    // A push of (0.3, 0.4) has length 0.5, which becomes 0.35 / 0.85, about 0.41, giving (0.25,
    // 0.33).
    const Vec2 stick = Normalized(raw) * InverseLerp(kDeadZone, 1, Length(raw));
    input.FeedControl(AxisControl(across), stick.x);
    input.FeedControl(AxisControl(along), stick.y);
}

void Pads::Exchange(Input& input) {
    input.FeedPads(static_cast<int>(open.size()), BrandOf(lastUsed));
    const auto strength = [&](int motor) { return static_cast<Uint16>(input.Rumble(motor) * SDL_MAX_UINT16); };
    const bool wasRumbling = std::exchange(rumbling, strength(0) > 0 || strength(1) > 0);
    // One more call with zeros goes out after the rumble ends, so that the motors stop at once
    // instead of running out their time.
    if (lastUsed && (rumbling || wasRumbling))
        SDL_GameControllerRumble(lastUsed, strength(0), strength(1), kRumbleMilliseconds);
}

}  // namespace mirelo
