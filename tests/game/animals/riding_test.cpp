/*
 * Plays whole rides by pressing input actions and letting game time run, then checks what shows
 * from outside: positions, speeds, the camera's view and which components are enabled. A ride
 * starts with a short wait beside the mount and a press of the mount button, mostly through the
 * fixture's helper, and ends by the same button or a forced dismount. Each test makes its own cat,
 * rolling sheep or broom, so state carries over only between the rounds of a loop, which either
 * reuse the animal or destroy it before the next one.
 */
#include "content/animals/rides.h"
#include "content/things/carryables.h"
#include "content/world/scenery_models.h"
#include "content/world/world_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/script/data.h"
#include "game/animals/riding/animal_control_extra.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/animals/riding/roller_controller.h"
#include "game/animals/riding/roller_input.h"
#include "game/input_action.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "support/animal_test.h"

namespace mirelo {
namespace {

class RidingTest : public AnimalTest {
protected:
    // Stands the player at floor level beside the mount, waits for the offer of a ride to catch up
    // with her new place, and presses the button. The assertion returns from this helper only, so
    // a calling test runs on after a failed mounting and its later checks may fail as a result.
    void GetOn(SceneObject& mount, Vec3 from = -kRight) {
        Place(Flat(mount.Position()) + from);
        RunSeconds(0.3f);
        Tap(InputAction::Mount);
        RunSeconds(1);
        ASSERT_TRUE(player->Riding());
    }

    // The broom is fetched by name from the player's own scene. It is moved before it is switched
    // on, so that its flight to her begins at the given position.
    SceneObject& SummonBroom(Vec3 position) {
        World world{player->Owner().GetScene(), MireloGlobal::instance()};
        AddBroomstick(world);
        SceneObject& broom = world.scene.Require("Broomstick");
        broom.SetPosition(position);
        broom.SetActive(true);
        return broom;
    }
};

TEST_F(RidingTest, TheCameraGoesWithTheMountAndComesBack) {
    kitty_AI& cat = NewAnimal({0, 0, 1.5f}, "big = true");
    GetOn(cat.Owner());
    EXPECT_EQ(cam->target, &cat.Owner());

    // The flag alone stands for having someone to talk to. It needs a frame to be noticed before
    // the button is pressed, and five frames on, a jump would still have the cat in the air.
    player->inNPCTrigger = true;
    RunFrames();
    Tap(InputAction::Jump);
    RunFrames(5);
    EXPECT_TRUE(cat.m_Animal->Grounded()) << "beside someone, the button talks";

    Tap(InputAction::Mount);
    RunSeconds(2);
    EXPECT_EQ(cam->target, &player->Owner());
    EXPECT_FALSE(cat.mount->input->Enabled());
    EXPECT_TRUE(cat.HasProps("Default"));
}

// In the saddle the view looks past her head at the way ahead, with the mount in the picture under her, whichever
// camera the options chose; off it, the view looks at her again.
TEST_F(RidingTest, RiddenTheViewLooksPastHerHeadWithTheMountInIt) {
    kitty_AI& cat = NewAnimal({0, 0, 1.5f}, "big = true");
    // Taken before the first ride, as both rounds must come back to this same walking offset. The
    // cat is shared too, so the second round also shows that it can be ridden again after a
    // dismount.
    const Vec3 walkingOffset = cam->offset;
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "following");
        cam->updateShadersOnly = automatic;
        cam->autoCam->SetEnabled(automatic);
        GetOn(cat.Owner());
        RunSeconds(2);
        // Viewport coordinates run from 0 to 1 across and up the picture, so an x of 0.5 is its
        // middle, and a head between 0 and 0.45 is in view but left of the middle.
        const auto seen = [&](Vec3 point) { return cam->cam->WorldToViewport(point); };
        const Vec3 head = seen(player->m_Head->Position());
        EXPECT_LT(head.x, 0.45f) << "her head beside the middle of the picture";
        EXPECT_GT(head.x, 0) << "her head in the picture";
        EXPECT_GT(seen(cat.Owner().Position()).y, 0) << "the mount's feet in the picture";

        Tap(InputAction::Mount);
        RunSeconds(2);
        EXPECT_THAT(cam->offset, Near(walkingOffset));
        EXPECT_NEAR(seen(player->m_Head->Position()).x, 0.5f, 0.05f) << "off the mount, her head in the middle";
    }
}

