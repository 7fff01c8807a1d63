/*
 * Lets a physics-driven arm fall from its animated pose and measures where the hand ends up in the
 * character's own space. The fixture makes muscle 1 limp and gives its body gravity, so kHanging
 * is where it comes to rest and kHeldOut is where the animation wants it. The tests run the scene
 * for a while, change weights, mode, place, scale or motion, and check which of the two places the
 * hand is near.
 */
#include "engine/ragdoll/ragdoll.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

/// A pinned trunk with one limp arm, half a metre long, that the animation holds straight out in front.
class RagdollTest : public SceneTest {
protected:
    RagdollTest() {
        character = Build([this](SceneObject& root) {
            root.SetLocalPosition(kUp * 5.0f);
            SceneObject& trunk = root.AddChild("Trunk");
            SceneObject& arm = trunk.AddChild("Arm", kForward * 0.2f);
            hand = arm.AddChild("Hand", kForward * 0.5f);
            ragdoll = root.AddChild("Puppet").Add<Ragdoll>();
            ragdoll->character = root;
            // The order matters: the arm names the trunk as its parent by index 0, and Arm() finds
            // the arm at index 1.
            ragdoll->shapes = {{.bone = trunk, .tip = -kForward * 0.2f, .mass = 10},
                               {.bone = arm, .parent = 0, .tip = kForward * 0.5f, .limits = {120, 45, 45}}};
        });
        Arm().weights = {.pin = 0, .muscle = 0};
        Arm().body->useGravity = true;
    }

    Muscle& Arm() { return ragdoll->Muscles()[1]; }
    // Measured in the character's space, so the same expected places hold when it is moved,
    // carried along or scaled by 2.5.
    Vec3 Hand() const { return character->WorldToLocal(hand->Position()); }

    // Held out, 0.2 to the shoulder and 0.5 of arm make 0.7; hanging, the 0.5 points down from the
    // shoulder at 0.2.
    static inline const Vec3 kHeldOut{0, 0, 0.7f}, kHanging{0, -0.5f, 0.2f};
    Ref<SceneObject> character, hand;
    Ref<Ragdoll> ragdoll;
};

TEST_F(RagdollTest, ALimpLimbHangsAndEachWeightBringsItBack) {
    RunSeconds(4);
    EXPECT_THAT(Hand(), Near(kHanging, 0.1f));
    // At rest the joint bears the arm's whole weight, which is 9.81 for a mass of 1.
    EXPECT_NEAR(Length(Arm().joint->CurrentForce()), 9.81f, 0.5f);
    const MuscleWeights firm[] = {
        {.pin = 1, .muscle = 0}, {.pin = 0, .muscle = 1}, {.mapping = 0, .pin = 0, .muscle = 0}};
    for (const MuscleWeights& weights : firm) {
        Arm().weights = weights;
        RunSeconds(2);
        EXPECT_THAT(Hand(), Near(kHeldOut, 0.08f));
    }
}

TEST_F(RagdollTest, OnlyTheActiveModeMovesBones) {
    for (const auto mode : {Ragdoll::Mode::Kinematic, Ragdoll::Mode::Disabled}) {
        ragdoll->mode = Ragdoll::Mode::Active;
        RunSeconds(1);
        ragdoll->mode = mode;
        RunSeconds(0.2f);
        EXPECT_THAT(Hand(), Near(kHeldOut));
    }
}

TEST_F(RagdollTest, ItSnapsToThePoseOnActivationTeleportAndResize) {
    const std::function<void()> upsets[] = {
        [this] { ragdoll->Owner().SetActive(false), ragdoll->Owner().SetActive(true); },
        [this] {
            character->SetPosition({300, 50, 0});
        },
        [this] { character->SetLocalScale(2.5f); },
    };
    for (const auto& upset : upsets) {
        RunSeconds(2);
        upset();
        // In two frames gravity can lower the arm only slightly, so a hand still near the pose has
        // just been snapped to it.
        RunFrames(2);
        EXPECT_THAT(Hand(), Near(kHeldOut, 0.03f));
    }
}

TEST_F(RagdollTest, ItSwingsWhenShakenWithoutStretchingAndHangsStillAtAnySteadySpeed) {
    RunSeconds(3);
    float widest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // One swing takes about 42 frames (2 pi / 0.15), so 120 frames shake it nearly three
        // times.
        character->SetPosition({0, 5, 0.3f * std::sin(static_cast<float>(frame) * 0.15f)});
        RunFrames();
        widest = std::max(widest, Distance(Hand(), kHanging));
        ASSERT_NEAR(Distance(hand->Position(), hand->Parent()->Position()), 0.5f, 1e-3f);
    }
    EXPECT_GT(widest, 0.2f);

    auto& carrier = character->Add<Rigidbody>();
    carrier.useGravity = false;
    carrier.interpolate = true;
    carrier.velocity = {0, 0, 8};
    RunSeconds(4);
    EXPECT_THAT(Hand(), Near(kHanging, 0.1f));
}

TEST_F(RagdollTest, ItsBodiesGoWithIt) {
    RunFrames(2);
    const Ref<Rigidbody> body = Arm().body;
    Destroy(*character);
    RunFrames(2);
    EXPECT_FALSE(body);
}

}  // namespace
}  // namespace mirelo
