/*
 * Turns a script's input into SDL events and a virtual game pad, so it reaches the game by the
 * route real hardware takes. Set is the common entrance: it remembers the value of each lasting
 * control, drops repeats and passes changes on to the key, mouse or pad method. Mouse position and
 * fingers are remembered too, since later events need the last place. LetGoOfEverything uses these
 * records to undo whatever is still held.
 */
#include "play/driver/hands.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/window/screen.h"

namespace mirelo {
namespace {

void PushFinger(Uint32 type, int finger, Vec2 position) {
    // SDL wants fingers as shares from the top left. On 1280 by 720, the point 320, 540 gives 0.25
    // and 0.75, and the flip makes the second 0.25.
    const Vec2 share = position / Vec2(Use<Screen>().size);
    SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = share.x, .y = 1 - share.y}};
    SDL_PushEvent(&event);
}

void PushMouseMotion(Vec2i place, Vec2i movement) {
    SDL_Event event{
        .motion = {.type = SDL_MOUSEMOTION, .x = place.x, .y = place.y, .xrel = movement.x, .yrel = movement.y}};
    SDL_PushEvent(&event);
}

/// SDL's own mapping of a virtual pad leaves this button out.
void MapTouchpad(int padIndex) {
    // SDL hands over ownership of this string, so it is copied before being freed; it may also be
    // null.
    char* usual = SDL_GameControllerMappingForDeviceIndex(padIndex);
    const std::string mapping = usual ? usual : "";
    SDL_free(usual);
    if (mapping.find("touchpad") != mapping.npos) return;
    // A mapping replaces the usual one only when it repeats the checksum in the pad's id.
    const SDL_JoystickGUID id = SDL_JoystickGetDeviceGUID(padIndex);
    // The checksum is stored low byte first: bytes 0x34 and 0x12 make 0x1234, written below as
    // four hex digits.
    const int checksum = id.data[2] | id.data[3] << 8;
    const int button = SDL_CONTROLLER_BUTTON_TOUCHPAD;
    SDL_GameControllerAddMapping(fmt::format("{}touchpad:b{},crc:{:04x},", mapping, button, checksum).c_str());
}

}  // namespace

void Hands::Set(std::string_view control, float value) {
    // Without a colon, find gives npos, and adding 1 wraps to 0, so the whole text is the name.
    const std::string name(control.substr(control.find(':') + 1));
    const bool movement = control == "mouse:x" || control == "mouse:y" || control == "mouse:wheel";
    // Movements are relative, so the same value twice must move twice. Other controls are states:
    // a repeat sends nothing, and neither does 0 for a control not used before, as its entry
    // starts at 0.
    if (!movement && std::exchange(controls[std::string(control)], value) == value) return;
    if (control.starts_with("key:")) return SetKey(name, value >= 0.5f);
    if (control.starts_with("mouse:")) return SetMouse(name, value);
    SetPad(name, value);
}

void Hands::SetKey(const std::string& name, bool down) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) throw std::runtime_error("there is no key " + name);
    SDL_Event event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.scancode = code}}};
    SDL_PushEvent(&event);
}

void Hands::SetMouse(std::string_view name, float value) {
    if (name == "x") return PushMouseMotion(mouse, {RoundToInt(value), 0});
    // SDL counts y downwards, so a value of 5 becomes a movement of -5. The stored position stays
    // as it is for both axes.
    if (name == "y") return PushMouseMotion(mouse, {0, -RoundToInt(value)});
    SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL, .y = RoundToInt(value)}};
    // SDL_Event is a union, so filling in the button replaces the wheel event made above. Names
    // other than left and right mean the middle button.
    if (name != "wheel") {
        const bool down = value >= 0.5f;
        const Uint8 button = name == "left" ? SDL_BUTTON_LEFT : name == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
        const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {.type = type, .button = button, .state = down, .x = mouse.x, .y = mouse.y};
    }
    SDL_PushEvent(&event);
}

void Hands::SetPad(const std::string& name, float value) {
    if (!pad) return;
    const int axis = SDL_GameControllerGetAxisFromString(name.c_str());
    const int button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (axis < 0 && button < 0) throw std::runtime_error("a pad has no " + name);
    if (axis < 0) return void(SDL_JoystickSetVirtualButton(pad, button, value >= 0.5f));
    // Triggers rest at the low end, and sticks count downwards.
    const float raw = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? value * 2 - 1 : axis % 2 == 1 ? -value : value;
    // A half-pulled trigger gives 0.5 * 2 - 1 = 0, and a stick pushed fully up gives -1. The clamp
    // keeps the product within what Sint16 can hold.
    SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(Clamp(raw, -1, 1) * SDL_JOYSTICK_AXIS_MAX));
}

void Hands::MoveMouseTo(Vec2 position) {
    const Vec2i place(RoundToInt(position.x), Use<Screen>().size.y - RoundToInt(position.y));
    // The exchange stores the new place and returns the old one, so the event carries both the
    // position and the way moved.
    PushMouseMotion(place, place - std::exchange(mouse, place));
}

void Hands::Type(std::string_view text) {
    while (!text.empty()) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // An event's text buffer holds 32 bytes with the closing zero, so long text is spread over
        // several events: 40 plain letters go as 31 and 9. The copy does not split a UTF-8
        // character, and its result is the number of bytes taken.
        text.remove_prefix(SDL_utf8strlcpy(event.text.text, std::string(text).c_str(), sizeof event.text.text));
        SDL_PushEvent(&event);
    }
}

void Hands::Touch(int finger, Vec2 position) {
    // The finger is recorded after the event, because its absence from the map is what marks a
    // first touch.
    PushFinger(Touching(finger) ? SDL_FINGERMOTION : SDL_FINGERDOWN, finger, position);
    fingers[finger] = position;
}

void Hands::Lift(int finger) {
    // Extracting forgets the finger and yields its last position in one go; a finger that is not
    // down sends nothing.
    if (const auto lifted = fingers.extract(finger)) PushFinger(SDL_FINGERUP, finger, lifted.mapped());
}

void Hands::PlugPad() {
    if (pad) return;
    padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    pad = SDL_JoystickOpen(padIndex);
    if (!pad) throw std::runtime_error(std::string("cannot make a virtual pad: ") + SDL_GetError());
    MapTouchpad(padIndex);
    // A virtual axis starts at 0, which for a trigger means half pulled. SetPad is called directly
    // because Set would drop a 0 as no change.
    SetPad("lefttrigger", 0);
    SetPad("righttrigger", 0);
}

void Hands::UnplugPad() {
    if (!pad) return;
    // Clearing the pointer makes a second call harmless, such as the one from the destructor.
    SDL_JoystickClose(std::exchange(pad, nullptr));
    SDL_JoystickDetachVirtual(padIndex);
    // Values held on the old pad are forgotten, or the same value on a newly plugged one would be
    // dropped as a repeat.
    std::erase_if(controls, [](const auto& control) { return control.first.starts_with("pad:"); });
}

void Hands::LoseFocus() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&event);
}

void Hands::RegainFocus() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}};
    SDL_PushEvent(&event);
}

void Hands::CloseWindow() {
    SDL_Event event{.quit = {.type = SDL_QUIT}};
    SDL_PushEvent(&event);
}

void Hands::LetGoOfEverything() {
    // Set finds an entry for each of these names, so the map does not grow while it is walked.
    // Controls already at 0 send nothing, and mouse movements are not recorded here at all.
    for (const auto& [control, value] : controls) Set(control, 0);
    while (!fingers.empty()) Lift(fingers.begin()->first);
}

}  // namespace mirelo
