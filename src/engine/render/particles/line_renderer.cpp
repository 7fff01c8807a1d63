/*
 * Builds a flat band of triangles afresh at each submit, turned to that draw list's eye. The base
 * class asks `WorldPoints` for the path and lays two vertices at each point; a line places its own
 * points, while a trail records marks late in the frame and hands them out newest first.
 */
#include "engine/render/particles/line_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/primitives.h"

namespace mirelo {

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : WorldPoints()) bounds.Include(Bounds::Around(point, Vec3(width)));
    return bounds;
}

void RibbonRenderer::Submit(DrawList& list) {
    const std::vector<Vec3> points = WorldPoints();
    const Bounds bounds = WorldBounds();
    if (points.size() < 2 || !list.See(*this, bounds).picture) return;
    if (!material) material = Use<Graphics>().SharedMaterial("unlit", [] { return Material::Unlit(); });
    if (!mesh) mesh = std::make_shared<Mesh>();

    *mesh = {};
    // There are two points or more here, so `last` is at least 1 and can be divided by.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Taken between the neighbours on both sides, which smooths corners; the two ends use
        // their one neighbour.
        const Vec3 heading = points[std::min(i + 1, last)] - points[i ? i - 1 : 0];
        const Vec3 toEye = Normalized(list.eye - points[i]);
        const float breadth = width * (widthCurve.keys.empty() ? 1 : widthCurve.Evaluate(along));
        for (const float across : {0.0f, 1.0f}) {
            // The cross product is square to both the view and the path. A breadth of 0.05 puts
            // the vertices 0.025 to either side.
            mesh->positions.push_back(points[i] +
                                      Normalized(Cross(toEye, Normalized(heading))) * breadth * (across - 0.5f));
            mesh->normals.push_back(toEye);
            mesh->uvs.emplace_back(along, across);
            mesh->colors.push_back(colors.Evaluate(along));
        }
    }
    JoinGrid(*mesh, 2, points.size());

    DrawItem item = list.ItemFor(*this, mesh, bounds);
    item.revision = ++revision;
    list.Add(std::move(item), {});
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> placed = points;
    if (loop && !points.empty()) placed.push_back(points.front());
    if (!worldSpace)
        for (Vec3& point : placed) point = Owner().LocalToWorld(point);
    return placed;
}

// Marks go in at the front, so the oldest are at the back and the search can stop at the first one
// young enough.
void TrailRenderer::OnLateFrame() {
    while (!marks.empty() && Time::Now() - marks.back().time > lifetime) marks.pop_back();
    const Vec3 here = Owner().Position();
    if (emitting && (marks.empty() || Distance(here, marks.front().position) >= minDistance))
        marks.push_front({here, Time::Now()});
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
    std::vector<Vec3> points;
    // The object's own place leads, so the band reaches it between marks; a mark in the same place
    // would give a piece without length.
    if (emitting && !marks.empty() && marks.front().position != Owner().Position())
        points.push_back(Owner().Position());
    for (const Mark& mark : marks) points.push_back(mark.position);
    return points;
}

}  // namespace mirelo
