#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

// What townsfolk and strollers have in common.
namespace mirelo {

class Animator;
class CapsuleCollider;
class NavAgent;

/// A longer path is walked to its middle corner first.
inline constexpr float kLongestPathMetres = 200;

float PathLength(const std::vector<Vec3>& corners);
/// Nothing for a path that is short enough, or has no corner between its ends.
std::optional<Vec3> MidpointOfLongPath(const std::vector<Vec3>& corners);
/// Whether it is time to head on from the middle corner to the real goal.
bool IsNearMidpoint(float remainingMetres);
void StopMovementAnimation(Animator& animator);

/// How long someone on their way stands for a player who comes up to them, and when they will again: not while she
/// stays after waiting in vain, so that she cannot keep them for ever; soon after she goes; a while after a talk.
class TalkPatience {
public:
    /// Long enough to read the prompt and press; short enough that someone on an errand is not kept standing.
    static constexpr float kWaitSeconds = 4;
    static constexpr float kAfterTalkSeconds = 8;
    static constexpr float kAfterLeavingSeconds = 1;

    bool Waiting() const { return state == State::Waiting; }
    bool CanWait(float now) const { return state == State::Ready && now >= waitsAgainAt; }
    void Begin(float now);
    /// A press of the talk button asks anew, though they waited in vain or have just talked: she means it.
    void Call(float now) { Begin(now); }
    /// Stood for from a few steps off, they wait anew once she is up to them, for her to read the prompt and press.
    void SteppedUp(float now);
    /// Waiting, they wait on from now.
    void Hold(float now);
    /// True once, as the wait runs out; they are then let be until she goes.
    bool RunsOut(float now);
    /// She went off: whether a wait was on.
    bool Left(float now);
    void AfterTalk(float now);

private:
    enum class State { Ready, Waiting, Spent };
    State state = State::Ready;
    float waitedFrom = 0;    // game seconds
    float waitsAgainAt = 0;  // game seconds
    bool steppedUp = false;
};

/// Someone squeezing past the player, who gives no way, passes through them instead of shoving them aside, until the
/// two stand apart again. So does one whom the player meets pressed against a wall or a planter: the slot between them
/// would hold her fast.
class SqueezePast : public Component {
public:
    Ref<NavAgent> agent;
    Ref<CapsuleCollider> body;
    Ref<CapsuleCollider> player;
    LayerMask walls = 0;  ///< what she can be pressed against

    void OnFrame() override;

private:
    bool Touching(float marginMetres = 0) const;
    bool PlayerAgainstWall() const;

    bool passing = false;
};

}  // namespace mirelo
