/*
 * Gathers what one picture needs. The constructor takes the view from the camera, and
 * CollectShadows adds the light's. See then tests a renderer's bounds against them, ItemFor
 * describes the mesh to draw, and Add files it as opaque, transparent or shadow casting. Without a
 * camera there is no frustum, and See finds nothing unless `seesEverything` is set.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace mirelo {
namespace {

constexpr float kShadowDropMetres = 8;  // a roof or a treetop may be this far above the ground that it darkens

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the last row
    // plus or minus another.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds, Vec3 sweep) const {
    if (bounds.Empty()) return false;
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const Vec3 inward(plane);
        // Tests the corner furthest inward, so a doubtful box is kept. For a plane at x = 5 facing
        // +x, a box centred on 2 with half size 2 gives 2 + 2 - 5 = -1 and is out; a sweep of 3
        // along x makes it 2, and it stays.
        return Dot(inward, center) + Dot(glm::abs(inward), half) + std::max(Dot(inward, sweep), 0.0f) + plane.w >= 0;
    });
}

DrawList::DrawList(const Camera* camera, float detail) : camera(camera) {
    if (!camera) return;
    const Mat4 projection = camera->ProjectionMatrix();
    eye = camera->Owner().Position();
    rotation = camera->Owner().Rotation();
    frustum.emplace(camera->cullingProjection.value_or(projection) * camera->ViewMatrix());
    // At 60 degrees, 1080 rows and detail 1 this is 0.5 * 1.732 * 1080 = 935 pixels for a metre
    // seen from 1 m away.
    pixelsPerMetre = 0.5f * projection[1][1] * camera->PixelRect().size.y * detail;
}

void DrawList::CollectShadows(const Mat4& shadowProjection, Vec3 toLight) {
    shadowFrustum.emplace(shadowProjection);
    // How far a shadow drifts for each metre it falls: a light towards (0.6, 0.8, 0) gives (-0.75,
    // -1, 0). The light must not lie level, where y is 0.
    shadowPerMetre = -toLight / toLight.y;
}

bool DrawList::ShadowShows(const Bounds& caster) const {
    return shadowFrustum && shadowFrustum->Touches(caster) &&
           frustum->Touches(caster, shadowPerMetre * kShadowDropMetres);
}

DrawList::Sight DrawList::See(const Renderer& renderer, const Bounds& bounds) const {
    if (seesEverything) return {renderer.shadows != ShadowCasting::ShadowsOnly, renderer.shadows != ShadowCasting::Off};
    // With both extreme corners inside, the whole box is, so one that merely overlaps a box in
    // `leftOut` stays.
    const auto holds = [&bounds](const Bounds& box) { return box.Contains(bounds.min) && box.Contains(bounds.max); };
    if (!frustum || std::ranges::any_of(leftOut, holds)) return {false, false};
    return {renderer.shadows != ShadowCasting::ShadowsOnly && frustum->Touches(bounds),
            renderer.shadows != ShadowCasting::Off && ShadowShows(bounds)};
}

float DrawList::Pixels(float metres, float distance) const {
    return metres * pixelsPerMetre / (camera->orthographic ? 1 : std::max(distance, camera->nearClip));
}

DrawItem DrawList::ItemFor(const Renderer& renderer, MeshPtr mesh, const Bounds& bounds) const {
    return {.mesh = std::move(mesh),
            .material = renderer.material.get(),
            .properties = renderer.properties.Empty() ? nullptr : &renderer.properties,
            .instance = {0, renderer.receiveShadows, renderer.instanceValues.x, renderer.instanceValues.y},
            .order = renderer.sortingOrder,
            .distance = Distance(eye, bounds.Center()),
            .bounds = bounds};
}

void DrawList::Add(DrawItem item, Sight sight) {
    const bool solid = item.material->state.blend == Blend::Opaque;
    // A solid thing faded for the view, such as someone the lens looks past, is still there to cast its shadow.
    const bool castsAsSolid = solid || item.material->state.depthFirst;
    // Copied for the shadows first, because the next step moves the item away.
    if (sight.shadow && castsAsSolid && item.material->shader->castsShadows)
        shadowCasters.emplace_back(item).rough = sight.roughShadow;
    if (sight.picture) (solid && camera ? opaque : transparent).push_back(std::move(item));
}

}  // namespace mirelo
