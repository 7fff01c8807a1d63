#pragma once

#include <cstdint>
#include <string>

#include "engine/math/math.h"
#include "game/player/char_input.h"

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

/// A shop opens from a talk, through which the player may still be pressing confirm. The presses run on from the talk
/// until the button has been left alone for a reading pause: until then a press in the shop asks about nothing, so
/// that a player paging through the talk in a hurry, however unevenly, does not go on to buy what it would ask about.
/// The first press after the pause is meant, and so is every press once she has moved the selection or said no. A
/// question, once it shows, is answered by her next press: it takes only none of the moment it shows.
///
/// A talk's answers go by the beat of her paging instead: they take a press off the beat, even one only a little late
/// for it, as hers is when she stops to look at them, or once she leaves the button alone, so that a reader's steady
/// beat picks them.
class CarriedConfirm {
public:
    /// A player pressing on in a hurry presses again sooner than this, however unevenly; one who reads what she is
    /// asked takes longer (real seconds).
    static constexpr float kReadingPauseSeconds = 1.75f;
    /// Of real time after the shop shows, however long ago the talk was pressed on.
    static constexpr float kOpeningSeconds = 0.25f;
    /// A press this much early of the last gap between presses, as a share of it, keeps the beat: a hurried hand runs
    /// ahead of it as often as not.
    static constexpr float kBeatShare = 0.25f;
    /// Only this much late: a hand pressing on keeps close to its beat, and one later than that has stopped to look.
    static constexpr float kLateShare = 0.12f;
    /// Of real time after a question shows: a press with it is one that was on its way before it.
    static constexpr float kQuestionSeconds = 0.2f;
    /// Held back, what a press would do still reads, and a click or a tap still finds it.
    static constexpr float kHeldBackOpacity = 0.35f;
    /// It comes clear over this, ending as a press would be taken (real seconds).
    static constexpr float kClearingSeconds = 0.2f;

    /// The shop has just opened.
    void Begin();
    /// A press has just asked a question about money, which it always may.
    void Ask();
    /// A talk's responses have just shown, through which she may have been paging: they take no press of the moment
    /// they show, nor one on the beat of paging too quick to have read the lines.
    void BeginAnswers(const Input& input);
    /// How long until a press would be taken, if none comes before (real seconds); 0 from then on.
    float SecondsUntilSettled() const;
    /// What a press would do is faded while a press would be held back, so that one is never seen ignored.
    float Opacity() const;
    /// Each frame the shop is open: any press that comes too soon puts the moment off again.
    void Heed(const Input& input);
    /// Whether a press may act: ask in a shop, buy at a counter, pick a talk's answer. One that comes too soon puts the
    /// moment off again.
    bool Settled();
    /// Whether a press answers the question just asked: any press but one of the moment it showed.
    bool Answers();
    /// She chose another ware, or said no to a question: she is looking at the shop now, not paging on.
    void Chose() { carried = false; }

private:
    bool OnTheBeat(float at) const;
    /// Counts this frame's press among the last, once.
    void Notice();

    float quietUntil = 0;
    // The last two presses of confirm, counting the talk's (real seconds).
    float lastPressAt = -kReadingPauseSeconds;
    float pressBeforeAt = -kInfinity;
    bool pressedOnTheBeat = false;  // the last press
    bool goesByRun = false;         // a shop, where money is at stake, not a talk's answers
    bool carried = true;            // the presses still run on from the talk
    std::int64_t noticedFrame = -1;
};

}  // namespace mirelo
