#pragma once

#include <vector>

#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {

/// Reshapes the meshes of the `Deformable`s that list it.
class Deformer : public Component {
public:
    /// `toDeformer` takes the mesh's space to this object's.
    virtual void Deform(Mesh& mesh, const Mat4& toDeformer) const = 0;
    /// Whatever decides the result, so that a change can be noticed.
    virtual Vec2 Settings() const { return {factor, 0}; }

    float factor = 0;
};

/// Pushes every vertex out along its normal, by `factor` metres.
class InflateDeformer : public Deformer {
public:
    void Deform(Mesh& mesh, const Mat4& toDeformer) const override;
};

/// Draws every vertex towards a sphere round this object: not at all at `factor` 0, onto it at 1.
class SpherifyDeformer : public Deformer {
public:
    void Deform(Mesh& mesh, const Mat4& toDeformer) const override;
    Vec2 Settings() const override { return {factor, radius}; }

    float radius = 1;
};

/// Runs deformers over the meshes on and below its object, again whenever their settings change. Bones and blend
/// shapes act on the result.
class Deformable : public Component {
public:
    void Refresh();

    void OnLateFrame() override;

    /// In order; disabled ones are passed over.
    std::vector<Ref<Deformer>> deformers;

private:
    struct Original {
        Ref<MeshRenderer> renderer;
        MeshPtr mesh;
    };

    std::vector<Vec2> CurrentSettings() const;

    std::vector<Original> originals;
    std::vector<Vec2> applied;
};

}  // namespace mirelo
