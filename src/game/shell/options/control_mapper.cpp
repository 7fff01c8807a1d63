#include "game/shell/options/control_mapper.h"

#include <algorithm>

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/input_action.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/options/controls.h"

namespace mirelo {
namespace {

constexpr float kWaitSeconds = 5;
constexpr float kNoticeSeconds = 4;
constexpr const char* kGivesUpWait = "Cancel";  // what the way back says while a row waits

template <class Bindings>
auto* MainBinding(Bindings& bindings, const ControlMapper::Cell& cell) {
    const auto found = std::ranges::find_if(bindings, [&](const Binding& binding) {
        return binding.action == cell.action && DeviceOf(binding.control) == cell.device &&
               binding.scale * cell.end > 0;
    });
    return found != bindings.end() ? &*found : nullptr;
}

std::string ControlName(const std::string& control) {
    // The tables name the mouse's and the pad's controls and the keys with words; other keys are what their caps say.
    std::string name = Translate(control);
    return name == control && control.starts_with("key:") ? control.substr(4) : name;
}

// The main controls of pausing on each device: the way back says so while a row waits.
bool Cancels(const std::string& control) {
    return control == "key:Escape" || control == "pad:start";
}

// A wait for a key is one a pad player cannot end, and a finger can end neither.
bool InHand(const ControlMapper::Cell& cell) {
    return Use<Input>().LastDevice() == cell.device;
}

}  // namespace

void ControlMapper::OnEnable() {
    FocusColumnInHand();
    ShowTouchNote();
    Refresh();
}

// The page opens on the column of the device in hand, at its first control that can be moved.
void ControlMapper::FocusColumnInHand() {
    auto* scope = Owner().Get<UiFocusScope>();
    if (!scope) return;
    const auto first = std::ranges::find_if(cells, [](const Cell& cell) { return cell.button && InHand(cell); });
    if (first != cells.end()) scope->first = first->button.Get();
}

void ControlMapper::ShowTouchNote() {
    const bool touch = Use<Input>().LastDevice() == Device::Touch;
    if (touchNote && touchNote->ActiveSelf() != touch) touchNote->SetActive(touch);
}

void ControlMapper::Rebind(int cell) {
    if (!InHand(cells.at(cell))) return;
    waitingCell = cell;
    waitEnds = Time::RealNow() + kWaitSeconds;
    Use<Input>().CaptureNextControl([this](std::string control) { Receive(control); });
    Refresh();
}

void ControlMapper::Receive(const std::string& control) {
    const Cell& cell = cells.at(*waitingCell);
    auto bindings = Use<Input>().Bindings();
    Binding* binding = MainBinding(bindings, cell);
    if (binding && !Cancels(control) && DeviceOf(control) == cell.device) {
        // An action that had this control takes the old one, so that neither is left doing two things.
        for (const Cell& other : cells)
            if (Binding* taken = MainBinding(bindings, other);
                taken && taken->control == control && taken->category == binding->category && taken != binding) {
                taken->control = binding->control;
                TellMoved(other, taken->control);
            }
        binding->control = control;
        Use<Input>().SetBindings(std::move(bindings));
        Use<Controls>().Save();
    }
    StopWaiting();
}

// An action that seemed to stop working would puzzle the player: it says where it went.
void ControlMapper::TellMoved(const Cell& moved, const std::string& control) {
    std::string text = TranslateNamed("{name} is now on {key}", Translate(moved.name));
    constexpr std::string_view kKeyMark = "{key}";
    if (const auto at = text.find(kKeyMark); at != std::string::npos)
        text.replace(at, kKeyMark.size(), ControlName(control));
    if (!notice) return ShowAlert(text);
    noticeText->text = text;
    notice->SetActive(true);
    noticeEnds = Time::RealNow() + kNoticeSeconds;
}

void ControlMapper::OnDisable() {
    StopWaiting();
    if (notice) notice->SetActive(false);
}

void ControlMapper::StopWaiting() {
    waitingCell.reset();
    Use<Input>().CaptureNextControl(nullptr);
    Refresh();
}

void ControlMapper::RestoreDefaults() {
    Use<Input>().RestoreDefaultBindings();
    Use<Controls>().Save();
    StopWaiting();
    ShowAlert("Controls Reset!");
}

void ControlMapper::AskToRestoreDefaults() {
    if (!resetQuestion) return RestoreDefaults();
    StopWaiting();
    resetQuestion->SetActive(true);
}

void ControlMapper::OnFrame() {
    // The pad may be picked up while a row waits.
    SayWhatBackDoes();
    ShowTouchNote();
    // The question answers its own cancel: the page must not close under it.
    if (QuestionShown()) askedFrame = Time::Frame();
    if (Asking()) return;
    if (waitingCell && Time::RealNow() > waitEnds) StopWaiting();
    if (notice && notice->ActiveSelf() && Time::RealNow() > noticeEnds) notice->SetActive(false);
    if (!waitingCell) OnIdle.Raise();
    // A cancel gives up the wait for a control first; only then does it leave the page.
    if (Use<Input>().Pressed(InputAction::UICancel)) waitingCell ? StopWaiting() : OnCancel.Raise();
}

void ControlMapper::SetBackPrompt(UIControl& prompt) {
    back = {prompt, prompt.actionName, prompt.displayName};
}

// While a row waits, the way back gives up the wait instead, and says so. A key's Esc and a tap on it still do that,
// but a pad's B is taken as the new control, and Start gives up the wait: on a pad, its glyph shows.
void ControlMapper::SayWhatBackDoes() {
    const bool waiting = waitingCell.has_value();
    if (selectHint && selectHint->ActiveSelf() == waiting) selectHint->SetActive(!waiting);
    if (!back.prompt) return;
    const bool onPad = Use<Input>().LastDevice() == Device::Pad;
    const std::string action = waiting && onPad ? std::string(InputAction::Pause) : back.action;
    if (back.prompt->actionName != action) back.prompt->SetAction(action);
    const std::string label = waiting ? kGivesUpWait : back.label;
    if (back.prompt->displayName != label) back.prompt->SetLabel(label, true);
}

void ControlMapper::Refresh() {
    SayWhatBackDoes();
    for (int index = 0; index < std::ssize(cells); ++index) {
        const Binding* binding = MainBinding(Use<Input>().Bindings(), cells[index]);
        const char* ask = cells[index].device == Device::Keyboard ? "Press a key" : "Press a button";
        cells[index].label->text = waitingCell == index ? Translate(ask) : binding ? ControlName(binding->control) : "";
    }
}

}  // namespace mirelo
