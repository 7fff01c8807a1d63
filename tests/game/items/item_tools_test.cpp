/*
 * Tests for a bobbing, shaking prop, the icon tools and a frame-time readout. Props and readouts
 * are built on bare objects, driven by running frames and then read back. Images are judged by a
 * few pixels, the corner standing for background and the middle of a cell for the subject.
 */
#include "engine/render/meshes/spawn_model.h"
#include "engine/ui/ui_text.h"
#include "game/animals/kitty_ai.h"
#include "game/items/item_database.h"
#include "game/items/oscillator.h"
#include "game/items/tools/fps.h"
#include "game/items/tools/icon_maker.h"
#include "support/drawing_test.h"

namespace mirelo {
namespace {

using ItemTools = SceneTest;
using IconSheet = DrawingTest;

TEST_F(ItemTools, AnOscillatorBobsAboveItsStartShakesBrieflyAndGoesBack) {
    SceneObject& object = NewObject("Prop", {0, 5, 0});
    auto& motion = object.Add<Oscillator>();
    Bounds travel;
    // The comma makes this one loop body, so the box grows by the position reached after each
    // frame of one second.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) RunFrames(), travel.Include(object.Position());
    EXPECT_THAT(travel.min, Near({0, 5, 0}, 0.02f));
    EXPECT_THAT(travel.max, Near({0, 7, 0}, 0.02f));

    motion.Shake();
    RunSeconds(0.25f);
    EXPECT_GT(Angle(object.Rotation(), Quat()), 0.5f);
    RunSeconds(0.3f);
    EXPECT_FALSE(motion.shaking);
    // No frame runs before the next check, so the routine must set the speed as soon as it starts.
    motion.StartRoutine(motion.TempShake(0.2f));
    EXPECT_EQ(motion.WobbleSpeed, motion.ShakeSpeed);
    RunSeconds(0.3f);
    EXPECT_FALSE(motion.wobble);
    // Disabling alone must restore the start position, as no frame follows.
    motion.SetEnabled(false);
    EXPECT_THAT(object.Position(), Near({0, 5, 0}));
}

TEST_F(IconSheet, RepeatsOneView) {
    const Image sheet =
        IconMaker::GenerateBillboardNew(*ItemDatabase().getItemByName("Cute Lucky Cat"), {32, 32}, {2, 2});
    // Two cells of 32 pixels across make 64; pixel 48 is 32 + 16, the middle of the second cell.
    EXPECT_EQ(sheet.width, 64);
    EXPECT_EQ(sheet.Pixel(0, 0).a, 0);
    EXPECT_EQ(sheet.Pixel(16, 16).a, 1);
    EXPECT_EQ(sheet.Pixel(48, 48), sheet.Pixel(16, 16));
}

TEST_F(IconSheet, AnAnimalsPortraitTakesItsOpacityFromAnotherSheet) {
    auto& cat = SpawnModel(NewObject(), "animals/ginger").Add<kitty_AI>();
    cat.SetEnabled(false);
    const Image portrait = IconMakerAnimal{.resolution = {32, 32}}.Capture(cat);
    EXPECT_EQ(portrait.Pixel(0, 0).a, 0);
    EXPECT_EQ(portrait.Pixel(16, 16).a, 1);
    // Under a black sheet the opaque middle pixel drops to alpha 0 but keeps its colour.
    const Image merged = IconAlphaMerge{portrait, Image(2, 2, kBlack)}.Merge();
    EXPECT_EQ(merged.Pixel(16, 16), portrait.Pixel(16, 16).WithAlpha(0));
}

TEST_F(ItemTools, TheIconMakerMeasuresAndMendsMeshes) {
    SceneObject& object = NewObject();
    // Without a mesh the lowest point stays at infinity.
    EXPECT_EQ(IconMaker::FindLowestMeshYposition(object), kInfinity);
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, 1, 0}, {1, 1, 0}, {0, 4, 0}};
    mesh->indices = {0, 1, 2};
    // The triangle lies in the plane z = 0, so its face points along z, yet the expected normal is
    // up.
    IconMaker::RecalculateMeshNormals(*mesh);
    EXPECT_THAT(mesh->normals[2], Near(kUp));
    object.Add<MeshRenderer>(mesh);
    EXPECT_EQ(IconMaker::FindLowestMeshYposition(object), 1);
    // The vertices span y 1 to 4, a height of 3; the expected 4 means the box also reaches down to
    // y 0.
    EXPECT_THAT(IconMaker::CalculateBounds(object).Size(), Near({2, 4, 0}));

    auto& correct = *SpawnModel(NewObject(), "human/body").GetInChildren<SkinnedMeshRenderer>();
    SceneObject& other = SpawnModel(NewObject(), "human/body");
    auto& broken = NewObject().Add<SkinnedMeshRenderer>();
    // Bones are matched by name: the last one must be the object under `other`, not the one
    // `correct` uses.
    IconMaker::Bone(correct, broken, other);
    EXPECT_EQ(broken.bones.back(), other.Find(correct.bones.back()->name));
}

TEST_F(ItemTools, TheFrameTimeShowsOnlyWhenAskedFor) {
    for (const bool asked : {false, true}) {
        auto& readOut = NewObject().Add<fps>();
        // The label is assigned by hand before the first frame runs.
        readOut.label = readOut.Owner().Add<UiText>();
        readOut.ShowFPS = asked;
        RunFrames(2);
        EXPECT_EQ(readOut.label->text.ends_with(" fps)"), asked);
    }
}

}  // namespace
}  // namespace mirelo
