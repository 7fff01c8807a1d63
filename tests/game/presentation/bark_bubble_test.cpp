#include "game/presentation/ui/bark_bubble.h"

#include "content/talk/talk.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/ui_test.h"

namespace mirelo {
namespace {

/// The game's bark bubble, and a camera at the origin looking along +z over a 1280 x 720 screen.
class BarkBubbleTest : public UiTest {
protected:
    BarkBubbleTest() {
        SceneObject& camera = NewObject("Camera");
        camera.tag = kMainCameraTag;
        camera.Add<Camera>();
        bark = Build([](SceneObject& root) { AddBarks(root); }).Require<BarkBubble>();
        speaker = NewObject("Speaker");
    }

    /// Barks from there, then waits for the bubble to pop in.
    void BarkFrom(Vec3 position) {
        speaker->SetPosition(position);
        Dialogue().OnBark.Raise({"Speaker", {{{"Lovely weather for it."}}}, speaker});
        RunSeconds(0.5f);
    }

    Rect Bubble() const { return kit::Box(*bark->follow).ScreenRect(); }
    /// Where the tail's corner points, from the middle of the bubble.
    Vec2 TailWay() const { return Normalized(kit::Box(*bark->tail).ScreenRect().Center() - Bubble().Center()); }

    Ref<BarkBubble> bark;
    Ref<SceneObject> speaker;
};

TEST_F(BarkBubbleTest, StandsOverASpeakerInSightAndAtTheEdgeTowardsOneOutOfIt) {
    const struct {
        const char* where;
        Vec3 speaker;  // the bubble's point is 2 m above
        Vec2 tail;     // the way it points
    } cases[] = {
        {"ahead", {0, -2, 10}, {0, -1}},
        {"far to the right", {30, -2, 5}, {1, 0}},
        {"behind, on the left", {-3, -2, -4}, {-1, 0}},
        {"right behind and below", {0, -4, -3}, {0, -1}},
    };
    const Rect screen{{}, {1280, 720}};
    float margin = 0;
    for (const auto& [where, position, tail] : cases) {
        SCOPED_TRACE(where);
        BarkFrom(position);
        margin = bark->edgeMargin * kit::Box(*bark->follow).GetCanvas()->Scale();
        const Rect box = Bubble();
        EXPECT_GE(box.min.x, margin - 1);
        EXPECT_GE(box.min.y, margin - 1);
        EXPECT_LE(box.Max().x, screen.size.x - margin + 1);
        EXPECT_LE(box.Max().y, screen.size.y - margin + 1);
        EXPECT_GT(glm::dot(TailWay(), tail), 0.9f) << TailWay().x << ", " << TailWay().y;
    }
    BarkFrom({0, -2, 10});
    EXPECT_NEAR(Bubble().Center().x, 640, 1) << "over the speaker";
    EXPECT_GT(Bubble().min.y, 360) << "above the speaker's head";
    BarkFrom({30, -2, 5});
    EXPECT_NEAR(Bubble().Max().x, screen.size.x - margin, 1) << "against the edge";
}

TEST_F(BarkBubbleTest, GivesWayToAWindowInFrontWhereItWouldMeetIt) {
    SceneObject& screen = OpenWindow([](SceneObject&) {}, 300);
    const struct {
        const char* where;
        Vec3 speaker;
        float alpha;
    } cases[] = {
        {"over the window", {0, -2, 10}, 0},
        {"above it", {0, 2, 10}, 1},
        {"below it", {0, -7, 10}, 1},
    };
    for (const auto& [where, position, alpha] : cases) {
        SCOPED_TRACE(where);
        BarkFrom(position);
        EXPECT_EQ(bark->group->alpha, alpha);
    }
    screen.SetActive(false);
    BarkFrom({0, -2, 10});
    EXPECT_EQ(bark->group->alpha, 1) << "once the window is shut";
}

TEST_F(BarkBubbleTest, StepsAsideFromAPanelRatherThanDropBelowTheHeadItSpeaksFor) {
    BarkFrom({0, -2, 10});
    const float head = 360;  // the speaker's head is the middle of the screen
    SceneObject& layer = NewObject("Panels");
    kit::Layer(layer, kit::Order::Hud);
    UiRect& panel = kit::Box(kit::Panel(layer, "Tall Panel", {700, 560})).Pin(Anchor::Top);
    bark->keepClearOf = {&panel};
    BarkFrom({0, -2, 10});
    const Rect box = Bubble(), clear = panel.ScreenRect();
    ASSERT_LT(clear.min.y, head) << "the panel reaches down past the head";
    EXPECT_TRUE(Overlap(box, clear).size.x <= 0 || Overlap(box, clear).size.y <= 0) << "clear of the panel";
    EXPECT_GT(box.min.y, head) << "still above the head";
    EXPECT_LT(TailWay().y, 0) << "its tail points down to the speaker";
}

}  // namespace
}  // namespace mirelo
