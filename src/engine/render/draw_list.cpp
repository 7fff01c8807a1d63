#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace mirelo {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0; });
}

DrawList::DrawList(const Camera* camera, float detail, std::optional<Frustum> shadowFrustum)
    : camera(camera), shadowFrustum(shadowFrustum) {
    if (!camera) return;
    const Mat4 projection = camera->ProjectionMatrix();
    eye = camera->Owner().Position();
    rotation = camera->Owner().Rotation();
    frustum.emplace(camera->cullingProjection.value_or(projection) * camera->ViewMatrix());
    pixelsPerMetre = 0.5f * projection[1][1] * camera->PixelRect().size.y * detail;
}

DrawList::Sight DrawList::See(const Renderer& renderer, const Bounds& bounds) const {
    if (!frustum) return {false, false};
    return {renderer.shadows != ShadowCasting::ShadowsOnly && frustum->Touches(bounds),
            renderer.shadows != ShadowCasting::Off && shadowFrustum && shadowFrustum->Touches(bounds)};
}

float DrawList::Pixels(float metres, float distance) const {
    return metres * pixelsPerMetre / (camera->orthographic ? 1 : std::max(distance, camera->nearClip));
}

DrawItem DrawList::ItemFor(const Renderer& renderer, MeshPtr mesh, const Bounds& bounds) const {
    return {.mesh = std::move(mesh),
            .material = renderer.material.get(),
            .properties = renderer.properties.Empty() ? nullptr : &renderer.properties,
            .instance = {0, renderer.receiveShadows, 0, 0},
            .order = renderer.sortingOrder,
            .distance = Distance(eye, bounds.Center())};
}

void DrawList::Add(DrawItem item, Sight sight) {
    const bool solid = item.material->state.blend == Blend::Opaque;
    if (sight.shadow && solid && item.material->shader->castsShadows) shadowCasters.push_back(item);
    if (sight.picture) (solid && camera ? opaque : transparent).push_back(std::move(item));
}

}  // namespace mirelo
