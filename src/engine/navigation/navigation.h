#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/runtime.h"

namespace mirelo {

class NavWorld;

/// One bit for each of the 16 kinds of ground. Nothing is ever walked on area 1.
using AreaMask = int;
constexpr AreaMask kAllAreas = -1;
constexpr int kNotWalkableArea = 1;

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end, or to as near as it gets.
};

/// The navigation mesh that the scenes' NavMeshSurfaces have built. Without one, every question finds nothing.
class Navigation : public Service {
public:
    Navigation();
    ~Navigation() override;

    /// The nearest point of the mesh, if there is one within `radius`.
    std::optional<Vec3> SamplePosition(Vec3 point, float radius, AreaMask areas = kAllAreas);
    /// Both ends are moved onto the mesh first.
    NavPath FindPath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas, bool useLinks = true);

    /// For the navigation components only.
    NavWorld& World() { return *world; }
    /// Built tiles outlive the game, since each new game or restart loads the same ground; this forgets them, so
    /// that a build can be measured from scratch.
    static void ForgetBuiltTiles();

private:
    std::unique_ptr<NavWorld> world;
};

}  // namespace mirelo
