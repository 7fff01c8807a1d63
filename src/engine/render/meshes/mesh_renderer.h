#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/render/renderer.h"

namespace mirelo {

/// Renderers that choose their level of detail together, as the one mesh that they could be merged into would: by
/// the size of them all on screen and the indices of them all at each level.
struct DetailGroup {
    Bounds bounds;                     // of them all, in the world
    std::vector<std::size_t> indices;  // of them all at each level, the finest first
};

/// Draws a mesh. Those with the same mesh and material are drawn in one call. To change a mesh, assign a changed copy.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    /// Without a material it has the plain toon one.
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = {});

    Bounds WorldBounds() const override;
    /// Where a vertex is now, in the world.
    virtual Vec3 VertexPosition(std::size_t index) const;
    /// Where all its vertices are now, in the world: unlike its box, they hug what it draws however it is turned.
    const std::vector<Vec3>& WorldVertices() const;
    /// The pixels its vertices span in a view, and whether they all lie before the lens.
    struct Seen {
        Vec2 low{kInfinity}, high{-kInfinity};
        bool ahead = true;
    };
    /// Measured afresh only once it or the view has moved: several in a frame may ask after the same thing.
    const Seen& SeenThrough(const Mat4& view, const Mat4& projection, const Rect& pixels) const;
    void Submit(DrawList& list) override;

    MeshPtr mesh;
    /// Ever coarser meshes, used as it gets smaller on screen. Clear them when `mesh` is replaced.
    std::vector<MeshPtr> lods;
    /// A level past its coarsest lends its coarsest.
    const MeshPtr& MeshAtLevel(std::size_t level) const;
    /// Others that it chooses its level with, if any.
    std::shared_ptr<const DetailGroup> detailGroup;
    /// Beyond this many metres it is not drawn.
    float drawDistance = kInfinity;
    /// No line is drawn where renderers of the same group meet. 0 is a group of its own.
    std::uint32_t outlineGroup = 0;
    /// The group that it is drawn in, its own when `outlineGroup` is 0.
    std::uint32_t OutlineGroup() const { return outlineGroup ? outlineGroup : Id().slot; }
    /// The width of the soft spot under its object that stands in for its shadow when there is no shadow map.
    float blobShadowWidth = 0;

protected:
    /// The spot lies around `place`, the foot of the thing.
    void SubmitBlobShadow(DrawList& list, Vec3 place) const;
    /// The poses, and any weights, that its vertices' places follow: while they hold, the places found last do.
    virtual void PlacementKey(std::vector<std::uint32_t>& key) const;
    virtual void PlaceVertices(std::vector<Vec3>& placed) const;

private:
    mutable std::vector<Vec3> placedVertices;
    mutable std::uint64_t placedRevision = 0;  // of `placedVertices`, one more each time they are placed afresh
    mutable Seen seen;
    mutable std::uint64_t seenRevision = ~std::uint64_t(0);
    mutable Mat4 seenView{0}, seenProjection{0};
    mutable Rect seenPixels;
    mutable std::vector<std::uint32_t> placedKey, keyNow;
    mutable std::weak_ptr<const Mesh> placedMesh;
    mutable Bounds worldBounds;
    mutable Bounds boundedBox;
    mutable std::uint32_t boundedPose = 0;
};

/// Draws a mesh that is bent by bones and blend shapes. With bones, its own object's pose plays no part.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    static constexpr float kFullWeight = 100;

    int BlendShapeCount() const;
    /// -1 when the mesh has no such shape.
    int BlendShapeIndex(std::string_view name) const;
    /// Weights run from 0 to 100. A shape that the mesh lacks is ignored, and reads as 0.
    void SetBlendShapeWeight(int index, float weight);
    void SetBlendShapeWeight(std::string_view name, float weight);
    float BlendShapeWeight(int index) const;

    /// The mesh as it stands now, in the world.
    Mesh Bake() const;

    Bounds WorldBounds() const override;
    Vec3 VertexPosition(std::size_t index) const override;
    void Submit(DrawList& list) override;

    /// What the mesh's joints refer to.
    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> inverseBindMatrices;

protected:
    void PlacementKey(std::vector<std::uint32_t>& key) const override;
    void PlaceVertices(std::vector<Vec3>& placed) const override;

private:
    Mat4 BoneMatrix(std::size_t joint) const;
    /// A blend shape's offsets, and the share of them that its weight puts on.
    struct WornShape {
        const std::vector<Vec3>* offsets;
        float share;
    };
    std::vector<WornShape> ShapesWorn() const;
    /// A vertex's place in the mesh with the offsets of the shapes worn.
    Vec3 VertexShaped(std::size_t index, std::span<const WornShape> worn) const;
    /// The matrix of each joint, then of its own object for vertices bound to none.
    std::vector<Mat4> BoneMatrices() const;
    /// The mesh's places with its blend shapes' offsets at their weights.
    void Shape(const Mesh& source, std::vector<Vec3>& positions) const;
    void Deform(const Mesh& source, Mesh& result) const;

    std::vector<float> weights;
    std::shared_ptr<Mesh> deformed;
    std::shared_ptr<Mesh> deformedCaster;  // when a coarser mesh throws the shadow
    std::uint32_t revision = 0;
    mutable std::weak_ptr<const Mesh> measuredMesh;
    mutable std::vector<Bounds> boneBoxes;  // around the vertices that each bone moves, at rest
    /// Of the vertices that each bone moves most, those furthest out each way at rest: bent, they still stand about
    /// where its outline does, at a small share of the cost of them all.
    const std::vector<std::uint32_t>& OutermostVertices() const;
    mutable std::weak_ptr<const Mesh> outermostOf;
    mutable std::vector<std::uint32_t> outermost;
};

}  // namespace mirelo
