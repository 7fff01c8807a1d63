/*
 * Turns a thigh under a pelvis and reads back how SkirtDrape scales and aims the two skirt halves
 * hanging from it. Each pose is set first and then given frames to run, since the results are read
 * from the halves' transforms afterwards.
 */
#include "game/presentation/animation/skirt_drape.h"

#include "support/scene_test.h"

namespace mirelo {
namespace {

class SkirtDrapeTest : public SceneTest {
protected:
    SkirtDrapeTest() { body.Add<SkirtDrape>().halves = {{front, back}}; }

    SceneObject& body = NewObject("Body");
    SceneObject& hips = body.AddChild("Hips", {0, 0.64f, 0});
    SceneObject& thigh = hips.AddChild("Thigh", {0.06f, -0.04f, 0});
    SceneObject& front = thigh.AddChild("Skirt");
    SceneObject& back = thigh.AddChild("SkirtBack");
};

TEST_F(SkirtDrapeTest, AHangingThighLeavesTheSkirtAsItIs) {
    // A swing of 8 degrees is small enough that both halves keep scale 1.
    thigh.SetLocalRotation(AngleAxis(-8, kRight));
    RunFrames();
    EXPECT_THAT(front.LocalScale(), Near(Vec3(1)));
    EXPECT_THAT(back.LocalScale(), Near(Vec3(1)));
    EXPECT_THAT(back.Up(), Near(thigh.Up()));
}

TEST_F(SkirtDrapeTest, SeatedTheFrontLiesOnTheLapAndTheBackHangsOntoTheSeat) {
    thigh.SetLocalRotation(AngleAxis(-85, kRight));
    RunFrames();
    EXPECT_LT(front.LocalScale().z, 0.6f);
    EXPECT_GT(front.LocalScale().y, 1.2f);
    EXPECT_THAT(back.Up(), Near(kUp, 0.01f));
    EXPECT_LT(back.LocalScale().y, 0.5f);
    EXPECT_LT(back.LocalScale().z, 0.7f) << "the back's flare would stand out through a backrest";

    // Lying down turns the pelvis with the thighs, so the back stays along the legs.
    hips.SetLocalRotation(AngleAxis(-85, kRight));
    // With the thigh's own turn cleared, it points in the world as it did when seated, but no
    // longer bends against the hips; that bend is what tells sitting from lying.
    thigh.SetLocalRotation({});
    RunFrames();
    EXPECT_THAT(back.Up(), Near(thigh.Up(), 0.01f));
    EXPECT_THAT(back.LocalScale(), Near(Vec3(1)));
}

}  // namespace
}  // namespace mirelo
