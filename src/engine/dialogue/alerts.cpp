/*
 * Keeps a queue of alert texts of which only the front one can begin. `Show` and `Withdraw` change
 * the queue, while `Update`, run in the interface phase, counts the front alert down and moves on
 * to the next. `OnChanged` is raised after the queue has settled, so listeners see the new state.
 */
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
        // A text already queued keeps its place and only has its time set anew.
        same->secondsLeft = seconds;
        return;
    }
    queue.push_back({std::move(text), seconds});
    if (Begin()) OnChanged.Raise();
}

void Alerts::Withdraw(std::string_view text) {
    const auto found = std::ranges::find(queue, text, &Alert::text);
    if (found == queue.end()) return;
    // Noted before the erase, which invalidates `found`.
    const bool showing = found == queue.begin() && found->begun;
    queue.erase(found);
    Begin();
    if (showing) OnChanged.Raise();
}

bool Alerts::Holds(std::string_view text) const {
    return std::ranges::find(queue, text, &Alert::text) != queue.end();
}

bool Alerts::Begin() {
    if (queue.empty() || queue.front().begun || Held() || Waits()) return false;
    queue.front().begun = true;
    return true;
}

void Alerts::Update() {
    const bool held = Held();
    // The exchange comes first so that `wasHeld` stays current even while the queue is empty.
    const bool heldChanged = std::exchange(wasHeld, held) != held && !queue.empty();
    // `Begin` stands on the left because it must run even when `heldChanged` is already true.
    if (Begin() || heldChanged) OnChanged.Raise();
    if (!Showing() || (queue.front().secondsLeft -= Time::RealDelta()) > 0) return;
    queue.pop_front();
    Begin();
    OnChanged.Raise();
}

void ShowAlert(std::string_view field, float seconds) {
    Use<Alerts>().Show(Translate(field), seconds);
}

}  // namespace mirelo
