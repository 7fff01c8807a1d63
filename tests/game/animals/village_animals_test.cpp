/*
 * Enters the whole game world and checks how its animals react to floors, distance, new days, naps
 * and lost navigation. The tests pick animals by name from the manager's list, move the player or
 * a cat to a known place, let some time pass and then read the animal's state. The waits matter,
 * since lifting an animal and settling after a move both take time.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/animals/animal_manager.h"
#include "game/animals/care/animal_bed.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/waypoint.h"
#include "game/creator/colors/clothes_design.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/area_navigation.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

// The same spot on two floors, 3.3 apart in height.
const Vec3 kIndoors{308, 48.6f, -44};
const Vec3 kUpstairs{308, 51.9f, -44};

class VillageAnimals : public GameTest {
protected:
    VillageAnimals() { EnterWorld(); }

    static char_controller& Player() { return *MireloGlobal::player(); }

    // The name has to be in the list, because the search result is dereferenced at once. Animals
    // switched off for being far away are in it too.
    static kitty_AI& Named(std::string_view name) {
        const auto& all = MireloGlobal::animals()->kits;
        return **std::ranges::find(all, name, [](const kitty_AI* animal) { return animal->Owner().name; });
    }

    void GoTo(Vec3 place) {
        Player().Owner().SetPosition(place);
        RunSeconds(0.3f);
    }

    kitty_AI& CatAt(Vec3 place) {
        kitty_AI& cat = Named("Marmalade");
        cat.m_Animal->Teleport(place);
        RunFrames(3);
        return cat;
    }

    // The bed is used while the cat is still in the player's arms, so the lift needs its 1.2
    // seconds first.
    void TuckIn(kitty_AI& cat, AnimalBed& bed) {
        Player().Grab_Object(cat.Owner());
        RunSeconds(1.2f);
        bed.Use(cat.Owner());
    }
};

TEST_F(VillageAnimals, OneUpstairsShowsOnlyWithTheUpperFloorAndOneInTheArmsAlways) {
    GoTo(kIndoors);
    kitty_AI& cat = CatAt(kUpstairs + kRight);
    EXPECT_TRUE(cat.upstairs);
    EXPECT_FALSE(cat.mainMesh->Enabled());
    GoTo(kUpstairs);
    EXPECT_TRUE(cat.mainMesh->Enabled());

    Player().Grab_Object(cat.Owner());
    RunSeconds(1.2f);
    // The cat travels in the player's arms, so its floor has to be worked out anew even while it
    // is held.
    GoTo(kIndoors);
    EXPECT_FALSE(cat.upstairs);
    EXPECT_TRUE(cat.mainMesh->Enabled());
}

TEST_F(VillageAnimals, ANewDayRestocksThemAllEvenThoseFarAway) {
    GoTo(kIndoors);
    EXPECT_FALSE(Named("Pipit").Owner().ActiveSelf());
    // Both stocks start from nothing, so the two or more found afterwards can only come from the
    // new day. No frame runs in between, so the restocking has to happen inside DayChange and
    // reach Pipit while it is inactive.
    for (const char* name : {"Marmalade", "Pipit"}) Named(name).ingredients->ingredients[0].stock = 0;
    MireloGlobal::timeDate()->DayChange();
    for (const char* name : {"Marmalade", "Pipit"}) EXPECT_GE(Named(name).ingredients->ingredients[0].stock, 2) << name;
}

TEST_F(VillageAnimals, MeetingOneEarnsTheMotifOfItsNameOrOfItsKind) {
    const auto& motifs = FindComponent<ClothesDesign>(Inactive::Include)->categories[kAnimalMotifs];
    const auto earned = [&motifs] { return std::ranges::count(motifs, true, &DesignTexture::unlocked); };
    const auto before = earned();
    Named("Biscuit").MeetAnimal();
    // Meeting Biscuit unlocks no motif, while Marmalade and Waffles below bring one each.
    EXPECT_EQ(earned(), before);
    Named("Marmalade").MeetAnimal();
    Named("Waffles").MeetAnimal();
    EXPECT_EQ(earned(), before + 2);
}

TEST_F(VillageAnimals, ACafeCatStrollsOnWhenItsBasketIsPutAway) {
    GoTo(kIndoors + kRight * 3.0f);
    kitty_AI& cat = CatAt(kIndoors);
    cat.JoinCafe();
    SceneObject& zone = FindComponent<AnimalBed>()->Owner().GetInParents<ActionZone>()->Owner();
    cat.mAI->SetTarget(&zone);
    // The area is fetched before the zone's parent is destroyed, as it can no longer be reached
    // through the zone afterwards.
    SceneObject& area = *zone.Parent()->Parent();
    Destroy(*zone.Parent());
    // A frame passes so that the basket is gone before the area's navigation is rebuilt.
    RunFrames();
    RefreshAreaNavigation(area);
    RunFrames(2);
    // The cat was heading for the destroyed zone, so a live target means it has chosen another.
    // Likewise no waypoint may still link to something that is gone.
    EXPECT_TRUE(cat.mAI->target);
    for (const AnimalTarget* place : FindComponents<AnimalTarget>())
        EXPECT_THAT(place->nextWayPoints, testing::Each(testing::IsTrue()));
}

TEST_F(VillageAnimals, ANapEndsCleanlyHoweverItIsCutShort) {
    AnimalBed& bed = *FindComponent<AnimalBed>();
    GoTo(bed.Owner().Position() + Vec3(0.8f, 0.05f, -0.8f));
    kitty_AI& cat = CatAt(Player().Owner().Position() - kForward * 0.6f);
    TuckIn(cat, bed);
    RunSeconds(1);
    EXPECT_TRUE(bed.inUse && !Player().m_Holding && !cat.is_Held);
    EXPECT_THAT(cat.Owner().Position(), Near(bed.Owner().Position(), 0.15f));

    // Grabbing the cat out of its bed ends the first nap, and the same bed must then accept it
    // again.
    TuckIn(cat, bed);
    EXPECT_TRUE(bed.inUse) << "lifting it frees the bed";
    // No time has passed since the second nap began, so the bed vanishes at its very start. The
    // cat must still come out released, able to be picked up, thinking for itself and on the
    // ground.
    bed.Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_FALSE(cat.is_Held || cat.DisablePickup || bed.inUse);
    EXPECT_TRUE(cat.mAI->Enabled() && cat.m_Animal->Grounded());
    EXPECT_EQ(cat.m_Animal->restPose, "");
}

TEST_F(VillageAnimals, ALostAgentComesBackAtOnceForThePartyAndAfterARestForOthers) {
    GoTo(kIndoors);
    kitty_AI &follower = CatAt(kIndoors + kRight), &other = Named("Wisteria");
    follower.JoinParty();
    follower.agent->SetEnabled(false);
    other.agent->SetEnabled(false);
    MireloGlobal::animals()->ResetParty();
    // Read without running a frame, so the party member's agent has to be back within the call
    // itself.
    EXPECT_TRUE(follower.agent->Enabled() && !other.agent->Enabled());

    follower.mAI->SetEnabled(false);
    follower.agent->SetEnabled(false);
    follower.FixAgent();
    // FixAgent waits about three seconds: the agent is still off at 2.9 and on again by 3.1.
    RunSeconds(2.9f);
    EXPECT_FALSE(follower.agent->Enabled());
    RunSeconds(0.2f);
    EXPECT_TRUE(follower.agent->Enabled());
}

TEST_F(VillageAnimals, TheBunnysCottontailKeepsStillWhileTheClipsSwingTails) {
    kitty_AI& bunny = Named("Clover");
    // Distant animals are switched off, so the player goes to the bunny before it is posed.
    GoTo(bunny.Owner().Position() - kForward);
    const SceneObject &cottontail = bunny.Owner().Require("Tail1"), &next = bunny.Owner().Require("Tail2");
    const auto turned = [](const SceneObject& bone) { return Angle(bone.LocalRotation(), Quat()); };
    bunny.HoldPose(animal_pose::kSit);
    RunFrames(2);
    // The next bone serves as the control. If the clip turned no tail at all, a still cottontail
    // would prove nothing.
    EXPECT_GT(turned(next), 10) << "the clip lifts a tail";
    EXPECT_LT(turned(cottontail), 0.1f);

    Player().Grab_Object(bunny.Owner());
    RunSeconds(1.5f);
    // The puppet must be running by now, or the check below would not cover the carried case.
    ASSERT_TRUE(bunny.is_Held && bunny.puppet->ActiveAndEnabled());
    EXPECT_LT(turned(cottontail), 0.1f);
}

}  // namespace
}  // namespace mirelo
