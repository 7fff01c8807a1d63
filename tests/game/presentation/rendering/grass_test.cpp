#include "engine/physics/collider.h"
#include "engine/render/meshes/terrain.h"
#include "game/presentation/rendering/grass/grass_depth.h"
#include "game/presentation/rendering/grass/grass_follow_player.h"
#include "game/presentation/rendering/grass/grass_procedural.h"
#include "game/presentation/rendering/grass/mobile_grass_spawner.h"
#include "support/drawing_test.h"

namespace mirelo {
namespace {

class GrassTest : public DrawingTest {
protected:
    GrassTest() {
        camera.Owner().SetPosition({0, 0.3f, 0});
        terrain.SetEnabled(false);
        terrain.Owner().layer = 1;
    }

    /// The grass, over a black ground, is all that can be green.
    bool ShowsGrass() { return Rgb(Picture()).g > 0.3f; }

    Terrain& terrain = NewObject("Terrain").Add<Terrain>(FlatMeadow());
    MeshPtr blade = std::make_shared<Mesh>(Mesh{.positions = {{-2, 0, 0}, {0, 2, 0}, {2, 0, 0}}, .indices = {0, 1, 2}});
};

TEST_F(GrassTest, TheFineGridMovesInWholeStepsAndComesBackWhenSwitchedOn) {
    auto& grass = NewObject().Add<MobileGrassSpawner>();
    grass.terrain = terrain;
    grass.grassMesh = blade;
    grass.grassMaterial = Material::Create("grass");
    grass.gridSize = 10;
    grass.spacing = 1;
    grass.cameraLeadDistance = 3;
    for (const auto& [x, step] : {std::pair(0.5f, 0), {1.5f, 2}, {-1.5f, -2}}) {
        camera.Owner().SetPosition({x, 0.3f, 0});
        RunFrames();
        EXPECT_THAT(Vec3(grass.grassMaterial->GetVector("targetPos")), Near({step - 5, 0, -2}));
    }
    EXPECT_THAT(Vec3(grass.PositionBuffer()->at(23)), Near({2, 0, 3}));

    grass.Owner().SetActive(false);
    EXPECT_EQ(grass.PositionBuffer(), nullptr);
    EXPECT_FALSE(ShowsGrass());
    grass.Owner().SetActive(true);
    EXPECT_TRUE(ShowsGrass());
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, 1);
}

TEST_F(GrassTest, FollowingGrassGrowsOnlyOnItsLayerAndWithTheCameraInItsBox) {
    auto& box = NewObject("Box").Add<BoxCollider>();
    box.size = Vec3(10);
    auto& grass = Build([&](SceneObject& object) {
                      auto& made = object.Add<GrassFollowPlayer>();
                      made.terrain = terrain;
                      made.boundsBox = box;
                      made.mesh = blade;
                      made.material = Material::Create("grass");
                      made.gridSize = 10;
                      made.sproutDistance.x = 20;
                  }).Require<GrassFollowPlayer>();
    EXPECT_TRUE(ShowsGrass());
    EXPECT_EQ(Vec2(grass.material->GetVector("Extent")), Vec2(2, -2));

    camera.Owner().SetPosition({6, 0.3f, 0});
    EXPECT_FALSE(ShowsGrass());
    EXPECT_TRUE(grass.IsBuilt());

    camera.Owner().SetPosition({0, 0.3f, 0});
    grass.Owner().SetActive(false);
    EXPECT_FALSE(grass.IsBuilt());
    grass.Owner().SetActive(true);
    EXPECT_TRUE(ShowsGrass());

    terrain.SetWeights({0, 0}, {{16, 16}, 3, std::vector<float>(16 * 16 * 3)});
    EXPECT_FALSE(ShowsGrass());
}

TEST_F(GrassTest, LayersAreStackedInOneDraw) {
    auto& stack = NewObject("Stack", {0, -0.5f, 2}).Add<GrassDepth>();
    stack.mesh = PlaneMesh();
    stack.mat = Material::Toon();
    stack.Cam = camera;
    EXPECT_GT(Rgb(Picture(), kMiddle, 20).g, 0.5f);
    EXPECT_EQ(Use<Graphics>().Stats().triangles, 10 * 2 + 1);
    EXPECT_EQ(Use<Graphics>().globals.GetFloat("top"), 0);
    stack.SetEnabled(false);
    EXPECT_TRUE(camera.CommandsAt(CameraEvent::AfterTransparent).empty());
}

TEST_F(GrassTest, ShellGrassBuildsItsLayersButSwitchesItselfOff) {
    auto& shells = NewObject().Add<GrassProcedural>();
    shells.compute = Shader::Find("grass_shells");
    shells.layerFade = 0;
    shells.ComputeMesh();
    EXPECT_EQ(shells.triangleCount, 8 * 8 * 10 * 2);
    shells.terrain = terrain;
    shells.mat = Material::Create("grass");
    shells.UpdateMaterial();
    EXPECT_EQ(shells.material->GetTexture("tris")->Size().y, shells.triangleCount);

    RunFrames();
    EXPECT_FALSE(shells.Owner().ActiveSelf());
}

}  // namespace
}  // namespace mirelo
