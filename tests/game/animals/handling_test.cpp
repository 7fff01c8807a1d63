#include "content/things/carryables.h"
#include "content/things/fixtures.h"
#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/care/grab_kitty.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/care/petting.h"
#include "game/animals/care/quest_animal.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/behaviour_pickup.h"
#include "game/animals/ragdoll/muscle_properties.h"
#include "game/animals/riding/mount.h"
#include "game/input_action.h"
#include "game/items/item_database.h"
#include "game/player/camera/my_cam.h"
#include "game/player/context_prompt.h"
#include "support/animal_test.h"

namespace mirelo {
namespace {

// Where a cat stands round her, and whether it is offered there.
struct CatSpot {
    const char* where;
    Vec3 cat;
    bool offered;
};

class HandlingTest : public AnimalTest {
protected:
    /// It stands on the ground in its own control.
    void ExpectFree(kitty_AI& animal) {
        EXPECT_FALSE(animal.is_Held || animal.isStored || animal.Owner().Parent() || animal.m_Body->isKinematic);
        EXPECT_TRUE(animal.m_Animal->Grounded() && animal.mAI->Enabled() && animal.Anim->Enabled());
        EXPECT_TRUE(animal.HasProps(preset::kDefault));
        EXPECT_THAT(animal.Owner().Up(), Near(kUp, 0.02f));
        EXPECT_NEAR(animal.Owner().Position().y, 0, 0.02f);
    }