// A game saved in the saddle puts her there, so it must be where getting off really leaves her, clear of the body.
TEST_F(RidingTest, WhereGettingOffLeavesHerIsKnownWhileSheRides) {
    kitty_AI& cat = NewAnimal({0, 0, 1.5f}, "big = true");
    EXPECT_FALSE(player->m_Rider->PlaceOnLeaving()) << "on foot";
    GetOn(cat.Owner());
    // Asked for during the ride and kept, because the answer is compared with where she really
    // stands once the dismount is over. On foot the same call gives an empty optional.
    const std::optional<Vec3> landing = player->m_Rider->PlaceOnLeaving();
    ASSERT_TRUE(landing);
    EXPECT_GT(Distance(Flat(*landing), Flat(cat.Owner().Position())), 0.5f);
    Tap(InputAction::Mount);
    RunSeconds(1);
    ASSERT_FALSE(player->Mounted());
    EXPECT_LT(Distance(player->Owner().Position(), *landing), 0.05f);
}

TEST_F(RidingTest, ARideIsOfferedFromWhereverTheMountShowsItsTriggers) {
    kitty_AI& cat = NewAnimal({0, 0, 5}, "big = true");
    // Read from the animal rather than written as a number, so the test follows any tuning of the
    // band. With the cat at z = 5, the two places are 0.2 m outside the reach and 0.1 m inside it.
    const float reach = cat.DisableDistanceClose;
    Place({0, 0, 5 - reach - 0.2f});
    RunSeconds(0.3f);
    EXPECT_FALSE(player->m_Rider->CanMount()) << "beyond the close band";
    Place({0, 0, 5 - reach + 0.1f});
    RunSeconds(0.3f);
    EXPECT_TRUE(player->m_Rider->CanMount());
}

TEST_F(RidingTest, WhatTheRiderHoldsDoesNotShoveTheMount) {
    kitty_AI& cat = NewAnimal({0, 0, 1.5f}, "big = true");
    Build([](SceneObject& bell) {
        // The bell lies 0.6 m in front of where she is about to stand, near enough for the grab
        // button to pick it up.
        bell.SetLocalPose({-1, 0.2f, 0.6f}, {});
        AddHandheld(bell, {"things/hand_bell", {0.14f, 0.24f, 0.14f}});
    });
    Place({-1, 0, 0});
    RunFrames(4);
    Tap(InputAction::Grab);
    RunSeconds(2);
    ASSERT_TRUE(player->m_Holding);

    float lowest = 0, fastest = 0;
    const auto watch = [&] {
        lowest = std::min(lowest, cat.Owner().Position().y);
        fastest = std::max(fastest, Length(cat.Owner().Require<Rigidbody>().velocity));
    };
    // These are the steps of GetOn done by hand: its closing second would pass unwatched, and a
    // shove from the bell may come just as she climbs on. So the watch starts with the press of
    // the button.
    Place(Flat(cat.Owner().Position()) - kRight);
    RunSeconds(0.3f);
    Tap(InputAction::Mount);
    Hold(InputAction::MoveVertical);
    for (int frame = 0; frame < 180; ++frame) RunFrames(), watch();
    ASSERT_TRUE(player->Riding());
    EXPECT_GT(lowest, -0.05f);
    // The margin above the top gear's speed leaves room for ordinary riding, while a body pushed
    // out of an overlapping collider would be flung faster than that.
    EXPECT_LT(fastest, 1.5f * cat.m_Animal->gears.back().speed);
}

TEST_F(RidingTest, ADrifterRevsUpSlidesAndWalksAsBeforeAfterwards) {
    kitty_AI& animal = NewAnimal({0, 0, 1.5f}, "big = true, drift = true");
    auto& extra = animal.Owner().Require<AnimalControlExtra>();
    // Kept from before the ride, since revving raises the gear speeds themselves and getting off
    // has to bring back exactly this value.
    const float usualSpeed = animal.m_Animal->gears[2].speed;
    GetOn(animal.Owner());
    Hold(InputAction::MoveVertical);
    RunSeconds(3);
    // Exact equality holds because the revs stop at their maximum; three seconds of pushing
    // forward are enough to reach it.
    EXPECT_EQ(extra.rpm, extra.rpmMax);
    EXPECT_GT(animal.m_Animal->gears[2].speed, usualSpeed);

    Hold(InputAction::MoveVertical, 0);
    Hold(InputAction::MoveHorizontal);
    Hold(InputAction::Grab);
    RunSeconds(0.5f);
    // In the slide the revs fall at four times the usual rate, so half a second takes off 4 * 0.5
    // = 2 times rpmDecel. The tolerance of 20 covers the frames at either end.
    EXPECT_NEAR(extra.rpm, extra.rpmMax - 4 * extra.rpmDecel * 0.5f, 20);
    EXPECT_EQ(extra.drift.turnSpeed, extra.maxRot);
    EXPECT_FALSE(extra.driftDust->Particles().empty());

    player->m_Rider->ForceDismount();
    EXPECT_EQ(animal.m_Animal->gears[2].speed, usualSpeed);
    extra.FasterEverything();
    EXPECT_EQ(animal.m_Animal->gears[2].speed, 3 * animal.m_Animal->gears[0].speed);
}

