/*
 * Checks SimpleAnim against a real Animator on the same figure. PlayLoop and PlaySequence are
 * judged by the state the animator is in, and Load by the IdleSpeed parameter and by where the
 * playing clip puts the arm. The controller is set in the fixture's constructor, once both
 * components exist.
 */
#include "game/presentation/animation/simple_anim.h"

#include "engine/animation/animator.h"
#include "engine/animation/full_body_ik.h"
#include "support/scene_test.h"
#include "support/slide_clip.h"

namespace mirelo {
namespace {

class SimpleAnimTest : public SceneTest {
protected:
    SimpleAnimTest() {
        animator.SetController(AnimatorController::ForClips(
            {SlideClip("Idle Arm", 0, 0), SlideClip("SillyRun", 0, 0), SlideClip("Bow", 0, 0, 1.5f)}, "Idle Arm"));
    }

    SceneObject& figure = NewObject();
    SceneObject& arm = figure.AddChild("Arm");
    Animator& animator = figure.Add<Animator>();
    SimpleAnim& anim = figure.Add<SimpleAnim>();
};

TEST_F(SimpleAnimTest, ALoopRaisesTheFlagAndClearsLimbPlacements) {
    IKEffector& hand = figure.Add<FullBodyIK>().At(Effector::LeftHand);
    // Starts at 1, so the 0 below can only come from PlayLoop.
    hand.positionWeight = 1;
    anim.PlayLoop("Bow");
    EXPECT_TRUE(animator.GetBool("LoopAction"));
    EXPECT_EQ(hand.positionWeight, 0);
    anim.StopLoop();
    EXPECT_FALSE(animator.GetBool("LoopAction"));
    // No frame has run since StopLoop: the flag is down, but the state is still Bow.
    EXPECT_TRUE(animator.IsInState("Bow"));
}

TEST_F(SimpleAnimTest, ASequenceMovesOnAfterTheFirstStatesLength) {
    anim.PlaySequence("Bow", "SillyRun");
    // Bow lasts 1.5 s, so 1.45 s falls just short of its end and 1.55 s just past it.
    RunSeconds(1.45f);
    EXPECT_TRUE(animator.IsInState("Bow"));
    RunSeconds(0.1f);
    EXPECT_TRUE(animator.IsInState("SillyRun"));
}

TEST_F(SimpleAnimTest, StylesReplaceTheirClipsAndTheLastPositiveSpeedWins) {
    const AnimStyles styles{{{"", SlideClip("One", 1, 1), 1.2f}, {"", SlideClip("Two", 2, 2), 1.2f}},
                            {{"", SlideClip("Jog", 0, 0), 0}, {"", SlideClip("Dash", 0, 0), 0.8f}}};
    anim.Load(0, 0, styles);
    EXPECT_FLOAT_EQ(animator.GetFloat("IdleSpeed"), 1.2f);
    // Two's 1.2 is followed by Dash's 0.8, which wins; in the first Load, Jog's 0 left 1.2
    // standing.
    anim.Load(1, 1, styles);
    RunFrames();
    EXPECT_FLOAT_EQ(animator.GetFloat("IdleSpeed"), 0.8f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);

    // There is no run style 7: one error is logged, idle still changes to 0 and run stays at 1.
    anim.Load(0, 7, styles);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(anim.playerIdle, 0);
    EXPECT_EQ(anim.playerRun, 1);
}

}  // namespace
}  // namespace mirelo
