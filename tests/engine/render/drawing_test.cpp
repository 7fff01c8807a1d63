/*
 * Sets up small scenes before the fixture's camera, takes a picture, and compares single pixels or
 * the counts of calls and triangles with values worked out beforehand. The ground is black, so the
 * result of a blend can be found by arithmetic. The counts belong to the picture last drawn, so
 * Picture has to run before they are read. Many tests take a first picture as a yardstick, change
 * one thing and take another.
 */
#include "support/drawing_test.h"

#include "engine/render/canvas_renderer.h"
#include "engine/render/command_list.h"
#include "engine/render/light.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/terrain.h"
#include "engine/render/particles/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/render/room.h"

namespace mirelo {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};
// Leeway for colours that shading may alter a little; tests that measure a blend use a narrower
// one of their own.
constexpr float kShade = 0.1f;

TEST_F(DrawingTest, LikeMeshesShareACallAndUnseenOnesCostNone) {
    const MaterialPtr shared = AddCube({0, 0, 5}, kRed).material;
    AddCube({1.5f, 0, 5}).material = shared;
    // Behind the camera, and the next cube is on a layer the mask leaves out. That leaves two
    // cubes of 12 triangles, 24 in one call.
    AddCube({0, 0, -5});
    AddCube({0, 0, 3}).Owner().layer = 3;
    camera.cullingMask = ~LayerBit(3);
    EXPECT_THAT(Rgb(Picture()), Near({1, 0, 0}, kShade));
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, 1);
    EXPECT_EQ(Use<Graphics>().Stats().triangles, 24);

    auto& own = AddCube({0, 0, 3});
    own.material = shared;
    // The colour is set on this renderer alone, so the nearer cube turns green while the material
    // it shares must stay red.
    own.properties.SetColor("_BaseColor", kGreen);
    EXPECT_THAT(Rgb(Picture()), Near({0, 1, 0}, kShade));
    EXPECT_EQ(shared->MainColor(), kRed);
}

TEST_F(DrawingTest, LikeTransparentNeighboursShareACallAndAllKeepTheirOrder) {
    constexpr Color kHalfRed{1, 0, 0, 0.5f};
    const MaterialPtr glass = AddCube({0, 0, 4}, kHalfRed).material;
    AddCube({0, 0, 6}).material = glass;
    // Half red over black gives 0.5, and the nearer cube over that gives 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_THAT(Rgb(Picture()), Near({0.75f, 0, 0}, 0.02f));
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, 1);

    // Back to front: red, green, red.
    AddCube({0, 0, 5}, {0, 1, 0, 0.5f});
    // Red leaves 0.5, green over it gives (0.25, 0.5), and the last red gives (0.625, 0.25). The
    // green cube parts the two that share a material, so they can no longer be drawn in one call
    // without breaking the order.
    EXPECT_THAT(Rgb(Picture()), Near({0.625f, 0.25f, 0}, 0.02f));
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, 3);
}

// As a faded piece coming back: its mesh's far box is listed after the near one, and shows through it unless the mesh's
// own depth is laid first.
TEST_F(DrawingTest, ABlendedMeshDrawnDepthFirstShowsOnlyItsNearestSurface) {
    auto boxes = std::make_shared<Mesh>();
    AppendMesh(*boxes, *CubeMesh(), PoseMatrix({0, 0, 4}, Quat(1, 0, 0, 0), Vec3(1)), kRed);
    AppendMesh(*boxes, *CubeMesh(), PoseMatrix({0, 0, 6}, Quat(1, 0, 0, 0), Vec3(1)), kGreen);
    boxes->RecalculateBounds();
    auto& ghost = NewObject("Ghost").Add<MeshRenderer>(boxes, Material::Toon({1, 1, 1, 0.9f}));
    // Unlit, so that the colours in the picture are those of the vertices times the material, with
    // no shading to allow for.
    ghost.material->SetFloat("_Unlit", 1);
    // Without its own depth the mesh is blended in the order of its triangles, so the far green
    // box lands on top of the near red one.
    EXPECT_GT(Rgb(Picture()).g, 0.5f);
    ghost.material->state.depthFirst = true;
    // Now the far box fails the depth test, and only red at 0.9 over black is left.
    EXPECT_THAT(Rgb(Picture()), Near({0.9f, 0, 0}, 0.03f));
}

