/*
 * Drives small world components in a made scene and checks what they leave behind: objects
 * switched on or off, materials swapped, positions reached, events heard. The fixture supplies a
 * kinematic player with a tiny collider, parked ten metres off so that boxes round the origin
 * start empty. A typical test builds its component, puts the player or another object somewhere,
 * runs frames so that physics and updates take effect, and only then looks. Events are counted
 * through handlers wired before the move that should raise them.
 */
#include "engine/dialogue/localization.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/waypoint.h"
#include "game/layers.h"
#include "game/presentation/ui/fallback_fonts.h"
#include "game/presentation/world/animate_material.h"
#include "game/presentation/world/complex_trigger.h"
#include "game/presentation/world/cull_zone.h"
#include "game/presentation/world/disable_vsync.h"
#include "game/presentation/world/extension_methods.h"
#include "game/presentation/world/facing.h"
#include "game/presentation/world/follow_spline.h"
#include "game/presentation/world/give_way.h"
#include "game/presentation/world/opacity_trigger.h"
#include "game/presentation/world/player_distance.h"
#include "game/presentation/world/uv_copy.h"
#include "game/presentation/world/water.h"
#include "game/presentation/world/waypoint_group.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class WorldComponentsTest : public SceneTest {
protected:
    WorldComponentsTest() {
        player.tag = tag::kPlayer;
        player.Add<Rigidbody>().isKinematic = true;
        player.Add<SphereCollider>().radius = 0.1f;
    }

    // The box is centred on its object, so the default size reaches one metre each way. A caller
    // that changes the collider afterwards, as the roof test does with its centre, calls Refresh
    // again.
    static BoxCollider& AddTrigger(SceneObject& object, Vec3 size = Vec3(2)) {
        auto& box = object.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        box.Refresh();
        return box;
    }

    // She is put there in one jump, not moved through the places between, so a test must list
    // every stop that matters. The four frames let enters and exits arrive before the caller
    // checks.
    void WalkTo(float x) {
        player.SetPosition({x, 0, 0});
        RunFrames(4);
    }

    /// Five nodes, a metre apart along z.
    FollowSpline& NewFollower() {
        // The nodes are local to the path object at x = 10, so the follower's places come out as
        // (10, y, 0) to (10, y, 4). Five nodes make four spans, which is why a rate of 4 is the
        // end.
        auto& follower = NewObject().Add<FollowSpline>();
        follower.spline = NewObject("Path", {10, 0, 0}).Add<SplinePath>();
        follower.spline->path = Spline({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}});
        follower.target = follower.Owner();
        follower.DurationInSecond = 1;
        return follower;
    }

    // Declared last, but its initializer still runs before the constructor's body, which tags it
    // and gives it a collider.
    SceneObject& player = NewObject("Player", {-10, 0, 0});
};

TEST_F(WorldComponentsTest, BoxTestsAreStrictAndInTheBoxsOwnSpace) {
    const BoxCollider& box = AddTrigger(NewObject(), {2, 2, 4});
    // The half sizes are 1, 1 and 2, so this point and the next lie exactly on a face, which
    // counts as outside. The margin below widens the box: 1 + 0.5 puts the face at 1.5, so 1.5 is
    // out and 1.4 is in. The XZ test ignores height, however great.
    EXPECT_FALSE(ExtensionMethods::PointInBox(box, {1, 0, 0}));
    EXPECT_FALSE(ExtensionMethods::PointInBoxXZ(box, {0, 0, 2}));
    EXPECT_FALSE(ExtensionMethods::PointInBox(box, {1.5f, 0, 0}, 0.5f));
    EXPECT_TRUE(ExtensionMethods::PointInBox(box, {1.4f, 0, 0}, 0.5f));
    EXPECT_TRUE(ExtensionMethods::PointInBoxXZ(box, {0, 99, 0}));
    // Turned a quarter and doubled, the long half side of 2 reaches 4 along world x, so 3.9 is
    // inside; along world z only 1 * 2 = 2 is left, so 2.1 is outside.
    box.Owner().SetRotation(Euler(0, 90, 0));
    box.Owner().SetLocalScale(2);
    EXPECT_TRUE(ExtensionMethods::PointInBox(box, {3.9f, 0, 0}));
    EXPECT_FALSE(ExtensionMethods::PointInBox(box, {0, 0, 2.1f}));
}

