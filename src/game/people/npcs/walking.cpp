/*
 * Holds the rules shared by walkers. TalkPatience goes from Ready to Waiting to Spent, and returns
 * to Ready only through Left; the path helpers split very long routes; SqueezePast turns collision
 * between a walker and the player off and on.
 */
#include "game/people/npcs/walking.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace mirelo {

void TalkPatience::Begin(float now) {
    state = State::Waiting;
    waitedFrom = now;
    steppedUp = false;
}

void TalkPatience::SteppedUp(float now) {
    // Only the first step up in a wait restarts the clock, so repeated calls cannot prolong it.
    if (!Waiting() || steppedUp) return;
    steppedUp = true;
    waitedFrom = now;
}

void TalkPatience::Hold(float now) {
    if (Waiting()) waitedFrom = now;
}

bool TalkPatience::RunsOut(float now) {
    if (!Waiting() || now - waitedFrom < kWaitSeconds) return false;
    state = State::Spent;
    return true;
}

bool TalkPatience::Left(float now) {
    // Already Ready, the earliest next wait stays put, so calling this repeatedly while she is
    // away does not push it back.
    if (state == State::Ready) return false;
    const bool waited = Waiting();
    state = State::Ready;
    // The later time wins: a talk ending at 100 bars waits until 108, and her leaving at 102 does
    // not shorten that to 103.
    waitsAgainAt = std::max(waitsAgainAt, now + kAfterLeavingSeconds);
    return waited;
}

void TalkPatience::AfterTalk(float now) {
    state = State::Spent;
    waitsAgainAt = now + kAfterTalkSeconds;
}

float PathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> MidpointOfLongPath(const std::vector<Vec3>& corners) {
    if (corners.size() <= 2 || PathLength(corners) <= kLongestPathMetres) return std::nullopt;
    // Five corners give index 2, the middle one; four also give index 2, the one past the middle.
    return corners[corners.size() / 2];
}

bool IsNearMidpoint(float remainingMetres) {
    // The lower bound also rules out a path with no corners, whose length is 0.
    return remainingMetres > 1 && remainingMetres < 10;
}

void StopMovementAnimation(Animator& animator) {
    animator.SetBool("Movement", false);
    animator.SetFloat("Vertical", 0);
    animator.SetFloat("Horizontal", 0);
}

namespace {

// Bodies held apart by their contact stand this little further off than their radii.
constexpr float kContactMetres = 0.05f;
// The player's waist, over a kerb or a doorstep she stands on.
constexpr float kWaistMetres = 0.8f;

}  // namespace

void SqueezePast::OnFrame() {
    const bool hemmedIn = Touching(kContactMetres) && PlayerAgainstWall();
    // Once begun, passing lasts while the bodies overlap, even if its cause has ended; colliding
    // again in mid-overlap would push them apart.
    const bool pass = agent->SqueezingBy() || hemmedIn || (passing && Touching());
    if (pass == passing) return;
    passing = pass;
    Use<Physics>().IgnoreCollision(*body, *player, pass);
}

bool SqueezePast::Touching(float marginMetres) const {
    // Measured on the flat, so a difference in height does not count as distance.
    const float apart = Length(Flat(player->Owner().Position() - body->Owner().Position()));
    const float radii = player->radius * player->Owner().WorldScale().x + body->radius * body->Owner().WorldScale().x;
    return apart < radii + marginMetres;
}

bool SqueezePast::PlayerAgainstWall() const {
    if (walls == 0) return false;
    const SceneObject& her = player->Owner();
    const float reach = player->radius * her.WorldScale().x + kContactMetres;
    return !Use<Physics>().OverlapSphere(her.Position() + kUp * kWaistMetres, reach, QueryFilter(walls)).empty();
}

}  // namespace mirelo
