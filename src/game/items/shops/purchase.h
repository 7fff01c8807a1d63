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

/// A shop opens from a talk, through which the player may still be pressing confirm. Its presses buy nothing until
/// the button has been left alone for a moment, longer than she took between presses in the talk, so that a player
/// paging through the talk does not go on to ask for a ware and buy it. Nor does a press that keeps the steady beat
/// of her paging, however slow: that is a player paging on, not one who has read what she is asked. A shop that asks
/// before it sells takes every press for its question, which costs nothing: only the answer waits, and only when the
/// question came of such a press. A question about money takes no press of the moment it shows; a press after it
/// acts at once.
class CarriedConfirm {
public:
    /// Of real time. A talk paged in a hurry greets nobody again after a shorter pause, but money is at stake here.
    static constexpr float kQuietSeconds = 1;
    /// A player paging at a steady pace presses again on the beat, a little late or early: the quiet outlasts her
    /// pace by half as much again.
    static constexpr float kPaceMargin = 1.5f;
    /// Of real time after the shop shows, however long ago the talk was pressed on.
    static constexpr float kOpeningSeconds = 0.25f;
    /// A press this much early or late of the last gap between presses, as a share of it, keeps the beat.
    static constexpr float kBeatShare = 0.25f;
    /// Presses further apart than this are a player who stopped to look, whatever their rhythm (real seconds).
    static constexpr float kLongestBeatSeconds = 3;
    static_assert(kLongestBeatSeconds == CharInput::kRunEndsSeconds);
    /// Of real time after a question shows: a press with it is one that was on its way before it.
    static constexpr float kQuestionSeconds = 0.2f;
    /// Presses closer than this are one (real seconds).
    static constexpr float kOneGestureSeconds = 0.1f;

    /// The shop has just opened.
    void Begin();
    /// Counts a press that asks a question about money, which it always may; tells whether it came too soon to buy.
    bool AskedInARun();
    /// A question about money has just been asked, to be answered by a later press: at once, or once the button has
    /// been left alone when it was asked in a run of presses carried over from the talk.
    void Ask(bool inARun);
    /// A talk's responses have just shown, through which she may have been paging: they take no press of the moment
    /// they show, nor one on the beat of paging too quick to have read the lines. A reader's beat is slower, and her
    /// press at them is meant; only a shop, where money is at stake, goes by the longer beat.
    void BeginAnswers();
    /// How long until a press would be taken, if none comes before (real seconds); 0 from then on.
    float SecondsUntilSettled() const;
    /// Each frame the shop is open: any press that comes too soon puts the moment off again.
    void Heed(const Input& input);
    /// Whether a press may buy; one that comes too soon puts the moment off again.
    bool Settled();
    /// She chose another ware, or said no to a question: she is looking at the shop now, not paging on, whatever her
    /// rhythm.
    void Chose() { carried = false; }
    /// Whether the last press kept the beat of her paging.
    bool PressedOnTheBeat() const { return pressedOnTheBeat; }
    /// Within `kOpeningSeconds` of the shop showing: a press now is the one that ended the talk, and acts on nothing.
    bool JustShown() const;

private:
    bool OnTheBeat(float at) const;
    /// In a shop, a press that comes no later after the last than the slowest of her presses run on from the talk, by
    /// half as much again: paging on unevenly, in a hurry, keeps no beat, but it never stops to read either.
    bool InTheRun(float at) const;
    float RunWindow() const;
    /// Counts this frame's press among the last, once.
    void Notice();

    float shownAt = -kInfinity;
    float quietUntil = 0;
    float quietSeconds = kQuietSeconds;
    float longestBeat = kLongestBeatSeconds;  // real seconds
    // The last two presses of confirm, counting the talk's (real seconds).
    float lastPressAt = -kLongestBeatSeconds;
    float pressBeforeAt = -kInfinity;
    bool pressedOnTheBeat = false;  // the last press, or in the run
    float slowestGap = 0;           // of the run carried over from the talk (real seconds)
    bool goesByRun = false;         // a shop, where money is at stake, not a talk's answers
    bool carried = true;            // no press has been taken since the shop opened
    std::int64_t noticedFrame = -1;
};

}  // namespace mirelo
