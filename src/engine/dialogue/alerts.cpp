#include "engine/dialogue/alerts.h"

#include <algorithm>
#include <utility>

#include "engine/dialogue/localization.h"
#include "engine/scene/time.h"

namespace mirelo {

Alerts::Alerts() {
    RunEvery(Phase::Interface, [this] { Update(); });
}

void Alerts::Show(std::string text, float seconds) {
    if (text.empty()) return;
    if (const auto same = std::ranges::find(queue, text, &Alert::text); same != queue.end()) {
        same->secondsLeft = seconds;
        return;
    }
    queue.push_back({std::move(text), seconds});
    if (queue.size() == 1) OnChanged.Raise();
}

void Alerts::Withdraw(std::string_view text) {
    const auto found = std::ranges::find(queue, text, &Alert::text);
    if (found == queue.end()) return;
    const bool showing = found == queue.begin();
    queue.erase(found);
    if (showing) OnChanged.Raise();
}

bool Alerts::Holds(std::string_view text) const {
    return std::ranges::find(queue, text, &Alert::text) != queue.end();
}

void Alerts::Update() {
    const bool held = Held();
    if (std::exchange(wasHeld, held) != held && !queue.empty()) OnChanged.Raise();
    if (held || queue.empty() || (queue.front().secondsLeft -= Time::RealDelta()) > 0) return;
    queue.pop_front();
    OnChanged.Raise();
}

void ShowAlert(std::string_view field, float seconds) {
    Use<Alerts>().Show(Translate(field), seconds);
}

}  // namespace mirelo
