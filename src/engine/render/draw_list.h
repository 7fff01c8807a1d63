#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace mirelo {

class Camera;

/// The six planes around what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    /// Anywhere on its way along `sweep`. May be true for a box just outside a corner.
    bool Touches(const Bounds& bounds, Vec3 sweep = {}) const;

private:
    std::array<Vec4, 6> planes;
};

/// Four floats for each instance, which the vertex shader gets as attribute 9.
using InstanceRecords = std::shared_ptr<const std::vector<Vec4>>;

/// One mesh to draw. What it points to must last until the picture is drawn.
struct DrawItem {
    MeshPtr mesh;
    const Material* material = nullptr;
    Mat4 matrix;
    const Properties* properties = nullptr;
    /// Positions and normals to use in place of the mesh's.
    MeshPtr deformed;
    /// Raise it when `deformed`, or else `mesh`, was changed in place.
    std::uint32_t revision = 0;
    /// Outline id, whether it receives shadows, and two values that are the shader's own.
    Vec4 instance{0, 1, 0, 0};
    /// How many times the shader is run over the mesh with this one matrix.
    int copies = 1;
    InstanceRecords records;
    std::optional<Rect> scissor;
    bool ignoresDepth = false;
    /// For a shadow that is small in the picture. The mesh must never change in place.
    bool rough = false;
    /// Higher is drawn later. Wide, cheap-to-hide things such as the ground go last among the opaque.
    int order = 0;
    float distance = 0;
    /// In the world; empty when not known.
    Bounds bounds;
};

/// What renderers hand to one camera's picture.
class DrawList {
public:
    /// The passes that something shows in.
    struct Sight {
        bool picture = true;
        bool shadow = false;
        bool roughShadow = false;

        explicit operator bool() const { return picture || shadow; }
    };

    /// With no camera it collects the overlay.
    DrawList(const Camera* camera, float detail);

    /// Also gathers what lies within the shadow map and may darken something in view.
    void CollectShadows(const Mat4& shadowProjection, Vec3 toLight);
    /// Nothing that lies wholly in this box is seen.
    void LeaveOut(const Bounds& box) { leftOut.push_back(box); }

    Sight See(const Renderer& renderer, const Bounds& bounds) const;
    /// How many pixels a length covers at that distance, scaled by the quality's detail.
    float Pixels(float metres, float distance) const;
    float DistanceTo(const Bounds& bounds) const { return Distance(eye, bounds.ClosestPoint(eye)); }
    /// An item with the renderer's material, values and order.
    DrawItem ItemFor(const Renderer& renderer, MeshPtr mesh, const Bounds& bounds) const;
    void Add(DrawItem item, Sight sight);

    const Camera* const camera;
    /// Takes in whatever is not too small to see, in any direction, as a picture and as a shadow: to ready the
    /// programs of a scene.
    bool seesEverything = false;
    Vec3 eye;
    Quat rotation;
    bool wantsBlobShadows = false;
    std::vector<DrawItem> opaque, transparent, shadowCasters;

private:
    bool ShadowShows(const Bounds& caster) const;

    std::optional<Frustum> frustum, shadowFrustum;
    Vec3 shadowPerMetre;  // where a shadow goes for each metre that it falls
    std::vector<Bounds> leftOut;
    float pixelsPerMetre = 1;  // at one metre
};

}  // namespace mirelo
