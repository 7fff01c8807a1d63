/*
 * Builds one human on a bare root object and measures what its animation does to the body: feet
 * that plant, arms that swing, hands that reach, states that lead back to walking, and a face that
 * moves as one. Most tests set animator values or start a clip, run frames, and then read bone
 * positions or the current state. The last test needs no scene and measures the leg shape straight
 * from the model's vertices.
 */
#include "content/characters/human.h"

#include "content/audio/emitters.h"
#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/assets/model.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/presentation/audio/footsteps.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class HumanTest : public SceneTest {
protected:
    SceneObject& root = NewObject();
    Human human = AddHuman(root);
};

TEST_F(HumanTest, EveryGaitLiftsItsFeetAndPlantsThemWithoutSliding) {
    // The foot bone rests at a height of about 0.07, so 0.074 counts it as planted only within a
    // few millimetres of that.
    constexpr float kPlantedHeight = 0.074f, kSlideMetresPerSecond = 0.25f;
    Footsteps& steps = AddFootsteps(root, human.leftFoot, human.rightFoot, kHumanAnkleHeight);
    // Only the component's frontUp threshold is wanted, so it does not need to run.
    steps.SetEnabled(false);
    // Root motion carries the body forward, so a planted foot should stay where it is in the
    // world, and any movement of it counts as sliding.
    human.animator.applyRootMotion = true;
    const std::pair<float, int> gaits[] = {{0.3f, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {1, 2}, {1.5f, 0}, {2, 0}};
    for (const auto& [vertical, style] : gaits) {
        SCOPED_TRACE(testing::Message() << "Vertical " << vertical << ", style " << style);
        human.anim.Load(0, style, HumanStyles());
        human.animator.SetFloat("Vertical", vertical);
        RunFrames();
        float highest = 0, slid = 0, plantedSeconds = 0;
        for (int frame = 0; frame < 240; ++frame) {
            const Vec3 before = human.leftFoot.Position();
            RunFrames();
            const Vec3 now = human.leftFoot.Position();
            highest = std::max(highest, now.y);
            // Both ends of the step must be low. A frame in which the foot lands or lifts off
            // would otherwise add its swing to the slide.
            if (std::max(before.y, now.y) > kPlantedHeight) continue;
            slid += Length(Flat(now - before));
            plantedSeconds += Time::kFrameSeconds;
        }
        EXPECT_GT(highest, steps.frontUp);
        // Guards the division below: a foot that hardly touched the ground would give a rate that
        // means nothing.
        EXPECT_GT(plantedSeconds, 0.2f);
        EXPECT_LT(slid / plantedSeconds, kSlideMetresPerSecond);
    }
}

// Running, her hands swing fore and aft at her sides: the line from shoulder to hand never leans far out from her
// side, which from behind reads as arms held out in a T. The aeroplane run holds them out on purpose.
TEST_F(HumanTest, RunningArmsSwingAtHerSides) {
    constexpr float kWidestDegrees = 35;
    const std::pair<float, int> runs[] = {{1, 0}, {1, 1}, {2, 0}};
    const SceneObject& shoulder = human.model.Require("UpperArmR");
    for (const auto& [vertical, style] : runs) {
        SCOPED_TRACE(testing::Message() << "Vertical " << vertical << ", style " << style);
        human.anim.Load(0, style, HumanStyles());
        human.animator.SetFloat("Vertical", vertical);
        // Half a second lets the blend into the run settle before the widest angle is taken.
        RunSeconds(0.5f);
        float widest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            // Both points are taken into the root's space, so x is sideways to the body whichever
            // way it heads. A hand 0.2 out and 0.5 down gives atan2(0.2, 0.5), about 22 degrees,
            // while an arm held straight out gives 90.
            const Vec3 arm = root.WorldToLocal(human.rightHand.Position()) - root.WorldToLocal(shoulder.Position());
            widest = std::max(widest, glm::degrees(std::atan2(std::abs(arm.x), Length(Vec2(arm.y, arm.z)))));
        }
        EXPECT_LT(widest, kWidestDegrees);
    }
}

