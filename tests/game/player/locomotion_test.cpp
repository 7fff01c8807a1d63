#include <initializer_list>

#include "content/things/fixtures.h"
#include "engine/animation/full_body_ik.h"
#include "engine/physics/collider.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/doorway.h"
#include "game/player/movement/third_person_character.h"
#include "support/player_test.h"

namespace mirelo {
namespace {

using namespace InputAction;

class Locomotion : public PlayerTest {
protected:
    Vec3 Velocity() const { return player->rigidbody->velocity; }
    float Speed() const { return Length(Flat(Velocity())); }

    void RunUntil(const std::function<bool()>& holds) {
        for (int frame = 0; !holds(); ++frame, RunFrames()) ASSERT_LT(frame, 600);
    }

    bool JumpLifts() {
        const float before = Velocity().y;
        Tap(Jump);
        RunFrames();
        return Velocity().y > before + 0.5f;
    }

    // A wall across z = `wallZ`, `length` long on each side of a doorway `door` wide.
    static void AddWallWithDoorway(SceneObject& root, Vec2 door, float wallZ, float depth, float length) {
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& half = root.AddChild("Wall", {side * (door.x + length) / 2, door.y / 2, wallZ});
            half.Add<BoxCollider>().size = {length, door.y, depth};
        }
    }

    // From `past` beyond either jamb, walking straight at the wall for `seconds`, she ends through it.
    void ExpectLedThroughBesideEachJamb(float doorWidth, float wallZ, std::initializer_list<float> pasts,
                                        float seconds) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const float past : pasts) {
                SCOPED_TRACE(testing::Message() << "jamb " << side << ", " << past << " m past");
                Place({side * (doorWidth / 2 + past), 0, 0});
                RunSeconds(0.5f);
                Hold(MoveVertical);
                RunSeconds(seconds);
                Hold(MoveVertical, 0);
                EXPECT_GT(Position().z, wallZ + 0.5f);
            }
        }
    }

    MThirdPersonCharacter& legs = *player->thirp;
};

TEST_F(Locomotion, WalksAwayFromTheCameraAndRunsByItselfUntilItStands) {
    Hold(MoveHorizontal);
    RunSeconds(2);
    const float walking = Speed();
    EXPECT_THAT(Velocity(), Near({2.9f, 0, 0}, 0.4f));
    RunSeconds(5);
    EXPECT_GT(Speed(), walking * 1.5f);

    Hold(MoveHorizontal, 0);
    RunSeconds(1);
    EXPECT_LT(Speed(), 0.01f);
    Hold(MoveHorizontal);
    RunSeconds(1);
    EXPECT_NEAR(Speed(), walking, 0.3f);
}

TEST_F(Locomotion, StandsStillWhenPausedPettingOrInAMenu) {
    Hold(MoveVertical);
    RunSeconds(1);
    player->Pause();
    const Vec3 pausedAt = Position();
    RunSeconds(1);
    EXPECT_THAT(Position(), Near(pausedAt, 0.1f));

    Time::SetScale(0.99f);
    player->UnPause();
    RunSeconds(1);
    Hold(Pet);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_THAT(Position(), Near(pausedAt, 0.1f));
}

TEST_F(Locomotion, JumpsOnceFromTheGroundAndOnceJustAfterAnEdge) {
    EXPECT_TRUE(JumpLifts());
    RunFrames(8);
    EXPECT_FALSE(JumpLifts());

    AddBlock({0, 5, 0}, {2, 10, 2});
    Place({0, 10, 0});
    RunSeconds(0.5f);
    Hold(MoveVertical);
    RunUntil([&] { return !legs.m_IsGrounded; });
    RunFrames(10);
    EXPECT_TRUE(JumpLifts());
    RunFrames(5);
    EXPECT_FALSE(JumpLifts());
}