/// Faded for the view as one figure: its parts blended at that opacity, their depth laid together first.
void FadeAsOneFigure(std::initializer_list<MeshRenderer*> parts, float opacity) {
    constexpr std::uint32_t kFigure = 7;
    for (MeshRenderer* part : parts) {
        part->material->state.blend = Blend::Alpha;
        part->material->state.depthFirst = true;
        // The parts must all carry the same number, since that is what joins their depth. These
        // settings go on the material, so anything else sharing it would fade as well.
        part->material->state.depthGroup = kFigure;
        part->material->SetOpacity(opacity);
    }
}

// A body coloured by its renderer, as a skin tint is, standing in a dress and out above and below it: faded, each
// shows its own colour at the fade's opacity, and the body does not show through the dress, whichever is listed first.
TEST_F(DrawingTest, AFadedFigureKeepsItsOwnColoursAndShowsOnlyWhatIsOutermost) {
    constexpr float kFaded = 0.4f;
    constexpr int kAboveTheDress = kMiddle + 16;
    MeshRenderer& body = AddCube({0, 0, 4});
    // The red lies in the renderer's own properties and not in the material, while the fade is set
    // on the material; the faded picture has to bring both together.
    body.properties.SetColor("_BaseColor", kRed);
    body.Owner().SetLocalScale({0.6f, 3, 0.6f});
    MeshRenderer& dress = AddCube({0, 0, 4}, kGreen);
    ASSERT_THAT(Rgb(Picture()), Near({0, 1, 0}, kShade));
    ASSERT_THAT(Rgb(Picture(), kMiddle, kAboveTheDress), Near({1, 0, 0}, kShade));

    FadeAsOneFigure({&body, &dress}, kFaded);
    for (const bool bodyFirst : {true, false}) {
        SCOPED_TRACE(bodyFirst ? "body listed first" : "dress listed first");
        // The shift of 0.01 only changes which of the two is farther off, and so their order. The
        // body is 0.6 deep and its front stays near z = 3.7, inside the dress, whose front is at
        // 3.5.
        body.Owner().SetPosition({0, 0, bodyFirst ? 4.01f : 3.99f});
        const Image faded = Picture();
        EXPECT_THAT(Rgb(faded), Near({0, kFaded, 0}, 0.03f));
        EXPECT_THAT(Rgb(faded, kMiddle, kAboveTheDress), Near({kFaded, 0, 0}, 0.03f));
    }
}

TEST_F(DrawingTest, AFadedSolidThingStillCastsItsShadow) {
    camera.Owner().SetPose({0, 3, 0}, Euler(90, 0, 0));
    NewObject().Add<Terrain>(FlatMeadow());
    NewObject("Sun").Add<SunLight>().Owner().SetRotation(Euler(45, 0, 0));
    const float lit = Rgb(Picture()).g;
    // The light falls at 45 degrees towards +z, so a cube 5 up and 5 back throws its shadow on the
    // origin, where the camera looks. The cube itself is above the camera, which looks down from
    // 3, and is never in the picture.
    MeshRenderer& cube = AddCube({0, 5, -5});
    cube.Owner().SetLocalScale(3);
    const float shaded = Rgb(Picture()).g;
    ASSERT_LT(shaded, lit - 0.1f);
    FadeAsOneFigure({&cube}, 0.4f);
    // The shadow must be as dark as the solid cube's, not weakened to the cube's opacity of 0.4.
    EXPECT_NEAR(Rgb(Picture()).g, shaded, 0.02f);
}

TEST_F(DrawingTest, AFarMeshUsesItsCoarserLevel) {
    auto& ball = NewObject("Ball", {0, 0, 0.9f}).Add<MeshRenderer>(SphereMesh());
    ball.lods = {CubeMesh()};
    Picture();
    EXPECT_GT(Use<Graphics>().Stats().triangles, 100);
    ball.Owner().SetPosition({0, 0, 8});
    Picture();
    // The 12 triangles are those of the cube, so the coarser mesh was drawn in place of the
    // sphere.
    EXPECT_EQ(Use<Graphics>().Stats().triangles, 12);
}

TEST_F(DrawingTest, ACameraDrawsIntoItsTextureOrItsRectangle) {
    AddCube({0, 0, 2}, kRed);
    // The camera gets the right half only, whose middle is at column 48; column 16 is in the left
    // half and must stay dark.
    camera.viewport = {{0.5f, 0}, {0.5f, 1}};
    const Image screen = Picture();
    EXPECT_THAT(Rgb(screen, 48), Near({1, 0, 0}, kShade));
    EXPECT_LT(Rgb(screen, 16).r, 0.5f);

    camera.viewport = {{0, 0}, {1, 1}};
    camera.targetTexture = Texture::Blank({16, 16});
    // With a texture as its target the camera leaves the screen alone, and the cube is found in
    // the middle of the texture instead.
    EXPECT_LT(Rgb(Picture()).r, 0.5f);
    EXPECT_THAT(Rgb(Use<Graphics>().Read(camera.targetTexture), 8, 8), Near({1, 0, 0}, kShade));
}

