#include "game/presentation/ui/ui_follow_transform.h"

#include "engine/render/camera.h"
#include "support/ui_test.h"

namespace mirelo {
namespace {

class FollowTest : public UiTest {
protected:
    FollowTest() {
        SceneObject& camera = NewObject();
        camera.tag = kMainCameraTag;
        camera.Add<Camera>();
        follow = kit::Icon(kit::Layer(NewObject(), 0), "paw").Owner().Add<UIFollowTransform>();
    }

    Ref<UIFollowTransform> follow;
};

TEST_F(FollowTest, StandsOverItsTargetAndLeavesTheScreenForOneBehind) {
    follow->selfEnable = true;
    follow->SetTransform(nullptr);
    EXPECT_FALSE(follow->Owner().ActiveSelf());
    SceneObject& target = NewObject("Cat", {0, 0, 5});
    follow->SetTransform(&target);
    RunFrames();
    EXPECT_THAT(Vec3(CentreOf(*follow), 0), Near({640, 360, 0}, 0.1f));
    target.SetPosition({0, 0, -5});
    RunFrames();
    EXPECT_GT(CentreOf(*follow).y, 5000);
}

TEST_F(FollowTest, APopRisesFadesOverItsSecondHalfAndCanBePlayedAgain) {
    for (int pop = 0; pop < 2; ++pop) {
        follow->StartWiggle(Vec3(0, 0, 5));
        RunSeconds(0.9f);
        EXPECT_EQ(follow->graphic->color.a, 1);
        RunSeconds(0.6f);
        EXPECT_NEAR(follow->graphic->color.a, 0.5f, 0.03f);
        EXPECT_NEAR(CentreOf(*follow).y, 360 + 75, 2);
        RunSeconds(0.6f);
        EXPECT_FALSE(follow->Owner().ActiveSelf());
    }
}

TEST_F(FollowTest, EdgePointsStayOnTheScreen) {
    float angle = 0;
    EXPECT_THAT(UIFollowTransform::ScreenPointEdgeClamp({5000, 360}, 20, angle), Near({1260, 360, 0}));
    EXPECT_THAT(UIFollowTransform::ScreenPointEdgeClamp({640, 5000}, 20, angle), Near({640, 700, 0}));
    EXPECT_FLOAT_EQ(angle, 90);
}

}  // namespace
}  // namespace mirelo