TEST_F(Locomotion, HopsOnLandingOnlyForAFreshPressOrUnderABunny) {
    const auto hopsAfterFall = [&](float pressHeight) {
        Place({0, 6, 0});
        RunSeconds(0.1f);
        legs.airTime = 1;
        RunUntil([&] { return Position().y < pressHeight; });
        Hold(Jump);
        RunUntil([&] { return legs.m_IsGrounded || Velocity().y > 1; });
        const bool hopped = !legs.m_IsGrounded;
        Hold(Jump, 0);
        RunSeconds(1.5f);
        return hopped;
    };
    EXPECT_TRUE(hopsAfterFall(1.5f));
    EXPECT_FALSE(hopsAfterFall(6));
    player->bunnyHat = true;
    EXPECT_TRUE(hopsAfterFall(6));
}

TEST_F(Locomotion, GlidesUnderABirdUnlessFlung) {
    player->birdHat = true;
    Place({0, 30, 0});
    RunSeconds(1.5f);
    EXPECT_NEAR(Velocity().y, legs.birdSpeed, 0.25f);
    legs.Fling({2, 0, 0});
    RunSeconds(1);
    EXPECT_THAT(Velocity(), Near({2, -9.81f, 0}, 0.4f));
}

TEST_F(Locomotion, FloatsInDeepWaterAndLeapsOut) {
    constexpr float kLevel = 4;
    Build([](SceneObject& water) {
        water.SetLocalPosition(kUp * kLevel);
        AddTriggerBox(water, {50, kLevel, 50}).center *= -1;
        water.layer = layer::kWater;
    });
    Place({0, 7, 0});
    RunSeconds(3);
    EXPECT_TRUE(legs.swimming);
    EXPECT_NEAR(Position().y, kLevel - legs.swimHeight, 0.05f);

    Hold(MoveVertical);
    RunSeconds(1);
    EXPECT_NEAR(Speed(), 3, 0.1f);
    Hold(Jump);
    RunSeconds(0.3f);
    EXPECT_FALSE(legs.swimming);
    EXPECT_GT(Position().y, kLevel);
}

TEST_F(Locomotion, PushesThroughADoorThatClosesBehind) {
    SceneObject& door = Build([](SceneObject& hinge) {
                            hinge.SetLocalPosition({-0.7f, 0, 2});
                            AddSwingDoor(hinge, "village/cafe_door", {1.4f, 2.3f}, 0);
                        }).Require("Door");
    Hold(MoveVertical);
    RunSeconds(1);
    EXPECT_GT(Angle(door.Forward(), kForward), 45);
    RunSeconds(4);
    EXPECT_GT(Position().z, 10);
    EXPECT_LT(Angle(door.Forward(), kForward), 5);
}

// Pushed wide open against its stop, either way, a door hung in a wall swings shut once let go: a leaf that reached
// into the jamb wedged there, held open for seconds until it sprang free and slammed the other way.
TEST_F(Locomotion, ADoorPushedWideOpenSwingsShutOnceLetGo) {
    constexpr Vec2 kDoor{1.7f, 2.5f};
    constexpr float kWallZ = 2, kWallDepth = 0.25f, kWallLength = 4;
    constexpr float kPushNewtons = 300;
    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(testing::Message() << "pushed " << way);
        Rigidbody* leaf = nullptr;
        SceneObject& wall = Build([&](SceneObject& root) {
            AddWallWithDoorway(root, kDoor, kWallZ, kWallDepth, kWallLength);
            SceneObject& hinge = root.AddChild("Hinge", {-kDoor.x / 2, 0, kWallZ});
            leaf = &AddSwingDoor(hinge, "village/cafe_door", kDoor, kWallDepth).Require<Rigidbody>();
        });
        Place({0, 0, -4});
        for (int frame = 0; frame < 120; ++frame) leaf->AddForce(kForward * (way * kPushNewtons)), RunFrames();
        EXPECT_GT(Angle(leaf->Owner().Forward(), kForward), 85);
        RunSeconds(3.5f);
        EXPECT_LT(Angle(leaf->Owner().Forward(), kForward), 3);
        Destroy(wall);
        RunSeconds(0.5f);
    }
}