TEST_F(DrawingTest, AnObliqueNearPlaneCutsWhatLiesBeforeIt) {
    AddCube({0, 0, 2}, kRed);
    AddCube({0, 0, 6}, kGreen);
    // The plane crosses the view axis at z = 4, between the red cube, which ends at 2.5, and the
    // green one, which begins at 5.5. It is tilted, so an ordinary near distance could not stand
    // in for it.
    camera.customProjection = camera.ObliqueProjection({0, 0, 4}, Normalized(Vec3(0.2f, 0, 1)));
    EXPECT_THAT(Rgb(Picture()), Near({0, 1, 0}, kShade));
}

TEST_F(DrawingTest, ScreenPointsLeadBackToTheWorld) {
    camera.Owner().SetPose({1, 2, 3}, Euler(20, 50, 0));
    camera.viewport = {{0.25f, 0}, {0.5f, 1}};
    // In the camera's space the point is to the right and above the axis. The viewport is centred
    // in the picture, so both screen coordinates must exceed kMiddle.
    const Vec3 point = camera.Owner().LocalToWorld({0.5f, 1, 6});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 seen = camera.WorldToScreen(point);
        EXPECT_GT(seen.x, kMiddle);
        EXPECT_GT(seen.y, kMiddle);
        EXPECT_THAT(camera.ScreenToWorld(seen), Near(point));
        const Ray ray = camera.ScreenRay(seen);
        // The distance is taken from the ray's own origin, which in an orthographic view differs
        // from point to point.
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), Near(point));
    }
}

TEST_F(DrawingTest, TerrainShowsItsPaintedLayersAndTheSunsShadows) {
    camera.Owner().SetPose({0, 5, 0}, Euler(90, 0, 0));
    auto& terrain = NewObject().Add<Terrain>(FlatMeadow());
    NewObject("Sun").Add<SunLight>().Owner().SetRotation(Euler(80, 0, 0));
    EXPECT_THAT(Rgb(Picture()), Near({0, 1, 0}, kShade));

    // Swapping layers 1 and 2 in this patch, which takes in the middle of the terrain, turns the
    // ground under the camera from green to red.
    LayerWeights weights = terrain.GetWeights({6, 6}, {40, 40});
    for (int z = 0; z < 40; ++z)
        for (int x = 0; x < 40; ++x) std::swap(weights.At(x, z, 1), weights.At(x, z, 2));
    terrain.SetWeights({6, 6}, weights);
    EXPECT_EQ(terrain.Data().LayerAt(0, 0), 1);
    EXPECT_THAT(Rgb(Picture()), Near({1, 0, 0}, 0.02f));

    AddCube({0, 1, 0}).shadows = ShadowCasting::ShadowsOnly;
    // The cube is not drawn, but its shadow dims the red from 1 to 0.84. The sun is at 80 degrees,
    // so from a height of 1 the shadow moves only about 0.18 and still covers the middle.
    EXPECT_THAT(Rgb(Picture()), Near({0.84f, 0, 0}, 0.04f));
    Use<Graphics>().globals.SetInt("SHADOWS_DISABLED", 1);
    EXPECT_THAT(Rgb(Picture()), Near({1, 0, 0}, 0.02f));
}

TEST_F(DrawingTest, WhatIsOutOfViewIsDrawnOnlyIfItsShadowFallsIntoView) {
    camera.Owner().SetPose({0, 3, 0}, Euler(90, 0, 0));
    NewObject().Add<Terrain>(FlatMeadow());
    NewObject("Sun").Add<SunLight>().Owner().SetRotation(Euler(45, 0, 0));
    const float lit = Rgb(Picture()).g;
    // The count without any cube, to tell later whether one cost a call.
    const int bareCalls = Use<Graphics>().Stats().drawCalls;

    MeshRenderer& cube = AddCube({0, 5, -5});
    cube.Owner().SetLocalScale(3);
    EXPECT_LT(Rgb(Picture()).g, lit - 0.1f);
    // On this side the shadow lands near z = 10, far from what the camera sees, so the cube must
    // not be drawn for its shadow either.
    cube.Owner().SetPosition({0, 5, 5});
    Picture();
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, bareCalls);
}

