#include "game/presentation/ui/bark_bubble.h"

#include "content/talk/talk.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/ui/small_widgets.h"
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

    /// Pixels from the point to the nearest of the box.
    static float DistanceTo(Rect box, Vec2 point) { return Length(glm::clamp(point, box.min, box.Max()) - point); }
    Rect Bubble() const { return kit::Box(*bark->follow).ScreenRect(); }
    /// Where the tail's corner points, from the middle of the bubble.
    Vec2 TailWay() const { return Normalized(kit::Box(*bark->tail).ScreenRect().Center() - Bubble().Center()); }

    Ref<BarkBubble> bark;
    Ref<SceneObject> speaker;
};

TEST_F(BarkBubbleTest, StandsOverASpeakerInSightAndHidesForOneOutOfIt) {
    BarkFrom({0, -2, 10});
    EXPECT_EQ(bark->group->alpha, 1);
    EXPECT_NEAR(Bubble().Center().x, 640, 1) << "over the speaker";
    EXPECT_GT(Bubble().min.y, 360) << "above the speaker's head";
    EXPECT_LT(TailWay().y, 0) << "its tail points down to the speaker";
    const struct {
        const char* where;
        Vec3 speaker;
    } unseen[] = {
        {"far to the right", {30, -2, 5}},
        {"behind, on the left", {-3, -2, -4}},
        {"right behind and below", {0, -4, -3}},
        {"in sight but far off, across the village", {0, -2, 30}},
    };
    for (const auto& [where, position] : unseen) {
        SCOPED_TRACE(where);
        BarkFrom(position);
        EXPECT_EQ(bark->group->alpha, 0);
    }
    // With a body to be seen by.
    auto& body = speaker->AddChild("Body").Add<MeshRenderer>(SphereMesh(), Material::Toon(kWhite));
    BarkFrom({0, -2, 10});
    EXPECT_EQ(bark->group->alpha, 1) << "over one in sight";
    body.material->SetMainColor({1, 1, 1, 0.4f});
    RunFrames(1);
    EXPECT_EQ(bark->group->alpha, 0) << "over one fading out of the camera's way";
    body.SetEnabled(false);
    BarkFrom({0, -2, 10});
    EXPECT_EQ(bark->group->alpha, 0) << "for one hidden indoors";
}

TEST_F(BarkBubbleTest, SaysNothingOverAConversation) {
    Dialogue().database.MergeConversations("== Hello\nOliver: Hello.\n", "test.talk");
    ASSERT_TRUE(Dialogue().StartConversation("Hello"));
    BarkFrom({0, -2, 10});
    EXPECT_FALSE(bark->follow->Owner().ActiveSelf()) << "a line called out while another talks";
    Dialogue().StopConversation();
    RunFrames(1);
    EXPECT_FALSE(bark->follow->Owner().ActiveSelf()) << "nor after the talk, late";
    BarkFrom({0, -2, 10});
    EXPECT_EQ(bark->group->alpha, 1) << "once the talk is over";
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
        {"below it", {0, -7.5f, 14}, 1},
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

// A row of buttons that come and go, with none up, still keeps their spot: one coming up would be drawn under it.
TEST_F(BarkBubbleTest, KeepsOffTheSpotOfARowWithNoButtonsUp) {
    SceneObject& layer = NewObject("Buttons");
    kit::Layer(layer, kit::Order::Hud);
    UiRect& row = kit::Box(kit::Row(layer, "Touch Buttons")).Pin(Anchor::Center, {0, 80});
    bark->keepClearOf = {&row};
    BarkFrom({0, -2, 10});
    const Rect spot = row.ScreenRect(), box = Bubble();
    ASSERT_EQ(spot.size, Vec2(0)) << "no button up";
    const float scale = row.GetCanvas()->Scale();
    EXPECT_GE(DistanceTo(box, spot.min), kBubbleClearance * scale - 1) << "clear of the row's spot";
    EXPECT_LT(DistanceTo(box, {640, 360}), 2 * kBubbleClearance) << "by the head it speaks for";
}

// The offer to talk stands just over the head, where the bubble's tail would come down to it: with the bubble over the
// offer, the tail would point at the offer as if it were what is said.
TEST_F(BarkBubbleTest, StepsAsideFromAPromptInItsTailsWayRatherThanSpeakThroughIt) {
    const float head = 360;  // the speaker's head is the middle of the screen
    SceneObject& layer = NewObject("Prompts");
    kit::Layer(layer, kit::Order::Hud);
    UiRect& prompt = kit::Box(kit::Panel(layer, "Talk Prompt", {220, 46})).Pin(Anchor::Center, {0, 40});
    bark->keepClearOf = {&prompt};
    BarkFrom({0, -2, 10});
    const Rect box = Bubble(), offer = prompt.ScreenRect();
    ASSERT_GT(offer.min.y, head) << "the prompt stands over the head";
    const Rect column{{box.min.x, head}, {box.size.x, box.Max().y - head}};
    EXPECT_TRUE(Overlap(column, offer).size.x <= 0 || Overlap(column, offer).size.y <= 0)
        << "nothing between the bubble and the head it speaks for";
    EXPECT_GT(box.min.y, head) << "still above the head";
    EXPECT_LT(TailWay().y, 0) << "its tail points down to the speaker";
    EXPECT_LT(box.min.y, offer.Max().y) << "beside the prompt, not risen over it as well";
    EXPECT_LT(DistanceTo(box, {640, head}), offer.size.x / 2 + 2 * kBubbleClearance) << "by the head it speaks for";
}

// With a head, a bubble kept off the offer over it, or off the news at the top over the head with the offer beside
// it, comes down beside the head and points to it, rather than go along the news or the offer across the screen.
TEST_F(BarkBubbleTest, KeptOffWhatStandsOverTheHeadItStandsBesideItAndPointsToIt) {
    SceneObject& head = speaker->AddChild("Head");
    head.SetLocalPosition({0, 1.4f, 0});
    SceneObject& layer = NewObject("Prompts");
    kit::Layer(layer, kit::Order::Hud);
    UiRect& prompt = kit::Box(kit::Panel(layer, "Talk Prompt", {220, 46})).Pin(Anchor::Center);
    UiRect& news = kit::Box(kit::Panel(layer, "News", {620, 46})).Pin(Anchor::Center);
    const struct {
        const char* where;
        Vec2 prompt, news;  // canvas units from the middle, where the top of the hair is
    } cases[] = {
        {"the offer over the head", {0, 40}, {0, 1000}},
        {"the news just over the head, the offer beside it", {140, -10}, {0, 75}},
    };
    const Vec2 hair{640, 360};
    for (const auto& [where, promptAt, newsAt] : cases) {
        SCOPED_TRACE(where);
        prompt.Pin(Anchor::Center, promptAt);
        news.Pin(Anchor::Center, newsAt);
        bark->keepClearOf = {&prompt, &news};
        BarkFrom({0, -1.4f - bark->headTopMetres, 10});
        const Rect box = Bubble();
        for (const UiRect* part : {&prompt, &news}) {
            const Rect clear = part->ScreenRect();
            EXPECT_TRUE(Overlap(box, clear).size.x <= 0 || Overlap(box, clear).size.y <= 0) << "clear of the parts";
        }
        EXPECT_LT(DistanceTo(box, hair), prompt.ScreenRect().size.x / 2 + 2 * kBubbleClearance) << "by the head";
        EXPECT_GT(glm::dot(TailWay(), Normalized(hair - box.Center())), 0.9f) << "its tail points to the head";
    }
}

}  // namespace
}  // namespace mirelo