    static inline const Vec3 kInFront{0, 0, 0.7f};
};

TEST_F(HandlingTest, CostlyPartsRunOnlyNearThePlayer) {
    kitty_AI& giant = NewAnimal({0, 0, 10}, "big = true");
    const auto awake = [&](float distance) {
        Place(giant.Owner().Position() - kForward * distance);
        RunFrames(2);
        return std::tuple(giant.inRangeFar, giant.Petter->Owner().ActiveSelf(), giant.mountTriggers->ActiveSelf(),
                          giant.puppet->ActiveAndEnabled());
    };
    EXPECT_EQ(awake(10.1f), std::tuple(false, false, false, false));
    EXPECT_EQ(awake(2.6f), std::tuple(true, false, false, false));
    // A short step off its tail, further from its middle than a small one's band, it is to be petted and ridden.
    EXPECT_EQ(awake(2.1f), std::tuple(true, true, true, true));
    EXPECT_EQ(awake(1.8f), std::tuple(true, true, true, true));
    EXPECT_EQ(awake(11), std::tuple(false, false, false, false));
}

TEST_F(HandlingTest, TheTailWagsHardestForAPlayerWhoLooksBack) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    cat.Owner().SetRotation(Euler(0, 180, 0));
    RunSeconds(2);
    EXPECT_NEAR(cat.e_Excitement, 1.5f, 0.1f);
    RunSeconds(2.2f);
    EXPECT_EQ(cat.Anim->LayerWeight(cat.Anim->LayerIndex("Tail Wag")), 1);
    Place({0, 0, -5});
    RunSeconds(5);
    EXPECT_NEAR(cat.e_Excitement, 1.5f, 0.15f);
}

TEST_F(HandlingTest, AnAnimalTakenFromTheFrontFacesThePlayerAndADogShowsItsBelly) {
    kitty_AI& dog = NewAnimal(kInFront, "kind = 'Dog', model = 'dog'");
    dog.Owner().SetRotation(Euler(0, 180, 0));
    PickUp(dog);
    EXPECT_THAT(dog.Owner().Forward(), Near(player->GrabScript->lean * kUp, 0.01f));
    EXPECT_THAT(dog.Owner().Up(), Near(kForward, 0.01f));
    EXPECT_THAT(dog.grabObj->Owner().Position(), Near(player->GrabScript->holdPoint->Position(), 0.01f));
    EXPECT_EQ(dog.Anim->CurrentState().name, "BellyUp");
    Tap(InputAction::Flip);
    RunSeconds(0.5f);
    EXPECT_THAT(dog.Owner().Up(), Near(-kForward, 0.01f));
    EXPECT_EQ(dog.Anim->CurrentState().name, animal_pose::kHeld);
}

TEST_F(HandlingTest, EveryWayOfLettingGoLeavesAnimalAndPlayerFree) {
    SceneObject& home = NewObject("Home", {5, 0, 5});
    const std::function<void()> endings[] = {
        [&] { Tap(InputAction::Grab); },
        [&] { player->Drop_Immediate(); },
        [&] { player->Stop_Overhead(); },
        [&] { player->TurnInAnimal(home); },
        [&] { player->Store_Object(), RunSeconds(0.5f), player->ForceUnstore(); },
        [&] { Hold(InputAction::HoldToMoveObject), RunFrames(5), player->Drop_Immediate(); },
    };
    kitty_AI& bunny = NewAnimal(kInFront, "kind = 'Bunny', model = 'bunny'");
    for (const auto& letGo : endings) {
        bunny.m_Animal->Teleport(kInFront);
        PickUp(bunny);
        ASSERT_TRUE(player->HoldsAnimalInArms());
        letGo();
        RunSeconds(1.5f);
        ExpectFree(bunny);
        EXPECT_FALSE(player->m_Holding || player->paused || player->bunnyHat);
        EXPECT_FALSE(player->int_sys->IsInInteraction(Effector::LeftHand));
    }
    EXPECT_EQ(bunny.mAI->myOwner, &home);
}

TEST_F(HandlingTest, ADropWhileTheHandsStillReachIsHarmless) {
    kitty_AI& cat = NewAnimal(kInFront);
    player->Grab_Object(cat.Owner());
    RunFrames(3);
    player->Drop_Immediate();
    RunSeconds(1);
    ExpectFree(cat);
}

TEST_F(HandlingTest, AnAnimalHeldInAWallIsPutDownOnThePlayersSide) {
    kitty_AI& cat = NewAnimal(kInFront);
    PickUp(cat);
    AddBlock({0, 1, 0.33f}, {4, 2, 0.1f});
    player->Drop_Object();
    RunSeconds(1.5f);
    EXPECT_LT(cat.Owner().Position().z, 0.28f);
}

TEST_F(HandlingTest, ABigAnimalIsThrownOrSetDownAndCanBeRiddenAgain) {
    kitty_AI& giant = NewAnimal({0, 0, 1.5f}, "big = true");
    for (const auto letGo : {&char_controller::Throw_Overhead, &char_controller::Stop_Overhead}) {
        PickUp(giant);
        EXPECT_TRUE(player->holdingOverhead && giant.HasProps(preset::kFlop) && !giant.mount->canBeMounted);
        (player->*letGo)();
        RunFrames(20);
        EXPECT_TRUE(giant.InFlight() && !giant.mountTriggers->ActiveSelf() && player->AnimalInReach() != &giant)
            << "neither ridden nor lifted nor petted in the air";
        RunSeconds(3);
        ExpectFree(giant);
        EXPECT_TRUE(giant.mount->canBeMounted && !giant.InFlight());
        EXPECT_EQ(giant.mountTriggers->ActiveSelf(), giant.inRangeClose) << "once down, to be ridden from beside it";
    }
}

TEST_F(HandlingTest, ShrinkingAMountDropsWhoSitsOnItsHead) {
    kitty_AI &giant = NewAnimal({3, 0, 0}, "big = true"), &cat = NewAnimal(kInFront);
    PickUp(cat);
    player->Store_Mount(giant);
    RunSeconds(1);
    EXPECT_GT(cat.Owner().Position().y, 1);
    EXPECT_NEAR(cat.Owner().WorldScale().x, cat.smolScale, 0.01f);
    giant.SetSize(kitty_AI::kSmall);
    RunSeconds(1.5f);
    ExpectFree(cat);
    EXPECT_FALSE(giant.m_Stored || giant.isMount);
}

TEST_F(HandlingTest, PettingWalksThePlayerToAFlankAndEndsCleanly) {
    kitty_AI &small = NewAnimal({0, 0, 3}), &big = NewAnimal({20, 0, 3}, "big = true");
    AddManager();
    for (kitty_AI* animal : {&small, &big}) {
        SCOPED_TRACE(animal->sizeClass == kitty_AI::kBig ? "big" : "small");
        // A step off: from the small one's middle, from the big one's flank.
        Place(animal->Owner().Position() - kForward * 5.0f);
        RunFrames(1);
        const Collider& body = animal->Owner().Require<Collider>();
        const float flank = animal == &big ? 5 - Length(Flat(body.ClosestPoint(Position()) - Position())) : 0;
        Place(animal->Owner().Position() - kForward * (1.1f + flank));
        RunFrames(2);
        Hold(InputAction::Pet);
        RunSeconds(4);
        ASSERT_TRUE(animal->Petter->Petting);
        const Vec3 toPlayer = Normalized(Position() - animal->Petter->Owner().Position());
        EXPECT_GT(std::abs(Dot(animal->Owner().Right(), toPlayer)), 0.95f);
        EXPECT_THAT(player->Owner().Forward(), Near(-toPlayer, 0.1f));
        EXPECT_EQ(player->int_sys->IsPaused(Effector::Body), animal == &small) << "the crouch";
        const auto& touch = player->Owner().Require<Petting>();
        EXPECT_EQ(touch.InTouch(touch.effectorLinks[0]), animal == &big) << "the resting hand";

        Hold(InputAction::Pet, 0);
        RunSeconds(0.5f);
        EXPECT_FALSE(player->currentPetting || player->int_sys->IsInInteraction(Effector::RightHand));
        EXPECT_EQ(animal->puppet->ActiveAndEnabled(), animal == &big);
    }
}

// The pet hint names only what a hold strokes: a small one a step from its middle, a big one a step from its flank.
// Held further off, the button says to step up, and nothing is petted.
TEST_F(HandlingTest, PetIsOfferedOnlyWhereAHoldPetsAndFurtherOffItSaysToStepUp) {
    kitty_AI& small = NewAnimal({0, 0, 30}, "", "Pipit");
    kitty_AI& big = NewAnimal({30, 0, 30}, "big = true", "Bramble");
    AddManager();
    // From the big one's middle to its flank, as she stands before it.
    big.m_Animal->Teleport(kForward * 5.0f);
    RunFrames(1);
    const Collider& body = big.Owner().Require<Collider>();
    const float bigHalf = 5 - Length(Flat(body.ClosestPoint({})));
    struct Case {
        const char* where;
        kitty_AI* animal;
        float metres;  // ahead of her: to a small one's middle, to a big one's flank
        bool pets;
    };
    const Case cases[] = {
        {"a small one a step off", &small, 1.3f, true},
        {"a small one a few steps off", &small, 2.5f, false},
        {"a big one a step from its flank", &big, 1.0f, true},
        {"a big one a few steps from its flank", &big, 2.5f, false},
    };
    for (const auto& [where, animal, metres, pets] : cases) {
        SCOPED_TRACE(where);
        small.m_Animal->Teleport({0, 0, 30});
        big.m_Animal->Teleport({30, 0, 30});
        Place({});
        player->Owner().SetRotation(AngleAxis(0, kUp));
        animal->m_Animal->Teleport(kForward * (metres + (animal == &big ? bigHalf : 0)));
        RunFrames(3);
        EXPECT_EQ(player->AnimalToPet() == animal, pets);
        Hold(InputAction::Pet);
        RunFrames(2);
        const std::string word = "Step up to " + animal->animalName + " to pet them";
        EXPECT_EQ(Use<Alerts>().Holds(word), !pets);
        RunSeconds(3);
        EXPECT_EQ(animal->Petter->Petting, pets);
        Hold(InputAction::Pet, 0);
        RunSeconds(0.5f);
    }
}

TEST_F(HandlingTest, OnlyAnAnimalInViewAndInTheOpenIsOfferedForPetting) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    AddManager();
    // Close behind her, where the picture is narrow, and everything within reach.
    cam->SetDistance(cam->minDistance);
    RunSeconds(1);
    const CatSpot cases[] = {
        {"ahead", {0, 0, 1.4f}, true},
        {"beside her", {1.2f, 0, 0.6f}, true},
        {"out of the picture on the right", {4.5f, 0, 0}, false},
        {"out of the picture on the left", {-4.5f, 0, 0}, false},
        {"under the camera", {0, 0, -2}, false},
        {"behind the camera", {0, 0, -4.5f}, false},
    };
    for (const auto& [where, position, offered] : cases) {
        SCOPED_TRACE(where);
        cat.m_Animal->Teleport(position);
        RunFrames(2);
        EXPECT_EQ(player->AnimalToPet() == &cat, offered);
    }
    // Seen from above over the wall of a room, but not to be walked up to.
    cat.m_Animal->Teleport({0, 0, 1.4f});
    SceneObject& wall = AddBlock({0, 1.5f, 0.9f}, {6, 3, 0.2f});
    RunFrames(2);
    EXPECT_EQ(player->AnimalToPet(), nullptr) << "behind a wall";
    Destroy(wall);
    RunFrames(2);
    EXPECT_EQ(player->AnimalToPet(), &cat) << "with the wall gone";
}

