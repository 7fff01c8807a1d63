#include "engine/navigation/navigation.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

constexpr float kGridMetres = 0.1f;
constexpr float kProbeMetres = 0.08f;  // a little under the grid, so that each probe finds only the mesh at its point

/// How far walkers' middles are sure to keep off what a prop draws: the mesh keeps them a walker's radius off, less
/// what its outline cuts into that.
constexpr float kClearMetres = 0.1f;

/// An upright box that a prop's model marks as what it draws.
struct Footprint {
    const SceneObject* prop;
    Vec3 middle, half;
    Quat yaw;

    bool Reaches(Vec3 point, float margin) const {
        const Vec3 local = Inverse(yaw) * (point - middle);
        return std::abs(local.x) <= half.x + margin && std::abs(local.z) <= half.z + margin;
    }
};

std::vector<Footprint> FootprintsIn(SceneObject& village) {
    std::vector<Footprint> all;
    village.Search(
        [&all](SceneObject& node) {
            if (node.name == "Footprint")
                all.push_back({node.Parent(), node.Position(), glm::abs(node.WorldScale()) * 0.5f,
                               AngleAxis(YawOf(node.Forward()), kUp)});
            return false;
        },
        Inactive::Include);
    return all;
}

/// The first point of the mesh within `margin` of the footprint, if any.
std::optional<Vec3> MeshWithin(const Footprint& footprint, float margin) {
    auto& navigation = Use<Navigation>();
    const Vec3 reach = footprint.half + Vec3(margin, 0, margin);
    for (float x = -reach.x; x <= reach.x; x += kGridMetres)
        for (float z = -reach.z; z <= reach.z; z += kGridMetres)
            for (float y = -reach.y; y <= reach.y; y += kGridMetres) {
                const Vec3 point = footprint.middle + footprint.yaw * Vec3(x, y, z);
                const auto found = navigation.SamplePosition(point, kProbeMetres);
                if (found && footprint.Reaches(*found, margin)) return found;
            }
    return {};
}

class WaysRoundProps : public GameTest {
protected:
    WaysRoundProps() { EnterWorld(); }
};

TEST_F(WaysRoundProps, EveryLampPlanterBenchAndYardTableAndBoardIsWalkedRoundAsDrawn) {
    SceneObject& village = Use<Scenes>().Active().Require("Heart Village");
    const std::vector<Footprint> footprints = FootprintsIn(village);
    // A garden table marks its top and its two chairs.
    const std::pair<const char*, std::size_t> kinds[] = {
        {"lamp", 1}, {"planter", 1}, {"Bench", 1}, {"parasol_table", 3}, {"menu_board", 1}};
    for (const auto& [kind, each] : kinds) {
        std::size_t props = 0, marked = 0;
        village.Search(
            [&](SceneObject& prop) {
                if (!prop.name.starts_with(kind)) return false;
                ++props;
                marked += std::ranges::count(footprints, &prop, &Footprint::prop);
                return false;
            },
            Inactive::Include);
        EXPECT_GT(props, 0u) << kind;
        EXPECT_EQ(marked, props * each) << "each " << kind << " marks its footprints";
    }
    for (const Footprint& footprint : footprints) {
        const auto inside = MeshWithin(footprint, kClearMetres);
        if (inside) ADD_FAILURE() << footprint.prop->Path() << " is walked on at " << inside->x << ", " << inside->z;
    }
}

}  // namespace
}  // namespace mirelo
