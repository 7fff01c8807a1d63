#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Makes the fixed colliders inside a box walkable. All surfaces feed one tiled mesh, so a small surface that lies
/// inside a big one serves to rebuild just that spot; give it the same layers and heights.
class NavMeshSurface : public Component {
public:
    /// After the colliders.
    static constexpr int kPriority = 1000;

    Bounds bounds;  ///< World space.
    LayerMask layers = kAllLayers;
    /// Builds when it is enabled, and takes its tiles away when it is disabled.
    bool ownsTiles = true;

    /// Builds from the colliders as they are now. The next question to the mesh waits for the result.
    void BuildNavMesh();
    /// The same in the background: the old tiles serve for a fixed number of frames more.
    void UpdateNavMesh();

    void OnEnable() override;
    void OnDisable() override;
};

/// Gives the ground inside a box an area, in the builds that follow. Where volumes overlap, the later one wins.
class NavMeshVolume : public Component {
public:
    Vec3 center;  ///< Local space; of the object's rotation only the yaw counts.
    Vec3 size{1.0f};
    int area = kNotWalkableArea;
    /// The ground inside is kept however small, narrow or low it is, to the very edge: a perch, which only a link
    /// reaches and only the smallest walkers should be sent to.
    bool keepSmall = false;

    void OnEnable() override;
    void OnDisable() override;
};

/// A way between two places on the mesh that cannot be walked: a jump, a climb or a short flight. Its ends may be up to
/// nine metres apart. It counts while it is active and enabled.
class OffMeshLink : public Component {
public:
    Ref<SceneObject> start, end;
    int area = 0;

    /// Call after either end has moved.
    void UpdatePositions();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mirelo
