#include "content/kit/kit.h"
#include "content/kitchen/pieces.h"
#include "content/things/carryables.h"
#include "content/things/fixtures.h"
#include "engine/animation/full_body_ik.h"
#include "engine/animation/interaction_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/line_renderer.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/see_through.h"
#include "game/player/carry/grab_object.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/carry/throw_arc.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/target_marker.h"
#include "game/player/tiny_player.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/hud/ui_control.h"
#include "support/player_test.h"

namespace mirelo {
namespace {

using namespace InputAction;
using testing::ElementsAre;
using testing::FloatEq;

class Carrying : public PlayerTest {
protected:
    enum class Way { InFront, Throw, Pour };

    PickupObject& Carry(Way way, float yaw = 0) {
        PickupObject& thing = Build([&](SceneObject& object) {
                                  object.SetLocalPose(Position() + Vec3(0, 0.2f, 0.6f), AngleAxis(yaw, kUp));
                                  const LooseThing box{"things/pumpkin", Vec3(0.4f)};
                                  if (way == Way::InFront) AddHandheld(object, box);
                                  if (way == Way::Throw) AddThrowable(object, box);
                                  if (way == Way::Pour) AddPourable(object, box, {});
                              }).Require<PickupObject>();
        thing.OnDrop.Listen(thing, [this] { events.push_back("drop"); });
        thing.OnThrow.Listen(thing, [this] { events.push_back("throw"); });
        RunFrames(4);
        Tap(Grab);
        RunSeconds(2);
        EXPECT_EQ(player->m_Holding, &thing.Owner());
        EXPECT_FALSE(player->paused);
        return thing;
    }

    /// Someone to talk to, that far ahead of her: only their talk trigger.
    SceneObject& AddSomeoneAhead(float metres) {
        return Build([&](SceneObject& object) {
            object.SetLocalPosition(Position() + Vec3(0, 0, metres));
            object.tag = tag::kNpc;
            auto& reach = object.Add<SphereCollider>();
            reach.isTrigger = true;
            reach.radius = 0.5f;
            object.Add<DialogueTrigger>();
        });
    }

    /// A piece of the kitchen's pantry, lifted overhead by the shrunken player.
    PickupObject& CarryKitchenPiece() {
        const float size = player->Owner().WorldScale().y;
        PickupObject& piece = Build([&](SceneObject& object) {
                                  object.SetLocalPose(Position() + Vec3(0, 0.2f, 0.6f) * size, Quat());
                                  object.Add<BoxCollider>().size = Vec3(0.4f * size);
                                  MakeCarryable(object);
                                  object.tag = tag::kFood;
                                  object.layer = layer::kIngredient;
                              }).Require<PickupObject>();
        RunFrames(4);
        Tap(Grab);
        RunSeconds(2);
        EXPECT_EQ(player->m_Holding, &piece.Owner());
        return piece;
    }

    /// A small ball that far from her, to be thrown, standing still.
    SceneObject& AddBall(const char* name, Vec3 middle) {
        return Build([&](SceneObject& object) {
            object.SetLocalPosition(Position() + middle);
            AddThrowable(object, {.model = "things/pumpkin", .size = Vec3(0.2f), .name = name});
            object.Require<Rigidbody>().isKinematic = true;
        });
    }

    /// A piece on the counter for the shrunken player, that far from her feet and that big, in her metres.
    SceneObject& AddCounterPiece(Vec3 middle, Vec3 across) {
        const float size = player->Owner().WorldScale().y;
        return Build([&](SceneObject& object) {
            object.SetLocalPose(Position() + middle * size, Quat());
            object.Add<BoxCollider>().size = across * size;
            MakeCarryable(object).Owner().Require<Rigidbody>().isKinematic = true;
            object.tag = tag::kFood;
            object.layer = layer::kIngredient;
        });
    }

    static constexpr Vec3 kEgg{0.46f, 0.6f, 0.46f};
    static constexpr Vec3 kCheese{0.62f, 0.36f, 0.5f};

