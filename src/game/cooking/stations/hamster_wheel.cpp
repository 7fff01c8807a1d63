/*
 * Reads the player's movement against the wheel's right axis, for two uses. In the physics step it
 * eases a player who walks at an open side onto the middle line; in the frame step, once she is on
 * the tread, it raises the direction she runs in. Being on the tread switches from the first to
 * the second.
 */
#include "game/cooking/stations/hamster_wheel.h"
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kLeastEffort = 0.35f;
constexpr float kCameraDegreesPerSecond = 110;

}  // namespace

bool HamsterWheel::HoldsPlayer() const {
    const Vec3 local = Owner().WorldToLocal(MireloGlobal::player()->Owner().Position());
    return std::abs(local.x) < size.x / 2 && std::abs(local.z) < size.y / 2;
}

void HamsterWheel::OnPhysicsStep() {
    if (HoldsPlayer() || (drawsIn && !drawsIn())) return;
    const char_controller& player = *MireloGlobal::player();
    SceneObject& body = player.Owner();
    Vec3 local = Owner().WorldToLocal(body.Position());
    if (std::abs(local.x) > size.x / 2 + mouth.x || std::abs(local.z) > mouth.y) return;
    // Positive when she walks towards the wheel from either side: at a positive local x, moving
    // left gives -1 * -1 = 1.
    const float inwards = -Sign(local.x) * Dot(player.thirp->m_Move, Owner().Right());
    if (inwards < kLeastEffort) return;
    local.z = MoveTowards(local.z, 0, DrawStep(local, player));
    body.SetPosition(Owner().LocalToWorld(local));
}

// Enough to bring her onto the middle line as she comes to the tread, so that from far to the side she slants in.
float HamsterWheel::DrawStep(Vec3 local, const char_controller& player) const {
    const float least = drawSpeed * Time::PhysicsStep();
    if (!player.rigidbody) return least;
    const Vec3 position = player.Owner().Position();
    const Vec3 moved = Owner().WorldToLocal(position + player.rigidbody->velocity * Time::PhysicsStep()) - local;
    const float closing = -Sign(local.x) * moved.x;
    const float left = std::abs(local.x) - size.x / 2;
    // Beside the wheel rather than before it, she is only nudged, never pulled through its rims.
    if (closing <= 0 || left <= 0) return least;
    // Covers the same share of the sideways offset as this step covers of the way left: closing
    // 0.1 of 1 with an offset of 0.8 asks for 0.08. The cap at 1 keeps a fast last step from
    // asking for more than the offset.
    return std::max(least, std::abs(local.z) * std::min(closing / left, 1.0f));
}

void HamsterWheel::TurnCamera() const {
    MireloGlobal::cam()->TurnTowardsYaw(YawOf(Owner().Forward()), kCameraDegreesPerSecond * Time::Delta(),
                                        TurnLog::Cause::Cooking);
}

void HamsterWheel::OnFrame() {
    if (!HoldsPlayer()) {
        // Clears the direction as it tests it, so leaving raises a single 0, and none if she was
        // already standing still.
        if (std::exchange(direction, 0) != 0) OnRun.Raise(0);
        return;
    }
    const float effort = Dot(MireloGlobal::player()->thirp->m_Move, Owner().Right());
    direction = std::abs(effort) < kLeastEffort ? 0 : Sign(effort);
    OnRun.Raise(direction);
}

}  // namespace mirelo
