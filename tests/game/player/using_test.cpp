/*
 * Exercises usable objects and seats through the player's own button presses: who may use them,
 * how long a use lasts, and where she stands during and after it. The fixture puts one usable
 * before her and counts its use and stop events, and the tests set its flags before pressing Grab.
 * Seat tests switch that usable off first, so that it does not compete for the press, and build a
 * bench of their own.
 */
#include <functional>

#include "content/things/fixtures.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/input_action.h"
#include "game/items/house/chair.h"
#include "game/layers.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/animation_prop.h"
#include "game/player/tiny_player.h"
#include "support/player_test.h"

namespace mirelo {
namespace {

using namespace InputAction;

class Using : public PlayerTest {
protected:
    // Members are initialised before this body runs, so the usable and both counters already exist
    // when the listeners are attached. The few frames let the world take in the new object before
    // a test presses Grab.
    Using() {
        usable.OnUse.Listen(usable, [this] { ++uses; });
        usable.OnStop.Listen(usable, [this] { ++stops; });
        RunFrames(4);
    }

    UseObject& usable = Build([](SceneObject& object) {
                            object.SetLocalPosition({0, 0, 0.6f});
                            AddUsable(object, "Use", Vec3(1.2f));
                        }).Require<UseObject>();
    int uses = 0;
    int stops = 0;
};

TEST_F(Using, HoldsThePlayerInPlaceWithAPropUntilCancelled) {
    usable.pausePlayer = usable.cancelButton = usable.moveToPosition = true;
    usable.DoAnimation = "SitDown";
    usable.prop = usable.Owner().AddChild("Cup").Add<AnimationProp>();
    Tap(Grab);
    RunSeconds(1);
    EXPECT_TRUE(player->paused);
    EXPECT_TRUE(player->m_Animator->GetBool("LoopAction"));
    EXPECT_THAT(Position(), Near(usable.Owner().Position(), 0.05f));
    // While in use the prop hangs under the player; after the cancel below it must be back under
    // the usable, or it would stay with her.
    EXPECT_TRUE(usable.prop->Owner().IsWithin(player->Owner()));
    // A second user arrives while the first is still there. It must be ignored, which the count of
    // one use at the end confirms.
    usable.Use(NewObject("Someone else"));

    Tap(UICancel);
    EXPECT_FALSE(player->paused);
    EXPECT_FALSE(player->m_Animator->GetBool("LoopAction"));
    EXPECT_EQ(usable.prop->Owner().Parent(), &usable.Owner());
    EXPECT_EQ(std::pair(uses, stops), std::pair(1, 1));
}

TEST_F(Using, AHeldUseRepeatsAndAOneShotNeverStops) {
    usable.holdUse = true;
    usable.holdCooldown = 0.2f;
    Hold(Grab);
    RunSeconds(1);
    Hold(Grab, 0);
    RunSeconds(1);
    // One use at the press and one every 0.2 seconds make about six in a second, give or take one
    // for frame timing. The further second after letting go shows that the repeats end with the
    // button.
    EXPECT_NEAR(uses, 6, 1);
    EXPECT_EQ(stops, 1);

    usable.holdUse = usable.lockOnUse = false;
    Tap(Grab);
    // With holdUse and lockOnUse both off, a use is over as soon as it is made. There is nothing
    // left to stop, so the count stays at the one stop from the held use.
    usable.StopEmpty();
    EXPECT_FALSE(usable.inUse);
    EXPECT_EQ(stops, 1);
}

TEST_F(Using, TownsfolkDoNotPauseThePlayerAndMoveOn) {
    usable.pausePlayer = usable.doNextActivity = true;
    SceneObject& visitor = NewObject("Visitor");
    SceneObject* sentOn = nullptr;
    usable.OnNextActivity.Listen(usable, [&](SceneObject& user) { sentOn = &user; });
    usable.Reserve();
    usable.Use(visitor);
    // pausePlayer is set, but the user is the visitor, so the player must stay free to move.
    EXPECT_FALSE(player->paused);
    EXPECT_EQ(sentOn, &visitor);
    // Called with no user, this must still clear both the use and the reservation made before it.
    usable.StopImmediate(nullptr);
    EXPECT_FALSE(usable.inUse || usable.reserved);
}

TEST_F(Using, OnlyWhatIsEnabledAndOfThePlayersSizeCanBeUsed) {
    // With the lock on, the first use would stay open and could block the next press; this test
    // presses several times.
    usable.lockOnUse = false;
    // Waits a few frames so that a changed switch, tag or size is taken in, then tells by the
    // counter whether the press got through.
    const auto usedByPress = [&] {
        RunFrames(4);
        const int before = uses;
        Tap(Grab);
        return uses > before;
    };
    usable.ToggleUse(false);
    EXPECT_FALSE(usedByPress());
    usable.ToggleUse(true);
    EXPECT_TRUE(usedByPress());
    // Now the object is for tiny users: the same press fails at her full size and works once she
    // is small.
    usable.Owner().tag = tag::kTinyUseObject;
    EXPECT_FALSE(usedByPress());
    player->Owner().Require<TinyPlayer>().Smol();
    EXPECT_TRUE(usedByPress());
}

// Getting up by herself, or having the seat taken from under her, she stands again where she stood before it.
TEST_F(Using, ASeatTakesThePlayerAndGivesItBackWhereItStood) {
    usable.ToggleUse(false);
    Chair& chair = Build([](SceneObject& bench) {
                       // The half turn brings the seat from -0.8 to 0.8 in front of her and makes
                       // it face back the way she came, hence the -kForward expected below.
                       bench.SetLocalRotation(AngleAxis(180, kUp));
                       AddSeat(bench, {0, 0.42f, -0.8f});
                   })
                       .Require("Seat")
                       .Require<Chair>();
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"by jumping",
         [&] {
             Tap(Jump);
             // Still in use right after the press, because getting up takes time; the 0.6 seconds
             // that follow allow for it.
             EXPECT_TRUE(chair.inUse);
             RunSeconds(0.6f);
         }},
        {"torn down",
         [&] {
             chair.StopEmpty();
             RunFrames(2);
         }},
    };
    for (const auto& [ending, end] : endings) {
        // Both endings start from the origin, since that is the spot she must be given back to.
        player->Owner().SetPosition({});
        RunFrames(4);
        Tap(Grab);
        // The stick is held over the whole second she sits, and must not slide her off the seat.
        Hold(MoveHorizontal);
        RunSeconds(1);
        EXPECT_THAT(Position(), Near({0, 0, 0.8f}, 0.01f)) << ending;
        EXPECT_THAT(player->Owner().Forward(), Near(-kForward, 0.01f)) << ending;
        EXPECT_THAT(chair.PlaceOnLeaving(player->Owner()), testing::Optional(Near({}, 0.05f))) << ending;
        Hold(MoveHorizontal, 0);
        end();
        EXPECT_FALSE(chair.inUse || player->sitting) << ending;
        EXPECT_THAT(Position(), Near({}, 0.05f)) << ending;
    }
}