TEST_F(RidingTest, TheRollerJumpsOnlyFromTheGroundHoldsForAPauseAndIsHeavyAfterARide) {
    kitty_AI& ball = NewAnimal({0, 0.7f, 5}, "model = 'sheep', big = true, rolls = true");
    // The ball is made 0.7 m up, so it gets time to drop and come to rest before she walks up to
    // it.
    RunSeconds(1.5f);
    GetOn(ball.Owner());
    Tap(InputAction::Jump);
    RunSeconds(0.2f);
    // Measured while the ball is still going up. A second jump in the air would raise this speed
    // again; without one, gravity makes it smaller within the next two frames.
    const float rising = ball.m_Body->velocity.y;
    Tap(InputAction::Jump);
    RunFrames(2);
    EXPECT_GT(rising, 1);
    EXPECT_LT(ball.m_Body->velocity.y, rising);

    Hold(InputAction::MoveVertical);
    RunSeconds(1.5f);
    // The stick stays pushed through the pause, so the ball must hold still against live input.
    // The place is noted three frames in, once the stop has taken hold.
    player->Pause();
    RunFrames(3);
    const Vec3 paused = ball.Owner().Position();
    RunSeconds(0.5f);
    EXPECT_THAT(ball.Owner().Position(), Near(paused, 0.01f));
    player->UnPause();

    player->m_Rider->ForceDismount();
    RunFrames(2);
    // Getting off leaves the ball at its resting mass, and the rolling mass is back a little over
    // three seconds later. Both checks are needed to see the change in each direction.
    EXPECT_EQ(ball.m_Body->mass, RollerInput::kRestingMass);
    EXPECT_TRUE(player->m_Rider->Enabled() && player->minput->Enabled());
    RunSeconds(3.1f);
    EXPECT_EQ(ball.m_Body->mass, RollerInput::kRollingMass);
}

// Rolled forwards, its face came round to the rider's back. Ridden, it stands upright facing the way it goes; let
// go of, the body rolls on from that same pose.
TEST_F(RidingTest, RiddenTheRollerFacesTheWayItGoesAndRollsOnFromThere) {
    kitty_AI& ball = NewAnimal({0, 0.7f, 5}, "model = 'sheep', big = true, rolls = true");
    // The model is a child of the rolling body, and its pose is checked apart from that body,
    // which may turn as it rolls.
    const SceneObject& look = ball.Owner().Require("sheep");
    RunSeconds(1.5f);
    GetOn(ball.Owner());
    Hold(InputAction::MoveVertical);
    for (int check = 0; check < 6; ++check) {
        RunSeconds(0.25f);
        const Vec3 going = Normalized(Flat(ball.m_Body->velocity));
        // A dot product above 0.7 means within about 45 degrees of the way it goes, loose enough
        // for turning; the 0.95 below allows about 18 degrees of lean.
        EXPECT_GT(Dot(Normalized(Flat(look.Forward())), going), 0.7f) << "after " << check << " quarter seconds";
        EXPECT_GT(Dot(look.Up(), kUp), 0.95f);
    }
    const Vec3 facing = look.Forward();
    player->m_Rider->ForceDismount();
    RunFrames(2);
    EXPECT_GT(Dot(look.Forward(), facing), 0.9f) << "no jump as the body takes over";
    EXPECT_THAT(look.LocalPosition(), Near(Vec3(), 0.01f));
}

