#include "game/presentation/ui/ui_follow_transform.h"

#include <functional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "game/layers.h"
#include "game/player/parts/target_marker.h"
#include "support/drawing_test.h"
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

    /// Moves `part` of what the element names by `little`, then by `much`, then back: how far the element stands out
    /// (`edge`) ignores the little move, keeps clear of the big one at once and comes back slowly.
    void ExpectFollowsGently(SceneObject& part, Vec3 little, Vec3 much, const std::function<float()>& edge) {
        const float resting = edge();
        part.SetLocalPosition(little);
        RunFrames(2);
        EXPECT_NEAR(edge(), resting, 0.2f) << "a little move";
        part.SetLocalPosition(much);
        RunFrames(2);
        const float out = edge();
        EXPECT_GT(out, resting + 5) << "a big move";
        part.SetLocalPosition({});
        RunSeconds(0.5f);
        EXPECT_LT(edge(), out - 0.5f) << "coming back";
        EXPECT_GT(edge(), out - 4) << "slowly";
    }

    Ref<UIFollowTransform> follow;
};

/// The pixels that anything but the black ground shows on.
Rect LitPixels(const Image& picture) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (Length(Vec3(picture.Pixel(x, y).Rgba())) > 0.1f) {
                low = glm::min(low, Vec2(x, y));
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
    return {low, high - low};
}

// A round body with an arm held out aslant, seen close: the box round what the bones carry, its corners projected,
// stands well off the picture; the vertices hug it.
TEST_F(DrawingTest, WhatAFigureDrawsSeenCloseIsMeasuredAsItShows) {
    auto mesh = std::make_shared<Mesh>();
    AppendMesh(*mesh, *SphereMesh(), PoseMatrix({}, Quat(1, 0, 0, 0), Vec3(1.2f)));
    const std::size_t body = mesh->positions.size();
    AppendMesh(*mesh, *SphereMesh(), PoseMatrix({0.9f, 0, 0}, Quat(1, 0, 0, 0), {1.4f, 0.3f, 0.3f}));
    mesh->RecalculateBounds();
    mesh->weights.assign(mesh->positions.size(), {1, 0, 0, 0});
    mesh->joints.assign(mesh->positions.size(), {0, 0, 0, 0});
    for (std::size_t vertex = body; vertex < mesh->positions.size(); ++vertex) mesh->joints[vertex][0] = 1;
    SceneObject& figure = NewObject("Figure", {-0.2f, -0.2f, 3.2f});
    auto& skin = figure.Add<SkinnedMeshRenderer>(mesh, Material::Toon(kWhite));
    skin.material->SetFloat("_Unlit", 1);
    SceneObject& arm = NewObject("Arm");
    arm.SetParent(&figure, Keep::LocalPose);
    arm.SetLocalRotation(glm::angleAxis(Radians(50.0f), Normalized(Vec3(1, 1, 1))));
    skin.bones = {figure, arm};
    skin.inverseBindMatrices = {Mat4(1), Mat4(1)};

    Image picture = Picture();
    const Rect drawn = LitPixels(picture);
    ASSERT_GT(drawn.size.x, kSide / 3) << "seen close";
    // The picture's rows run up the screen, as its pixels do.
    const Rect measured = DrawnOnScreen(camera, figure).value();
    constexpr float kFewPixels = 1.5f;
    EXPECT_THAT(Vec3(measured.min, 0), Near(Vec3(drawn.min, 0), kFewPixels));
    EXPECT_THAT(Vec3(measured.Max(), 0), Near(Vec3(drawn.Max(), 0), kFewPixels));

    Vec2 low(kInfinity), high(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 seen(camera.WorldToScreen(skin.WorldBounds().Corner(corner)));
        low = glm::min(low, seen), high = glm::max(high, seen);
    }
    EXPECT_GT(std::max(Length(low - drawn.min), Length(high - drawn.Max())), 4 * kFewPixels) << "the box's corners";

    // Turned and bent again, the measure follows at once.
    arm.SetLocalRotation(glm::angleAxis(Radians(-70.0f), kForward));
    figure.SetPosition({-0.4f, 0.3f, 3.4f});
    picture = Picture();
    EXPECT_THAT(Vec3(DrawnOnScreen(camera, figure).value().min, 0), Near(Vec3(LitPixels(picture).min, 0), kFewPixels));
    EXPECT_THAT(Vec3(DrawnOnScreen(camera, figure).value().Max(), 0),
                Near(Vec3(LitPixels(picture).Max(), 0), kFewPixels));
}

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

    // A camera that draws nothing, as while a dressing stage stands in for the world, shows no world to be over.
    target.SetPosition({0, 0, 5});
    Camera::Main()->cullingMask = 0;
    RunFrames();
    EXPECT_GT(CentreOf(*follow).y, 5000);
}

