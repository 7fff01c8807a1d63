/*
 * Checks how a face's blend shape weights are moved by expressions, blinking and talking, how the
 * editor stores a preset, and how a damped follower settles. Most tests share one five-shape mesh
 * whose weights are known by index, so the order of names in FiveShapes matters. The animator
 * works over time, so frames are run before its weights are read.
 */
#include "engine/render/meshes/mesh_renderer.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/animation/blend_shape_editor.h"
#include "game/presentation/animation/second_order_dynamics.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using testing::ElementsAre;

class BlendShapesTest : public SceneTest {
protected:
    static MeshPtr FiveShapes() {
        auto mesh = std::make_shared<Mesh>();
        for (const char* name : {"Left", "A", "B", "Right", "C"}) mesh->blendShapes.push_back({name, {}, {}});
        return mesh;
    }

    BlendShapeAnimator& AddFace() {
        auto& face = mesh.Owner().Add<BlendShapeAnimator>();
        face.current = {"", mesh, {0, 0, 0, 0, 0}, {}};
        face.Profile = std::make_shared<ScriptableBlendShapes>();
        face.Profile->Shapes = {{"Default", mesh, {0, 0, 0, 0, 0}, {}}, {"Squint", mesh, {30, 40, 50, 30, 60}, {}}};
        face.TransitionSpeed = 0.5f;
        return face;
    }

    SkinnedMeshRenderer& mesh = NewObject("Face").Add<SkinnedMeshRenderer>(FiveShapes());
};

TEST_F(BlendShapesTest, WeightsOfTheWrongLengthAreZeroed) {
    mesh.SetBlendShapeWeight(4, 70);
    // Three weights against a mesh of five shapes: the record must come back as five zeros, not
    // take up the 70 set on the mesh, and an empty name is filled from the object.
    MeshBlendShapes record{"", nullptr, {1, 2, 3}, {}};
    record.UpdateBlendShapes(&mesh);
    EXPECT_EQ(record.NameID, "Face");
    EXPECT_THAT(record.GetBlendShapeValues(), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(BlendShapesTest, AnExpressionArrivesWithinItsRangeAndShutLidsPutOffBlinking) {
    BlendShapeAnimator& face = AddFace();
    // The last shape an expression may move is index 3, so Squint's 60 for index 4 must stay 0.
    face.lastFaceShape = 3;
    face.SetExpression("Squint");
    // An unknown name must leave Squint on its way.
    face.SetExpression("No such face");
    RunSeconds(0.52f);
    EXPECT_THAT(face.current.GetBlendShapeValues(), ElementsAre(30, 40, 50, 30, 0));
    EXPECT_FALSE(face.blinking);

    face.SetExpression("Default");
    RunSeconds(0.52f);
    EXPECT_TRUE(face.blinking);
}

TEST_F(BlendShapesTest, ABlinkShutsQuicklyOpensSlowlyAndWaitsForTheNext) {
    BlendShapeAnimator& face = AddFace();
    RunFrames(6);
    // The lid is shut after 6 frames and fully open again within 14 more.
    EXPECT_NEAR(mesh.BlendShapeWeight(3), 100, 0.1f);
    RunFrames(14);
    EXPECT_EQ(mesh.BlendShapeWeight(3), 0);
    EXPECT_GT(face.blinkTimerR, 2.9f);
}

TEST_F(BlendShapesTest, TheMouthMovesOverTheExpressionOnlyWhileSheSpeaks) {
    constexpr int kMouth = 2;
    BlendShapeAnimator& face = AddFace();
    face.talkShape = kMouth;
    bool speaking = true;
    face.speaking = [&speaking] { return speaking; };
    face.SetExpression("Squint");
    float least = 100, most = 0;
    for (int frame = 0; frame < 60; ++frame, RunFrames()) {
        least = std::min(least, mesh.BlendShapeWeight(kMouth));
        // Squint rests the mouth at 50, and talking must swing it past 60 but not over 80. In
        // silence it returns to that 50 within a frame.
        most = std::max(most, mesh.BlendShapeWeight(kMouth));
    }
    EXPECT_GE(least, 0);
    EXPECT_GT(most, 60);
    EXPECT_LE(most, 80.01f);

    speaking = false;
    RunFrames();
    EXPECT_EQ(mesh.BlendShapeWeight(kMouth), 50);
}

TEST_F(BlendShapesTest, TheEditorAddsAPresetOnceAndThenReplacesIt) {
    auto& editor = mesh.Owner().Add<BlendShapeEditor>();
    editor.Profile = std::make_shared<ScriptableBlendShapes>();
    editor.SavePreset();
    // Two weights for five shapes: the saved preset must be filled up with zeros and replace the
    // first one.
    editor.Profile->editing.blendShapes = {0, 25};
    editor.Refresh();
    editor.SavePreset();
    ASSERT_EQ(editor.Profile->Shapes.size(), 1u);
    EXPECT_THAT(editor.Profile->Shapes[0].blendShapes, ElementsAre(0, 25, 0, 0, 0));
}

TEST(SecondOrderDynamics, CriticallyDampedItRisesWithoutOvershootAndSurvivesAPause) {
    SecondOrderDynamics follower(1, 1, 0, {});
    float last = 0;
    for (int step = 0; step < 100; ++step) {
        // Step 10 passes no time at all, as a pause does. Dividing by it could give NaN, which
        // fails both comparisons below.
        const float now = follower.UpdateProgress(step == 10 ? 0 : 0.02f, kRight, {}, true).x;
        ASSERT_TRUE(now >= last && now <= 1);
        last = now;
    }
    EXPECT_GT(last, 0.99f);
}

}  // namespace
}  // namespace mirelo
