/*
 * Checks the steps that bend a skeleton after its clips have posed it: limb solving, reaching for
 * objects, looking at a target and springy bones. The two-bone solver is called as a plain
 * function, while the others are components on scene objects that run as frames pass. A shared
 * concern is that a modifier must take its change back, so the tests also look at the pose once
 * the modifier has let go.
 */
#include "engine/animation/interaction_system.h"
#include "engine/animation/look_at.h"
#include "engine/animation/spring_bones.h"
#include "engine/animation/two_bone_ik.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

// Both bones are 1 m long and may stretch to 1.5 times that. A target 2.5 m away therefore needs a
// stretch of 1.25, and one 9 m away is met only as far as 2 * 1.5 = 3 m.
TEST(TwoBoneIk, KeepsTheBonesLengthsAndStretchesOnlyAsAllowed) {
    const struct {
        Vec3 target, end;
        float stretch;
    } cases[] = {{{1, 0, 0}, {1, 0, 0}, 1},
                 {{0, 0, 1.5f}, {0, 0, 1.5f}, 1},
                 {{0, 2.5f, 0}, {0, 2.5f, 0}, 1.25f},
                 {{9, 0, 0}, {3, 0, 0}, 1.5f}};
    for (const auto& c : cases) {
        const TwoBoneOutput out = SolveTwoBone({{}, {0, -1, 0}, {0, -2, 0}, c.target, kForward, 1.5f});
        EXPECT_THAT(out.end, Near(c.end));
        EXPECT_NEAR(Length(out.middle), c.stretch, 1e-3f);
        EXPECT_NEAR(Distance(out.middle, out.end), c.stretch, 1e-3f);
        // The middle joint has to bend towards the forward hint, so it may not end up behind the
        // root.
        EXPECT_GE(out.middle.z, 0);
    }
}

class InteractionTest : public SceneTest {
protected:
    InteractionTest() {
        // The tests read the effector's weight and not a solved body, so the solver needs no
        // iterations. Members are built before this body runs, so the system already exists when
        // its solver is added to the same object.
        system.Owner().Add<FullBodyIK>().iterations = 0;
        system.OnStart.Listen(system, [this] { notices += "start "; });
        system.OnPause.Listen(system, [this] { notices += "pause "; });
        system.OnResume.Listen(system, [this] { notices += "resume "; });
        system.OnStop.Listen(system, [this] { notices += "stop "; });
    }

    float HandWeight() { return system.Solver().At(kHand).positionWeight; }

    static constexpr Effector kHand = Effector::RightHand;
    InteractionSystem& system = NewObject().Add<InteractionSystem>();
    InteractionObject& cup = NewObject("Cup", {0, 1, 1}).Add<InteractionObject>();
    std::string notices;
};

TEST_F(InteractionTest, ReachesPausesAndComesBackWhenResumed) {
    EXPECT_TRUE(system.StartInteraction(kHand, cup));
    RunFrames(5);
    EXPECT_LT(system.MinActiveProgress(), 0.5f);
    RunSeconds(2);
    EXPECT_TRUE(system.IsPaused(kHand));
    // The interaction pauses exactly halfway, with the hand fully on the object, and stays there
    // until it is resumed; only the second half brings the weight back to 0.
    EXPECT_EQ(system.MinActiveProgress(), 0.5f);
    EXPECT_EQ(HandWeight(), 1);
    system.ResumeAll();
    RunSeconds(1);
    EXPECT_EQ(notices, "start pause resume stop ");
    EXPECT_EQ(HandWeight(), 0);
}

TEST_F(InteractionTest, IsInterruptedOnlyWhenAskedAndEndsWithItsObject) {
    auto& jug = NewObject("Jug").Add<InteractionObject>();
    system.StartInteraction(kHand, cup);
    EXPECT_FALSE(system.StartInteraction(kHand, jug, false));
    EXPECT_TRUE(system.StartInteraction(kHand, jug, true));
    RunSeconds(1);
    Destroy(jug.Owner());
    RunSeconds(1);
    // The refused jug leaves no notice. The forced one first stops the cup and then starts, gets
    // as far as its pause, and is stopped when its object is destroyed.
    EXPECT_EQ(notices, "start stop start pause stop ");
    EXPECT_EQ(HandWeight(), 0);
}