// A mark over someone is gone behind a screen in front of the world, such as the wardrobe, but not behind the talk.
TEST_F(FollowTest, HidesWhileAScreenFromItsOrderUpHoldsTheFocus) {
    follow->underScreensFrom = kit::Order::Menu;
    follow->SetTransform(&NewObject("Cat", {0, 0, 5}));
    struct Case {
        const char* screen;
        int order;
        bool hidden;
    };
    for (const auto& [name, order, hidden] :
         {Case{"Talk", kit::Order::Talk, false}, Case{"Wardrobe", kit::Order::Menu, true},
          Case{"Pause", kit::Order::Pause, true}}) {
        SceneObject& screen = kit::Screen(NewObject(name), order, kit::Backdrop::None);
        RunFrames(2);
        EXPECT_EQ(CentreOf(*follow).y > 5000, hidden) << name;
        screen.SetActive(false);
        RunFrames(2);
        EXPECT_NEAR(CentreOf(*follow).y, 360, 0.1f) << "with " << name << " closed";
    }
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

TEST_F(FollowTest, MovesOffAPanelWhileItShowsAndStaysOnTheScreen) {
    const Rect screen{{}, {1280, 720}};
    UiRect& panel = AddRect(kit::Layer(NewObject(), 0), "Quest Panel").Sized(400, 250).Pin(Anchor::TopLeft);
    follow->keepClearOfPanels = {panel};
    const Camera& camera = *Camera::Main();
    // Its place falls in the panel's corner, where moving left or up would leave the screen.
    const Vec2 place{60, 690};
    follow->SetTransform(&NewObject("Villager", camera.ScreenToWorld({place, 8})));
    RunFrames(2);
    const Rect box = kit::Box(*follow).ScreenRect();
    const Rect covered = Overlap(box, panel.ScreenRect());
    EXPECT_TRUE(covered.size.x <= 0 || covered.size.y <= 0);
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(box.min, screen.min)) &&
                glm::all(glm::lessThanEqual(box.Max(), screen.Max())));

    panel.Owner().SetActive(false);
    RunFrames(2);
    EXPECT_THAT(Vec3(CentreOf(*follow), 0), Near({place, 0}, 0.5f));
}

// A prompt by the quest panel moves off the bubbles as well, but never onto the panel: where no place is clear of
// both, the panel wins.
TEST_F(FollowTest, APromptWedgedBetweenAPanelAndBubblesStaysOffThePanel) {
    const Rect screen{{}, {1280, 720}};
    UiRect& panel = AddRect(kit::Layer(NewObject(), 0), "Quest Panel").Sized(400, 250).Pin(Anchor::TopLeft);
    follow->keepClearOfPanels = {panel};
    follow->clearOfMarkers = true;
    RunFrames(1);
    const Rect card = panel.ScreenRect();
    // Its place is over the panel's right edge, by the top of the screen.
    const Vec2 place{card.Max().x - 5, 700};
    follow->SetTransform(&NewObject("Villager", Camera::Main()->ScreenToWorld({place, 8})));
    std::vector<Rect>& bubbles = Use<TargetMarkers>().drawnAt;
    const auto box = [&] { return kit::Box(*follow).ScreenRect(); };
    const auto meets = [](Rect a, Rect b) { return glm::all(glm::greaterThan(Overlap(a, b).size, Vec2(0))); };
    // A row of bubbles along the top right of the panel and more all below it: off the panel it lands on one, and off
    // that one back on the panel or off the screen, so it steps off both, by the corner.
    const float right = card.Max().x;
    bubbles = {{{right, 640}, {1280 - right, 80}}, {{0, 0}, {1280, card.min.y - 10}}};
    RunFrames(2);
    EXPECT_FALSE(meets(box(), card));
    for (const Rect& bubble : bubbles) EXPECT_FALSE(meets(box(), bubble));
    EXPECT_LT(Distance(CentreOf(*follow), place), 100);
    // With bubbles over all the room beside the panel, it stands on them, off the panel.
    bubbles = {{{right, 0}, {1280 - right, 720}}};
    RunFrames(2);
    EXPECT_FALSE(meets(box(), card));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(box().min, screen.min)) &&
                glm::all(glm::lessThanEqual(box().Max(), screen.Max())));
    bubbles.clear();
}

