/*
 * Turns raw values from keys, pads, mouse and touch into named actions, once a frame. Changes
 * arriving between frames are queued, and in the input phase Advance applies them: controls first,
 * then pointers, then actions, because an action sums what its bound controls hold after their
 * step. A control can be swallowed, which keeps it from feeding actions until it returns to 0;
 * capture and guards work through that flag. Direct values from on-screen controls join the same
 * sums.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace mirelo {
namespace {

constexpr float kButtonThreshold = 0.5f;
constexpr int kRepeatDelayFrames = 24;
constexpr int kRepeatIntervalFrames = 7;

bool IsDown(float value) {
    return std::abs(value) >= kButtonThreshold;
}
bool IsStick(std::string_view name) {
    return name == "pad:leftx" || name == "pad:lefty" || name == "pad:rightx" || name == "pad:righty";
}

bool WorksWhileTyping(std::string_view control) {
    constexpr std::string_view kKeys[] = {"key:Escape", "key:Return", "key:Up", "key:Down", "key:Left", "key:Right"};
    return !control.starts_with("key:") || std::ranges::count(kKeys, control);
}

template <class Map>
auto& Entry(Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

Device DeviceOf(std::string_view control) {
    return control.starts_with("pad:") ? Device::Pad : Device::Keyboard;
}

void Input::Source::Feed(float next) {
    // Only presses and releases queue up; a stick's small steps replace each other.
    const float before = pending.size() > 1 ? pending[pending.size() - 2] : value;
    // From a value of 0, feeding 1, 0, 1 keeps all three entries, while 0.1, 0.2, 0.3 keeps only
    // the last. A further step on the same side of the threshold overwrites the edge entry without
    // losing the edge.
    const bool lastWasEdge = !pending.empty() && IsDown(pending.back()) != IsDown(before);
    if (pending.empty() || (lastWasEdge && IsDown(next) != IsDown(pending.back()))) {
        pending.push_back(next);
    } else {
        pending.back() = next;
    }
}

// Every press that came in since the last frame counts now, so quick taps on a slow frame are neither lost nor late;
// a press let go within the frame still reads as down for this one, and lets go on the next.
void Input::Source::Advance() {
    delta = std::exchange(pendingDelta, 0);
    presses = 0;
    if (pending.empty()) return;
    bool down = IsDown(value);
    float lastDown = value;
    for (const float next : pending) {
        if (IsDown(next) && !down) ++presses;
        if (IsDown(next)) lastDown = next;
        down = IsDown(next);
    }
    // A tap of 1 then 0 on a released control counts one press, reads 1 this frame and leaves a 0
    // queued, so the release comes next frame even if nothing more is fed.
    const bool tappedWithin = presses > 0 && !down;
    value = tappedWithin ? lastDown : pending.back();
    pending.clear();
    if (tappedWithin) pending.push_back(0);
    // Only an exact 0 ends the swallowing: a trigger eased back to 0.3 is no longer down but still
    // feeds nothing.
    if (value == 0) swallowed = false;
}

void Input::Button::Advance(bool down, int newPresses) {
    // Must read heldFrames before the next statement overwrites it, or a release would never show.
    released = !down && heldFrames > 0;
    // Let go and pressed again within one frame is a fresh press.
    heldFrames = !down ? 0 : newPresses > 0 ? 1 : heldFrames + 1;
    // Two controls at 0.3 can add up to a press of an action though neither reports one, hence at
    // least 1.
    presses = Pressed() ? std::max(newPresses, 1) : 0;
}

// The press itself is frame 1 and returns its count; after that a held button steps once at frames
// 24, 31, 38 and so on.
int Input::Button::Repeats() const {
    if (Pressed()) return presses;
    return heldFrames >= kRepeatDelayFrames && (heldFrames - kRepeatDelayFrames) % kRepeatIntervalFrames == 0;
}

// The one pointer made here is the mouse, which AdvancePointers never removes.
Input::Input() : pointers(1) {
    RunEvery(Phase::Input, [this] { Advance(); });
}

// An unknown action resolves to one shared idle entry, so asking about it reads as not pressed and
// 0, and adds nothing to the map.
const Input::Action& Input::Find(std::string_view action) const {
    static const Action idle;
    const auto found = actions.find(action);
    return found != actions.end() ? found->second : idle;
}

bool Input::Pressed(std::string_view action) const {
    return Find(action).positive.Pressed();
}
bool Input::Held(std::string_view action) const {
    return Find(action).positive.heldFrames > 0;
}
bool Input::Released(std::string_view action) const {
    return Find(action).positive.released;
}
bool Input::Repeating(std::string_view action) const {
    return Find(action).positive.Repeats() > 0;
}
int Input::Repeats(std::string_view action) const {
    return Find(action).positive.Repeats();
}
bool Input::NegativePressed(std::string_view action) const {
    return Find(action).negative.Pressed();
}
bool Input::NegativeRepeating(std::string_view action) const {
    return Find(action).negative.Repeats() > 0;
}
int Input::NegativeRepeats(std::string_view action) const {
    return Find(action).negative.Repeats();
}
bool Input::IsAbsolute(std::string_view action) const {
    return Find(action).relative == 0;
}

// Raising heldFrames from 1 to 2 ends Pressed and this frame's repeats, while Held stays true.
// Only the positive end is touched.
void Input::Consume(std::string_view action) {
    if (Pressed(action)) ++Entry(actions, action).positive.heldFrames;
}

void Input::ConsumePresses() {
    for (auto& [name, action] : actions) {
        for (Button* end : {&action.positive, &action.negative})
            if (end->Pressed()) ++end->heldFrames;
    }
}

float Input::Axis(std::string_view name) const {
    const Action& action = Find(name);
    return action.relative != 0 ? action.relative : action.absolute;
}

void Input::SetDefaultBindings(std::vector<Binding> defaults) {
    defaultBindings = std::move(defaults);
    RestoreDefaultBindings();
}

void Input::SetBindings(std::vector<Binding> chosen) {
    bindings = std::move(chosen);
}

std::vector<Binding> Input::BindingsOf(std::string_view action, Device device) const {
    std::vector<Binding> found;
    for (const Binding& binding : bindings) {
        if (binding.action != action || DeviceOf(binding.control) != device) continue;
        found.push_back({binding.action, std::string(ControlOf(binding)), binding.scale, binding.category});
    }
    return found;
}

std::vector<Binding> Input::OwnBindingsOf(std::string_view action, std::string_view other, Device device) const {
    std::vector<Binding> own = BindingsOf(action, device);
    const std::vector<Binding> shared = BindingsOf(other, device);
    std::erase_if(own, [&shared](const Binding& binding) {
        return std::ranges::find(shared, binding.control, &Binding::control) != shared.end();
    });
    return own;
}

// The swap is worked out here and the stored bindings stay as they were set, so changing the
// layout needs no rewriting of them.
std::string_view Input::ControlOf(const Binding& binding) const {
    if (swapConfirm && (binding.action == "UISubmit" || binding.action == "UICancel")) {
        if (binding.control == "pad:a") return "pad:b";
        if (binding.control == "pad:b") return "pad:a";
    }
    return binding.control;
}

void Input::SetCategoryEnabled(std::string_view category, bool on) {
    if (on) {
        enabledCategories.emplace(category);
    } else {
        enabledCategories.erase(std::string(category));
    }
}

void Input::IgnoreHeldControls(std::string_view category) {
    for (const Binding& binding : bindings) {
        const auto found = binding.category == category ? controls.find(binding.control) : controls.end();
        if (found != controls.end()) found->second.swallowed |= IsDown(found->second.value);
    }
}

// heldFrames is 1 in the frame of the press, so with frames at 3 this takes a button in its first
// three frames down.
void Input::IgnoreRecentPresses(int frames) {
    for (auto& [name, control] : controls) {
        const int held = control.button.heldFrames;
        if (!IsStick(name) && held > 0 && held <= frames) control.swallowed = true;
    }
}

void Input::GuardRecentPresses(std::string_view action, int frames, float realSeconds) {
    const float now = Time::RealNow();
    for (const Binding& binding : bindings) {
        const auto found = binding.action == action ? controls.find(ControlOf(binding)) : controls.end();
        if (found == controls.end() || IsStick(found->first)) continue;
        Control& control = found->second;
        const bool recent = control.pressedFrame >= Time::Frame() - frames && now - control.pressedAt <= realSeconds;
        if (!recent) continue;
        // Pressed at 10.0 and guarded at 10.2 for 0.3 seconds, a control stays guarded until 10.5.
        // A press at 10.4 is swallowed in NoticePress and moves the end to 10.7.
        control.guardedUntil = now + realSeconds;
        control.guardSeconds = realSeconds;
    }
}

// A press already swallowed stays so until its control returns to 0; lifting the guard affects
// only later ones.
void Input::LiftGuards() {
    for (auto& [name, control] : controls) control.guardedUntil = 0;
}

bool Input::CategoryEnabled(std::string_view category) const {
    return category.empty() || enabledCategories.contains(category);
}

void Input::SetLayout(std::string_view layout) {
    if (std::exchange(swapConfirm, layout == "swapAB") == swapConfirm) return;
    // The press that chose the layout must not go on as its opposite.
    for (auto& [name, control] : controls) control.swallowed |= IsDown(control.value);
}

void Input::CaptureNextControl(std::function<void(std::string)> receive) {
    capture = std::move(receive);
}

void Input::SetRumble(int motor, float level, float realSeconds) {
    rumbleLevels[motor != 0] = Clamp01(level);
    rumbleEnds[motor != 0] = Time::RealNow() + realSeconds;
}

void Input::StopRumble() {
    rumbleLevels[0] = rumbleLevels[1] = 0;
}
float Input::Rumble(int motor) const {
    return Time::RealNow() < rumbleEnds[motor != 0] ? rumbleLevels[motor != 0] : 0;
}

// Adds the held value and this frame's movement, so one call reads a key as well as the wheel.
// Swallowing is not looked at: it holds back actions, not this.
float Input::ControlValue(std::string_view control) const {
    const auto found = controls.find(control);
    return found != controls.end() ? found->second.value + found->second.delta : 0;
}

bool Input::ControlPressed(std::string_view control) const {
    const auto found = controls.find(control);
    return found != controls.end() && found->second.button.Pressed();
}

bool Input::ControlRepeating(std::string_view control) const {
    const auto found = controls.find(control);
    return found != controls.end() && found->second.button.Repeats() > 0;
}

void Input::SetActionValue(std::string_view action, float value) {
    Entry(actions, action).direct.Feed(value);
}
void Input::AddActionDelta(std::string_view action, float delta) {
    Entry(actions, action).direct.pendingDelta += delta;
}
void Input::FeedControl(std::string_view control, float value) {
    Entry(controls, control).Feed(value);
}
void Input::FeedDelta(std::string_view control, float delta) {
    Entry(controls, control).pendingDelta += delta;
}
void Input::FeedPointer(int id, Vec2 position, bool down) {
    pointerChanges.push_back({id, position, down});
}

void Input::PlacePointer(int id, Vec2 position) {
    const auto pointer = std::ranges::find(pointers, id, &Pointer::id);
    pointerChanges.push_back({id, position, pointer != pointers.end() && pointer->held, true});
}
void Input::FeedText(std::string_view text) {
    pendingText += text;
}

void Input::FeedPads(int count, PadBrand brand) {
    deviceChanged |= count != padCount || brand != padBrand;
    padCount = count;
    padBrand = brand;
    // Until anything is used, a pad plugged in is what she will play with: its buttons are the ones named.
    if (count > 0 && !anyUsed) ShowDevice(Device::Pad);
    if (count == 0 && lastDevice == Device::Pad) ShowDevice(Device::Keyboard);
}

// Zeros go through the queue like any other release, so actions see them on the next frame.
void Input::FeedReleaseAll(Device device) {
    for (auto& [name, control] : controls)
        if (DeviceOf(name) == device) control.Feed(0);
    for (const Pointer& pointer : pointers) {
        const Device owner = pointer.id == Pointer::kMouse ? Device::Keyboard : Device::Touch;
        if (owner == device && pointer.held) FeedPointer(pointer.id, pointer.position, false);
    }
}

void Input::NoticeDevice(Device device) {
    anyUsed = true;
    ShowDevice(device);
}

void Input::ShowDevice(Device device) {
    deviceChanged |= std::exchange(lastDevice, device) != device;
}

void Input::Advance() {
    typedText = std::exchange(pendingText, {});
    AdvanceControls();
    AdvancePointers();
    AdvanceActions();
    // Raised last, when controls, pointers and actions are settled, and cleared first, so a change
    // made by a handler is raised next frame.
    if (std::exchange(deviceChanged, false)) OnDeviceChanged.Raise();
}

void Input::AdvanceControls() {
    captureTookPress = false;
    for (auto& [name, control] : controls) {
        control.Advance();
        control.button.Advance(IsDown(control.value), control.presses);
        if (control.button.Pressed()) NoticePress(name, control);
    }
}

void Input::NoticePress(const std::string& name, Control& control) {
    NoticeDevice(DeviceOf(name));
    // A pushed stick marks the pad as used but is never captured, guarded or swallowed here.
    if (IsStick(name)) return;
    control.pressedFrame = Time::Frame();
    control.pressedAt = Time::RealNow();
    // What else went down in the frame the wait took its control belongs to that answer: an Escape with it must not
    // go on to close the screen that waited.
    const bool guarded = Time::RealNow() < control.guardedUntil;
    // Pressed on at the beat that read a talk through, each press is still the closed screen's.
    if (guarded) control.guardedUntil = Time::RealNow() + control.guardSeconds;
    // Assigned, not added to: a button let go and pressed again within a frame never rests at 0,
    // so the old verdict must give way to one for the new press.
    control.swallowed = capture || captureTookPress || (mouseOverInterface && name.starts_with("mouse:")) ||
                        (typing && !WorksWhileTyping(name)) || guarded;
    if (!capture) return;
    captureTookPress = true;
    // Cleared before the call, so a receiver that asks for another capture keeps it.
    std::exchange(capture, nullptr)(name);
}

void Input::AdvancePointers() {
    // A lifted finger stays one frame more so that its release can be read, and goes here on the
    // next.
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.id != Pointer::kMouse && !pointer.held; });
    for (Pointer& pointer : pointers) pointer = {pointer.id, pointer.position, {}, false, pointer.held, false};
    size_t applied = 0;
    for (const PointerChange& change : pointerChanges) {
        auto pointer = std::ranges::find(pointers, change.id, &Pointer::id);
        // A new finger starts at the position of its first change, so its first delta is 0 and not
        // a jump from the corner.
        if (pointer == pointers.end()) pointer = pointers.insert(pointer, {change.id, change.position});
        // What follows a press or a release waits a frame, so that each is seen where it happened.
        if (pointer->pressed || pointer->released) break;
        ++applied;
        // A placed pointer changes position without adding to delta, and its held state is left
        // alone.
        if (change.placed) {
            pointer->position = change.position;
            continue;
        }
        pointer->delta += change.position - std::exchange(pointer->position, change.position);
        pointer->pressed = change.down && !pointer->held;
        pointer->released = !change.down && pointer->held;
        pointer->held = change.down;
        if (!pointer->pressed) continue;
        NoticeDevice(change.id == Pointer::kMouse ? Device::Keyboard : Device::Touch);
    }
    // What the break left stays queued. A press and release fed together apply as the press now
    // and the release next frame, with later changes waiting behind them in order.
    pointerChanges.erase(pointerChanges.begin(), pointerChanges.begin() + applied);
}

bool Input::Feeds(const Binding& binding, const Control& control) const {
    // A waiting capture stops controls already held as well, not just the next press.
    if (control.swallowed || capture || !CategoryEnabled(binding.category)) return false;
    if (binding.control == "mouse:wheel") return !mouseOverInterface;
    if (binding.control == "mouse:x" || binding.control == "mouse:y")
        return CursorLocked() || ControlValue("mouse:right") > 0;
    return !typing || WorksWhileTyping(binding.control);
}

void Input::AdvanceActions() {
    for (auto& [name, action] : actions) {
        // Direct values are assigned rather than added, which also clears last frame's sums before
        // the bindings add theirs.
        action.direct.Advance();
        action.absolute = action.direct.value;
        action.relative = action.direct.delta;
        (action.direct.value > 0 ? action.positivePresses : action.negativePresses) = action.direct.presses;
    }
    for (const Binding& binding : bindings) {
        const auto found = controls.find(ControlOf(binding));
        if (found == controls.end()) continue;
        const Control& control = found->second;
        if ((control.value == 0 && control.delta == 0) || !Feeds(binding, control)) continue;
        Action& action = Entry(actions, binding.action);
        // Keys at -1 and 1 on one axis cancel to 0; two at 1 give 2, which is clamped to 1 below.
        action.absolute += control.value * binding.scale;
        action.relative += control.delta * binding.scale;
        (control.value * binding.scale > 0 ? action.positivePresses : action.negativePresses) += control.presses;
    }
    for (auto& [name, action] : actions) {
        action.absolute = Clamp(action.absolute, -1, 1);
        // Presses gathered this frame count only if the sum reaches the threshold: opposite keys
        // pressed together give 0 and press neither end. The exchange empties the count for the
        // next frame.
        action.positive.Advance(action.absolute >= kButtonThreshold, std::exchange(action.positivePresses, 0));
        action.negative.Advance(action.absolute <= -kButtonThreshold, std::exchange(action.negativePresses, 0));
    }
}

}  // namespace mirelo
