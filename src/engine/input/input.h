#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/scene/runtime.h"

namespace mirelo {

enum class Device { Keyboard, Pad, Touch };  // the mouse counts as the keyboard
enum class PadBrand { Xbox, PlayStation, Switch };
/// Free roams and shows; Confined shows but stays in the window; Locked hides and holds it, for turning the view.
enum class CursorMode { Free, Confined, Locked };

/// Ties a physical control to a named action. Controls are named "key:" + the key's name ("key:Space", "key:W",
/// "key:Left Shift"); "mouse:" + left, right, middle, x, y or wheel; "pad:" + a, b, x, y (by place, as on an Xbox pad),
/// back, start, leftstick, rightstick, leftshoulder, rightshoulder, lefttrigger, righttrigger, dpup, dpdown, dpleft,
/// dpright, leftx, lefty, rightx or righty. Up and right are positive.
struct Binding {
    std::string action;
    std::string control;
    float scale = 1;  // negative for the other end of an axis
    /// The map it belongs to; empty for the one that is always on.
    std::string category;

    bool operator==(const Binding&) const = default;
};

Device DeviceOf(std::string_view control);

/// The mouse, or one finger. Positions are pixels from the bottom left.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position;
    Vec2 delta;
    bool pressed = false;  // this frame
    bool held = false;
    bool released = false;  // this frame
};

/// Turns keys, pads and on-screen controls into named actions. What it reports stands still for a whole frame.
class Input : public Service {
public:
    Input();

    // Actions. An axis also acts as two buttons, its positive and its negative end.

    bool Pressed(std::string_view action) const;
    bool Held(std::string_view action) const;
    bool Released(std::string_view action) const;
    /// The first press, and then again and again while it is held.
    bool Repeating(std::string_view action) const;
    bool NegativePressed(std::string_view action) const;
    bool NegativeRepeating(std::string_view action) const;
    /// How many steps a menu takes this frame: one per press since the last frame, else one on an auto-repeat.
    int Repeats(std::string_view action) const;
    int NegativeRepeats(std::string_view action) const;
    /// Takes this frame's press of an action for the caller alone: it no longer reads as pressed.
    void Consume(std::string_view action);
    /// Consumes every action pressed this frame.
    void ConsumePresses();
    /// -1..1 from a stick or keys; this frame's movement from a mouse, wheel, drag or pinch.
    float Axis(std::string_view action) const;
    /// False when this frame's value is a movement.
    bool IsAbsolute(std::string_view action) const;

    // Bindings

    void SetDefaultBindings(std::vector<Binding> defaults);
    void RestoreDefaultBindings() { SetBindings(defaultBindings); }
    const std::vector<Binding>& Bindings() const { return bindings; }
    void SetBindings(std::vector<Binding> chosen);
    /// The bindings of an action on one device as they act now, layout included; the main one first.
    std::vector<Binding> BindingsOf(std::string_view action, Device device) const;
    /// Those of them whose control does not also feed `other`: a key that does only this.
    std::vector<Binding> OwnBindingsOf(std::string_view action, std::string_view other, Device device) const;
    /// Categories start switched off.
    void SetCategoryEnabled(std::string_view category, bool on);
    bool CategoryEnabled(std::string_view category) const;
    /// Those of a category's controls that are down now feed no action until they are let go.
    void IgnoreHeldControls(std::string_view category);
    /// The buttons and keys pressed within the last `frames` frames that are down still feed no action until they are
    /// let go; the sticks go on. So what a screen took as it closed acts no more.
    void IgnoreRecentPresses(int frames);
    /// The controls of `action` pressed within the last `frames` frames, and no longer than `realSeconds` ago, are
    /// pressed again in vain for `realSeconds`: a new press then feeds no action until it is let go, and carries the
    /// guard on for as long again. So a hurried second confirm after a screen has closed, or a run of them at the
    /// beat that read it through, stays that screen's, and does not also act in the world.
    void GuardRecentPresses(std::string_view action, int frames, float realSeconds);
    /// A new screen is up: presses made from now on are its own, however soon they follow the last one's.
    void LiftGuards();
    /// "swapAB" trades the pad's confirm and cancel buttons; "default" does not.
    void SetLayout(std::string_view layout);
    /// Hands the next key or button pressed to `receive` instead of to the actions. Null stops waiting.
    void CaptureNextControl(std::function<void(std::string control)> receive);
    bool Capturing() const { return capture != nullptr; }

    // Devices

