/*
 * Runs an Animator over simulated time on a figure with an arm and a leg and checks the states,
 * positions and events that come of it. Control builds a controller from clips and layers and
 * hands it to the animator. The tests then set parameters or weights, let time pass and read the
 * limbs, whose x shows a blend as a plain number.
 */
#include "engine/animation/animator.h"

#include "support/scene_test.h"
#include "support/slide_clip.h"

namespace mirelo {
namespace {

class AnimatorTest : public SceneTest {
protected:
    void Control(std::vector<std::shared_ptr<const Clip>> clips, std::vector<AnimatorLayer> layers) {
        animator.SetController(std::make_shared<AnimatorController>(AnimatorController{clips, layers}));
    }

    SceneObject& figure = NewObject();
    SceneObject& arm = figure.AddChild("Arm");
    SceneObject& leg = figure.AddChild("Leg");
    Animator& animator = figure.Add<Animator>();
};

TEST_F(AnimatorTest, TransitionsWaitForConditionsAndExitTimeThenFade) {
    Control({SlideClip("A", 0, 0), SlideClip("B", 10, 10)},
            {{"Base", {{"A", {"A"}, {{"B", {Condition::Triggered("Go")}, 0.5f, 1}}}, {"B", {"B"}}}}});
    animator.SetTrigger("Go");
    RunSeconds(0.9f);
    EXPECT_TRUE(animator.IsInState("A"));
    RunSeconds(0.35f);
    EXPECT_TRUE(animator.IsInState("B"));
    EXPECT_FALSE(animator.GetBool("Go"));
    // The trigger is set at once, but the switch waits for the end of A's cycle at 1 s. At 1.25 s
    // the 0.5 s fade is half done, and halfway between 0 and 10 is 5.
    EXPECT_NEAR(arm.LocalPosition().x, 5, 0.5f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 10);
}

TEST_F(AnimatorTest, RootMotionIsTheSameOnEitherClockAndFollowsScale) {
    auto walk = SlideClip("Walk", 0, 1), run = SlideClip("Run", 0, 1, 0.5f);
    walk->velocity = {0, 0, 1};
    run->velocity = {0, 0, 4};
    Control({walk, run}, {{"Base", {{"Move", BlendTree("Speed", {{"Walk", 0}, {"Run", 1}})}}}});
    animator.applyRootMotion = true;
    animator.SetFloat("Speed", 0.5f);
    figure.SetRotation(Euler(0, 90, 0));
    // A cycle covers 0.5 m and 1 m, so two give 3 m, which the scale of 0.1 makes 0.3 m; the turn
    // of 90 degrees lays it along x.
    figure.SetLocalScale(0.1f);
    for (AnimatorUpdate mode : {AnimatorUpdate::Frame, AnimatorUpdate::PhysicsStep}) {
        animator.updateMode = mode;
        figure.SetPosition({});
        RunSeconds(1.5f);
        // Two cycles of 0.75 s, each half of a 1 m and half of a 2 m stride.
        EXPECT_THAT(figure.Position(), Near({0.3f, 0, 0}, 0.006f));
    }
}

TEST_F(AnimatorTest, AMaskedLayerCoversOnlyItsBonesByItsWeight) {
    Control({SlideClip("A", 2, 2), SlideClip("B", 10, 10)},
            {{"Base", {{"A", {"A"}}}}, {"Arms", {{"B", {"B"}}}, 0, {"Arm"}}});
    animator.SetLayerWeight(animator.LayerIndex("Arms"), 0.25f);
    // An unknown layer name must change nothing: the arm is still expected at 2 + 0.25 * (10 - 2)
    // = 4.
    animator.SetLayerWeight(animator.LayerIndex("Missing"), 1);
    RunFrames();
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 4);
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, 2);
}

TEST_F(AnimatorTest, EventsComeOnceALoopHoweverRarelyItIsPosed) {
    auto clip = SlideClip("A", 0, 1);
    clip->events = {{0, "Start"}, {0.5f, "Middle"}};
    Control({clip}, {{"Base", {{"A", {"A"}}}}});
    // Events that fall between two poses must still be reported, in order and once each.
    animator.framesPerPose = 7;
    std::vector<std::string> heard;
    animator.OnClipEvent.Listen(figure, [&](const std::string& name) { heard.push_back(name); });
    RunSeconds(1.9f);
    EXPECT_THAT(heard, testing::ElementsAre("Start", "Middle", "Start", "Middle"));
}

TEST_F(AnimatorTest, DeactivationResetsItUnlessItKeepsItsState) {
    Control({}, {{"Base", {{"A"}, {"B"}}}});
    for (bool keep : {false, true}) {
        // A reset lands in the first state, A, so being in B afterwards shows that the state was
        // kept.
        animator.keepStateWhenInactive = keep;
        animator.Play("B");
        figure.SetActive(false);
        figure.SetActive(true);
        EXPECT_EQ(animator.IsInState("B"), keep);
    }
}

TEST_F(AnimatorTest, RefusesAControllerThatNamesWhatIsNotThere) {
    EXPECT_THROW(Control({}, {{"Base", {{"A", {"No clip"}}}}}), std::runtime_error);
    EXPECT_THROW(Control({}, {{"Base", {{"A", {}, {{"No state"}}}}}}), std::runtime_error);
}

}  // namespace
}  // namespace mirelo
