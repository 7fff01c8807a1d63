/*
 * Each late frame builds an oblique projection from the scene plane and hands it to drawing and
 * culling as the flags say.
 */
#include "game/items/house/cutaway/set_oblique_frustrum.h"

#include "engine/render/camera.h"

namespace mirelo {

void SetObliqueFrustrum::OnLateFrame() {
    // Clears both overrides first, so a flag switched off since last frame leaves none behind.
    OnDisable();
    auto& cam = Owner().Require<Camera>();
    const Vec3 normal = -plane->Forward();
    // The point is the plane's nearest to the origin, scaled: 3 metres away with `dist` 2 becomes
    // 6.
    modMatrix = cam.ObliqueProjection(normal * Dot(normal, plane->Position()) * dist, normal);
    if (clipping) cam.customProjection = modMatrix;
    if (culling) cam.cullingProjection = modMatrix;
}

void SetObliqueFrustrum::OnDisable() {
    if (auto* cam = Owner().Get<Camera>()) cam->customProjection = cam->cullingProjection = std::nullopt;
}

// Lasts only until the next `OnLateFrame`, which clears the override.
void SetObliqueFrustrum::SetObliqueness(float horizontal, float vertical) {
    auto& cam = Owner().Require<Camera>();
    Mat4 projection = cam.ProjectionMatrix();
    projection[2][0] = horizontal;
    projection[2][1] = vertical;
    cam.customProjection = projection;
}

}  // namespace mirelo