TEST_F(WorldComponentsTest, ACompoundTriggerReportsOneEnterAndOneExit) {
    SceneObject& room = NewObject();
    AddTrigger(room);
    AddTrigger(room.AddChild("Annex", {1.5f, 0, 0}));
    auto& trigger = room.Add<ComplexTrigger>();
    trigger.master = true;
    std::string heard;
    trigger.onTriggerEnter.Wire(room, [&] { heard += "in "; });
    trigger.onTriggerExit.Wire(room, [&] { heard += "out "; });
    // The room covers x from -1 to 1 and the annex from 0.5 to 2.5. The stops are outside, room
    // only, both, annex only, outside: passing from one box to the other must not be heard.
    for (const float x : {-10.0f, -0.5f, 0.75f, 2.0f, 10.0f}) WalkTo(x);
    EXPECT_EQ(heard, "in out ");

    // She walks in while the trigger is off and is still inside when ActiveDelay has turned it on.
    // Leaving must then stay silent, or listeners would get an exit without its enter.
    trigger.active = false;
    WalkTo(-0.5f);
    trigger.ActiveDelay();
    RunSeconds(0.3f);
    WalkTo(10);
    EXPECT_EQ(heard, "in out ") << "an entry that was not counted has no exit";

    // With the delay on, the enter is held back while the exit is not. She is out again after a
    // few frames, so "out" is heard before "in", and listeners can't count on the order.
    for (auto* helper : room.GetAllInChildren<ComplexTrigger>()) helper->delay = true;
    WalkTo(-0.5f);
    WalkTo(10);
    RunSeconds(0.2f);
    EXPECT_EQ(heard, "in out out in ");
}

TEST_F(WorldComponentsTest, SharedContentStaysHiddenUntilEveryZoneIsLeft) {
    SceneObject& shared = NewObject("Forest");
    SceneObject& zones = NewObject();
    for (const float x : {0.0f, 1.5f}) {
        auto& zone = zones.AddChild("Zone", {x, 0, 0}).Add<CullZone>();
        zone.box = AddTrigger(zone.Owner());
        zone.objects = {shared};
    }
    auto& manager = zones.Add<CullZoneManager>();
    manager.player = player;
    // The zones cover -1 to 1 and 0.5 to 2.5, so she stands in both. The later step to 0 leaves
    // the second but not the first, and that one alone must keep the shared object hidden.
    WalkTo(0.75f);
    EXPECT_TRUE(shared.ActiveSelf()) << "the first seconds show everything";
    RunSeconds(3);
    WalkTo(0);
    EXPECT_FALSE(shared.ActiveSelf());
    manager.DeactivateAll();
    EXPECT_TRUE(shared.ActiveSelf());
}

TEST_F(WorldComponentsTest, DistanceSwitchesObjectsAndFadesColours) {
    SceneObject& target = NewObject();
    auto& nearOnly = NewObject().Add<DisableDistance>();
    nearOnly.Targets = {target};
    nearOnly.m_Player = player;
    nearOnly.useEvent = true;
    int switchedOff = 0;
    nearOnly.onTargetDisable.Wire(target, [&] { ++switchedOff; });
    auto& renderer = NewObject().Add<MeshRenderer>(nullptr, Material::Toon());
    auto& fade = renderer.Owner().Add<DistanceFade>();
    fade.ColorName = "_BaseColor";
    fade.EndFadeColor = kWhite;

    WalkTo(5);
    EXPECT_FLOAT_EQ(renderer.material->MainColor().r, 0.5f);
    // At exactly 30 the target is still on, and at 31 it is off, so the limit itself counts as
    // near. WalkTo runs four frames at 31 but the event is heard once: it marks the change, not
    // the state.
    WalkTo(30);
    EXPECT_TRUE(target.ActiveSelf());
    EXPECT_EQ(renderer.material->MainColor(), kWhite);
    WalkTo(31);
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_EQ(switchedOff, 1);
}