    Device LastDevice() const { return lastDevice; }
    PadBrand LastPadBrand() const { return padBrand; }
    /// Motor 0 is the heavy one, 1 the light; the level is 0..1. Without a time it runs until it is set again.
    void SetRumble(int motor, float level, float realSeconds = kInfinity);
    void StopRumble();
    float Rumble(int motor) const;
    /// Mouse movement feeds actions only while the cursor is locked or the right button is held.
    void SetCursorMode(CursorMode mode) { cursorMode = mode; }
    CursorMode GetCursorMode() const { return cursorMode; }
    bool CursorLocked() const { return cursorMode == CursorMode::Locked; }

    // For the interface

    /// The mouse first, then the fingers.
    const std::vector<Pointer>& Pointers() const { return pointers; }
    float Wheel() const { return ControlValue("mouse:wheel"); }
    /// While set, mouse buttons that go down and the wheel feed no action.
    void SetMouseOverInterface(bool over) { mouseOverInterface = over; }
    /// While set, only Escape, Return and the arrow keys feed actions.
    void SetTyping(bool on) { typing = on; }
    bool Typing() const { return typing; }
    /// This frame's typed characters, as UTF-8.
    const std::string& TypedText() const { return typedText; }
    /// One physical control, whatever it is bound to.
    float ControlValue(std::string_view control) const;
    bool ControlPressed(std::string_view control) const;
    bool ControlRepeating(std::string_view control) const;

    // On-screen controls (and tests) feed actions directly, from the next frame on.

    /// Holds an action at a value until it is set back to 0. The shortest tap still lasts a frame.
    void SetActionValue(std::string_view action, float value);
    /// One frame's movement on a relative axis.
    void AddActionDelta(std::string_view action, float delta);

    // The window feeds these, from the next frame on.

    void FeedControl(std::string_view control, float value);
    void FeedDelta(std::string_view control, float delta);
    void FeedPointer(int id, Vec2 position, bool down);
    /// The pointer put somewhere by the game rather than moved by the player: it moves nothing and lights nothing.
    void PlacePointer(int id, Vec2 position);
    void FeedText(std::string_view text);
    void FeedPads(int count, PadBrand brand);
    /// Lets go of everything on a device, for a lost focus or an unplugged pad.
    void FeedReleaseAll(Device device);

    /// The last device changed, or a pad was plugged in or out.
    Event<> OnDeviceChanged;

private:
    /// A value that changes between frames, and is read once a frame so that no tap is lost.
    struct Source {
        void Feed(float next);
        void Advance();

        std::vector<float> pending;
        float pendingDelta = 0;
        float value = 0;
        float delta = 0;
        int presses = 0;         // taken this frame
        bool swallowed = false;  // feeds no action until it is let go
    };

    struct Button {
        void Advance(bool down, int newPresses);
        bool Pressed() const { return heldFrames == 1; }
        int Repeats() const;

        int heldFrames = 0;
        int presses = 0;  // this frame's, while pressed
        bool released = false;
    };

    struct Control : Source {
        Button button;
        std::int64_t pressedFrame = -1;
        float pressedAt = -kInfinity;  // real seconds, as is the next
        float guardedUntil = -kInfinity;
        float guardSeconds = 0;  // how long a press in vain carries the guard on
    };

    struct Action {
        Source direct;
        float absolute = 0;
        float relative = 0;
        Button positive;
        Button negative;
        int positivePresses = 0;  // gathered from its controls this frame
        int negativePresses = 0;
    };

    struct PointerChange {
        int id;
        Vec2 position;
        bool down;
        bool placed = false;
    };

    void Advance();
    void AdvanceControls();
    void NoticePress(const std::string& name, Control& control);
    void AdvancePointers();
    void AdvanceActions();
    bool Feeds(const Binding& binding, const Control& control) const;
    std::string_view ControlOf(const Binding& binding) const;
    void NoticeDevice(Device device);
    /// Names the device's controls without counting it as used.
    void ShowDevice(Device device);
    const Action& Find(std::string_view action) const;

    std::vector<Binding> defaultBindings;
    std::vector<Binding> bindings;
    std::set<std::string, std::less<>> enabledCategories;
    std::map<std::string, Control, std::less<>> controls;
    std::map<std::string, Action, std::less<>> actions;
    std::vector<Pointer> pointers;
    std::vector<PointerChange> pointerChanges;
    std::function<void(std::string)> capture;
    bool captureTookPress = false;  // this frame
    std::string typedText;
    std::string pendingText;
    Device lastDevice = Device::Keyboard;
    bool anyUsed = false;  ///< a control or pointer has been used since the start
    PadBrand padBrand = PadBrand::Xbox;
    int padCount = 0;
    float rumbleLevels[2] = {};
    float rumbleEnds[2] = {};
    bool deviceChanged = false;
    bool swapConfirm = false;
    CursorMode cursorMode = CursorMode::Free;
    bool mouseOverInterface = false;
    bool typing = false;
};

}  // namespace mirelo