TEST_F(DrawingTest, ARoomHidesOnlyWhatIsWhollyInsideAndOnlyFromAfar) {
    MeshRenderer& cube = AddCube({0, 0, 4});
    auto& room = NewObject().Add<Room>();
    room.bounds = Bounds::Around({0, 0, 4}, Vec3(2));
    EXPECT_THAT(Rgb(Picture()), Near({1, 1, 1}, kShade));
    // The room begins 3 from the camera, beyond this limit, so what is wholly inside it goes.
    room.seenWithin = 2;
    EXPECT_THAT(Rgb(Picture()), Near({0, 0, 0}));
    // The cube now reaches from 2.5 to 3.5 and sticks out of the room, which begins at 3, so it
    // has to be shown again.
    cube.Owner().SetPosition({0, 0, 3});
    EXPECT_THAT(Rgb(Picture()), Near({1, 1, 1}, kShade));
}

TEST_F(DrawingTest, ALampLightsAllOfWhatItReachesAndLeavesTheRestAsItWas) {
    // A bar whose middle lies beyond the lamp's reach, though its near end does not.
    MeshRenderer& bar = AddCube({0, 0, 5});
    bar.material->SetFloat("_Unlit", 0);
    bar.Owner().SetLocalScale({3, 1, 1});
    // The bar's middle is about 1.86 from the lamp, past its range of 1.5. The near end is about
    // 0.67 away and the far end about 2.8, so a test by the middle alone would wrongly leave the
    // bar unlit.
    auto& lamp = NewObject("Lamp", {-1.5f, 0, 3.9f}).Add<PointLight>();
    lamp.range = 1.5f;
    const auto pixel = [&](const Image& image, Vec3 place) {
        const Vec3 seen = camera.WorldToScreen(place);
        return Rgb(image, static_cast<int>(seen.x), static_cast<int>(seen.y));
    };
    const Vec3 nearEnd{-1.2f, 0, 4.5f}, farEnd{1.2f, 0, 4.5f};
    const Image lit = Picture();
    // The same view without the lamp, so that each end is compared with itself and other light
    // cancels out.
    lamp.SetEnabled(false);
    const Image unlit = Picture();
    EXPECT_GT(Length(pixel(lit, nearEnd) - pixel(unlit, nearEnd)), 0.05f);
    EXPECT_THAT(pixel(lit, farEnd), Near(pixel(unlit, farEnd), 0.01f));
}

TEST_F(DrawingTest, ASkinFollowsItsBoneAndBlendShape) {
    auto mesh = std::make_shared<Mesh>(*CubeMesh());
    const std::size_t count = mesh->positions.size();
    // The new entries are zero, so every vertex follows bone 0 with its full weight.
    mesh->joints.resize(count);
    mesh->weights.assign(count, {1, 0, 0, 0});
    mesh->blendShapes = {{"Lift", std::vector(count, kUp * 0.2f)}};
    // The skin's own object is far behind the camera on purpose: only the bone's place may decide
    // where it is drawn and whether it is visible.
    auto& skin = NewObject("Skin", {0, 0, -50}).Add<SkinnedMeshRenderer>(mesh, Material::Toon(kRed));
    skin.bones = {NewObject("Bone", {0, 0, 4})};
    skin.inverseBindMatrices = {Mat4(1)};
    skin.SetBlendShapeWeight("Lift", 50);

    EXPECT_GT(Rgb(Picture()).r, 0.7f);
    // Weights run to 100, so 50 gives half the lift of 0.2, and the centre comes to 0.1 above the
    // bone.
    EXPECT_THAT(skin.Bake().bounds.Center(), Near({0, 0.1f, 4}));
    EXPECT_THAT(skin.VertexPosition(3), Near(skin.Bake().positions[3]));
    skin.bones[0]->SetPosition({0, 0, -4});
    EXPECT_FALSE(skin.IsVisible());
}