// Over a thing while nothing is in the way; with someone just behind it, beside it and not off at their side.
TEST_F(FollowTest, ALabelWhoseTargetHasSomeoneBehindItSitsBesideIt) {
    SceneObject& cat = NewObject("Cat", {0, -0.6f, 6});
    cat.SetLocalScale({0.3f, 1, 0.3f});
    cat.Add<MeshRenderer>().mesh = CubeMesh();
    SceneObject& her = NewObject("Her", {0, -0.8f, 6.6f});
    follow->clearOfTarget = true;
    follow->SetTransform(&cat);
    const Camera& camera = *Camera::Main();
    const Vec2 place(camera.WorldToScreen(cat.Position()));
    RunFrames(2);
    Rect box = kit::Box(*follow).ScreenRect();
    EXPECT_GT(box.min.y, place.y) << "over it";
    EXPECT_NEAR(box.Center().x, place.x, 0.5f);

    follow->keepClearOf = {{.object = her, .height = 2, .radius = 0.3f}};
    RunFrames(2);
    box = kit::Box(*follow).ScreenRect();
    EXPECT_TRUE(box.min.y <= place.y && place.y <= box.Max().y)
        << "at its height " << box.min.x << "," << box.min.y << " " << box.size.x << "x" << box.size.y << " place "
        << place.x << "," << place.y << " body " << BodyOnScreen(camera, follow->keepClearOf[0])->min.x << ".."
        << BodyOnScreen(camera, follow->keepClearOf[0])->Max().x << " y "
        << BodyOnScreen(camera, follow->keepClearOf[0])->min.y << ".."
        << BodyOnScreen(camera, follow->keepClearOf[0])->Max().y;
    const Rect body = *BodyOnScreen(camera, follow->keepClearOf[0]);
    EXPECT_TRUE(box.min.x >= body.Max().x || box.Max().x <= body.min.x) << "clear of her";
}

// A head that turns or a breath must not shake a button over an animal: it follows a little way gently, and more at
// once, never covering more than the gap it keeps.
TEST_F(FollowTest, ALabelOverAThingFollowsItsTopGently) {
    SceneObject& cat = NewObject("Cat", {0, -0.6f, 6});
    SceneObject& head = cat.AddChild("Head");
    head.SetLocalScale(0.4f);
    head.Add<MeshRenderer>().mesh = CubeMesh();
    follow->clearOfTarget = true;
    follow->SetTransform(&cat);
    RunFrames(2);
    // A breath, then a head raised.
    ExpectFollowsGently(head, kUp * 0.01f, kUp * 0.1f, [&] { return kit::Box(*follow).ScreenRect().min.y; });
}

// Nor must a swishing tail shake one beside it, as when someone stands behind the animal.
TEST_F(FollowTest, ALabelBesideAThingFollowsItsSideGently) {
    SceneObject& cat = NewObject("Cat", {0, -0.6f, 6});
    for (const char* part : {"Body", "Tail"}) {
        SceneObject& piece = cat.AddChild(part);
        piece.SetLocalScale({0.3f, 1, 0.3f});
        piece.Add<MeshRenderer>().mesh = CubeMesh();
    }
    SceneObject& tail = cat.Require("Tail");
    // Narrower on the screen than the animal, so that the label keeps clear of the animal's side, not of hers.
    SceneObject& her = NewObject("Her", {0, -0.8f, 6.6f});
    follow->keepClearOf = {{.object = her, .height = 2, .radius = 0.1f}};
    follow->clearOfTarget = true;
    follow->SetTransform(&cat);
    RunFrames(2);
    const float place = Camera::Main()->WorldToScreen(cat.Position()).x;
    const float way = kit::Box(*follow).ScreenRect().Center().x > place ? 1 : -1;
    const auto near = [&] {
        const Rect box = kit::Box(*follow).ScreenRect();
        return way > 0 ? box.min.x : -box.Max().x;
    };
    // A little swish, then the tail out.
    ExpectFollowsGently(tail, {way * 0.01f, 0, 0}, {way * 0.15f, 0, 0}, near);
}

