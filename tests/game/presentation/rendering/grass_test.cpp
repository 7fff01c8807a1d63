/*
 * Grows grass over a flat meadow in four ways and checks where it lies, when it shows and what it
 * costs to draw. The terrain itself is not drawn, so green pixels stand for grass, while the
 * components still take it as their ground. Most tests move the camera or a target, draw a picture
 * and then read the green in it, the component's position or the drawing counts. Others switch a
 * component off and on to see that what it built is let go and made again, or load a scene to see
 * that its programs are compiled before the grass comes into view.
 */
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
        // Eye height is 0.3 and the blade below is 2 tall, so grass ahead reaches across the
        // middle of the picture.
        camera.Owner().SetPosition({0, 0.3f, 0});
        // Off, the terrain draws nothing that could be taken for grass, but it can still be handed
        // to the components as their ground.
        terrain.SetEnabled(false);
        terrain.Owner().layer = 1;
    }

    /// The grass, over a black ground, is all that can be green.
    bool ShowsGrass() { return Rgb(Picture()).g > 0.3f; }
    /// How much of the picture is green: for strands, with gaps between.
    float GreenShare() {
        const Image picture = Picture();
        int green = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) green += Rgb(picture, x, y).g > 0.3f;
        // The share is of a picture of kSide by kSide, so a test that uses this must not resize
        // the screen.
        return static_cast<float>(green) / (kSide * kSide);
    }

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
    // The grid jumps by whole steps instead of sliding with the camera: at 0.5 it has not moved,
    // and at 1.5 it has moved by 2.
    for (const auto& [x, step] : {std::pair(0.5f, 0), {1.5f, 2}, {-1.5f, -2}}) {
        camera.Owner().SetPosition({x, 0.3f, 0});
        RunFrames();
        // The position is the grid's near corner. Half of the 10 wide grid is taken off on both
        // axes, and the lead of 3 is added ahead: x is step - 5, and z is 0 - 5 + 3 = -2.
        EXPECT_THAT(Vec3(grass.grassMaterial->GetVector("targetPos")), Near({step - 5, 0, -2}));
    }
    // The positions run along z first, counted from the grid's corner: entry 23 is 2 * 10 + 3, so
    // x is 2 and z is 3.
    EXPECT_THAT(Vec3(grass.PositionBuffer()->at(23)), Near({2, 0, 3}));

    grass.Owner().SetActive(false);
    // Switching off lets the buffer go, so showing grass again below depends on its being filled
    // anew.
    EXPECT_EQ(grass.PositionBuffer(), nullptr);
    EXPECT_FALSE(ShowsGrass());
    grass.Owner().SetActive(true);
    EXPECT_TRUE(ShowsGrass());
    // The whole grid goes out in a single draw.
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, 1);
}

TEST_F(GrassTest, FollowingGrassGrowsOnlyOnItsLayerAndWithTheCameraInItsBox) {
    auto& box = NewObject("Box").Add<BoxCollider>();
    // A box of 10 round the origin reaches from -5 to 5, so the camera is outside it at x = 6.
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
    // Leaving the box only stops the drawing. What was built stays, unlike when the object is
    // switched off below.
    EXPECT_TRUE(grass.IsBuilt());

    camera.Owner().SetPosition({0, 0.3f, 0});
    grass.Owner().SetActive(false);
    EXPECT_FALSE(grass.IsBuilt());
    grass.Owner().SetActive(true);
    EXPECT_TRUE(ShowsGrass());

    // A map of 16 by 16 with 3 layers, filled with zeros: no layer has any weight, so there is
    // nowhere for the grass to grow.
    terrain.SetWeights({0, 0}, {{16, 16}, 3, std::vector<float>(16 * 16 * 3)});
    EXPECT_FALSE(ShowsGrass());
}

TEST_F(GrassTest, ASceneReadiesTheProgramOfGrassThatItsCameraHasNotReachedYet) {
    Use<Scenes>().Define("Meadow", {[&](Scene& scene) {
                             auto& box = scene.Add("Box").Add<BoxCollider>();
                             box.size = Vec3(10);
                             auto& grass = scene.Add("Grass").Add<GrassFollowPlayer>();
                             grass.terrain = terrain;
                             grass.boundsBox = box;
                             grass.mesh = blade;
                             grass.material = Material::Create("grass");
                             grass.gridSize = 10;
                         }});
    // The camera must be outside the box before the scene loads, or the grass would be drawn at
    // once and its program compiled in the ordinary way.
    camera.Owner().SetPosition({6, 0.3f, 0});
    Use<Scenes>().Load("Meadow", LoadMode::Additive);
    EXPECT_FALSE(ShowsGrass());

    camera.Owner().SetPosition({0, 0.3f, 0});
    EXPECT_TRUE(ShowsGrass());
    // A count above 0 would mean that the program was compiled only as the grass came into view.
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0);
}

