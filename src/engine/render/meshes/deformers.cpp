/*
 * Rebuilds meshes from kept originals whenever the settings of the enabled deformers differ from
 * those last applied. Each rebuild copies the original and passes the copy through the deformers
 * in turn, so reshaping never adds up from one refresh to the next.
 */
#include "engine/render/meshes/deformers.h"

namespace mirelo {

void InflateDeformer::Deform(Mesh& mesh, const Mat4& /*toDeformer*/) const {
    for (std::size_t index = 0; index < mesh.normals.size(); ++index)
        mesh.positions[index] += mesh.normals[index] * factor;
}

// With radius 1 and factor 0.5, a point at (3, 0, 0) in the deformer's space heads for (1, 0, 0)
// and stops at (2, 0, 0).
void SpherifyDeformer::Deform(Mesh& mesh, const Mat4& toDeformer) const {
    const Mat4 toMesh = glm::inverse(toDeformer);
    for (Vec3& position : mesh.positions) {
        const Vec3 point(toDeformer * Vec4(position, 1));
        position = Vec3(toMesh * Vec4(LerpUnclamped(point, Normalized(point) * radius, factor), 1));
    }
}

std::vector<Vec2> Deformable::CurrentSettings() const {
    std::vector<Vec2> settings;
    for (const Deformer* deformer : deformers)
        if (deformer && deformer->Enabled()) settings.push_back(deformer->Settings());
    return settings;
}

void Deformable::OnLateFrame() {
    if (CurrentSettings() != applied) Refresh();
}

void Deformable::Refresh() {
    applied = CurrentSettings();
    // Taken only while the list is empty, since later the renderers hold reshaped copies.
    if (originals.empty()) {
        for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Inactive::Include))
            if (renderer->mesh) originals.push_back({renderer, renderer->mesh});
    }
    for (const auto& [renderer, original] : originals) {
        if (!renderer) continue;
        auto mesh = std::make_shared<Mesh>(*original);
        for (const Deformer* deformer : deformers) {
            if (deformer && deformer->Enabled())
                deformer->Deform(*mesh,
                                 glm::inverse(deformer->Owner().WorldMatrix()) * renderer->Owner().WorldMatrix());
        }
        mesh->RecalculateBounds();
        renderer->mesh = std::move(mesh);
        // The coarser levels still have the old shape, so the reshaped mesh must serve at every
        // size.
        renderer->lods.clear();
    }
}

}  // namespace mirelo
