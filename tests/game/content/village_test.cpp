/*
 * Checks the village both as a built scene and as raw data. The fixture sets up physics, defines a
 * scene holding only the hub, the land and the village, and loads it, after which its tests probe
 * the scenery with rays and spheres. The plain tests at the end read the data files and the
 * terrain directly, without building anything.
 */
#include "content/world/village.h"

#include "content/physics_setup.h"
#include "content/world/village_data.h"
#include "content/world/world_scene.h"
#include "engine/assets/terrain_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/script/data.h"
#include "game/layers.h"
#include "game/people/biome.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

constexpr float kPersonRadius = 0.25f;

class VillageTest : public SceneTest {
protected:
    VillageTest() {
        SetUpPhysics();
        Use<Scenes>().Define("Village", {[](Scene& scene) {
                                 World world{scene, scene.Add("Hub").Add<MireloGlobal>()};
                                 AddLand(world.scene);
                                 AddVillage(world);
                             }});
        Use<Scenes>().Load("Village");
        // The scene gets two frames to come up before a test sends its first physics query.
        RunFrames(2);
    }
};

TEST_F(VillageTest, PeopleCanStandAtTheirSpotsAndTheEdgeHasNoGap) {
    auto& physics = Use<Physics>();
    for (const auto& [name, entry] : VillageData()["spots"].Fields()) {
        const auto standsAt = [&name = name](const char* ending) { return name.ends_with(ending); };
        // Only spots whose names end in one of these words are tested. A doorstep needs its own
        // entry because it does not end in door.
        if (std::ranges::none_of(std::array{"door", "gate", "keeper", "customer", "front", "doorstep", "shore", "jetty",
                                            "bridge", "upstairs", "well", "windmill"},
                                 standsAt)) {
            continue;
        }
        // From 0.6 up, the sphere spans 0.35 to 0.85 above the spot and so clears the floor, while
        // the ray of 0.75 finds ground down to 0.15 below it.
        const Vec3 waist = ReadSpot(entry).position + kUp * 0.6f;
        EXPECT_THAT(physics.OverlapSphere(waist, kPersonRadius, layer::kScenery), testing::IsEmpty()) << name;
        EXPECT_TRUE(physics.Raycast(waist, -kUp, 0.75f, layer::kScenery)) << name;
    }

    const Vec3 doorway = VillageSpot("cafe.door").position + kUp * 0.6f;
    // A wider sphere is swept six metres ahead from the door, so the way must be free for more
    // than a person's width.
    EXPECT_FALSE(physics.SphereCast(doorway, 0.45f, kForward, 6, layer::kScenery));
    // Casts a ray every half degree. At the full 60 metres neighbouring rays are about half a
    // metre apart, and a single miss ends the test.
    for (float yaw = 0; yaw < 360; yaw += 0.5f) {
        ASSERT_TRUE(physics.Raycast(VillageSpot("square").position + kUp * 20.0f, Euler(0, yaw, 0) * kForward, 60,
                                    MaskOf(layer::kPlayerBlocker)));
    }
}