TEST_F(GrassTest, AStageThatASceneKeepsOffHasItsLawnsProgramReadiedWithTheScene) {
    constexpr int kStageLayer = 3;
    Use<Scenes>().Define("Stage", {[&](Scene& scene) {
                             SceneObject& stage = scene.Add("Stage");
                             // Switched off before its children are added, so that the stage's
                             // camera and lawn are not running when the scene loads.
                             stage.SetActive(false);
                             auto& view = stage.AddChild("View").Add<Camera>();
                             view.background = kBlack;
                             // The view sees the stage's layer and nothing else, and its depth of
                             // 1 draws it after the main camera.
                             view.cullingMask = LayerBit(kStageLayer);
                             view.depth = 1;
                             SceneObject& lawn = stage.AddChild("Lawn", {0, -0.5f, 2});
                             lawn.layer = kStageLayer;
                             lawn.SetLocalScale(4);
                             auto& layers = lawn.Add<GrassDepth>();
                             layers.mesh = PlaneMesh();
                             layers.mat = Material::Create("grass_layers");
                             layers.Cam = view;
                         }});
    // Like the stage's, the main camera draws into a picture of its own, which it then presents.
    camera.AddCommands(CameraEvent::AfterTransparent, std::make_shared<CommandList>("Nothing"));
    Use<Scenes>().Load("Stage", LoadMode::Additive);
    // Drawn once with the stage still off, so that whatever the main camera compiles for itself is
    // not counted against the stage below.
    Picture();

    Use<Scenes>().Loaded("Stage")->Require("Stage").SetActive(true);
    EXPECT_GT(GreenShare(), 0.1f);
    EXPECT_EQ(Use<Graphics>().Stats().programsCompiled, 0);
}

TEST_F(GrassTest, LayersAreStackedInOneDrawAndTheGrassOnesGrowStrands) {
    auto& stack = NewObject("Stack", {0, -0.5f, 2}).Add<GrassDepth>();
    stack.mesh = PlaneMesh();
    stack.mat = Material::Toon();
    stack.Cam = camera;
    EXPECT_GT(Rgb(Picture(), kMiddle, 20).g, 0.5f);
    // Ten layers of a plane with two triangles each, and one triangle more that is not the
    // stack's: 21. With four layers it is 9.
    EXPECT_EQ(Use<Graphics>().Stats().triangles, 10 * 2 + 1);
    EXPECT_EQ(Use<Graphics>().globals.GetFloat("top"), 0);
    stack.SetLayers(4);
    Picture();
    EXPECT_EQ(Use<Graphics>().Stats().triangles, 4 * 2 + 1);
    // Off while its material is changed, so that the commands made on switching on again use the
    // new one.
    stack.SetEnabled(false);
    EXPECT_TRUE(camera.CommandsAt(CameraEvent::AfterTransparent).empty());

    // Strands over a lawn: green, with gaps between them where the black ground shows.
    stack.mat = Material::Create("grass_layers");
    stack.mat->SetColor("_BaseColor", {0, 1, 0});
    stack.Owner().SetLocalScale(4);
    stack.SetEnabled(true);
    const Image picture = Picture();
    int green = 0, bare = 0;
    // The conditional picks which of the two counters goes up, so each pixel of the row is counted
    // once, as green or as bare.
    for (int x = 0; x < kSide; ++x) (Rgb(picture, x, 12).g > 0.3f ? green : bare) += 1;
    EXPECT_GT(green, kSide / 4);
    EXPECT_GT(bare, 0);
}

TEST_F(GrassTest, ShellGrassLiesRoundItsTargetInWholeCellsAndIsBuiltAgainWhenSwitchedOn) {
    SceneObject& player = NewObject("Player", {0, 0, 3.2f});
    // From 2 up and pitched 35 degrees down, the view meets the ground about 2.9 ahead, close to
    // the player at 3.2.
    camera.Owner().SetPose({0, 2, 0}, Euler(35, 0, 0));
    auto& shells = Build([&](SceneObject& object) {
                       auto& made = object.Add<GrassProcedural>();
                       made.terrain = terrain;
                       made.followTarget = player;
                       made.compute = Shader::Find("grass_shells");
                       made.mat = Material::Create("grass_procedural");
                       made.GrassColor = {0, 1, 0};
                       made.Extent = {2, 2};  // the meadow's height samples
                       made.layerFade = 0;
                   }).Require<GrassProcedural>();
    const float grown = GreenShare();
    // Bounded on both sides: enough grass to see, but not a solid sheet without gaps.
    EXPECT_GT(grown, 0.2f);
    EXPECT_LT(grown, 0.9f);
    // 8 by 8 cells, 10 layers, and 2 triangles for each cell of each layer: 1280.
    EXPECT_EQ(shells.triangleCount, 8 * 8 * 10 * 2);
    for (const auto& [x, cell] : {std::pair(0.4f, 0), {2.6f, 1}, {-5.1f, -3}}) {
        player.SetPosition({x, 0, 3.2f});
        RunFrames();
        // The target is taken to the nearest cell, each 2 wide. An x of -5.1 is -2.55 cells and
        // goes to -3, so the grass lies at -6; a z of 3.2 is 1.6 cells and goes to 2, which is 4.
        EXPECT_THAT(shells.targetPos, Near({-32 + 2.0f * (16 + cell), 0, 4}));
    }

    shells.SetEnabled(false);
    EXPECT_FALSE(shells.IsBuilt());
    EXPECT_EQ(GreenShare(), 0);
    shells.SetEnabled(true);
    EXPECT_GT(GreenShare(), 0.2f);

    shells.SetLayers(4);
    EXPECT_EQ(shells.triangleCount, 8 * 8 * 4 * 2);

    Use<Graphics>().features.computeShaders = false;
    // Support is looked at on switching on, so the grass has to go off and on for the change to be
    // noticed. It then switches off its whole object, not just itself.
    shells.SetEnabled(false);
    shells.SetEnabled(true);
    EXPECT_FALSE(shells.Owner().ActiveSelf());
}

}  // namespace
}  // namespace mirelo