// Shown by a thing, it keeps to its place while the thing keeps still: a nearer place opening up, as when a card
// goes round to the other side, does not make it jump, and what creeps into its place only nudges it.
TEST_F(FollowTest, ALabelKeepsToItsPlaceWhileItsThingKeepsStill) {
    SceneObject& cat = NewObject("Cat", {0, -0.6f, 6});
    cat.SetLocalScale({0.3f, 1, 0.3f});
    cat.Add<MeshRenderer>().mesh = CubeMesh();
    follow->clearOfTarget = true;
    follow->SetTransform(&cat);
    RunFrames(2);
    const auto box = [&] { return kit::Box(*follow).ScreenRect(); };
    const Rect over = box();
    SceneObject& layer = kit::Layer(NewObject(), 0);
    const float scale = layer.Require<Canvas>().Scale();
    const auto panelAt = [&](const char* name, Rect pixels) -> UiRect& {
        return AddRect(layer, name)
            .Sized(pixels.size.x / scale, pixels.size.y / scale)
            .Pin(Anchor::BottomLeft, pixels.min / scale);
    };
    UiRect& card = panelAt("Card", {over.min - 30.0f, over.size + 60.0f});
    follow->keepClearOfPanels = {card};
    RunFrames(2);
    const Rect moved = box();
    const Vec2 covered = Overlap(moved, card.ScreenRect()).size;
    EXPECT_TRUE(covered.x <= 0 || covered.y <= 0) << "off the card";

    card.Owner().SetActive(false);
    RunFrames(3);
    EXPECT_THAT(Vec3(box().min, 0), Near({moved.min, 0}, 0.5f)) << "the card gone, not back over the cat";

    UiRect& pin = panelAt("Pin", {{moved.min.x + 10, moved.min.y - 50}, {20, 52}});
    follow->keepClearOfPanels = {pin};
    follow->panelGap = 0;
    RunFrames(2);
    EXPECT_THAT(Vec3(box().min, 0), Near({moved.min + Vec2(0, 2), 0}, 0.5f)) << "nudged up off the pin";
}

// A cat at her feet that she hides from the camera is named where it is, over her, not off beside whatever is by her;
// out of the picture, it is named over her head.
TEST_F(FollowTest, ALabelForAThingHiddenBehindHerStaysWhereItIs) {
    SceneObject& cat = NewObject("Cat", {0, -0.8f, 7});
    cat.SetLocalScale({0.3f, 0.4f, 0.3f});
    cat.Add<MeshRenderer>().mesh = CubeMesh();
    SceneObject& her = NewObject("Her", {0, -1, 6});
    SceneObject& head = her.AddChild("Head Seat", kUp * 1.4f);
    follow->keepClearOf = {{.object = her, .height = 1.5f, .radius = 0.3f}};
    follow->onlyInSight = follow->clearOfTarget = true;
    follow->unseenStandIn = head;
    follow->SetTransform(&cat);
    RunFrames(2);
    const Camera& camera = *Camera::Main();
    const Rect body = *BodyOnScreen(camera, follow->keepClearOf[0]);
    const Vec2 place(camera.WorldToScreen(cat.Position()));
    Rect box = kit::Box(*follow).ScreenRect();
    EXPECT_NEAR(box.Center().x, place.x, 1) << "not off to a side";
    EXPECT_LT(box.min.y, body.Max().y) << "over her, down by the cat";

    cat.SetPosition({0, -0.8f, -7});
    RunFrames(2);
    box = kit::Box(*follow).ScreenRect();
    EXPECT_GE(box.min.y, body.Max().y) << "behind the camera: over her head";
    EXPECT_NEAR(box.Center().x, body.Center().x, 0.5f);
}