// From behind or beside a seat she is offered it too, and walks round the piece on her own legs to sit down from
// before it, facing its way; the stick takes her back on the way.
TEST_F(Using, ASeatIsOfferedFromAllRoundAndSatOnFromBeforeIt) {
    usable.ToggleUse(false);
    SceneObject& bench = Build([](SceneObject& object) {
        object.SetLocalPose({0, 0, 0.6f}, AngleAxis(90, kUp));
        auto& solid = object.Add<BoxCollider>();
        solid.size = {0.5f, 0.8f, 0.5f};
        solid.center = kUp * 0.4f;
        AddSeat(object, {0, 0.42f, 0});
    });
    SceneObject& seat = bench.Require("Seat");
    const ContextPrompt& prompt = *player->prompt;
    const auto standAt = [&](Vec3 place) {
        player->Owner().SetPose(place, LookRotation(Flat(seat.Position() - place)));
        RunFrames(4);
    };
    // Works in the bench's own axes, as the piece is turned. The limit is its half width of 0.25
    // plus her capsule's radius, less 0.05 so that brushing along the side does not count.
    const auto inPiece = [&] {
        const Vec3 at = bench.WorldToLocal(player->Owner().Position());
        return std::abs(at.x) < 0.25f + player->playerCapsule->radius - 0.05f &&
               std::abs(at.z) < 0.25f + player->playerCapsule->radius - 0.05f;
    };
    const std::pair<const char*, Vec3> places[] = {
        {"behind", {-0.6f, 0, 0.6f}}, {"beside", {0, 0, 0.6f - 0.1f}}, {"before", {0.6f, 0, 0.6f}}};
    for (const auto& [side, place] : places) {
        standAt(place);
        EXPECT_EQ(prompt.currentTarget.Get(), &seat) << side;
        Tap(Grab);
        bool walkedThrough = false;
        // Goes frame by frame, for at most five seconds, because a short cut through the piece
        // would not show in where she ends up.
        for (int frame = 0; frame < 5 * Time::kFramesPerSecond && !player->sitting; ++frame) {
            RunFrames();
            walkedThrough |= inPiece();
        }
        EXPECT_FALSE(walkedThrough) << side;
        RunSeconds(1);
        EXPECT_TRUE(player->sitting) << side;
        EXPECT_LT(Angle(player->Owner().Forward(), bench.Forward()), 5.0f) << side << ": facing the seat's way";
        Tap(Jump);
        RunSeconds(1);
        // The piece reaches 0.25 forward of its middle, so more than 0.3 puts her clear of its
        // front edge.
        EXPECT_GT(bench.WorldToLocal(player->Owner().Position()).z, 0.3f) << side << ": up before the seat";
    }

    standAt({-0.6f, 0, 0.6f});
    Tap(Grab);
    RunSeconds(0.3f);
    // The walk has begun but she is not seated yet. Pulling back must call it off, and the two
    // idle seconds afterwards show that it does not start again.
    Hold(MoveVertical, -1);
    RunSeconds(1.5f);
    Hold(MoveVertical, 0);
    RunSeconds(2);
    EXPECT_FALSE(player->sitting) << "she went the way the stick took her";

    // Walking up from behind, she asks while still pushing on: that push is the one she came with, not a new one.
    struct Asked {
        const char* then;
        const char* turnedTo;  ///< held on, without letting go first, or nothing
        bool sits;
    };
    for (const Asked& asked :
         {Asked{"let go just after", nullptr, true}, Asked{"turned aside without letting go", MoveHorizontal, false}}) {
        standAt({-0.6f, 0, 0.6f});
        // The push begins two frames before Grab, so it is already held when she asks for the
        // seat.
        Hold(MoveVertical, 1);
        RunFrames(2);
        Tap(Grab);
        RunFrames(8);
        // The new direction goes down before the old one is let go, so the stick is not at rest in
        // between. Swapping these two lines would turn this into the case of letting go first.
        if (asked.turnedTo) Hold(asked.turnedTo, 1);
        Hold(MoveVertical, 0);
        RunSeconds(asked.turnedTo ? 1.5f : 5);
        if (asked.turnedTo) Hold(asked.turnedTo, 0);
        RunSeconds(1);
        EXPECT_EQ(player->sitting, asked.sits) << asked.then;
        if (player->sitting) Tap(Jump);
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace mirelo