TEST_F(DrawingTest, CanvasesKeepToTheirScissorAndTheirDepth) {
    AddCube({0, 0, 4}, kRed);
    auto& canvas = NewObject().Add<CanvasRenderer>();
    // The triangle is large enough to cover the whole picture, so only the scissor, 40 wide, can
    // keep green away from column 60.
    canvas.paint = [](std::vector<CanvasBatch>& batches) {
        batches.push_back({.scissor = Rect{{0, 0}, {40, kSide}},
                           .vertices = {{{0, 0, 0}, {}, kGreen}, {{200, 0, 0}, {}, kGreen}, {{0, 200, 0}, {}, kGreen}},
                           .indices = {0, 1, 2}});
    };
    EXPECT_THAT(Rgb(Picture()), Near({0, 1, 0}));
    EXPECT_THAT(Rgb(Picture(), 60), Near({0, 0, 0}));

    canvas.space = CanvasSpace::Camera;
    canvas.camera = camera;
    // In the camera's space the canvas takes part in depth: the cube hides it in the middle, and
    // it shows beside the cube at column 4.
    EXPECT_THAT(Rgb(Picture()), Near({1, 0, 0}, kShade));
    EXPECT_THAT(Rgb(Picture(), 4), Near({0, 1, 0}));
}

TEST_F(DrawingTest, LinesTrailsAndParticlesShow) {
    auto& line = NewObject().Add<LineRenderer>();
    line.points = {{-2, 1, 3}, {2, 1, 3}};
    auto& trail = NewObject("Trail", {-2, -1, 3}).Add<TrailRenderer>();
    line.width = trail.width = 0.4f;
    // The trail needs a frame at its first place before it is moved, or it would have no length to
    // show.
    RunFrames();
    trail.Owner().SetPosition({2, -1, 3});
    NewObject().Add<ParticleSystem>().Emit(1, {.position = Vec3(0, 0, 3), .color = kRed, .size = 1});

    const Image picture = Picture();
    EXPECT_THAT(Rgb(picture), Near({1, 0, 0}));
    EXPECT_THAT(Rgb(picture, kMiddle, 50), Near({1, 1, 1}));
    EXPECT_THAT(Rgb(picture, kMiddle, 13), Near({1, 1, 1}));
    // By now the trail has faded, since its object has stood still.
    RunSeconds(1.2f);
    EXPECT_THAT(Rgb(Picture(), kMiddle, 13), Near({0, 0, 0}));
}

TEST_F(DrawingTest, APortraitIsItsSubjectAloneOnAClearGround) {
    // A neighbour that must not get into the portrait of the other cube.
    AddCube({0, 0, 1}, kGreen);
    const Image portrait = RenderPortrait(AddCube({0, 0, 0}, kRed).Owner(), {.size = {32, 32}});
    EXPECT_THAT(Rgb(portrait, 12, 14), Near({1, 0, 0}, kShade));
    EXPECT_EQ(portrait.Pixel(12, 14).a, 1);
    EXPECT_EQ(portrait.Pixel(0, 0).a, 0);
}

TEST_F(DrawingTest, ABadShaderOrTargetIsReportedAndTheRestIsDrawn) {
    AddCube({0, 0, 4}, kRed);
    // This cube stands in front of the red one, so red in the middle shows that it was left out
    // and the rest was still drawn.
    AddCube({0, 0, 2}).material =
        std::make_shared<Material>(std::make_shared<Shader>(Shader{.name = "broken", .source = "?"}));
    auto commands = std::make_shared<CommandList>("lost");
    commands->Blit("_Nowhere", kCameraTarget);
    camera.AddCommands(CameraEvent::AfterTransparent, commands);
    EXPECT_THAT(Rgb(Picture()), Near({1, 0, 0}, kShade));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken"), testing::HasSubstr("lost")));
}

// A figure fades by its materials' opacity, so every shader that paints a figure, its face and eyes and hair among
// them, keeps that opacity rather than drawing its own colour solid over the faded rest.
TEST_F(DrawingTest, EveryPaintedShaderKeepsItsMaterialsOpacity) {
    constexpr float kFaded = 0.3f;
    MeshRenderer& cube = AddCube({0, 0, 4});
    for (const char* shader : {"toon", "features", "face", "magic_hair", "makeover_hair"}) {
        SCOPED_TRACE(shader);
        cube.material->shader = Shader::Find(shader);
        cube.material->state.blend = Blend::Alpha;
        cube.material->SetMainColor(kWhite);
        // Each shader paints white in its own way, so its solid result is the measure, and over
        // black the faded one must be 0.3 of it.
        const Vec3 solid = Rgb(Picture());
        // A shader that drew nothing would pass the next check, as 0.3 of black is black.
        ASSERT_GT(solid.r + solid.g + solid.b, 0.3f) << "drawn at all";
        cube.material->SetMainColor(kWhite.WithAlpha(kFaded));
        EXPECT_THAT(Rgb(Picture()), Near(solid * kFaded, 0.03f));
    }
}

}  // namespace
}  // namespace mirelo