// Walking straight at the wall a little beside a doorway, by either jamb and from either side of the wall, she is led
// in. A slope that stood out further than its line on two of the four corners stopped her there.
TEST_F(Locomotion, WalkingAtTheWallJustBesideADoorwayLeadsHerThrough) {
    constexpr Vec2 kDoor{1.7f, 2.5f};
    constexpr float kWallZ = 2, kWallDepth = 0.25f, kWallLength = 4;
    for (const float yaw : {0.0f, 180.0f}) {
        SceneObject& wall = Build([&](SceneObject& root) {
            AddWallWithDoorway(root, kDoor, kWallZ, kWallDepth, kWallLength);
            SceneObject& hinge =
                root.AddChild("Hinge", {(yaw == 0 ? -1 : 1) * kDoor.x / 2, 0, kWallZ}, AngleAxis(yaw, kUp));
            AddSwingDoor(hinge, "village/cafe_door", kDoor, kWallDepth);
            AddDoorwayGuides(hinge, kDoor, kWallDepth);
        });
        SCOPED_TRACE(testing::Message() << "turned " << yaw);
        ExpectLedThroughBesideEachJamb(kDoor.x, kWallZ, {0.2f, 0.4f}, 3);
        Destroy(wall);
        RunSeconds(2);
    }
}

// A yard's fence in pieces either side of a gate, an unseen post standing within each end: walking straight at the
// fence a little beside either post she is led along it and through, but from well aside she stands at it.
TEST_F(Locomotion, WalkingAtAFenceJustBesideAGateLeadsHerThrough) {
    constexpr float kGate = 2.1f, kFenceZ = 2, kDepth = 0.12f, kHeight = 0.9f, kPiece = 1.5f;
    constexpr Vec3 kPost{0.06f, 1.32f, kDepth};
    Build([&](SceneObject& root) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const int piece : {0, 1}) {
                const float middle = side * (kGate / 2 + kPiece * (piece + 0.5f));
                root.AddChild("Fence", {middle, kHeight / 2, kFenceZ}).Add<BoxCollider>().size = {kPiece, kHeight,
                                                                                                  kDepth};
            }
            SceneObject& post = root.AddChild("Post", {side * (kGate / 2 + kPost.x / 2), kPost.y / 2, kFenceZ});
            post.layer = layer::kPole;
            post.Add<BoxCollider>().size = kPost;
        }
    });
    ExpectLedThroughBesideEachJamb(kGate, kFenceZ, {0.2f, 0.45f, 0.7f}, 3);
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "well aside of post " << side);
        Place({side * (kGate / 2 + 1.4f), 0, 0});
        RunSeconds(0.5f);
        Hold(MoveVertical);
        RunSeconds(3);
        Hold(MoveVertical, 0);
        EXPECT_LT(Position().z, kFenceZ);
        EXPECT_NEAR(Position().x, side * (kGate / 2 + 1.4f), 0.2f) << "led along the fence from so far";
    }
}

// Between a jamb and a pot standing against the wall beside the doorway, walking straight at the wall she is led in,
// rather than held in the nook between the guide and the pot.
TEST_F(Locomotion, WalkingAtTheWallBetweenADoorwayAndWhatFlanksItLeadsHerThrough) {
    constexpr Vec2 kDoor{1.7f, 2.5f};
    constexpr float kWallZ = 2, kWallDepth = 0.25f, kWallLength = 4;
    constexpr DoorwayFlanks kPots{.standOut = 0.52f, .along = 1.65f};
    Build([&](SceneObject& root) {
        AddWallWithDoorway(root, kDoor, kWallZ, kWallDepth, kWallLength);
        for (const float side : {-1.0f, 1.0f}) {
            const float potZ = kWallZ - kWallDepth / 2 - kPots.standOut / 2;
            SceneObject& pot = root.AddChild("Pot", {side * (kDoor.x / 2 + kPots.along), 0.4f, potZ});
            pot.Add<BoxCollider>().size = {kPots.standOut, 0.8f, kPots.standOut};
        }
        // Facing out of the wall's far face, as the hinge's +z looks out past the pots.
        SceneObject& hinge = root.AddChild("Hinge", {kDoor.x / 2, 0, kWallZ}, AngleAxis(180, kUp));
        AddSwingDoor(hinge, "village/cafe_door", kDoor, kWallDepth);
        AddDoorwayGuides(hinge, kDoor, kWallDepth, kPots);
    });
    ExpectLedThroughBesideEachJamb(kDoor.x, kWallZ, {0.55f, 1.05f}, 4);
}