    std::vector<std::string> events;
};

TEST_F(Carrying, EachWayHasItsControlModeAndEndsWithTheStoreButton) {
    for (const auto& [way, mode] : {std::pair{Way::InFront, ControlMode::HoldUse},
                                    {Way::Throw, ControlMode::HoldThrow},
                                    {Way::Pour, ControlMode::HoldPour}}) {
        PickupObject& thing = Carry(way);
        EXPECT_EQ(player->controlMode, ControlMode::Default | mode);
        EXPECT_EQ(player->throwLine->ActiveSelf(), way == Way::Throw);
        Tap(Store);
        RunSeconds(2);
        EXPECT_EQ(player->controlMode, ControlMode::Default);
        EXPECT_FALSE(thing.held);
        EXPECT_LT(thing.Owner().Position().y, 0.3f);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("drop"));
        Destroy(thing.Owner());
    }
}

TEST_F(Carrying, UsesAreCountedWithinCooldownAndLimit) {
    PickupObject& thing = Carry(Way::InFront);
    thing.useLimit = 2;
    std::vector<float> uses;
    thing.OnUse.Listen(thing, [&](float share) { uses.push_back(share); });
    thing.OnUseLimit.Listen(thing, [&] { uses.push_back(-1); });
    for (const float pause : {0.05f, 0.3f, 0.3f, 0.3f, 0.3f}) {
        Tap(Grab);
        RunSeconds(pause);
    }
    EXPECT_THAT(uses, ElementsAre(FloatEq(0.5f), 1, -1, 1));
}

TEST_F(Carrying, SteeringStopsAtTheArmsLimitsAndEndsWithEitherDrop) {
    for (const auto drop : {&char_controller::Drop_Object, &char_controller::Drop_Immediate}) {
        PickupObject& thing = Carry(Way::InFront);
        const Vec3 rest = thing.Owner().Position();
        Hold(HoldToMoveObject);
        Hold(MoveObjectHorizontal);
        RunSeconds(1);
        EXPECT_TRUE(player->paused);
        EXPECT_THAT(thing.Owner().Position() - rest, Near(kRight * player->grabPickup->armLimits.x, 0.01f));

        (*player.*drop)();
        EXPECT_FALSE(player->paused);
        Hold(HoldToMoveObject, 0);
        Destroy(thing.Owner());
        RunSeconds(1);
    }
    Carry(Way::InFront);
}

TEST_F(Carrying, ALoadFacesTheNearerWayUnlessItMustFaceForward) {
    PickupObject& ball = Carry(Way::Throw, 160);
    EXPECT_THAT(ball.Owner().Forward(), Near(-kForward, 0.05f));
    Destroy(ball.Owner());
    RunFrames(2);
    EXPECT_THAT(Carry(Way::Pour, 160).Owner().Forward(), Near(kForward, 0.05f));
}

TEST_F(Carrying, AThrownLoadFliesAndCanBeCaughtOrDestroyedAtOnce) {
    player->pickupOverHead->letGoDelay = 0.5f;
    PickupObject& ball = Carry(Way::Throw);
    Tap(Grab);
    RunFrames(4);
    EXPECT_THAT(events, ElementsAre("drop", "throw"));
    EXPECT_NEAR(ball.rb->velocity.z, 4.4f, 0.1f);

    ball.ForceGrab();
    RunSeconds(2);
    EXPECT_THAT(ball.Owner().Position(), Near(player->pickupOverHead->holdPoint->Position(), 0.04f));
    Tap(Grab);
    Destroy(ball.Owner());
    RunSeconds(1);
    Carry(Way::Throw);
}

// The arc is all a player has to aim by, so the load must fly along it until it comes down to her feet: at full
// size, and shrunk in the kitchen, where gravity is weaker and a piece's push is scaled to its size.
TEST_F(Carrying, AThrownLoadFliesAlongTheDrawnArc) {
    for (const bool tiny : {false, true}) {
        if (tiny) player->Owner().Require<TinyPlayer>().Smol();
        PickupObject& load = tiny ? CarryKitchenPiece() : Carry(Way::Throw, 30);
        const SceneObject& arc = *player->throwLine;
        const std::vector<Vec3> line = arc.Require<LineRenderer>().points;
        const Mat4 arcSpace = arc.WorldMatrix();
        const auto heightOfArc = [&line](float ahead) {
            const auto after = std::ranges::find_if(line, [ahead](Vec3 point) { return point.z > ahead; });
            if (after == line.begin() || after == line.end()) return std::optional<float>();
            const Vec3 before = *(after - 1);
            return std::optional(Lerp(before.y, after->y, (ahead - before.z) / (after->z - before.z)));
        };
        Tap(Grab);
        int compared = 0;
        for (int step = 0; step < 60; ++step) {
            RunFrames(1);
            const Vec3 flown = Vec3(glm::inverse(arcSpace) * Vec4(load.Owner().Position(), 1));
            const std::optional<float> height = heightOfArc(flown.z);
            if (flown.y < 0.3f || !height) continue;
            EXPECT_NEAR(flown.y, *height, 0.02f) << flown.z << " of her metres ahead, tiny " << tiny;
            ++compared;
        }
        EXPECT_GT(compared, 20) << "tiny " << tiny;
        Destroy(load.Owner());
        RunSeconds(0.5f);
    }
}

/// A catch box that takes whatever flies into it, or nothing.
class Net : public Component, public ThrowCatcher {
public:
    explicit Net(bool takes, std::vector<Vec3> onward = {}) : takes(takes), onward(std::move(onward)) {}
    bool Catches(const SceneObject&) const override { return takes; }
    std::vector<Vec3> OnwardWay(Vec3) const override { return onward; }

private:
    bool takes;
    std::vector<Vec3> onward;
};

// What she aims by ends where the throw does: on the floor, at the first wall or catch box in the way, or where that
// box carries it on to.
TEST_F(Carrying, TheArcEndsAtTheFirstThingThatStopsOrCatchesTheLoad) {
    enum class Kind { Nothing, Wall, Catcher, CarryingCatcher, OtherTrigger };
    constexpr float kAhead = 2.5f;  // metres to the near face, where the arc is well above the player's head
    PickupObject& ball = Carry(Way::Throw);
    const SceneObject& arc = *player->throwLine;
    const float landing = arc.Require<ThrowArc>().flight.back().z;
    for (const auto& [kind, end] : {std::pair{Kind::Nothing, landing},
                                    {Kind::Wall, kAhead},
                                    {Kind::Catcher, kAhead},
                                    {Kind::CarryingCatcher, kAhead + 0.5f},
                                    {Kind::OtherTrigger, landing}}) {
        SceneObject& block = Build([&, kind](SceneObject& object) {
            object.SetPosition(arc.LocalToWorld({0, 0, kAhead + 0.5f}));
            object.SetRotation(arc.Rotation());
            auto& box = object.Add<BoxCollider>();
            box.size = {4, 8, 1};
            box.isTrigger = kind != Kind::Nothing && kind != Kind::Wall;
            std::vector<Vec3> onward;
            if (kind == Kind::CarryingCatcher) onward = {object.Position() + kUp, object.Position()};
            if (box.isTrigger) object.layer = layer::kTrigger, object.Add<Net>(kind != Kind::OtherTrigger, onward);
            object.SetActive(kind != Kind::Nothing);
        });
        RunFrames(2);
        const std::vector<Vec3>& line = arc.Require<LineRenderer>().points;
        ASSERT_FALSE(line.empty());
        EXPECT_NEAR(line.back().z, end, 0.02f) << static_cast<int>(kind);
        Destroy(block);
    }
    EXPECT_EQ(player->m_Holding, &ball.Owner());
}

// Standing still she looks round only now and then, yet a catch box that comes is soon aimed at, one that goes is let
// go at once, and a throw made as one comes is aimed at it already.
TEST_F(Carrying, TheAimFollowsCatchBoxesThatComeAndGoWhileSheStandsStill) {
    PickupObject& ball = Carry(Way::Throw);
    const SceneObject& arc = *player->throwLine;
    const Vec3 ahead = arc.LocalToWorld({0, 0, arc.Require<ThrowArc>().flight.back().z * 0.6f});
    const auto addNet = [&] {
        return &Build([&](SceneObject& object) {
            object.SetPosition(ahead);
            AddTriggerBox(object, Vec3(1));
            object.Add<Net>(true);
        });
    };
    const Vec3& way = player->pickupOverHead->throwWay;
    SceneObject* net = addNet();
    RunSeconds(0.5f);
    EXPECT_NE(way, PickupOverhead::kPlainThrowWay) << "the net that came";
    net->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(way, PickupOverhead::kPlainThrowWay) << "the net that went";
    Destroy(*net);
    RunSeconds(0.5f);

    net = addNet();
    Tap(Grab);
    RunSeconds(2);
    EXPECT_LT(Length(Flat(ball.Owner().Position() - net->Position())), 0.3f) << "the throw lands in the new net";
}

// Standing at a box's side she means it, whichever way she faces; further off, only what she roughly faces. Let go
// inside a box, the arc says it is taken there.
TEST_F(Carrying, AThrowFromBesideABoxGoesInAndTheArcSaysSo) {
    PickupObject& ball = Carry(Way::Throw);
    const SceneObject& arc = *player->throwLine;
    const Vec3& way = player->pickupOverHead->throwWay;
    for (const auto& [away, aimed] : {std::pair{5.0f, false}, {1.5f, true}}) {
        const Vec3 side = Normalized(Cross(kUp, player->Owner().Forward()));
        SceneObject& net = Build([&, away](SceneObject& object) {
            object.SetPosition(player->Owner().Position() + side * away);
            AddTriggerBox(object, Vec3(1));
            object.Add<Net>(true);
        });
        RunSeconds(0.6f);
        EXPECT_EQ(way != PickupOverhead::kPlainThrowWay, aimed) << away << " m to her side";
        Destroy(net);
        RunSeconds(0.6f);
    }

    SceneObject& around = Build([&](SceneObject& object) {
        object.SetPosition(player->Owner().Position());
        AddTriggerBox(object, {1, 20, 1});
        object.Add<Net>(true, std::vector{object.Position()});
    });
    RunFrames(2);
    const std::vector<Vec3>& line = arc.Require<LineRenderer>().points;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_LT(Length(Flat(arc.LocalToWorld(line.back()) - around.Position())), 0.01f);
    EXPECT_EQ(player->m_Holding, &ball.Owner());
}

// A load overhead that hides her from the camera is drawn see-through, and solid again once it does not, or is set
// down.
TEST_F(Carrying, ALoadThatHidesHerFromTheCameraIsSeenThrough) {
    Build([&](SceneObject& made) { made.Add<SeeThrough>().player = player->Owner(); });
    PickupObject& ball = Carry(Way::Throw);
    MeshRenderer& drawn = *ball.Owner().GetInChildren<MeshRenderer>();
    const MaterialPtr solid = drawn.material;
    cam->SetEnabled(false);  // held where the test puts it
    Camera& camera = *Camera::Main();
    const Vec3 feet = player->Owner().Position();
    for (const auto& [eye, seenThrough] :
         {std::pair{feet + kUp * 6.0f + kForward * 1.5f, true}, {feet + kRight * 6.0f + kUp * 0.5f, false}}) {
        camera.Owner().SetPosition(eye);
        RunSeconds(0.5f);
        EXPECT_EQ(drawn.material->Opacity() < 1, seenThrough) << eye.y;
        EXPECT_EQ(drawn.material == solid, !seenThrough) << eye.y;
    }
    camera.Owner().SetPosition(feet + kUp * 6.0f + kForward * 1.5f);
    RunSeconds(0.5f);
    Tap(Store);
    RunFrames(3);
    EXPECT_EQ(drawn.material, solid);
}

TEST_F(Carrying, SettingDownWhilePouringStopsThePour) {
    PickupObject& can = Carry(Way::Pour);
    const ReactiveAudio& sound = can.Owner().Require<ReactiveAudio>();
    Hold(Grab);
    RunSeconds(1);
    EXPECT_GT(Angle(can.Owner().Up(), kUp), 45);
    EXPECT_TRUE(sound.looping);
    Tap(Store);
    EXPECT_FALSE(sound.looping);
}

TEST_F(Carrying, ALoadWithAGripOfItsOwnIsLiftedWithoutAJumpHeldThereAndTippedItsOwnWay) {
    // Low in front, by a handle at the back and a side, as the watering cans are.
    const Vec3 hangs{0, -0.72f, 0.14f}, handle{0.02f, 0.15f, -0.25f}, side{-0.19f, 0.04f, -0.1f};
    const PickupObject::PourPose tipped{{55, 0, 0}, {0, -0.23f, 0.77f}};
    PickupObject& can = Build([&](SceneObject& object) {
                            object.SetLocalPosition(Position() + Vec3(0, 0.2f, 0.6f));
                            AddPourable(object, {"things/pumpkin", Vec3(0.36f)}, {});
                            auto& pickup = object.Require<PickupObject>();
                            pickup.localOffset = hangs;
                            auto& grip = object.AddChild("Grip").Add<InteractionObject>();
                            grip.AddTarget(Effector::RightHand, handle);
                            grip.AddTarget(Effector::LeftHand, side);
                            pickup.overheadGrip = grip;
                            pickup.pourPose = tipped;
                        }).Require<PickupObject>();
    RunFrames(4);
    const Vec3 lay = can.Owner().Position();
    Tap(Grab);
    float leap = Distance(lay, can.Owner().Position());
    for (int i = 0; i < 120; ++i) {
        const Vec3 before = can.Owner().Position();
        RunFrames();
        leap = std::max(leap, Distance(before, can.Owner().Position()));
    }
    ASSERT_EQ(player->m_Holding, &can.Owner());
    EXPECT_LT(leap, 0.1f) << "metres in a frame";
    const FullBodyIK& ik = *player->Owner().GetInChildren<FullBodyIK>();
    const auto palm = [](const IKLimb& arm) { return arm.end->LocalToWorld(arm.tip); };
    const auto expectHandsOnGrip = [&] {
        EXPECT_LT(Distance(palm(ik.rightArm), can.Owner().LocalToWorld(handle)), 0.02f);
        EXPECT_LT(Distance(palm(ik.leftArm), can.Owner().LocalToWorld(side)), 0.02f);
    };
    expectHandsOnGrip();
    const Vec3 held = can.Owner().Position();

    Hold(Grab);
    RunSeconds(1);
    EXPECT_NEAR(Angle(can.Owner().Up(), kUp), tipped.euler.x, 1);
    EXPECT_LT(Distance(can.Owner().Position(), held), 0.25f) << "it tips about its middle";
    expectHandsOnGrip();
}

TEST_F(Carrying, ALoadIsNeverSetDownBeyondAWall) {
    PickupObject& ball = Carry(Way::Throw);
    AddBlock({0, 2, 0.5f}, {5, 4, 0.1f});
    Tap(Store);
    RunSeconds(2);
    EXPECT_LT(ball.Owner().Position().z, 0.5f);
}

TEST_F(Carrying, GrowingLetsGoOfEitherKindOfLoad) {
    for (const Way way : {Way::InFront, Way::Throw}) {
        PickupObject& thing = Carry(way);
        player->Owner().Require<TinyPlayer>().Big();
        EXPECT_FALSE(thing.held);
        EXPECT_FALSE(thing.Owner().IsWithin(player->Owner()));
        Destroy(thing.Owner());
        RunSeconds(0.5f);
    }
}

// A broad crate ahead, whose middle is further than a small ball's behind the player's shoulder.
TEST_F(Carrying, ThePromptOffersWhatThePlayerFacesAndNamesIt) {
    ContextPrompt& prompt = *player->prompt;
    prompt.uiControl = kit::Prompt(kit::Layer(NewObject(), kit::Order::Hud), Grab, "Pick up", "hand");
    const auto addThing = [this](const char* name, Vec3 middle, float size) -> SceneObject& {
        return Build([&](SceneObject& object) {
            object.SetLocalPosition(middle);
            AddThrowable(object, {.model = "things/pumpkin", .size = Vec3(size), .name = name});
            object.Require<Rigidbody>().isKinematic = true;
        });
    };
    const SceneObject& crate = addThing("Crate", {0, 0.6f, 1}, 1.2f);
    const SceneObject& ball = addThing("Ball", {0.38f, 0.1f, -0.12f}, 0.2f);
    for (const auto& [yaw, wanted, label] :
         {std::tuple{0.0f, &crate, "Pick up Crate"}, {90.0f, &ball, "Pick up Ball"}, {0.0f, &crate, "Pick up Crate"}}) {
        player->Owner().SetRotation(AngleAxis(yaw, kUp));
        RunFrames(4);
        EXPECT_EQ(prompt.currentTarget, wanted) << "facing " << yaw;
        EXPECT_EQ(prompt.uiControl->displayName, label);
    }
}

// Among things about as near, what a marker points to, as an ingredient the recipe still wants, is offered; a marker
// no longer drawn counts for nothing.
TEST_F(Carrying, WhatAMarkerPointsToIsOfferedBeforeWhatLiesBesideIt) {
    const SceneObject& near = AddBall("Strawberry", {-0.15f, 0.1f, 0.45f});
    SceneObject& wanted = AddBall("Cheese", {0.3f, 0.1f, 0.6f});
    auto& marker = wanted.Add<TargetMarker>();
    for (const auto& [pointing, offered] : {std::pair<bool, const SceneObject*>{true, &wanted}, {false, &near}}) {
        marker.SetEnabled(pointing);
        RunFrames(4);
        EXPECT_EQ(player->prompt->currentTarget, offered) << (pointing ? "marked" : "unmarked");
    }
}

// Seen from above, a thing a step ahead or a hand's width from her side looks within reach, so it is.
TEST_F(Carrying, WhatIsAStepAheadOrBesideHerIsOfferedAndLifted) {
    for (const auto& [where, middle] :
         {std::pair{"a step ahead", Vec3(0, 0.1f, 0.9f)}, {"beside her", Vec3(0.62f, 0.1f, 0.15f)}}) {
        SCOPED_TRACE(where);
        SceneObject& ball = AddBall("Ball", middle);
        RunFrames(4);
        EXPECT_EQ(player->prompt->currentTarget, &ball);
        Tap(Grab);
        RunSeconds(2);
        EXPECT_EQ(player->m_Holding, &ball);
        Destroy(ball);
        RunSeconds(0.5f);
    }
}

// Shrunk on the counter, the piece she faces is the one named and lifted, as far off as the next one of a row looks
// within reach, though another presses closer at her side or back and was offered as she walked along with it; with
// nothing before her within that reach, the one at her side is still offered.
TEST_F(Carrying, ShrunkThePieceSheFacesIsOfferedBeforeOneAtHerSideOrBack) {
    player->Owner().Require<TinyPlayer>().Smol();
    const auto addPiece = [&](Vec3 middle, Vec3 across) -> SceneObject& { return AddCounterPiece(middle, across); };
    const struct {
        const char* layout;
        Vec3 aside;                  // an egg pressed to her
        std::optional<Vec3> before;  // a cheese further off, before her face
    } cases[] = {
        {"an egg pressed to her right side, the cheese at her face", {0.47f, 0.3f, 0}, Vec3(0, 0.18f, 0.52f)},
        {"an egg at her left elbow, a little ahead, the cheese before her",
         {-0.47f, 0.3f, 0.12f},
         Vec3(0.1f, 0.18f, 0.6f)},
        {"an egg at her heels, the cheese a step ahead", {0, 0.3f, -0.47f}, Vec3(0, 0.18f, 0.8f)},
        // Keys steer her 40 degrees off the cloth she walks along: the egg she passes sits just past her face's edge.
        {"an egg at her right, a little ahead, the cheese before her and to her left",
         {0.49f, 0.3f, 0.24f},
         Vec3(-0.56f, 0.18f, 1.45f)},
        {"an egg pressed to her side, the cheese a pantry's row ahead", {0.47f, 0.3f, 0}, Vec3(0, 0.18f, 1.5f)},
        {"an egg beside her and nothing before her", {0.47f, 0.3f, 0}, std::nullopt},
        {"an egg beside her and the cheese two rows ahead", {0.47f, 0.3f, 0}, Vec3(0, 0.18f, 3.2f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        SceneObject& aside = addPiece(c.aside, kEgg);
        RunFrames(4);
        SceneObject* before = c.before ? &addPiece(*c.before, kCheese) : nullptr;
        SceneObject* meant = before && c.before->z < 2 ? before : &aside;
        RunFrames(4);
        EXPECT_EQ(player->prompt->currentTarget, meant);
        Tap(Grab);
        RunSeconds(2);
        EXPECT_EQ(player->m_Holding, meant);
        player->Drop_Immediate();
        RunSeconds(0.5f);
        Destroy(aside);
        if (before) Destroy(*before);
        RunSeconds(0.5f);
    }
}

// Shrunk and facing the marked cheese a little past her reach, she is making for it: the egg pressed to her side is not
// offered in its place, and the grab button lifts nothing until she steps up. Well beyond that, or with no marker on
// the cheese, the egg is hers to lift.
TEST_F(Carrying, ShrunkMakingForAMarkedPieceSheIsNotOfferedTheOneAtHerSide) {
    player->Owner().Require<TinyPlayer>().Smol();
    const struct {
        const char* layout;
        float ahead;  // the cheese's middle before her, in her metres
        bool marked;
        bool eggOffered;
    } cases[] = {
        {"the marked cheese just past her reach", 2.6f, true, false},
        {"the marked cheese in reach", 1.6f, true, false},
        {"the marked cheese across the counter", 4.5f, true, true},
        {"an unmarked cheese just past her reach", 2.6f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        SceneObject& egg = AddCounterPiece({0.47f, 0.3f, 0}, kEgg);
        SceneObject& cheese = AddCounterPiece({0, 0.18f, c.ahead}, kCheese);
        if (c.marked) cheese.Add<TargetMarker>();
        RunFrames(4);
        const SceneObject* offered = player->prompt->currentTarget.Get();
        EXPECT_EQ(offered == &egg, c.eggOffered);
        Tap(Grab);
        RunSeconds(2);
        EXPECT_EQ(player->m_Holding == &egg, c.eggOffered);
        player->Drop_Immediate();
        RunSeconds(0.5f);
        Destroy(egg);
        Destroy(cheese);
        RunSeconds(0.5f);
    }
}

// Her reach for things is longer than for a talk: someone before her is greeted only as close as ever.
TEST_F(Carrying, SomeoneAheadIsGreetedOnlyWithinTalkingReach) {
    SceneObject& someone = Build([&](SceneObject& object) {
        object.tag = tag::kNpc;
        auto& reach = object.Add<SphereCollider>();
        reach.isTrigger = true;
        reach.radius = 1;
    });
    for (const auto& [ahead, greeted] : {std::pair{1.9f, false}, {1.7f, true}}) {
        someone.SetLocalPosition(Position() + Vec3(0, 0.5f, ahead));
        RunFrames(4);
        EXPECT_EQ(player->prompt->currentTalk == &someone, greeted) << ahead << " m ahead";
    }
}

// A few steps from someone she faces, the talk button's word is to step up; with a crate on the straight way, held off
// by it too far from them to talk over it, it is to go round, but not when the crate stands right before them.
TEST_F(Carrying, TheWordToTalkSaysToGoRoundWhatWouldHoldHerOffOutOfReach) {
    constexpr float kAheadMetres = 3.5f;
    SceneObject& someone = AddSomeoneAhead(kAheadMetres);
    SceneObject& crate = Build([&](SceneObject& object) {
        auto& box = object.Add<BoxCollider>();
        box.size = {1, 0.6f, 0.4f};
        box.center = kUp * 0.3f;
    });
    const struct {
        const char* where;
        std::optional<float> crateAt;  // metres ahead of her
        bool roundAbout;
    } cases[] = {
        {"nothing between", std::nullopt, false},
        {"a crate a step before her", 1.0f, true},
        {"a crate right before them", kAheadMetres - 0.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        crate.SetActive(c.crateAt.has_value());
        crate.SetLocalPosition(Position() + Vec3(0, 0, c.crateAt.value_or(0)));
        RunFrames(4);
        const auto word = player->prompt->WordToTalk();
        ASSERT_TRUE(word);
        EXPECT_EQ(word->someone, &someone);
        EXPECT_TRUE(word->before);
        EXPECT_EQ(word->roundAbout, c.roundAbout);
    }
}

// Pressed against whatever keeps her a little more than a step from the one she faces, she is offered the talk rather
// than told to step up, which she cannot: a crate no higher than her knees, a stall's slim post, a rack in a shop.
TEST_F(Carrying, WhateverHoldsHerOffShortOfAStepLeavesTheTalkOffered) {
    const SceneObject& someone = AddSomeoneAhead(1.9f);  // beyond a step, between middles
    const struct {
        const char* what;
        std::optional<Vec3> size;  // standing on the ground, its near side half her width before her
        int layer;
    } cases[] = {
        {"nothing between", std::nullopt, layer::kDefault},
        {"a crate as high as her knees", Vec3(1, 0.3f, 0.5f), layer::kDefault},
        {"a stall's post", Vec3(0.15f, 2, 0.15f), layer::kPole},
        {"a rack in a shop", Vec3(1.2f, 1.5f, 0.4f), layer::kPole},
    };
    for (const auto& [what, size, layer] : cases) {
        SCOPED_TRACE(what);
        SceneObject* thing = nullptr;
        if (size) {
            thing = &Build([&](SceneObject& object) {
                object.layer = layer;
                object.SetLocalPosition(Position() + Vec3(0, 0, 0.35f + size->z / 2));
                auto& box = object.Add<BoxCollider>();
                box.size = *size;
                box.center = kUp * (size->y / 2);
            });
        }
        RunSeconds(1);  // past the moment an offer lingers
        const ContextPrompt& prompt = *player->prompt;
        EXPECT_EQ(prompt.TalkOffer(), size ? &someone : nullptr);
        const auto word = prompt.WordToTalk();
        EXPECT_EQ(word.has_value(), !size) << "told to step up only with nothing in the way";
        if (thing) Destroy(*thing);
    }
}

// Beside a villager the grab button only greets; shrunk on the counter she talks to nobody, so it lifts and throws.
TEST_F(Carrying, SomeoneCloseByTakesTheGrabButtonOnlyAtFullSize) {
    Build([&](SceneObject& object) {
        object.SetLocalPosition(Position() + Vec3(1.5f, 0, 0));
        object.tag = tag::kNpc;
        auto& reach = object.Add<SphereCollider>();
        reach.isTrigger = true;
        reach.radius = 2;
    });
    const SceneObject& ball = Build([&](SceneObject& object) {
        object.SetLocalPosition(Position() + Vec3(0, 0.2f, 0.6f));
        AddThrowable(object, {.model = "things/pumpkin", .size = Vec3(0.4f), .name = "Ball"});
    });
    RunFrames(4);
    ASSERT_TRUE(player->inNPCTrigger);
    EXPECT_EQ(player->prompt->currentTarget, nullptr);
    player->tiny = true;
    RunFrames(4);
    EXPECT_EQ(player->prompt->currentTarget, &ball);
    Tap(Grab);
    RunSeconds(2);
    EXPECT_EQ(player->m_Holding, &ball);
}

}  // namespace
}  // namespace mirelo