// Stepped back into the middle band and up again, the ride was gone until a petting brought it back.
TEST_F(RidingTest, TheRollerOffersItsRideAgainWhenSteppedBackFromAndUpTo) {
    kitty_AI& ball = NewAnimal({0, 0.7f, 5}, "model = 'sheep', big = true, rolls = true");
    RunSeconds(1.5f);
    // The third distance repeats the first on purpose: the offer must return after a step back to
    // half a metre beyond the close band, with no other contact in between.
    for (const float apart : {1.0f, ball.DisableDistanceClose + 0.5f, 1.0f}) {
        Place({0, 0, 5 - apart});
        RunSeconds(0.5f);
        EXPECT_EQ(player->m_Rider->CanMount(), apart < ball.DisableDistanceClose) << apart << " m off";
    }
}

// Landed in the gap between two bales, it rests on their edges with nothing under it: the stick cannot roll it up out
// of the gap, and the jump is its way out.
TEST_F(RidingTest, TheRollerWedgedBetweenTwoThingsJumpsOut) {
    constexpr float kGap = 0.7f, kTop = 1.1f;
    // Each bale is 1 m wide with its centre at 0.35 + 0.5 = 0.85 m from the middle, so the inner
    // faces stand 0.7 m apart and the ball, dropped from above, catches on their top edges.
    for (const float side : {-1.0f, 1.0f}) AddBlock({side * (kGap / 2 + 0.5f), kTop / 2, 5}, {1, kTop, 1});
    kitty_AI& ball = NewAnimal({0, 2.5f, 5}, "model = 'sheep', big = true, rolls = true");
    RunSeconds(1.5f);
    const float wedged = ball.Owner().Position().y;
    ASSERT_GT(wedged, kTop);
    // She comes from the front, because the usual place a metre to the left would be inside a
    // bale.
    GetOn(ball.Owner(), -kForward);
    Hold(InputAction::MoveHorizontal);
    RunSeconds(1.5f);
    ASSERT_NEAR(ball.Owner().Position().y, wedged, 0.05f) << "the stick alone leaves it in the gap";
    Tap(InputAction::Jump);
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame, RunFrames()) highest = std::max(highest, ball.Owner().Position().y);
    EXPECT_GT(highest, wedged + 0.5f);
    RunSeconds(2);
    EXPECT_LT(ball.Owner().Position().y, wedged - kTop / 2) << "down off the bales and rolling on";
}

// Against the yard's fence and the village's rail fence, walking along it or riding the sheep into it, neither her
// swinging hands nor the wool reach in among the rails, which stand a few centimetres either side of its line.
TEST_F(RidingTest, FencesStopHerAndTheSheepShortOfTheirRails) {
    // The hand's position is a single point, so kHandMetres is taken off as well to allow for its
    // thickness. kRailsReach is how far the rails stand out from the fence's line at kFenceZ.
    constexpr float kFenceZ = 3, kRailsReach = 0.07f, kHandMetres = 0.04f;
    for (const char* model : {"village/fence", "village/rail_fence"}) {
        SCOPED_TRACE(model);
        SceneObject& fence = Build([&](SceneObject& root) {
            root.SetLocalPosition({0, 0, kFenceZ});
            // Stretched along its length only, so there is fence enough to slide along from x = -2
            // past the middle, while its thickness stays as built.
            root.SetLocalScale({3, 1, 1});
            AddSceneryModel(root, model);
        });
        Place({-2, 0, kFenceZ - 1});
        RunSeconds(0.3f);
        Hold(InputAction::MoveVertical);
        Hold(InputAction::MoveHorizontal, 0.6f);
        float nearest = kFenceZ;
        for (int frame = 0; frame < 150; ++frame, RunFrames())
            for (const char* hand : {"HandL", "HandR"})
                nearest = std::min(nearest, kFenceZ - player->Owner().Require(hand).Position().z - kHandMetres);
        Hold(InputAction::MoveVertical, 0);
        Hold(InputAction::MoveHorizontal, 0);
        EXPECT_GT(Position().x, 0) << "she slides along it";
        EXPECT_GT(nearest, kRailsReach);

        // From afar, where it offers the ride.
        Place({0, 0, kFenceZ - 6});
        kitty_AI& ball = NewAnimal({0, 0.7f, kFenceZ - 2.5f}, "model = 'sheep', big = true, rolls = true");
        RunSeconds(1.5f);
        // Half the mesh's width serves as the wool's radius. It is measured before the ride, once
        // the ball has settled.
        const float wool = ball.mainMesh->WorldBounds().Size().x / 2;
        GetOn(ball.Owner());
        Hold(InputAction::MoveVertical);
        RunSeconds(3);
        Hold(InputAction::MoveVertical, 0);
        EXPECT_GT(kFenceZ - ball.Owner().Position().z - wool, kRailsReach);
        player->m_Rider->ForceDismount();
        RunSeconds(0.5f);
        // The next round builds its fence and sheep in the same places, so both are removed and
        // given two frames to go.
        Destroy(ball.Owner());
        Destroy(fence);
        RunFrames(2);
    }
}

