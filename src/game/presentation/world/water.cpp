/*
 * Makes water volumes into triggers, finds the height of their surface, and keeps rigid bodies
 * afloat. Trigger calls count the water volumes a body overlaps; OnFrame reads the count and
 * either lets the body bob or, once after it has left, restores its gravity and the drag noted in
 * the first frame.
 */
#include "game/presentation/world/water.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/presentation/world/follow_spline.h"

namespace mirelo {
namespace {

constexpr float kBobSeconds = 3;
constexpr float kDragAfloat = 1;

}  // namespace

void WaterTrigger::OnFirstFrame() {
    auto& volume = Owner().Require<Collider>();
    volume.isTrigger = true;
    volume.Refresh();
}

float WaterHeight(const SceneObject& volume, Vec3 point) {
    const auto* river = volume.GetInParents<SplinePath>();
    const auto* trigger = volume.Get<WaterTrigger>();
    // Without a river path above it or a WaterTrigger on it, the volume counts as flat, with its
    // surface at its origin.
    if (!river || !trigger) return volume.Position().y;
    // A volume that begins 20 metres along the path, with the point 5 further on its z axis,
    // samples the path at 25.
    const float along = trigger->distance + volume.WorldToLocal(point).z;
    return river->Owner().LocalToWorld(river->path.AtDistance(along).position).y;
}

void FloatOnWater::OnFirstFrame() {
    collider = Owner().Require<Collider>();
    body = Owner().Require<Rigidbody>();
    originalDrag = body->drag;
}

void FloatOnWater::OnTriggerEnter(Collider& other) {
    // Only the step from no volume to one sets the height; entering a second while still in the
    // first keeps it.
    if (other.Owner().layer == layer::kWater && ++_isInWater == 1) _waterSurfacePosY = other.Owner().Position().y;
}

void FloatOnWater::OnTriggerExit(Collider& other) {
    if (other.Owner().layer == layer::kWater && _isInWater > 0) --_isInWater;
}

void FloatOnWater::OnFrame() {
    if (_isInWater > 0) {
        Bob();
        // A disabled collider leaves the water without an exit.
        if (!collider->Enabled()) _isInWater = 0;
    } else if (swimming) {
        swimming = false;
        body->drag = originalDrag;
        body->useGravity = true;
    }
}

void FloatOnWater::Bob() {
    swimming = true;
    body->drag = kDragAfloat;
    body->useGravity = false;
    // Impulses given while time stands still would all arrive at once when it goes on.
    if (Time::Delta() == 0) return;
    // With the surface at 10, the centre at 8.5 and a swim height of 1, depth is 0.5 and pushes
    // up. It is zero when the centre lies 1 below the surface.
    const float depth = _waterSurfacePosY - (floatCenter->Position().y + swimHeight);
    const float swell = std::abs(swimHeight) * std::sin(Time::Now() * 2 * kPi / kBobSeconds);
    body->AddForce(kUp * bouyancy * (depth + swell), ForceMode::Impulse);
}

}  // namespace mirelo