// Walking at the wall a few steps beside a doorway, past where its guides reach, she is led along the wall to it and
// through, by either jamb; but not from further than the lead reaches, nor heading away from the door more than a
// little aslant, when she means to go that way.
TEST_F(Locomotion, WalkingAtTheWallAFewStepsBesideADoorwayLeadsHerAlongToItUnlessSheHeadsAway) {
    constexpr Vec2 kDoor{1.7f, 2.5f};
    constexpr float kWallZ = 2, kWallDepth = 0.25f, kWallLength = 9;
    Build([&](SceneObject& root) {
        AddWallWithDoorway(root, kDoor, kWallZ, kWallDepth, kWallLength);
        auto& doorway = root.AddChild("Hinge", {-kDoor.x / 2, 0, kWallZ}).Add<Doorway>();
        doorway.size = kDoor;
        doorway.wallDepth = kWallDepth;
    });
    struct Case {
        float past;         // metres beside the jamb
        float awayDegrees;  // aside of straight at the wall, away from the door
        bool through;
    };
    for (const Case& walk : {Case{2.5f, 0, true}, Case{2.5f, 10, true}, Case{2.5f, 25, false}, Case{6, 0, false}}) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message()
                         << "jamb " << side << ", " << walk.past << " m past, " << walk.awayDegrees << " degrees away");
            Place({side * (kDoor.x / 2 + walk.past), 0, 0});
            RunSeconds(0.5f);
            Hold(MoveHorizontal, side * std::sin(Radians(walk.awayDegrees)));
            Hold(MoveVertical, std::cos(Radians(walk.awayDegrees)));
            RunSeconds(4);
            Hold(MoveHorizontal, 0);
            Hold(MoveVertical, 0);
            EXPECT_EQ(Position().z > kWallZ, walk.through);
        }
    }
}

// Pushed along a hedge at a slant, she slides on along its face at the share of her pace that the slant gives, from
// any angle short of head-on; and so she does once she has let go against it for a moment, her feet gripping there.
// Whether a grip outlasts her letting go hangs on a hair of where she meets the hedge, so many slants are tried.
TEST_F(Locomotion, SlidesAlongAHedgeAtASlantEvenAfterLettingGoAgainstIt) {
    constexpr float kHedgeZ = 2, kDepth = 0.46f, kHeight = 0.8f, kLength = 12;
    AddBlock({0, kHeight / 2, kHedgeZ + kDepth / 2}, {kLength, kHeight, kDepth});
    constexpr float kWalkingSpeed = 2.9f, kPushSeconds = 1, kLeastShare = 0.5f;
    constexpr float kFirstSlant = 16, kLastSlant = 70, kSlantStep = 2;  // degrees off head-on
    constexpr float kStartBack = 1.87f, kStartOut = 0.6f;               // metres along the hedge and out from it
    constexpr float kRestSeconds = 0.5f, kWalkUpSeconds = 0.6f;
    for (const int letGoFrames : {1, 3, 6}) {
        for (const float aside : {0.0f, 0.2f}) {
            for (const float side : {1.0f, -1.0f}) {
                for (float degrees = kFirstSlant; degrees <= kLastSlant; degrees += kSlantStep) {
                    SCOPED_TRACE(testing::Message() << degrees << " degrees off head-on, towards " << side << ", from "
                                                    << aside << " m aside, let go for " << letGoFrames << " frames");
                    const float across = std::sin(Radians(degrees)) * side, into = std::cos(Radians(degrees));
                    const auto push = [&](float share) {
                        Hold(MoveHorizontal, across * share);
                        Hold(MoveVertical, into * share);
                    };
                    Place({-side * kStartBack + aside, 0, kHedgeZ - kStartOut});
                    RunSeconds(kRestSeconds);
                    push(1);
                    RunSeconds(kWalkUpSeconds);
                    push(0);
                    RunFrames(letGoFrames);
                    const float before = Position().x;
                    push(1);
                    RunSeconds(kPushSeconds);
                    push(0);
                    EXPECT_GT((Position().x - before) * side,
                              kLeastShare * std::abs(across) * kWalkingSpeed * kPushSeconds);
                }
            }
        }
    }
}

