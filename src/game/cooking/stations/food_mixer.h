#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace mirelo {

class CanvasGroup;
class Collider;
class FoodCollect;
class FoodStep;
class UiImage;
class UiText;

/// The stand mixer. Presses of "Jump" push its whisk, hardest when the dial points straight up or down, and every
/// quarter turn counts towards the step. A press that pushes nothing says why.
class FoodMixer : public Component {
public:
    /// Why a press pushed nothing, if it did not: each has its own words by the dial.
    enum class Refusal : std::uint8_t { None, TooEarly, TooLate, Spent };

    void SetStep(FoodStep& newstep);
    void SetTarget(SceneObject& target);
    void AddBowl(SceneObject& target);
    void StartMixing();
    void StopMixing();
    void StartPause();
    void StopUnpause();
    /// Nudges a whisk that has almost stopped towards the upright; for scene events, never by itself, so that the paw
    /// keeps turning past the marks and a press counts by when it is made.
    void RestPos();
    void GetAngle();
    void CheckInput();
    /// How far either side of the star or the dot a press still pushes.
    static float PushWindowDegrees();
    /// How far either side of the star a press on a turning whisk still earns a word.
    static float ScoringWindowDegrees();
    /// The mixer whose dial is up, or went down a moment ago, if any: while it is, a press is a whisk's and nothing
    /// else.
    static const FoodMixer* Whisking();

    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<Rigidbody> mixer;  ///< the whisk
    Vec3 spinSpeed;        ///< the torque of a full push
    ForceMode forceMode = ForceMode::Force;
    float friction = 0;  ///< radians a second that it loses each second, so that it stops rather than crawls
    /// Radians a second lost each second for each square of its speed: the batter holds back a fast whisk, so that a
    /// push each half turn keeps a steady pace that can be followed, rather than one that runs away.
    float batterDrag = 0;
    /// Radians a second lost each second for each cube of its speed: the batter holds a flung whisk harder still and a
    /// slow one hardly at all, so that it comes into the next mark at much the same pace however hard it was pushed,
    /// and unpushed glides on a long way before it stops.
    float batterChurn = 0;
    float progressSpeed = 1;  ///< a quarter turn
    Ref<Collider> bowlTrigger;
    Ref<SceneObject> uiSpinner;
    Ref<CanvasGroup> canvas;
    Ref<UiImage> upperWindow, lowerWindow;  ///< where a press pushes; pale while this half turn's push is spent
    Ref<UiImage> scoringWindow;             ///< within the star's, where a press earns a word
    Ref<SceneObject> paw;                   ///< swells while a press now would earn a word
    Ref<CanvasGroup> waitHint;              ///< shown a moment after a press that could not push
    /// Within the wait hint, the words for a press made while this half turn's push is spent, for one made before the
    /// paw reached a mark and for one made after it had left it: each says why it pushed nothing.
    Ref<SceneObject> spentWords, earlyWords, lateWords;
    /// From the start, how a press drives the paw, until pushes have followed it a few times; it makes way for the wait
    /// hint.
    Ref<CanvasGroup> timingHint;
    Ref<SceneObject> upperMark, lowerMark;  ///< swell while a press there would push
    std::vector<Ref<UiImage>> sideTicks;    ///< at the sides, where a pass ends: light as the paw passes them
    std::pair<Color, Color> tickColors;     ///< of a side tick at rest and lit
    Ref<UiText> pressWord;                  ///< by the dial, what the last press did
    Ref<UiText> strokeWord;                 ///< on the dial's hub as the paw's pass adds a stroke to the count
    Event<> OnButton;
    Event<> OnSpin;

    Ref<FoodStep> step;
    Ref<SceneObject> mixTarget;
    bool active = false;
    bool pressed = false;  ///< in this half turn
    bool past = false;     ///< the dial is on its way from a side to the upright
    bool atSide = false;   ///< the paw is passing a side
    float dial = 0;        ///< degrees, 0 to 360
    float angle = 0;       ///< 1 upright, 0 at the sides
    float lastHit = 0;
    float refusedAt = -1;             ///< game time of the last press that could not push
    Refusal refusal = Refusal::None;  ///< why that press pushed nothing
    int followedPushes = 0;           ///< pushes on a turning whisk since the mixing started
    float pressedAt = -1;             ///< game time of the last press that spent a half turn's push
    float pushedAt = -1;              ///< game time of the last press that pushed
    bool pushedAtTop = false;         ///< whether that press was made on the star's side rather than the dot's
    float toldAt = -1;                ///< game time of the last press that the word by the dial tells of
    float strokeAt = -1;              ///< game time of the last whole stroke the paw's passes added
    float rearmedAt = -1;             ///< game time the paw last passed a side, taking a new press
    float spins = 0;
    Vec3 vel;
    std::int64_t pressTakenFrame = -1;  ///< the frame whose press was last taken

private:
    FoodCollect& Collector() const;
    /// Reads the dial and takes this frame's press, once a frame.
    void TakeFramesPress();
    /// The paw passing a side, or the whisk at rest, takes a new press.
    void Rearm();
    /// Whether a press now would push, and towards which mark the paw is.
    bool PushWouldLand() const;
    /// What a press now would push: 0 for nothing, up to the kick that starts a still whisk.
    float PushNow() const;
    bool PressWouldScore() const;
    void ShowPawReady();
    void ShowReadyMarks();
    void ShowWindows();
    void ShowSideTicks();
    void ShowHints();
    /// Why a press now would push nothing, on a turning whisk.
    Refusal RefusalNow() const;
    /// Puts what a press did by the dial: the grade of `push` when it `scored`, else that it `started` the still whisk
    /// or pushed a turning one on, or why it pushed nothing.
    void TellPress(float push, bool scored, Refusal why, bool started);
    void ShowPressWord();
    void ShowStrokeWord();
};

}  // namespace mirelo