// Wherever she could pet it, an animal within her arms' reach is offered to lift; she turns to it first.
TEST_F(HandlingTest, AnAnimalBesideHerIsOfferedAndLiftedOnceSheFacesIt) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    AddManager();
    const CatSpot cases[] = {
        {"ahead", {0, 0, 0.7f}, true},
        {"on her left", {-0.8f, 0, 0.1f}, true},
        {"on her right", {0.8f, 0, 0}, true},
        {"a long step aside", {1.8f, 0, 0.5f}, false},
        {"a step off her right, where the pet hint names it too", {1.4f, 0, 0}, true},
        {"a step behind her left", {-1, 0, -0.9f}, true},
    };
    for (const auto& [where, position, offered] : cases) {
        SCOPED_TRACE(where);
        cat.m_Animal->Teleport(position);
        RunFrames(3);
        ASSERT_EQ(player->AnimalInReach(), &cat);
        EXPECT_EQ(player->prompt->currentTarget == &cat.Owner(), offered);
    }
    // Within reach ahead, but beyond a wall.
    cat.m_Animal->Teleport({0, 0, 0.9f});
    SceneObject& wall = AddBlock({0, 1.5f, 0.55f}, {6, 3, 0.1f});
    RunFrames(3);
    EXPECT_NE(player->prompt->currentTarget, &cat.Owner()) << "beyond a wall";
    Destroy(wall);
    cat.m_Animal->Teleport({0.8f, 0, 0});
    RunFrames(3);
    Tap(InputAction::Grab);
    RunSeconds(1.5f);
    EXPECT_EQ(player->HeldAnimal(), &cat);
    EXPECT_THAT(player->Owner().Forward(), Near(kRight, 0.1f));
    EXPECT_FALSE(player->paused);
}

