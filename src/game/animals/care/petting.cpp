/*
 * Keeps each limb's touch in step with the surface in front of it. Every physics step casts a
 * sphere along each link's reach, then starts, follows or ends the touch according to the hit. A
 * link's interaction object serves as the moving hand target: it is detached while touching and
 * parented back here afterwards.
 */
#include "game/animals/care/petting.h"

#include "engine/animation/interaction_system.h"

namespace mirelo {
namespace {

constexpr float kFollowWeightRate = 3;  // per second

void Aim(Petting::EffectorLink& link, const RaycastHit& hit) {
    link.targetPosition = hit.point;
    link.targetRotation = LookRotation(-hit.normal);
}

}  // namespace

void Petting::OnFirstFrame() {
    interactionSystem = Owner().Require<InteractionSystem>();
    // Kept in local space so that the cast turns with its origin. It is measured before any touch
    // has moved the object from its starting place.
    for (EffectorLink& link : effectorLinks)
        link.reach = link.spherecastFrom->WorldToLocal(link.interactionObject->Owner().Position());
}

void Petting::EnableLinks(bool on) {
    for (EffectorLink& link : effectorLinks) link.enabled = on;
}

bool Petting::InTouch(const EffectorLink& link) const {
    // StartTouch detaches the object and StopTouch parents it again, so having no parent marks a
    // live touch.
    return interactionSystem->ObjectOf(link.effectorType) == link.interactionObject &&
           !link.interactionObject->Owner().Parent();
}

std::optional<RaycastHit> Petting::Feel(const EffectorLink& link) const {
    // A disabled link finds nothing, so a touch under way ends on the next physics step.
    if (!link.enabled) return {};
    const Vec3 from = link.spherecastFrom->Position();
    const Vec3 way = link.spherecastFrom->LocalToWorld(link.reach) - from;
    const auto hit = Use<Physics>().SphereCast(from, link.spherecastRadius, way, Length(way), link.touchLayers);
    return hit && hit->distance >= link.minDistance ? hit : std::nullopt;
}

void Petting::OnPhysicsStep() {
    for (EffectorLink& link : effectorLinks) {
        const auto hit = Feel(link);
        if (!InTouch(link)) {
            // The wait holds back new touches alone; a lost surface ends a touch at once.
            if (hit && Time::Now() > link.nextSwitchTime) StartTouch(link, *hit);
        } else if (!hit) {
            StopTouch(link);
        } else {
            const bool slipped =
                Distance(link.interactionObject->Owner().Position(), hit->point) > link.releaseDistance;
            // A resting hand keeps its old target unless the surface point has moved beyond
            // releaseDistance: with 0.4, a shift of 0.3 leaves it where it lies.
            if (slipped || link.sliding || !interactionSystem->IsPaused(link.effectorType)) Aim(link, *hit);
            Follow(link);
        }
    }
}

void Petting::StartTouch(EffectorLink& link, const RaycastHit& hit) {
    SceneObject& touch = link.interactionObject->Owner();
    touch.SetParent(nullptr);
    Aim(link, hit);
    touch.SetPose(link.targetPosition, link.targetRotation);
    interactionSystem->StartInteraction(link.effectorType, *link.interactionObject);
    link.nextSwitchTime = Time::Now() + link.minSwitchTime / interactionSystem->speed;
}

void Petting::StopTouch(EffectorLink& link) {
    link.interactionObject->Owner().SetParent(&Owner());
    interactionSystem->ResumeInteraction(link.effectorType);
    link.nextSwitchTime = Time::Now() + link.minSwitchTime / interactionSystem->speed;
    link.speedF = 0;
}

void Petting::Follow(EffectorLink& link) {
    SceneObject& touch = link.interactionObject->Owner();
    const float seconds = Time::Delta() * interactionSystem->speed;
    const bool resting = interactionSystem->IsPaused(link.effectorType) && touch.Position() == link.targetPosition;
    // The pace eases in while the target is away and fades once the hand rests. At full pace, a
    // 0.02 s step with lerpSpeed 10 and speed 1 covers a fifth of the remaining gap.
    link.speedF = Lerp(link.speedF, resting ? 0.0f : 1.0f, seconds * kFollowWeightRate);
    const float share = seconds * link.lerpSpeed * link.speedF;
    touch.SetPose(Lerp(touch.Position(), link.targetPosition, share),
                  Slerp(touch.Rotation(), link.targetRotation, share));
}

}  // namespace mirelo