TEST_F(HumanTest, HandsMeetWhatTheyHoldAtAnySizeWhileTheFeetStay) {
    auto& load = root.AddChild("Load").Add<InteractionObject>();
    SceneObject& grip = load.AddTarget(Effector::RightHand, {});
    human.interactions.StartInteraction(Effector::RightHand, load);
    // Moved and turned away from the origin, so that confusing world with local coordinates would
    // show.
    root.SetPose({300, 48, -50}, Euler(0, 70, 0));
    // Adds upper arm and forearm and divides by the root's scale, so lengths at scale 1 and 0.1
    // can be compared with each other.
    const auto armLength = [this] {
        const IKLimb& arm = human.ik.rightArm;
        return (Distance(arm.upper->Position(), arm.lower->Position()) +
                Distance(arm.lower->Position(), arm.end->Position())) /
               root.WorldScale().x;
    };
    // Taken before any frame runs, while the interaction has not yet had a chance to stretch the
    // arm.
    const float restingArm = armLength();
    // The arm may lengthen to reach its target, but must stay under 12 percent beyond its resting
    // length.
    constexpr float kUnseenStretch = 1.12f;
    for (float scale : {1.0f, 0.1f}) {
        root.SetLocalScale(scale);
        // In front, overhead above the brow, and down at the feet.
        for (Vec3 place : {Vec3(0.1f, 0.8f, 0.3f), Vec3(0.24f, 1.26f, 0.25f), Vec3(0.1f, 0.12f, 0.45f)}) {
            grip.SetLocalPosition(place);
            RunSeconds(0.5f);
            // The tip of the arm has to meet the grip, not the hand bone's own origin. The load
            // sits at the root's origin, so the grip's local position can be compared in the
            // root's space.
            EXPECT_THAT(root.WorldToLocal(human.rightHand.LocalToWorld(human.ik.rightArm.tip)), Near(place, 0.02f));
            EXPECT_LT(armLength(), restingArm * kUnseenStretch);
            EXPECT_THAT(root.WorldToLocal(human.rightFoot.Position()), Near({0.068f, 0.07f, 0}, 0.01f));
        }
    }
}

// The steps form one chain, each starting from the state the step before it settled in, so their
// order matters.
TEST_F(HumanTest, JumpsSwimsSitsAndGesturesAllLeadBackToWalking) {
    const auto settlesIn = [this](const char* state) {
        RunSeconds(2);
        return human.animator.IsInState(state);
    };
    human.animator.SetBool("Grounded", false);
    EXPECT_TRUE(settlesIn("Airborne"));
    human.animator.SetBool("Swim", true);
    EXPECT_TRUE(settlesIn("Swim"));
    human.animator.SetBool("Swim", false);
    human.animator.SetBool("Grounded", true);
    EXPECT_TRUE(settlesIn("Locomotion"));
    human.anim.PlayLoop("SitDown");
    EXPECT_TRUE(settlesIn("SitDown"));
    human.anim.StopLoop();
    EXPECT_TRUE(settlesIn("Locomotion"));
    // Nothing stops this clip: played once, it must return to walking by itself within the two
    // seconds.
    human.anim.PlayOnce("Throw");
    EXPECT_TRUE(settlesIn("Locomotion"));
    // The cast is only the opening, and must run on into the loop that follows it.
    human.anim.PlayLoop("FishCast");
    EXPECT_TRUE(settlesIn("FishLoop"));
}

TEST_F(HumanTest, AnExpressionReachesEveryPieceOfTheFace) {
    human.face->SetExpression("Sleep");
    RunSeconds(1);
    const auto pieces = human.face->Owner().GetAllInChildren<SkinnedMeshRenderer>();
    EXPECT_GT(pieces.size(), 1u);
    // The index is looked up in each piece, since the same shape may sit at a different place in
    // each mesh.
    for (const auto* piece : pieces) EXPECT_EQ(piece->BlendShapeWeight(piece->BlendShapeIndex("BlinkL")), 100);
}

// Below a skirt and above knee socks, and between socks and shoes, the shins are what shows of her legs.
TEST(HumanShapes, TheLegsSliderPlainlyFillsOutTheShinsAtItsEnd) {
    constexpr float kShinBottom = 0.17f, kShinTop = 0.23f;  // metres above the soles
    constexpr float kPlainlyWider = 1.3f;
    // Lowest and highest x, started inside out so that the first vertex sets both ends.
    float before[2] = {1e9f, -1e9f}, after[2] = {1e9f, -1e9f};  // across the right shin
    for (const ModelNode& node : LoadModel("human/body")->nodes) {
        if (!node.mesh) continue;
        const auto legs = std::ranges::find(node.mesh->blendShapes, "Legs", &BlendShape::name);
        if (legs == node.mesh->blendShapes.end() || legs->positions.empty()) continue;
        for (size_t i = 0; i < node.mesh->positions.size(); ++i) {
            const Vec3 point = node.mesh->positions[i];
            // Vertices are chosen by where they lie before the shape moves them, so both widths
            // come from the same set.
            if (point.x <= 0 || point.y < kShinBottom || point.y > kShinTop) continue;
            const float moved = point.x + legs->positions[i].x;
            before[0] = std::min(before[0], point.x), before[1] = std::max(before[1], point.x);
            after[0] = std::min(after[0], moved), after[1] = std::max(after[1], moved);
        }
    }
    // Fails if no vertex fell in the band, as the starting values are then still inside out.
    ASSERT_LT(before[0], before[1]);
    EXPECT_GT((after[1] - after[0]) / (before[1] - before[0]), kPlainlyWider);
}

}  // namespace
}  // namespace mirelo