// A cat she cannot see takes neither button from what the prompt shows, and the grab button does what its prompt says
// though a cat comes nearer in the very step of the press.
TEST_F(HandlingTest, TheGrabButtonDoesWhatItsPromptSaysBesideACat) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    AddManager();
    SceneObject& stool = Build([](SceneObject& object) {
        object.SetLocalPose({0, 0, 0.75f}, AngleAxis(180, kUp));
        AddSeat(object, {0, 0.42f, 0});
    });
    SceneObject& table = AddBlock({0.8f, 0.75f, 0.1f}, {1.2f, 0.05f, 0.8f});
    cat.m_Animal->Teleport({0.8f, 0, 0.1f});
    RunFrames(4);
    EXPECT_NE(player->prompt->currentTarget, &cat.Owner()) << "under a table at her side";
    EXPECT_EQ(player->AnimalToPet(), nullptr) << "Pet is offered under the table";
    cat.m_Animal->Teleport({0.1f, 0, -1.3f});
    RunFrames(4);
    EXPECT_NE(player->prompt->currentTarget, &cat.Owner()) << "at her back, beyond her arms";
    Destroy(table);
    ASSERT_EQ(player->prompt->ShownTarget(), &stool.Require("Seat"));
    cat.m_Animal->Teleport({0, 0, 0.35f});
    Tap(InputAction::Grab);
    RunSeconds(1.5f);
    EXPECT_TRUE(player->sitting);
    EXPECT_EQ(player->HeldAnimal(), nullptr);
}

