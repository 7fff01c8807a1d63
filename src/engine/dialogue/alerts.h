#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"

namespace mirelo {

inline constexpr float kDefaultAlertSeconds = 2.5f;

/// The short messages of the alert line, one after another. They run on real time and outlive a change of scene.
class Alerts : public Service {
public:
    Alerts();

    /// Queues a text as it stands. One that is already showing or waiting is not queued again.
    void Show(std::string text, float seconds);
    /// Takes a text off the line at once, whether it shows or waits, once what it said no longer holds.
    void Withdraw(std::string_view text);
    /// It shows or waits to.
    bool Holds(std::string_view text) const;
    /// Empty when nothing shows.
    std::string_view Current() const { return Showing() ? std::string_view(queue.front().text) : std::string_view(); }
    /// Nothing shows, waits or holds the line back: another notice may take its place now.
    bool Quiet() const { return queue.empty() && !Held() && !Waits(); }
    /// No alert may begin now, as while the screen is dark: news of another kind would go unseen too.
    bool Waits() const { return waitWhile && waitWhile(); }

    /// While it answers true, another notice stands in the alert line's place: the alerts wait, and each shows for its
    /// whole time after it, so that only one notice stands at a time.
    std::function<bool()> heldWhile;
    /// While it answers true, as while the screen is dark, no alert begins: the one showing runs on to its end, seen or
    /// not, and the next waits to show for its whole time once it answers false.
    std::function<bool()> waitWhile;

    /// Another alert, or none, is showing.
    Event<> OnChanged;

private:
    struct Alert {
        std::string text;
        float secondsLeft;
        bool begun = false;
    };

    void Update();
    /// Begins the first in the queue if it may; whether it began.
    bool Begin();
    bool Held() const { return heldWhile && heldWhile(); }
    bool Showing() const { return !queue.empty() && queue.front().begun && !Held(); }

    std::deque<Alert> queue;
    bool wasHeld = false;
};

/// Shows the translation of a text field on the alert line; a text that is no field shows as it stands.
void ShowAlert(std::string_view field, float seconds = kDefaultAlertSeconds);

}  // namespace mirelo