// A shop's room and the roof over it are two boxes: flown up from one into the other, the roof stayed solid round her.
TEST_F(WorldComponentsTest, ARendererIsSeeThroughWhileThePlayerIsInAnyOfItsBoxes) {
    SceneObject& bottle = NewObject();
    AddTrigger(bottle);
    BoxCollider& roof = AddTrigger(bottle);
    roof.center = {1.5f, 0, 0};
    roof.Refresh();
    auto& trigger = bottle.Add<OpacityTrigger>();
    trigger.Bottle = bottle.Add<MeshRenderer>();
    trigger.m_Opaque = Material::Toon();
    trigger.m_Transparent = Material::Toon(kClear);
    // The boxes cover -1 to 1 and 0.5 to 2.5, so the stops are the first box, both, and the
    // second. The step from 0.8 to 2 leaves one box while she is still in the other, where going
    // opaque on any exit would fail.
    for (const float x : {0.0f, 0.8f, 2.0f}) {
        WalkTo(x);
        EXPECT_EQ(trigger.Bottle->material, trigger.m_Transparent) << "at " << x;
    }
    WalkTo(5);
    EXPECT_EQ(trigger.Bottle->material, trigger.m_Opaque);
    WalkTo(2);
    EXPECT_EQ(trigger.Bottle->material, trigger.m_Transparent) << "in again";
}

// Reeds had no collider, and stood up inside her as she walked through them.
TEST_F(WorldComponentsTest, APlantBendsAwayFromHerAndSpringsBackOnceSheHasPassed) {
    SceneObject* near = nullptr;
    SceneObject* far = nullptr;
    // The lambda fills in near and far while the scene is being built, so they can be used only
    // after Build has returned. Each stem is raised by half its height so that its foot stands at
    // the tuft's own place.
    GiveWay& plants = Build([&](SceneObject& made) {
                          const auto plant = [&](Vec3 at) -> SceneObject& {
                              SceneObject& tuft = made.AddChild("Reeds", at);
                              SceneObject& stem = tuft.AddChild("Stem", kUp * 0.5f);
                              stem.SetLocalScale({0.05f, 1, 0.05f});
                              stem.Add<MeshRenderer>(CubeMesh());
                              return tuft;
                          };
                          near = &plant({0, 0, 0});
                          far = &plant({3, 0, 0});
                          auto& giving = made.Add<GiveWay>();
                          giving.plants = {*near, *far};
                          giving.pusher = player;
                      }).Require<GiveWay>();
    const Renderer& stem = near->Require("Stem").Require<MeshRenderer>();

    // She stands 0.3 m to the left of the near plant, so the push is purely along +x and the
    // lean's second part stays about 0. The far plant, 3.3 m off, must not move at all.
    player.SetPosition({-0.3f, 0, 0});
    RunSeconds(0.6f);
    const Vec2 pressed = plants.LeanOf(*near);
    EXPECT_GT(pressed.x, 0.3f) << "away from her";
    EXPECT_NEAR(pressed.y, 0, 0.01f);
    EXPECT_GT(stem.instanceValues.x, 0);
    EXPECT_EQ(plants.LeanOf(*far), Vec2());

    player.SetPosition({-5, 0, 0});
    // The loop keeps the extremes of the whole swing, as a look at one frame could miss the
    // overshoot. For a pressed lean of 0.4, the most may reach 0.41 and the least must fall
    // between -0.2 and 0.
    float most = 0, least = pressed.x;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        most = std::max(most, plants.LeanOf(*near).x);
        least = std::min(least, plants.LeanOf(*near).x);
    }
    EXPECT_LE(most, pressed.x + 0.01f) << "no further once she has gone";
    EXPECT_LT(least, 0) << "it swings back past upright";
    EXPECT_GT(least, -0.5f * pressed.x) << "but only a little";
    RunSeconds(2);
    // Compared exactly, not nearly: the lean must settle to zero and the renderer's values be
    // cleared with it, not left at some tiny remainder.
    EXPECT_EQ(plants.LeanOf(*near), Vec2());
    EXPECT_EQ(stem.instanceValues, Vec2());
}

