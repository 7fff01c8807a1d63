#pragma once

#include "engine/scene/time.h"

namespace mirelo {

struct Item;

// What the three kinds of shop share.

/// How fast the camera turns to a shop's own view.
inline constexpr float kShopTurnDegreesPerSecond = 140;

/// Whether the purse holds the price; when it does not, the player is told.
bool CheckMoney(const Item& item);
void Pay(const Item& item);
/// A pop-up of what was bought, and whether it went into the Bag, the Wardrobe or the cookbook.
void TellBought(const Item& item);

/// A shop opens from a talk, through which the player may still be pressing confirm. Its presses buy nothing until
/// the button has been left alone for a moment.
class CarriedConfirm {
public:
    static constexpr float kQuietSeconds = 0.25f;  // of real time, shorter than a deliberate press takes

    /// The shop has just opened.
    void Begin() { quietUntil = Time::RealNow() + kQuietSeconds; }
    /// Whether a press may buy; one that comes too soon puts the moment off again.
    bool Settled();

private:
    float quietUntil = 0;
};

}  // namespace mirelo