// Pieces of a fence stand end to end, and where one ends by an opening she must be stopped right up to its last picket
// or leaf, not walk through the end of it.
TEST_F(VillageTest, EveryFenceAndHedgePieceStopsHerFromEndToEndOfWhatIsDrawn) {
    constexpr float kWaist = 0.4f;     // metres over the piece's foot, through its rails and leaves
    constexpr float kInside = 0.03f;   // metres within a drawn end, where she is still stopped,
    constexpr float kOutside = 0.04f;  // and past it, where she is not
    auto& physics = Use<Physics>();
    for (SceneObject* piece : FindObject("Fences")->Children()) {
        const Mat4 toPiece = glm::inverse(piece->WorldMatrix());
        float first = INFINITY, last = -INFINITY;  // along the piece, in the world
        for (const MeshRenderer* drawn : piece->GetAllInChildren<MeshRenderer>()) {
            // Takes the mesh's box into the piece's own space, where x runs along the fence. The
            // piece's scale is then multiplied back in, because the inverse matrix removed it: an
            // end at -0.5 on a piece scaled by 2 lies at -1.
            const Bounds own = drawn->mesh->bounds.Transformed(toPiece * drawn->Owner().WorldMatrix());
            first = std::min(first, own.min.x * piece->LocalScale().x);
            last = std::max(last, own.max.x * piece->LocalScale().x);
        }
        // Shoots through the piece from a metre on one side to a metre on the other. All hits are
        // gathered and filtered, since a neighbour standing end to end with this piece could
        // otherwise answer for it.
        const auto stops = [&](float along) {
            const Vec3 before = piece->Position() + piece->Right() * along + kUp * kWaist - piece->Forward();
            return std::ranges::any_of(physics.RaycastAll(before, piece->Forward(), 2, layer::kScenery),
                                       [&](const RaycastHit& hit) { return hit.collider->Owner().IsWithin(*piece); });
        };
        const std::string where =
            fmt::format("{} at {:.1f}, {:.1f}", piece->name, piece->Position().x, piece->Position().z);
        EXPECT_TRUE(stops(first + kInside) && stops(last - kInside)) << where;
        EXPECT_FALSE(stops(first - kOutside) || stops(last + kOutside)) << where;
    }
}

TEST(PlaythingsTest, LieClearOfEveryPlaceWhereAnAnimalRests) {
    constexpr float kClearMetres = 1.2f;
    const Data animals = Data::Load("animals/village.lua");
    std::vector<std::pair<std::string, Vec2>> rests;
    for (const Data& animal : animals["animals"].Items())
        rests.emplace_back(animal["name"].Text(), animal["home"].Vector2());
    // These places have no names of their own, so the list's name stands in for one in the failure
    // message.
    for (const char* list : {"cafe_places", "yard_places", "cafe_waypoints"})
        for (const Data& place : animals[list].Items()) rests.emplace_back(list, place.Vector2());
    for (const Data& thing : Data::Load("world/playthings.lua").Items()) {
        const Vec2 place{thing[1].Float(), thing[2].Float()};
        for (const auto& [name, rest] : rests)
            EXPECT_GT(Distance(place, rest), kClearMetres) << thing[0].Text() << " by " << name;
    }
}

TEST(IslandTest, HasADeepPondWithAShoreAndSixRegionsOnLand) {
    const auto island = LoadTerrain(kTerrainName);
    const Spot pond = VillageSpot("pond");
    EXPECT_GT(pond.position.y - island->HeightAt(pond.position.x, pond.position.z), 2);
    // Walks from the pond to its shore in twentieths, and nowhere on the way may the ground be
    // steeper than 35 degrees.
    for (float t = 0; t < 1; t += 0.05f) {
        const Vec3 point = Lerp(pond.position, VillageSpot("pond.shore").position, t);
        EXPECT_LT(Angle(kUp, island->NormalAt(point.x, point.z)), 35);
    }
    EXPECT_NEAR(island->HeightAt(308, -49.94f), 48.5f, 0.01f);
    EXPECT_EQ(island->layers.at(island->LayerAt(308, -55)).name, "path");
    EXPECT_EQ(island->RegionAt(308, -55), static_cast<int>(Biome::Heart));
    for (int region = 0; const Data& centre : VillageData()["regions"].Items()) {
        const Vec2 place = centre.Vector2();
        // A region's number is its place in the data's list, so reordering the list breaks this.
        EXPECT_EQ(island->RegionAt(place.x, place.y), region++);
        EXPECT_GT(island->HeightAt(place.x, place.y), VillageData()["sea"].Float());
    }
    // An unknown spot must throw, so that a misspelt name cannot pass for a real position.
    EXPECT_ANY_THROW(VillageSpot("nowhere"));
}

}  // namespace
}  // namespace mirelo