// A can napped against by the cat she faces is in her way to it, not what she came for: the grab button waits for the
// cat, short of it saying to step up. Facing the can with the cat at her heels or side, or with the cat steps beyond
// it, the can is hers.
TEST_F(HandlingTest, ALooseThingTheCatSheFacesLiesAgainstLeavesTheGrabButtonToTheCat) {
    kitty_AI& cat = NewAnimal({0, 0, 3}, "", "Pipit");
    AddManager();
    SceneObject& can = Build([](SceneObject& object) {
        AddThrowable(object, {.model = "things/pumpkin", .size = Vec3(0.25f), .name = "Can"});
        object.Require<Rigidbody>().isKinematic = true;
    });
    struct Case {
        const char* where;
        Vec3 cat;
        Vec3 can;
        const SceneObject* offered;
    };
    const Case cases[] = {
        {"the cat against the can, out of reach beyond it", {0, 0, 1.8f}, {0, 0.12f, 1.2f}, nullptr},
        {"the can at her feet, the cat a few steps off beyond it", {0, 0, 2.2f}, {0, 0.12f, 0.5f}, &can},
        {"the can at her feet, the cat at the edge of petting reach", {1.5f, 0, 4.6f}, {0, 0.12f, 0.5f}, &can},
        {"the cat a step off beyond the can", {0.1f, 0, 1.2f}, {0, 0.12f, 0.6f}, &cat.Owner()},
        {"the cat before her, the can at her elbow", {0, 0, 0.9f}, {0.4f, 0.12f, 0.4f}, &cat.Owner()},
        {"the cat before her, the can by her side", {0, 0, 1.1f}, {0.45f, 0.12f, 0.05f}, &cat.Owner()},
        {"the can before her, the cat at her heels", {0, 0, -0.6f}, {0, 0.12f, 0.7f}, &can},
        {"the can before her, the cat off her side", {1.2f, 0, 0.1f}, {0, 0.12f, 0.7f}, &can},
        {"the can before her, the cat further off beside it", {1, 0, 1.4f}, {0, 0.12f, 0.7f}, &can},
    };
    for (const auto& [where, catAt, canAt, offered] : cases) {
        SCOPED_TRACE(where);
        cat.m_Animal->Teleport(catAt);
        can.SetPosition(canAt);
        RunFrames(4);
        ASSERT_EQ(player->AnimalInReach(), &cat);
        EXPECT_EQ(player->prompt->currentTarget.Get(), offered);
    }
    cat.m_Animal->Teleport({0, 0, 1.8f});
    can.SetPosition({0, 0.12f, 1.2f});
    RunFrames(4);
    Tap(InputAction::Grab);
    RunFrames(2);
    EXPECT_EQ(Use<Alerts>().Current(), "Step up to Pipit to pick them up");
    EXPECT_EQ(player->m_Holding, nullptr);
}

// She walks up to one ahead and is offered it on the way; one at her heels waits till she stands.
TEST_F(HandlingTest, ACatAheadIsOfferedWhileSheWalksAndOneAtHerHeelsOnceSheStands) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    AddManager();
    Hold(InputAction::MoveVertical);
    RunSeconds(0.5f);
    const auto near = [&](Vec3 forward, Vec3 right) {
        const SceneObject& her = player->Owner();
        cat.m_Animal->Teleport(Flat(her.Position()) + Flat(her.Forward()) * forward.z + her.Right() * right.x);
        RunFrames(2);
        return player->prompt->currentTarget == &cat.Owner();
    };
    EXPECT_FALSE(near({0, 0, -0.35f}, {0.6f, 0, 0})) << "at her heels";
    EXPECT_TRUE(near({0, 0, 1.2f}, {})) << "ahead";
    Hold(InputAction::MoveVertical, 0);
    RunSeconds(1);
    EXPECT_TRUE(near({0, 0, -0.35f}, {0.6f, 0, 0})) << "at her heels, once she stands";
}