// Ridden at something higher than a step and pushed on, a big cat rode up its edge until it stood on top, as on the
// flower stall's crate of pots; whatever the height, it stops at it on the ground, and pushed at a slant slides along.
TEST_F(RidingTest, PushedOnAtSomethingHigherThanAStepTheMountStaysOnTheGround) {
    constexpr float kFront = 2.5f, kOnTheGround = 0.12f;  // metres, as a gallop bobs
    constexpr float kSlid = 0.8f;                         // metres along it, in two seconds at a slant
    for (const float height : {0.45f, 0.7f, 1.0f}) {
        SCOPED_TRACE(height);
        // The box is 1 m deep around z = 3, which puts its front face at kFront = 2.5, and raising
        // its centre by half the height stands it on the floor. Its width of 8 m keeps the slanted
        // slide from running off the end.
        SceneObject& crate = NewObject("Crate", {0, 0, kFront + 0.5f});
        auto& box = crate.Add<BoxCollider>();
        box.size = {8, height, 1};
        box.center = kUp * (height / 2);
        kitty_AI& cat = NewAnimal({0, 0, 0.5f}, "big = true");
        GetOn(cat.Owner());
        Hold(InputAction::MoveVertical);
        float highest = 0;
        for (int frame = 0; frame < 4 * Time::kFramesPerSecond; ++frame, RunFrames())
            highest = std::max(highest, cat.Owner().Position().y);
        EXPECT_LT(highest, kOnTheGround);
        EXPECT_GT(cat.Owner().Position().z, kFront - 1.5f) << "it came up to the crate";

        const float from = cat.Owner().Position().x;
        // Forward is still held, so this turns the push into a slant. The highest point is carried
        // over from the straight push, and both must stay under the same limit.
        Hold(InputAction::MoveHorizontal, 0.6f);
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame, RunFrames())
            highest = std::max(highest, cat.Owner().Position().y);
        Hold(InputAction::MoveHorizontal, 0);
        Hold(InputAction::MoveVertical, 0);
        EXPECT_LT(highest, kOnTheGround) << "at a slant";
        EXPECT_GT(std::abs(cat.Owner().Position().x - from), kSlid);
        player->m_Rider->ForceDismount();
        RunSeconds(0.5f);
        Destroy(cat.Owner());
        Destroy(crate);
        RunFrames(2);
    }
}

TEST_F(RidingTest, TheBroomComesThroughAWallFromAfarAndFlies) {
    AddBlock({0, 2, 14}, {30, 4, 1});
    SceneObject& broom = SummonBroom({0, 0, 20});
    RunSeconds(12);
    EXPECT_NEAR(Distance(broom.Position(), Position()), 2, 0.5f);

    GetOn(broom);
    EXPECT_TRUE(HasAny(player->controlMode, ControlMode::Fly));
    // Gears 1 and 2 take turns with each press; the broom does not drop back to 0 in between.
    for (const int gear : {1, 2, 1, 2}) {
        Tap(InputAction::Speed);
        EXPECT_EQ(broom.Require<AnimalMotor>().gear, gear);
    }
    Hold(InputAction::Jump);
    RunSeconds(2);
    EXPECT_GT(Position().y, 4);
    Hold(InputAction::Jump, 0);
    // With the button released the broom sinks by itself, and eight seconds are enough to bring it
    // to the floor from over 4 m.
    RunSeconds(8);
    EXPECT_NEAR(broom.Position().y, 0, 0.1f);

    Hold(InputAction::Jump);
    RunSeconds(2);
    Hold(InputAction::Jump, 0);
    // She gets off high in the air this time, so she falls, and the broom has to come down after
    // her.
    Tap(InputAction::Mount);
    RunSeconds(7);
    EXPECT_NEAR(Position().y, 0, 0.05f);
    EXPECT_LT(Distance(broom.Position(), Position()), 2.5f) << "it follows a rider who fell off";
}

}  // namespace
}  // namespace mirelo
