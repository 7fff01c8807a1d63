#pragma once

#include <map>
#include <string_view>

#include "engine/math/math.h"

struct _SDL_Joystick;

namespace mirelo {

/// The script's hands on the hardware: everything here becomes a real SDL event. Positions are pixels from the bottom
/// left, and nothing takes effect before the next frame.
class Hands {
public:
    ~Hands() { UnplugPad(); }

    /// Any control by its name in a `Binding`. A button is down from 0.5; "mouse:x", "mouse:y" and "mouse:wheel" move
    /// by the value, once.
    void Set(std::string_view control, float value);
    void MoveMouseTo(Vec2 position);
    void Type(std::string_view text);
    /// Puts a finger down, or moves it.
    void Touch(int finger, Vec2 position);
    void Lift(int finger);
    bool Touching(int finger) const { return fingers.contains(finger); }
    Vec2 FingerPosition(int finger) const { return fingers.at(finger); }
    void PlugPad();
    void UnplugPad();
    void LoseFocus();
    void RegainFocus();
    /// As the desktop asks a window to close.
    void CloseWindow();
    void LetGoOfEverything();

private:
    void SetKey(const std::string& name, bool down);
    void SetMouse(std::string_view name, float value);
    void SetPad(const std::string& name, float value);

    _SDL_Joystick* pad = nullptr;
    int padIndex = -1;
    Vec2i mouse;  // from the top left, as SDL has it
    std::map<int, Vec2> fingers;
    std::map<std::string, float> controls;
};

}  // namespace mirelo