// A cat at her side or back within her arms, which the prompt leaves unnamed as she walks or as it lies out of her
// sight, is lifted by the grab button all the same: she turns to it. Beyond her arms the button says to step up.
TEST_F(HandlingTest, TheGrabButtonTurnsHerToACatBesideHerThatThePromptLeavesUnnamed) {
    kitty_AI& cat = NewAnimal({0, 0, 3}, "", "Pipit");
    AddManager();
    struct Case {
        const char* where;
        float right, forward;  // metres from her middle, by her facing
        bool walking;
        bool lifts;
    };
    const Case cases[] = {
        {"at her heels as she walks", 0.6f, -0.35f, true, true},
        {"at her right, a little behind, as she walks", 0.8f, -0.2f, true, true},
        {"a step behind her, out of her sight", 0.1f, -1.3f, false, true},
        {"behind her left shoulder", -0.6f, -0.6f, false, true},
        {"a long step off her side", 2, 0.2f, false, false},
    };
    for (const auto& [where, right, forward, walking, lifts] : cases) {
        SCOPED_TRACE(where);
        cat.m_Animal->Teleport(player->Owner().Position() + kRight * 3.0f);
        Hold(InputAction::MoveVertical, walking ? 1 : 0);
        RunSeconds(0.5f);
        const SceneObject& her = player->Owner();
        const Vec3 toCat = Flat(her.Forward()) * forward + Flat(her.Right()) * right;
        cat.m_Animal->Teleport(Flat(her.Position()) + toCat);
        RunFrames(2);
        ASSERT_EQ(player->AnimalInReach(), &cat);
        ASSERT_EQ(player->prompt->ShownTarget(), nullptr);
        Tap(InputAction::Grab);
        RunFrames(2);
        EXPECT_EQ(Use<Alerts>().Holds("Step up to Pipit to pick them up"), !lifts);
        Hold(InputAction::MoveVertical, 0);
        RunSeconds(1.5f);
        ASSERT_EQ(player->HeldAnimal(), lifts ? &cat : nullptr);
        if (!lifts) continue;
        EXPECT_GT(Dot(Flat(player->Owner().Forward()), Normalized(toCat)), 0.9f) << "turned to it";
        Tap(InputAction::Grab);
        RunSeconds(1.5f);
        ASSERT_EQ(player->HeldAnimal(), nullptr);
    }
}

TEST_F(HandlingTest, ThePlayerCatchesUpWithAnAnimalThatDriftsOffAsPettingBegins) {
    kitty_AI& cat = NewAnimal({0, 0, 1.4f});
    AddManager();
    Hold(InputAction::Pet);
    RunFrames(2);
    cat.m_Animal->Teleport({0, 0, 2.1f});
    RunSeconds(4);
    EXPECT_TRUE(cat.Petter->Petting);
}

// A player who sees the pet hint stops a few steps off to press, or heads for the animal it names; one roaming the
// village must not walk on meanwhile.
TEST_F(HandlingTest, ASmallAnimalOutRoamingWaitsForHerAFewStepsOffUntilSheLeaves) {
    kitty_AI& animal = NewAnimal({0, 0, 20}, "", "Pipit");
    AddManager();
    struct Case {
        const char* who;
        Team team;
        float metres;  // ahead of her; behind her when less than nought
        bool waits;
    };
    const Case cases[] = {
        {"roaming, a few steps off", Team::Free, 2.6f, true},
        {"roaming, kept as she backs off a step", Team::Free, 3.6f, true},
        {"roaming, named by the pet hint before her", Team::Free, 4.5f, true},
        {"roaming, once she has turned from it and gone", Team::Free, -4.5f, false},
        {"roaming, far off", Team::Free, 6, false},
        {"a café one, on its rounds", Team::Cafe, 2.6f, false},
        {"one of her party, which comes to her", Team::Party, 2.6f, false},
    };
    for (const auto& [who, team, metres, waits] : cases) {
        SCOPED_TRACE(who);
        if (team == Team::Free) animal.JoinFree();
        if (team == Team::Cafe) animal.JoinCafe();
        if (team == Team::Party) animal.JoinParty();
        animal.m_Animal->Teleport(kForward * metres);
        RunFrames(3);
        EXPECT_EQ(animal.mAI->paused, waits);
    }
}

