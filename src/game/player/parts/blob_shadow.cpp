/*
 * Each late frame, casts a ray down from just above its object and lays the spot on what it hits,
 * hiding it when nothing is in reach.
 */
#include "game/player/parts/blob_shadow.h"

#include "engine/physics/physics.h"

namespace mirelo {
namespace {

// Metres at full size.
constexpr float kProbeHeight = 0.3f;
constexpr float kProbeLength = 20;
constexpr float kHover = 0.03f;

}  // namespace

void BlobShadow::OnLateFrame() {
    const float scale = Owner().WorldScale().y;
    // Starting above the origin keeps ground level with it ahead of the ray.
    const Vec3 from = Owner().Position() + kUp * kProbeHeight * scale;
    const auto hit = Use<Physics>().Raycast(from, -kUp, kProbeLength * scale, ground);
    spot->SetActive(hit.has_value());
    if (hit) spot->SetPose(hit->point + hit->normal * kHover * scale, FromToRotation(kUp, hit->normal));
}

}  // namespace mirelo
