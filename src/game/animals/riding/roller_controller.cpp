/*
 * Forces and torques roll a physics body after its target, while the animal's own AI and motor are
 * kept switched off. The seat hangs on mountParent, a separate frame that follows the body's
 * position but turns only about the vertical. OnFrame takes the target from the animal unless
 * RollerInput is on, in which case the steering point set there stays. OnPhysicsStep then attends
 * to petting or rolls along, and checks the ground that Jump relies on. While ridden, the drawn
 * animal is turned against the body's roll each late frame.
 */
#include "game/animals/riding/roller_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/roller_input.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/water.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kHideTriggersSeconds = 1;
constexpr float kOfferMetres = 3;
constexpr float kRayLiftMetres = 0.1f;
// Of the body's radius: a sweep this wide finds what it rests on at its sides, and never the wall it rolls along.
constexpr float kRestingSweep = 0.9f;

}  // namespace

void RollerController::OnFirstFrame() {
    player = MireloGlobal::player()->Owner();
    rollInput = Owner().Require<RollerInput>();
    rb = Owner().Require<Rigidbody>();
    kitty = Owner().GetInChildren<kitty_AI>();
    floaty = Owner().Require<FloatOnWater>();
    // As a child of the body the frame would tumble with it, and the seat too. Detached, it has to
    // be moved to the body by hand, as OnFrame and OnPhysicsStep do.
    mountParent->SetParent(nullptr);
    if (look) lookOffset = look->LocalPosition();
    if (!startMountable) After(kHideTriggersSeconds, [this] { kitty->DisableMountTriggers(); });
}

void RollerController::OnFrame() {
    if (!rollInput->Enabled()) target = kitty->mAI->target;
    kitty->LOD();
    mountParent->SetPosition(Owner().Position());
    rb->useGravity = !floaty->swimming;
    // A paused rider switches the mount off.
    rb->constraints = kitty->mount->Enabled() ? freeze::kNone : freeze::kAll;
    // Hidden mount triggers come back once the player is more than 3 m away, so nobody standing
    // close is offered a ride at once.
    if (!kitty->mountTriggers->ActiveSelf() && Distance(player->Position(), Owner().Position()) > kOfferMetres) {
        EnableMount();
        rb->interpolate = true;
    }
}

void RollerController::OnLateFrame() {
    if (!look) return;
    if (rollInput->Enabled()) return FaceAlongSeat();
    if (lookUpright) LeaveLookToBody();
}

void RollerController::FaceAlongSeat() {
    lookUpright = true;
    // The look is a child of the body, so the body's rotation is undone first and the seat's
    // applied after it. The offset is turned the same way, or the animal would circle the body as
    // it rolls.
    const Quat toBody = Inverse(Owner().Rotation());
    const Quat upright = toBody * mountParent->Rotation();
    look->SetLocalPose(upright * lookOffset, upright);
}

// The body takes over the upright turn it had, so the animal goes on rolling from there without a jump.
void RollerController::LeaveLookToBody() {
    lookUpright = false;
    // The look stood at the seat's rotation times lookOffset. Giving the body that rotation and
    // the look its plain offset results in the same pose in the world.
    Owner().SetRotation(mountParent->Rotation());
    look->SetLocalPose(lookOffset, {});
}

void RollerController::OnPhysicsStep() {
    // While the player is a child of this body, isKinematic is left as it is.
    if (!Owner().IsWithin(*player)) rb->isKinematic = false;
    mountParent->SetPosition(Owner().Position());
    // Repeated every step, so that anything that switches the AI or the legs on again does not
    // leave them working against the forces here.
    if (kitty->started) kitty->SetEnabled(false);
    kitty->m_Animal->SetEnabled(false);
    if (kitty->Petter && kitty->Petter->Busy()) {
        AttendToPlayer();
    } else if (target) {
        RollAlong(target->Position() - Owner().Position());
    }
    CheckGround();
}

void RollerController::RollAlong(Vec3 way) {
    // A target straight above or below gives no level direction to turn to, so the frame keeps its
    // heading.
    if (Flat(way) != Vec3())
        mountParent->SetRotation(
            TurnTowards(mountParent->Rotation(), LookRotation(Flat(way)), mountTurnSpeed * Time::Delta()));
    const float distance = Length(way);
    if (distance > followDistance) {
        // The push grows with the metres beyond followDistance, from at least 1 up to maxSpeed.
        // With both at 5, a target 5.5 m away gives 1, one at 7 m gives 2, and from 10 m on it is
        // 5.
        rb->AddForce(Normalized(way) * forwardForce * Clamp(distance - followDistance, 1, maxSpeed));
    } else {
        TurnTo(way);
    }
}

void RollerController::TurnTo(Vec3 way) {
    // The cross product gives the axis that turns the front toward the target, and the torque
    // fades as the angle closes. A target 2 m off at a right angle gives 2 * 90 = 180 times
    // turnForce.
    rb->AddTorque(Cross(Owner().Forward(), way) * turnForce * Angle(Owner().Forward(), way));
}

/// It holds still to be petted, with the player at its frame's right flank.
void RollerController::AttendToPlayer() {
    const Vec3 way = Flat(player->Position() - Owner().Position());
    // A player at yaw 90 leaves the frame at yaw 0, whose right side points to yaw 90.
    mountParent->SetRotation(AngleAxis(YawOf(way) - 90, kUp));
    // Rolling stops, but the vertical speed is kept so that it can still fall or bob.
    rb->velocity = kUp * rb->velocity.y;
    TurnTo(way);
}

void RollerController::CheckGround() {
    const Vec3 lifted = Owner().Position() + kUp * kRayLiftMetres;
    auto hit = Use<Physics>().Raycast(lifted, -kUp, groundCheckDistance, m_Mask);
    if (!hit && bodyRadius > 0) {
        const float sweep = bodyRadius * kRestingSweep;
        // The sphere's centre travels less by its own radius, so its underside reaches as deep as
        // the ray. With a radius of 0.4 and a check of 0.5, a 0.36 m sphere travels 0.14 m.
        hit = Use<Physics>().SphereCast(lifted, sweep, -kUp, groundCheckDistance - sweep, m_Mask);
    }
    m_IsGrounded = hit.has_value();
    m_GroundNormal = hit ? hit->normal : kUp;
}

void RollerController::Jump() {
    if (m_IsGrounded || floaty->swimming) rb->AddForce(kUp * jumpForce);
}

void RollerController::EnableMount() {
    kitty->mountTriggers->SetActive(true);
}

}  // namespace mirelo