// The pet hint names an animal from further off than her arms reach: the grab button there says to step up, and the
// word goes once the lift is offered.
TEST_F(HandlingTest, TheGrabButtonAFewStepsFromAnAnimalSaysToStepUpToIt) {
    kitty_AI& animal = NewAnimal({0, 0, 2.6f}, "", "Pipit");
    AddManager();
    RunFrames(3);
    ASSERT_EQ(player->AnimalInReach(), &animal);
    ASSERT_EQ(player->prompt->ShownTarget(), nullptr);
    Tap(InputAction::Grab);
    RunFrames(2);
    EXPECT_EQ(Use<Alerts>().Current(), "Step up to Pipit to pick them up");
    EXPECT_EQ(player->HeldAnimal(), nullptr);
    animal.m_Animal->Teleport(kInFront);
    RunFrames(4);
    ASSERT_EQ(player->prompt->ShownTarget(), &animal.Owner());
    EXPECT_FALSE(Use<Alerts>().Holds("Step up to Pipit to pick them up"));
    Tap(InputAction::Grab);
    RunSeconds(1.5f);
    EXPECT_EQ(player->HeldAnimal(), &animal);
}

// A potion bottle fills both hands: the animal before her is offered the spray, not a pet, until the bottle goes.
TEST_F(HandlingTest, WithABottleInHerHandsAnAnimalIsOfferedTheSprayNotAPet) {
    kitty_AI& cat = NewAnimal(kInFront);
    AddManager();
    player->potionObject = NewObject("Bottle");
    RunFrames(3);
    EXPECT_EQ(player->AnimalInReach(), &cat);
    EXPECT_EQ(player->AnimalToPet(), nullptr);
    EXPECT_EQ(player->prompt->ShownTarget(), &cat.Owner()) << "to spray";
    Use<Input>().SetActionValue(InputAction::Pet, 1);
    RunFrames(3);
    EXPECT_EQ(player->currentPetting, nullptr) << "a press of Pet";
    Use<Input>().SetActionValue(InputAction::Pet, 0);
    Destroy(*player->potionObject);
    player->potionObject = nullptr;
    RunFrames(3);
    EXPECT_EQ(player->AnimalToPet(), &cat) << "once the bottle is put away";
}

// The bottle comes out with word of what it is for, with no animal in reach: with one on her head, that the spray wants
// one on the ground. With one before her the prompt offers the spray, and a word to walk up to one would be wrong.
TEST_F(HandlingTest, ABottleTakenOutSaysWhichAnimalItIsFor) {
    const Item potion = ItemDatabase().getItemByName("Dreamer Potion").value();
    const Vec3 kOutOfReach{0, 0, 5};
    struct Case {
        const char* what;
        Vec3 cat;
        bool catOnHead;
        std::string_view word;
    };
    for (const Case& c :
         {Case{"hands free", kOutOfReach, false, "Walk up to an animal to use the potion on it"},
          Case{"a cat on her head", kInFront, true, "Walk up to an animal on the ground to use the potion on it"},
          Case{"a cat before her", kInFront, false, ""}}) {
        SCOPED_TRACE(c.what);
        kitty_AI& cat = NewAnimal(c.cat);
        if (c.catOnHead) {
            PickUp(cat);
            player->Store_Object();
        }
        RunFrames(3);
        EXPECT_EQ(player->TryPotion(potion), nullptr);
        EXPECT_TRUE(player->potionObject);
        RunFrames(3);
        EXPECT_EQ(Use<Alerts>().Current(), c.word);
        EXPECT_EQ(player->m_Stored_1.Get(), c.catOnHead ? &cat.Owner() : nullptr) << "the cat stays where it was";
        if (!c.word.empty()) Use<Alerts>().Withdraw(c.word);
        player->EndPotion();
        if (c.catOnHead) player->ForceUnstore();
        Destroy(cat.Owner());
        RunFrames(2);
    }
}