TEST_F(InteractionTest, ATriggerAcceptsOnlyWhoIsNearAndFacingIt) {
    auto& trigger = NewObject("Spot", {0, 0, 0.5f}).Add<InteractionTrigger>();
    trigger.interactionObject = cup;
    trigger.maxAngle = 45;
    EXPECT_EQ(system.ClosestTrigger(), &trigger);
    system.Owner().SetRotation(Euler(0, 90, 0));
    EXPECT_EQ(system.ClosestTrigger(), nullptr);
    // From here the spot is 1.5 m away instead of 0.5 m, which is too far even straight ahead.
    system.Owner().SetPose({0, 0, -1}, {});
    EXPECT_EQ(system.ClosestTrigger(), nullptr);
}

using PoseModifierTest = SceneTest;

TEST_F(PoseModifierTest, ALookStaysWithinItsLimitAndLeavesNoTrace) {
    auto& look = NewObject().Add<LookAt>();
    look.head = look.Owner().AddChild("Head");
    // The friend stands at a right angle to the head, farther round than the look may turn, so the
    // yaw has to stop at its limit.
    look.target = NewObject("Friend", {5, 0, 0});
    RunSeconds(2);
    EXPECT_NEAR(YawOf(look.head->Forward()), look.maxYaw, 0.1f);
    // Nothing else poses this head, so any turn that the look failed to take back would still
    // show.
    look.target = nullptr;
    RunSeconds(1);
    EXPECT_THAT(look.head->Forward(), Near(kForward));
}

// Stretches a bone along its parent's x while asked, as a limb reaching too far does.
class Stretch : public PoseModifier {
public:
    Stretch() : PoseModifier(Stage::Limbs) {}
    Ref<SceneObject> bone;
    bool on = true;

private:
    void Modify() override {
        if (!on) return;
        // Remembering comes before the change, so that what is put back later is the position
        // without the stretch.
        Remember(*bone);
        bone->SetLocalPosition(bone->LocalPosition() + Vec3(0.5f, 0, 0));
    }
};

// Clips turn a forearm but never move it, so a stretch must be taken back and laid on without piling up.
TEST_F(PoseModifierTest, AStretchOnABoneThatAnimationOnlyTurnsLeavesNoTrace) {
    SceneObject& arm = NewObject();
    SceneObject& forearm = arm.AddChild("Forearm", {0.3f, 0, 0});
    auto& stretch = arm.Add<Stretch>();
    // The test applies the modifier by hand, so it must not run by itself as well.
    stretch.SetEnabled(false);
    stretch.bone = forearm;
    const auto animate = [&forearm](float degrees) { forearm.SetLocalRotation(Euler(0, 0, degrees)); };

    animate(10);
    stretch.Apply();
    for (const float degrees : {20, 30, 40}) {
        animate(degrees);
        // Each pass has to start from 0.3 again and reach 0.8; without taking the last stretch
        // back, the first pass would already give 1.3.
        stretch.Reapply();
        EXPECT_THAT(forearm.LocalPosition(), Near(Vec3(0.8f, 0, 0))) << "laid on again at " << degrees;
    }
    stretch.on = false;
    animate(50);
    stretch.Apply();
    EXPECT_THAT(forearm.LocalPosition(), Near(Vec3(0.3f, 0, 0)));
    // Undoing the stretch must not undo the turn of 50 degrees that the animation made since.
    EXPECT_THAT(forearm.LocalRotation() * Vec3(1, 0, 0), Near(Euler(0, 0, 50) * Vec3(1, 0, 0)));
}

TEST_F(PoseModifierTest, ASpringTrailsBehindAndSettles) {
    SceneObject& body = NewObject();
    SceneObject& tail = body.AddChild("Tail");
    body.Add<SpringBones>().AddBone(tail, {0, -0.3f, 0});
    for (int frame = 0; frame < 10; ++frame) {
        body.SetPosition(body.Position() + kForward * 0.05f);
        RunFrames();
    }
    // The body has moved 0.5 m forward in ten frames, so the hanging tail's tip should lag and
    // point backwards, towards negative z.
    EXPECT_LT((tail.Rotation() * -kUp).z, -0.1f);
    RunSeconds(3);
    EXPECT_THAT(tail.Up(), Near(kUp, 0.01f));
}

}  // namespace
}  // namespace mirelo
