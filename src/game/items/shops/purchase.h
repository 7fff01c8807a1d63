#pragma once

#include <string>

namespace mirelo {

class Input;
struct Item;

// What the three kinds of shop share.

/// How fast the camera turns to a shop's own view.
inline constexpr float kShopTurnDegreesPerSecond = 140;

/// Whether the purse holds the price; when it does not, the player is told.
bool CheckMoney(const Item& item);
/// "Buy" and the ware's name, in the player's language: the floor's tags and the menu's question say it alike.
std::string BuyLabel(const Item& item);
void Pay(const Item& item);
/// A pop-up of what was bought, and whether it went into the Bag, the Wardrobe or the cookbook.
void TellBought(const Item& item);

/// A shop opens from a talk, through which the player may still be pressing confirm. Its presses buy nothing until
/// the button has been left alone for a moment, longer than she took between presses in the talk, so that a player
/// paging through the talk does not go on to ask for a ware and buy it.
class CarriedConfirm {
public:
    /// Of real time. A talk paged in a hurry greets nobody again after a shorter pause, but money is at stake here.
    static constexpr float kQuietSeconds = 1;
    /// A player paging at a steady pace presses again on the beat, a little late or early: the quiet outlasts her
    /// pace by half as much again.
    static constexpr float kPaceMargin = 1.5f;
    /// Of real time after the shop shows, however long ago the talk was pressed on.
    static constexpr float kOpeningSeconds = 0.25f;

    /// The shop has just opened.
    void Begin();
    /// Each frame the shop is open: any press that comes too soon puts the moment off again.
    void Heed(const Input& input);
    /// Whether a press may buy; one that comes too soon puts the moment off again.
    bool Settled();

private:
    float quietUntil = 0;
    float quietSeconds = kQuietSeconds;
};

}  // namespace mirelo