TEST_F(WorldComponentsTest, AFollowerLoopsEndsAndRunsBackFromTheLastNode) {
    FollowSpline& follower = NewFollower();
    // Set one frame short, so that the single frame run brings it to 4.1; past the four spans it
    // wraps to 0.1.
    follower.rate = 4.1f - Time::kFrameSeconds;
    RunFrames();
    EXPECT_NEAR(follower.rate, 0.1f, 1e-4f);

    follower.reverse = true;
    // In reverse the rate counts from the last node: 2 along from z = 4 is z = 2, facing -z.
    follower.rate = 2 - Time::kFrameSeconds;
    RunFrames();
    EXPECT_THAT(follower.target->Position(), Near({10, 0, 2}));
    EXPECT_THAT(follower.target->Forward(), Near({0, 0, -1}));

    int ends = 0;
    follower.OnEnd.Wire(follower, [&] { ++ends; });
    follower.onlyOnce = true;
    // Still in reverse, so the end is the first node. OnEnd is raised on each of the three frames
    // spent there, not once, so a listener must bear repeats.
    follower.rate = 4;
    RunFrames(3);
    EXPECT_EQ(ends, 3);
    EXPECT_THAT(follower.target->Position(), Near({10, 0, 0}));
}

TEST_F(WorldComponentsTest, AnAnimalWalksThePathAtItsOwnHeightAndStopsAtTheEnd) {
    FollowSpline& follower = NewFollower();
    follower.kitty = follower.Owner().Add<kitty_AI>();
    // The AI is switched off so that only the follower steers the motor.
    follower.kitty->SetEnabled(false);
    follower.Owner().Add<Rigidbody>().isKinematic = true;
    follower.kitty->m_Animal = follower.Owner().Add<AnimalMotor>();
    follower.animal = follower.useConstant = follower.onlyOnce = follower.forceY = true;
    follower.target->SetPosition({0, 2.5f, 0});
    // The start takes x and z from the path but the height from the target, as forceY is on.
    EXPECT_THAT(follower.StartPos(), Near({10, 2.5f, 0}));
    follower.target->SetPosition({0, 1, 0});
    // With useConstant the whole 4 m path takes the one second, so half a second gives z = 2.
    // After a further second the path is over and the input must be zero, or the animal would walk
    // on.
    RunSeconds(0.5f);
    EXPECT_THAT(follower.target->Position(), Near({10, 1, 2}, 0.05f));
    EXPECT_THAT(follower.kitty->m_Animal->MoveInput(), Near({0, 0, 1}));
    RunSeconds(1);
    EXPECT_THAT(follower.kitty->m_Animal->MoveInput(), Near({}));
}

TEST_F(WorldComponentsTest, AFloatKeepsTheFirstSurfaceUntilItHasLeftAllWater) {
    // The waters span x from -2 to 2 and from 1 to 5, so a ball at 1.5 is in both. It spends a
    // second at x = 0 first, to enter the lower one alone.
    for (const Vec3& place : {Vec3(0, 0, 0), Vec3(3, 0.5f, 0)}) {
        SceneObject& water = NewObject("Water", place);
        water.layer = layer::kWater;
        AddTrigger(water, Vec3(4));
    }
    SceneObject& ball = NewObject("Ball", {0, -1, 0});
    ball.Add<SphereCollider>();
    auto& body = ball.Add<Rigidbody>();
    auto& floater = ball.Add<FloatOnWater>();
    floater.floatCenter = ball;
    floater.swimHeight = 0;
    floater.bouyancy = 0.1f;
    RunSeconds(1);
    ball.SetPosition({1.5f, -1, 0});
    RunSeconds(8);
    // Both waters are counted, yet the ball rests by the first one's height of 0; taking the
    // second's would put it near 0.5, outside the tolerance.
    EXPECT_EQ(floater._isInWater, 2);
    EXPECT_NEAR(ball.Position().y, 0, 0.1f);
    ball.SetPosition({20, 0, 0});
    RunFrames(4);
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(body.drag, 0);
}