// A piece she hides at face height, as an egg behind her on the counter, is named by her, but never over her face,
// nor over another piece beside or over her, nor nearer that piece than her, which it would seem to name.
TEST_F(FollowTest, ALabelForAThingSheHidesLeavesHerFaceAndNamesNoOtherPiece) {
    constexpr float kNeckMetres = 0.9f;  // up her, of 1.5
    const struct {
        const char* where;
        Vec3 at;
    } others[] = {{"left of her head", {-0.45f, 0.2f, 6.5f}},
                  {"right of her head", {0.45f, 0.2f, 6.5f}},
                  {"over her head", {0, 0.75f, 6.5f}}};
    for (const auto& [where, at] : others) {
        SCOPED_TRACE(where);
        SceneObject& egg = NewObject("Egg", {0, 0.15f, 7});
        egg.SetLocalScale({0.3f, 0.3f, 0.3f});
        egg.Add<MeshRenderer>().mesh = CubeMesh();
        SceneObject& her = NewObject("Her", {0, -1, 6});
        her.AddChild("Head", kUp * kNeckMetres);
        SceneObject& cheese = NewObject("Cheese", at);
        cheese.SetLocalScale({0.25f, 0.25f, 0.25f});
        cheese.Add<MeshRenderer>().mesh = CubeMesh();
        cheese.Add<BoxCollider>();
        cheese.tag = tag::kFood;
        follow->keepClearOf = {{.object = her, .height = 1.5f, .radius = 0.3f}};
        follow->keepOffTagged = {tag::kFood};
        follow->onlyInSight = follow->clearOfTarget = true;
        follow->SetTransform(&egg);
        RunFrames(2);
        const Camera& camera = *Camera::Main();
        const Rect body = *BodyOnScreen(camera, follow->keepClearOf[0]);
        const float neck = camera.WorldToScreen(her.Find("Head")->Position()).y;
        const Rect face{{body.min.x, neck}, {body.size.x, body.Max().y - neck}};
        const Rect piece = *DrawnOnScreen(camera, cheese);
        const Rect box = kit::Box(*follow).ScreenRect();
        const auto meets = [&box](const Rect& other) {
            return glm::all(glm::greaterThan(Overlap(box, other).size, Vec2(0)));
        };
        EXPECT_FALSE(meets(face)) << "her face left in view";
        EXPECT_FALSE(meets(piece)) << "the other piece left in view";
        EXPECT_LT(body.GapTo(box.Center()), piece.GapTo(box.Center())) << "nearer her than the other piece";
        for (SceneObject* made : {&egg, &her, &cheese}) Destroy(*made);
        follow->SetTransform(nullptr);
        RunFrames(1);
    }
}

// Two side by side, as the grab and the talk prompt: neither stands over what the other names, and where her body
// leaves no room by its own thing but far off, it stands by its thing over her.
TEST_F(FollowTest, ALabelKeepsOffWhatAnotherNamesAndStaysByItsOwn) {
    const auto box = [](SceneObject& object, Vec3 at, Vec3 size) -> SceneObject& {
        object.SetPosition(at);
        object.SetLocalScale(size);
        object.Add<MeshRenderer>().mesh = CubeMesh();
        return object;
    };
    SceneObject& cat = box(NewObject("Cat"), {0, -0.8f, 6}, {0.4f, 0.4f, 0.3f});
    SceneObject& keeper = box(NewObject("Keeper"), {-0.55f, -0.2f, 6.3f}, {0.6f, 1.8f, 0.4f});
    SceneObject& her = NewObject("Her", {0.5f, -1, 6});
    auto& other = kit::Icon(kit::Layer(NewObject(), 0), "paw").Owner().Add<UIFollowTransform>();
    other.SetTransform(&keeper);
    follow->keepClearOf = {{.object = her, .height = 1.4f, .radius = 0.3f}};
    follow->clearOfTarget = true;
    follow->clearOfNamedBy = {other};
    follow->SetTransform(&cat);
    RunFrames(3);
    const Camera& camera = *Camera::Main();
    const Rect shown = kit::Box(*follow).ScreenRect();
    const Rect named = *DrawnOnScreen(camera, keeper), own = *DrawnOnScreen(camera, cat);
    const Vec2 covered = Overlap(shown, named).size;
    EXPECT_TRUE(covered.x <= 0 || covered.y <= 0) << "off the keeper";
    const Vec2 gap = glm::max(glm::max(own.min - shown.Max(), shown.min - own.Max()), Vec2(0));
    EXPECT_LT(Length(gap), 40) << "by the cat";
}