// Someone standing in her way is walked round as a post is, not pressed against: in the open, and by a stall's crates,
// which stand in line with him as a wall would.
TEST_F(Locomotion, SomeoneStandingInHerWayIsWalkedRound) {
    for (const bool crates : {false, true}) {
        SCOPED_TRACE(crates ? "by his crates" : "in the open");
        SceneObject& someone = Build([](SceneObject& root) {
            root.SetLocalPosition({0.05f, 0, 2});
            root.layer = layer::kNpc;
            auto& body = root.Add<CapsuleCollider>();
            body.radius = 0.22f;
            body.height = 1.6f;
            body.center = kUp * 0.8f;
        });
        SceneObject* beside = crates ? &AddBlock({-0.6f, 0.4f, 2}, {0.7f, 0.8f, 0.7f}) : nullptr;
        Place({});
        Hold(MoveVertical);
        RunSeconds(3);
        Hold(MoveVertical, 0);
        EXPECT_GT(Position().z, 3) << "past him";
        Destroy(someone);
        if (beside) Destroy(*beside);
        RunSeconds(0.5f);
    }
}

TEST_F(Locomotion, WalksUpKerbsAndStepsWithoutAHopButNotUpAWall) {
    struct Ledge {
        float height, depth;
        bool climbed;
    };
    // A floor's thin lip, a kerb, a doorstep, a low bar across the way and a wall.
    for (const Ledge ledge :
         {Ledge{0.03f, 3, true}, {0.12f, 3, true}, {0.22f, 3, true}, {0.1f, 0.06f, true}, {0.35f, 3, false}}) {
        SceneObject& block = AddBlock({0, ledge.height / 2, 1.5f + ledge.depth / 2}, {4, ledge.height, ledge.depth});
        Place({0, 0, 0});
        RunSeconds(0.5f);
        Hold(MoveVertical);
        float highest = 0, fastestRise = 0, fastest = 0;
        for (int frame = 0; frame < 75; ++frame, RunFrames()) {
            highest = std::max(highest, Position().y);
            fastestRise = std::max(fastestRise, Velocity().y);
            fastest = std::max(fastest, Speed());
        }
        Hold(MoveVertical, 0);
        SCOPED_TRACE(ledge.height);
        EXPECT_EQ(Position().z > 1.8f, ledge.climbed);
        EXPECT_LT(highest, (ledge.climbed ? ledge.height : 0) + 0.02f) << "a hop";
        EXPECT_LT(fastestRise, 0.3f);
        EXPECT_LT(fastest, 3.1f) << "a dash";
        Destroy(block);
        RunFrames(2);
    }
}