TEST_F(WorldComponentsTest, AMaterialSlidesOnItsOwnCopy) {
    const MaterialPtr shared = Material::Toon();
    auto& slide = Build([&](SceneObject& object) {
                      auto& added = object.Add<AnimateMaterial>();
                      added.renderer = object.Add<MeshRenderer>(nullptr, shared);
                      added.shaderParams = {{.name = "_Cutoff", .useFloat = true, .endValue = 4, .useColor = true}};
                  }).Require<AnimateMaterial>();
    int finishedOut = 0;
    slide.OnFinishOut.Wire(slide, [&] { ++finishedOut; });
    // It has never slid in, so there is no way back to travel and the finish comes within a few
    // frames.
    slide.TransitionOut();
    RunFrames(3);
    EXPECT_EQ(finishedOut, 1);
    slide.TransitionIn();
    RunSeconds(0.5f);
    EXPECT_NEAR(slide.renderer->material->GetFloat("_Cutoff"), 2, 0.01f);
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 0);
}

TEST_F(WorldComponentsTest, ABillboardFacesTheCameraAndACompassIgnoresItsParent) {
    SceneObject& sign = NewObject();
    sign.Add<BillBoard>().cam = player;
    auto& compass = sign.Add<Compass>();
    compass.arrow = sign.AddChild("Arrow");
    RunFrames(2);
    // The sign turns to the player at x = -10 and carries its child arrow round with it, so the
    // arrow points along world +z only if the compass sets its world rotation.
    EXPECT_THAT(sign.Forward(), Near({-1, 0, 0}));
    EXPECT_THAT(compass.arrow->Forward(), Near({0, 0, 1}));
}

TEST_F(WorldComponentsTest, WaypointsLearnOfEachOtherAndThenTheZones) {
    auto& group = NewObject().Add<WaypointGroup>();
    auto& bowl = group.Owner().AddChild("Bowl").Add<ActionZone>();
    auto& rug = group.Owner().AddChild("Rug").Add<MWayPoint>();
    group.UpdateWaypoints();
    group.UpdateWaypoints();
    // The rug's list holds the rug itself, and the zone comes last although it was added first.
    // Updating twice must still leave two entries, not four.
    EXPECT_THAT(rug.nextWayPoints, testing::ElementsAre(Ref<SceneObject>(rug.Owner()), Ref<SceneObject>(bowl.Owner())));
}

TEST_F(WorldComponentsTest, ATextTakesItsLanguagesTypefaceWhenEnabled) {
    SceneObject& label = NewObject();
    label.Add<UiRect>();
    auto& text = label.Add<UiText>();
    text.text = "Mirelo";
    label.Add<FallbackFonts>(text);
    const float roundedWidth = text.PreferredWidth();
    // The text never changes, so a different width shows a different typeface. The choice is made
    // on enabling, hence the off and on. German sits mid-list to show that the first typeface
    // comes back after another was used.
    for (const std::string language : {"zh", "zh_trad", "de", "ja", "ko"}) {
        Use<Localization>().SetLanguage(language);
        label.SetActive(false);
        label.SetActive(true);
        EXPECT_EQ(text.PreferredWidth() == roundedWidth, language == "de") << language;
    }
}

TEST_F(WorldComponentsTest, TheFrameRateSetterAsksForSixtyAndTheUvNoteHoldsNothingAlive) {
    SceneObject& object = NewObject();
    object.Add<DisableVsync>();
    auto& note = object.Add<UVCopy>();
    note.nameRootTarget = NewObject("Rig");
    Destroy(*note.nameRootTarget);
    RunFrames();
    EXPECT_EQ(Use<Screen>().pictureRateLimit, 60);
    // The reference must turn empty once its object is destroyed, not keep it alive or dangle.
    EXPECT_FALSE(note.nameRootTarget);
}

}  // namespace
}  // namespace mirelo