// Over someone, it sits just over their hair, short or tall, near or far: a fixed height over their feet stood high
// over a short one seen close, and in a tall one's face. Held off that place by a panel, it goes round it by them, and
// never down over their face.
TEST_F(FollowTest, OverWhatAFigureDrawsItSitsJustOverTheirHair) {
    follow->worldOffset = kUp * 1.75f;
    follow->overDrawnTop = true;
    SceneObject& keeper = NewObject("Keeper");
    SceneObject& body = keeper.AddChild("Body");
    body.Add<MeshRenderer>().mesh = CubeMesh();
    follow->SetTransform(&keeper);
    const Camera& camera = *Camera::Main();
    const float scale = follow->Owner().GetInParents<Canvas>()->Scale();
    const float gap = follow->clearGap * scale, breath = 3 * scale;
    const auto box = [&] { return kit::Box(*follow).ScreenRect(); };
    const auto stand = [&](float height, float metres, float width = 0.5f) {
        keeper.SetPosition({0, -1.2f, metres});
        body.SetLocalScale({width, height, width});
        body.SetLocalPosition(kUp * (height / 2));
        RunFrames(2);
        return *DrawnOnScreen(camera, keeper);
    };
    struct Case {
        float height, metres;
    };
    for (const auto& [height, metres] : {Case{1.2f, 2.5f}, Case{1.2f, 9}, Case{2.1f, 3}, Case{2.1f, 9}}) {
        const Rect drawn = stand(height, metres);
        EXPECT_NEAR(box().min.y - drawn.Max().y, gap, breath) << height << " m tall, " << metres << " m off";
        EXPECT_NEAR(box().Center().x, drawn.Center().x, 1) << height << " m tall, " << metres << " m off";
    }

    // A panel over the left of the screen, as the quest panel, down to just over his hair, and by it a narrow one
    // over its place: a move down off the first would cover his face, one off both goes past the second, by nobody,
    // and only a short move down off the second keeps it by him.
    SceneObject& layer = kit::Layer(NewObject(), 0);
    const auto panelAt = [&](const char* name, Rect pixels) -> UiRect& {
        return AddRect(layer, name)
            .Sized(pixels.size.x / scale, pixels.size.y / scale)
            .Pin(Anchor::BottomLeft, pixels.min / scale);
    };
    const Rect drawn = stand(1.2f, 2.5f, 0.1f), over = box();
    const Rect left{{0, over.min.y + 20}, {over.Center().x + 10, 720}};
    const Rect above{{left.Max().x, over.Max().y - 6}, {over.size.x * 0.8f, 720}};
    follow->keepClearOfPanels = {panelAt("Quest Panel", left), panelAt("Purse", above)};
    RunFrames(2);
    const Rect shown = box();
    for (const Rect& panel : {left, above}) {
        const Vec2 covered = Overlap(shown, panel).size;
        EXPECT_TRUE(covered.x <= 0.5f || covered.y <= 0.5f) << "off the panels";
    }
    EXPECT_GT(shown.min.y, drawn.Max().y - 0.04f * drawn.size.y) << "on his crown at most, not down his face";
    const Vec2 off = glm::max(glm::max(drawn.min - shown.Max(), shown.min - drawn.Max()), Vec2(0));
    EXPECT_LT(Length(off), 10) << "by him, not along past the second panel";
}

// A mark over someone is not carried far off over the grass to clear the hints at the screen's edge: it hides.
TEST_F(FollowTest, AMarkThatWouldGoFarOffItsPlaceHides) {
    UiRect& hints = AddRect(kit::Layer(NewObject(), 0), "Hints").Sized(300, 300).Pin(Anchor::BottomLeft);
    follow->keepClearOfPanels = {hints};
    follow->farthestShift = 40;
    const Camera& camera = *Camera::Main();
    SceneObject& villager = NewObject("Villager", camera.ScreenToWorld(Vec3(60, 100, 8)));
    follow->SetTransform(&villager);
    RunFrames(2);
    EXPECT_GT(CentreOf(*follow).y, 5000) << "deep behind the hints";
    villager.SetPosition(camera.ScreenToWorld(Vec3(640, 360, 8)));
    RunFrames(2);
    EXPECT_THAT(Vec3(CentreOf(*follow), 0), Near({640, 360, 0}, 0.5f)) << "clear of them";
}

TEST_F(FollowTest, EdgePointsStayOnTheScreen) {
    float angle = 0;
    EXPECT_THAT(UIFollowTransform::ScreenPointEdgeClamp({5000, 360}, 20, angle), Near({1260, 360, 0}));
    EXPECT_THAT(UIFollowTransform::ScreenPointEdgeClamp({640, 5000}, 20, angle), Near({640, 700, 0}));
    EXPECT_FLOAT_EQ(angle, 90);
}

}  // namespace
}  // namespace mirelo