// Pieces of furniture stand on boxes raised a little clear of the floor. Pushed through the gap between a chair and a
// low dish, a little wider than she is, or at them from a slant, she slides along them; with no room between them she
// steps onto the dish. She is never held fast against either, nor at the mouth of a gap a little narrower than she is,
// where the chair's front leads her along into the dish's edge.
TEST_F(Locomotion, PassesBetweenAChairAndALowDishAtAnySlant) {
    constexpr float kClear = 0.08f, kRow = 1.5f, kDepth = 0.5f;  // metres
    constexpr float kChairWidth = 0.58f, kChairTop = 0.97f, kDishWidth = 0.46f, kDishTop = 0.23f;
    constexpr float kPushSeconds = 2.5f, kPast = kRow + kDepth / 2 + 0.3f;
    constexpr float kNoRoom = 0.33f;  // metres, a little narrower than she is
    const auto expectPastFrom = [&](float gap, float degrees, float start) {
        SCOPED_TRACE(testing::Message() << gap << " m apart, " << degrees << " degrees, from " << start << " m across");
        Place({start, 0, 0});
        RunSeconds(0.5f);
        Hold(MoveHorizontal, std::sin(Radians(degrees)));
        Hold(MoveVertical, std::cos(Radians(degrees)));
        RunSeconds(kPushSeconds);
        Hold(MoveHorizontal, 0);
        Hold(MoveVertical, 0);
        EXPECT_GT(Position().z, kPast) << "held at " << Position().x << ", " << Position().z;
    };
    for (const float gap : {0.6f, kNoRoom, 0.26f}) {
        SceneObject& chair = AddBlock({(gap + kChairWidth) / 2, (kClear + kChairTop) / 2, kRow},
                                      {kChairWidth, kChairTop - kClear, kDepth});
        SceneObject& dish =
            AddBlock({-(gap + kDishWidth) / 2, (kClear + kDishTop) / 2, kRow}, {kDishWidth, kDishTop - kClear, kDepth});
        // Degrees off straight ahead, and where she starts across the gap: before it, before either piece, at either's
        // near corner.
        for (const float degrees : {0.0f, 20.0f, -20.0f, 45.0f, -45.0f}) {
            for (const float start : {0.0f, 0.15f, -0.15f, -0.3f, 0.5f, -0.5f}) expectPastFrom(gap, degrees, start);
        }
        // Slanting towards the dish from anywhere before the chair, which leads her along its front into the dish.
        for (const float degrees : {-15.0f, -20.0f, -25.0f}) {
            if (gap != kNoRoom) break;
            for (float start = 0.3f; start < 0.9f; start += 0.02f) expectPastFrom(gap, degrees, start);
        }
        Destroy(chair);
        Destroy(dish);
        RunFrames(2);
    }
}

// Her arms swing wider and further ahead than her body: walking along a wall or pushing at one, they draw in against
// it, where before they swung some centimetres into it.
TEST_F(Locomotion, HerSwingingHandsStayOnHerSideOfAWallBesideOrAheadOfHer) {
    constexpr float kThick = 0.2f, kKeepsOff = 0.03f;
    const struct {
        const char* where;
        Vec3 face;  // a point of the wall's face
        Vec3 out;   // the way it faces, towards her
        Vec3 size;
    } cases[] = {
        {"on her left", {-0.26f, 0, 0}, {1, 0, 0}, {kThick, 2, 20}},
        {"on her right", {0.26f, 0, 0}, {-1, 0, 0}, {kThick, 2, 20}},
        {"ahead", {0, 0, 0.3f}, {0, 0, -1}, {4, 2, kThick}},
    };
    const FullBodyIK& ik = *player->Owner().GetInChildren<FullBodyIK>();
    // How near her palms came to the face's plane, on her side of it, over two seconds of walking.
    const auto nearestPalm = [&](Vec3 face, Vec3 out) {
        Place({0, 0, 0});
        RunSeconds(0.5f);
        Hold(MoveVertical);
        float nearest = 1e9f;
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame) {
            RunFrames();
            for (const IKLimb* arm : {&ik.leftArm, &ik.rightArm})
                nearest = std::min(nearest, Dot(arm->end->LocalToWorld(arm->tip) - face, out));
        }
        Hold(MoveVertical, 0);
        return nearest;
    };
    for (const auto& wall : cases) {
        SCOPED_TRACE(wall.where);
        SceneObject& block = AddBlock(wall.face - wall.out * (kThick / 2) + Vec3{0, 1, 0}, wall.size);
        EXPECT_GT(nearestPalm(wall.face, wall.out), kKeepsOff);
        Destroy(block);
        RunFrames();
    }
}

}  // namespace
}  // namespace mirelo
