#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class kitty_AI;
class CharCreatorMain;
class Input;

/// Turns the on-foot buttons into the player's actions. Switch it off to stop them.
class CharInput : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Whether `npc` has only just been talked to, so that a press meant for her last line must not greet her again.
    /// She is offered again once the talk buttons have been let alone for a moment; anyone else at once.
    bool JustTalkedTo(const SceneObject& npc) const { return &npc == leftTalk.Get(); }
    /// What moves a talk on: the confirm button, a click on the world, or a tap anywhere.
    static bool TalkPressed(const Input& input);
    /// When a talk ended, or the talk buttons were last pressed, in a talk or out of one (real seconds).
    float TalkPressedAt() const { return talkPressedAt; }
    /// When she last paged a talk, and how long before that she had paged it (real seconds), however long.
    float PagedAt() const { return pagedAt; }
    float PageGap() const { return pageGap; }
    /// A press has just picked an answer that she stopped to read: her pace stays that of her paging before it,
    /// which she may well go back to.
    void KeepPaceOverPick();
    /// Presses further apart than this are a player reading, not pressing on (real seconds).
    static constexpr float kLongestPaceSeconds = 1.6f;
    /// Presses closer than this are one (real seconds).
    static constexpr float kOneGestureSeconds = 0.1f;

    /// A big animal that the pet hint names but that is still too far off to offer the ride: the ride button says to
    /// step up.
    const kitty_AI* MountShortOfReach() const;
    /// A word to walk up to something, on the alert line until she holds something or the grab prompt offers
    /// something; with `orToTalk`, the talk prompt's offer also does.
    void HintToWalkUp(std::string text, bool orToTalk);

    Ref<char_controller> charplayer;
    Ref<CharCreatorMain> characterCreator;
    /// Swallows the first frame after a menu, whose closing press is still down.
    bool waitFrame = false;

private:
    void ReadReleases(const Input& input);
    void ReadFreePlay(const Input& input);
    /// A press of Decorate in the rest after the last entry is kept, and goes in once the rest is over: the press
    /// that left, hurried twice, is dropped.
    void PressDecorate();
    void DecorateOnceRested();
    /// Talking and the grab button: false once she has greeted someone, which ends the frame's reading.
    bool ReadTalkAndGrab(const Input& input);
    void PressPet();
    void EndPetting();
    void Greet(SceneObject& npc);
    /// One offered at her elbow or back is turned to first, as one a step off is, so that she talks face to face.
    void GreetFacing(SceneObject& npc);
    /// A step from someone she is turned from, the talk button turns her to them, and greets them once they are
    /// offered.
    bool TurnToTalk(SceneObject* greeted);
    void GreetOnceTurned();
    /// A press of Store while she still lifts an animal waits until it is in her arms, rather than being lost.
    void PressStore();
    void StoreOnceInArms();
    void HintHowToTalk();
    void SayWhenNothingToUse();
    /// A press just after the talk prompt went, as when the one it offered set off, is taken as meant for them.
    bool TalkToJustOffered();
    /// A press for one she faces a few steps off on their way stops them for her; stood for, they are offered from
    /// where she is, and greeted then.
    bool CallOverBeforeHer();
    /// Turns her to whom the prompt names at her back, or holds whom it offered a moment ago, or says how to talk.
    void PressTalkWithNobodyOffered(const Input& input, bool jumps);
    /// The word the talk button gives now, if any.
    std::string TalkHintText() const;
    /// Whether it had a word to say.
    bool HintHowToSleep();
    bool HintHowToLift();
    bool HintHowToPour();
    /// Beside a small animal, the head button with nothing to put there and the ride button with nothing to get on say
    /// why, rather than nothing.
    void HintHowToStore();
    void HintWhyNoRide();
    /// The animal that the pet hint names, with her hands and her head free.
    const kitty_AI* AnimalBesideFreeHanded() const;
    /// The small animal beside her, with her hands and her head free, as the grab button would lift.
    const kitty_AI* SmallAnimalBeside() const;
    /// The word the grab button gives now, if any.
    std::string LiftHintText() const;
    void UpdateTalkHint();
    void UpdateWalkUpHint();
    /// A button still held as a screen or a talk closes, such as the jump button that confirmed, stays the
    /// screen's until it is let go.
    void KeepScreenPresses(bool inScreen);
    static bool ScreenUp();
    static bool PauseMenuUp();
    /// Whether this frame's press of the talk buttons runs on from presses a screen or a talk took: the same button
    /// hard on the heels of the last, so that it is theirs and does nothing in the world.
    bool RunsOnFromScreen(const Input& input);
    void TakeScreenPress(int buttons);
    /// Which of the talk buttons this frame presses, as `kConfirmButton` and the rest.
    static int TalkButtonsPressed(const Input& input, bool tapsCount);
    /// A click grabs as the grab key does, but is a button of its own: the key pressed just after a click on a menu is
    /// a new press.
    static int GrabButtonPressed(const Input& input);
    static constexpr int kConfirmButton = 1, kGrabButton = 2, kTapAnywhere = 4, kClickButton = 8;
    void WatchTalkPresses(const Input& input);
    void TimeTalkPaging(const Input& input);

    float petPressedAt = 0;  // game seconds
    Ref<SceneObject> leftTalk;
    float talkPressedAt = 0;               // real seconds
    float pagedAt = -kLongestPaceSeconds;  // real seconds
    float pageGap = kInfinity;             // real seconds
    float gapBefore = kInfinity;           // as it was before the last press
    std::int64_t keptPaceFrame = -1;
    std::string talkHint;    // as shown on the alert line
    std::string walkUpHint;  // as shown on the alert line
    bool walkUpHintOrToTalk = false;
    Ref<SceneObject> turnedToTalk;
    std::optional<float> storeKeptAt;  // game seconds
    float turnedToTalkAt = 0;          // game seconds
    Ref<SceneObject> lastOffered;      // whom the talk prompt offered last
    float lastOfferedAt = -kInfinity;  // game seconds
    int screenFrames = 0;              // how long the screen or talk now closing has been up
    bool talkInScreen = false;         // a talk was on while it was up
    bool pauseMenuInScreen = false;    // it was a pause menu, whose Continue is no hurried second press
    float screenPressAt = -kInfinity;  // real seconds; the last press a screen took, or that ran on from one
    std::int64_t screenPressFrame = -2;
    int screenButtons = 0;            // the talk buttons of that press
    std::int64_t tapRanOnFrame = -1;  // a tap ran on from it then
    bool pressRunsOn = false;         // this frame's press is one of them
    bool decorateKept = false;        // a press of Decorate waits out the rest after the last entry
};

}  // namespace mirelo