TEST_F(HandlingTest, APresetBlendsInAndIsFinishedWhenTheRagdollStops) {
    kitty_AI& cat = NewAnimal({0, 0, 5});
    MuscleProperties& props = *cat.MuscleProperties;
    const Muscle &head = *props.GetMuscle(BodyPart::Head), &spine = *props.GetMuscle(BodyPart::Spine);
    const ScriptableMuscleProps& pickup = *props.StrProp(preset::kPickup);
    cat.SetProps(preset::kPickup);
    RunSeconds(pickup.duration / 2);
    EXPECT_NEAR(head.weights.pin, 0.5f, 0.1f);
    cat.SetProps(preset::kPickup);
    RunSeconds(pickup.duration / 2 + 0.06f);
    EXPECT_FALSE(props.blend.Running()) << "the same preset again does not restart the blend";
    EXPECT_EQ(head.weights.pin, 0);
    EXPECT_EQ(spine.weights.pin, 1);
    EXPECT_TRUE(head.body->useGravity);

    cat.SetProps(preset::kDefault);
    cat.SetRagdollActive(false);
    EXPECT_GT(head.weights.pin, 0.5f);
    EXPECT_FALSE(head.body->useGravity);
}

TEST_F(HandlingTest, InTheArmsItsBottomIsDrawnToTheLapWithoutFightingThePreset) {
    kitty_AI& cat = NewAnimal(kInFront);
    const ScriptableMuscleProps& pickup = *cat.MuscleProperties->StrProp(preset::kPickup);
    PickUp(cat);
    RunSeconds(1);
    const SceneObject& lap = player->Owner().Require("Lap");
    const auto gap = [&] { return Distance(cat.pelvis->Position(), lap.Position()); };
    const float drawnIn = gap();
    for (const Muscle& muscle : cat.puppet->Muscles()) {
        const MuscleWeights& wanted = pickup.For(muscle.group).weights;
        EXPECT_NEAR(muscle.weights.pin, wanted.pin, 1e-4f) << muscle.bone->name;
        EXPECT_NEAR(muscle.weights.muscle, wanted.muscle, 1e-4f) << muscle.bone->name;
    }
    cat.inArms->SetEnabled(false);
    RunSeconds(1);
    EXPECT_GT(gap(), drawnIn + 0.02f);

    cat.inArms->SetEnabled(true);
    player->Store_Object();
    RunSeconds(1);
    EXPECT_TRUE(cat.isStored && cat.HasProps(preset::kStored));
    EXPECT_FALSE(cat.inArms->Enabled() || cat.inArms->Owner().Require<ForceTowards>().Enabled());
}

TEST_F(HandlingTest, EveryPresetKeepsEveryKindInOnePieceAboveTheGround) {
    SceneObject& toy = NewObject("Toy", {0, 1, 6});
    for (const char* fields : {"", "big = true", "kind = 'Bird', model = 'bird'", "kind = 'Bunny', model = 'bunny'"}) {
        kitty_AI& animal = NewAnimal({0, 0, 5}, fields);
        for (const auto& [name, unused] : animal.MuscleProperties->library->presets) {
            animal.SetProps(name, &toy);
            RunSeconds(1.5f);
            const Vec3 head = animal.Owner().WorldToLocal(animal.headBone->Position());
            EXPECT_THAT(head, Near({0, 0.3f, 0.1f}, 0.3f)) << fields << " " << name;
            for (const Muscle& muscle : animal.puppet->Muscles())
                EXPECT_LT(Length(muscle.body->angularVelocity), 20)
                    << fields << " " << name << " " << muscle.bone->name;
        }
        Destroy(animal.Owner());
    }
}

TEST_F(HandlingTest, AQuestAnimalIsCountedOnceHoweverOftenItIsPickedUp) {
    kitty_AI& cat = NewAnimal(kInFront);
    auto& quest = cat.Owner().Add<QuestAnimal>();
    quest.checkPickup = quest.collectOnPickup = true;
    quest.variable = "Kittens";
    int drops = 0;
    quest.OnDrop.Listen(quest, [&] { ++drops; });
    for (int i = 0; i < 2; ++i) {
        PickUp(cat);
        player->Drop_Immediate();
        RunSeconds(1);
    }
    EXPECT_EQ(Story().GetVariable("Kittens").AsInt(), 1);
    EXPECT_EQ(drops, 2);
}

}  // namespace
}  // namespace mirelo
