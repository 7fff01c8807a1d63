#include "game/shell/options/control_mapper.h"

#include <algorithm>

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "game/input_action.h"
#include "game/shell/options/controls.h"

namespace mirelo {
namespace {

constexpr float kWaitSeconds = 5;
constexpr float kNoticeSeconds = 4;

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

bool Cancels(const std::string& control) {
    return control == "key:Escape" || control == "pad:start";
}

}  // namespace

void ControlMapper::Rebind(int cell) {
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
    // The question answers its own cancel: the page must not close under it.
    if (QuestionShown()) askedFrame = Time::Frame();
    if (Asking()) return;
    if (waitingCell && Time::RealNow() > waitEnds) StopWaiting();
    if (notice && notice->ActiveSelf() && Time::RealNow() > noticeEnds) notice->SetActive(false);
    if (!waitingCell) OnIdle.Raise();
    // A cancel gives up the wait for a control first; only then does it leave the page.
    if (Use<Input>().Pressed(InputAction::UICancel)) waitingCell ? StopWaiting() : OnCancel.Raise();
}

void ControlMapper::Refresh() {
    for (int index = 0; index < std::ssize(cells); ++index) {
        const Binding* binding = MainBinding(Use<Input>().Bindings(), cells[index]);
        const char* ask = cells[index].device == Device::Keyboard ? "Press a key" : "Press a button";
        cells[index].label->text = waitingCell == index ? Translate(ask) : binding ? ControlName(binding->control) : "";
    }
}

}  // namespace mirelo
