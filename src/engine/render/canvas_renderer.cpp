/*
 * Asks `paint` for batches of triangles each time a draw list is filled, and turns each batch into
 * one draw item. What an item refers to is kept in a slot, one for each batch, because the item
 * holds plain pointers to the slot's material and properties. The next Submit fills the same slots
 * again.
 */
#include "engine/render/canvas_renderer.h"

#include "engine/assets/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace mirelo {
namespace {

void FillMesh(Mesh& mesh, CanvasBatch& batch) {
    mesh.positions.clear(), mesh.uvs.clear(), mesh.colors.clear();
    for (const CanvasVertex& vertex : batch.vertices) {
        mesh.positions.push_back(vertex.position);
        mesh.uvs.push_back(vertex.uv);
        mesh.colors.push_back(vertex.color);
    }
    // The indices are moved out, so the batch is spent after this.
    mesh.indices = std::move(batch.indices);
}

}  // namespace

Mat4 CanvasRenderer::Placement(const DrawList& list) const {
    if (space == CanvasSpace::World) return Owner().WorldMatrix();
    if (!list.camera) return Mat4(1);
    const Vec2 size = list.camera->PixelRect().size;
    const auto at = [&](float x, float y) { return list.camera->ScreenToWorld({x, y, planeDistance}); };
    // Each step is one pixel's width or height in the world. At 60 degrees and 1080 rows, a plane
    // 10 m ahead is 11.55 m high, so a step is about 0.0107 m.
    const Vec3 origin = at(0, 0), right = (at(size.x, 0) - origin) / size.x, up = (at(0, size.y) - origin) / size.y;
    return {Vec4(right, 0), Vec4(up, 0), Vec4(list.rotation * kForward * Length(up), 0), Vec4(origin, 1)};
}

void CanvasRenderer::Submit(DrawList& list) {
    // Null for an overlay, and for a camera canvas whose `camera` is unset, so both go only to a
    // list without a camera, where the placement is the identity.
    const Camera* wanted = space == CanvasSpace::Camera ? camera.Get() : nullptr;
    if (!paint || (space == CanvasSpace::World ? !list.camera : list.camera != wanted)) return;

    std::vector<CanvasBatch> batches;
    paint(batches);
    if (!material) material = Use<Graphics>().SharedMaterial("canvas", [] { return Material::Create("canvas"); });
    // Sized before the loop, since growing it later could move the properties whose addresses the
    // items hold.
    slots.resize(batches.size());
    const Mat4 placement = Placement(list);
    const float distance = space == CanvasSpace::World ? Distance(list.eye, Owner().Position()) : planeDistance;

    for (std::size_t index = 0; index < batches.size(); ++index) {
        CanvasBatch& batch = batches[index];
        Slot& slot = slots[index];
        if (!slot.mesh) slot.mesh = std::make_shared<Mesh>();
        FillMesh(*slot.mesh, batch);
        slot.material = batch.material ? batch.material : material;
        slot.properties = properties;
        slot.properties.SetTexture("_MainTex", batch.texture);
        slot.properties.SetInt("COVERAGE", batch.texture && batch.texture->Format() == TextureFormat::R8);
        list.Add({.mesh = slot.mesh,
                  .material = slot.material.get(),
                  .matrix = placement,
                  .properties = &slot.properties,
                  .revision = ++revision,
                  .scissor = batch.scissor,
                  .ignoresDepth = !depthTest || !list.camera,
                  .order = sortingOrder,
                  .distance = list.camera ? distance : 0},
                 {});
    }
}

}  // namespace mirelo
