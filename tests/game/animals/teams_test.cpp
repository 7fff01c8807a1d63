/*
 * Runs animals on a navigation mesh and checks where they end up once they are given a team, a
 * home, a target or a restored record. Tests lay out blocks, café places or links, create the
 * animals, add a manager where teams or distance matter, and then let simulated time pass. Arrival
 * times vary, so several tests poll for a state up to a time limit before they measure anything.
 * Places are compared within tolerances, since an animal stops near its goal rather than exactly
 * on it.
 */
#include "engine/dialogue/alerts.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/movement/mirelo_swim.h"
#include "game/animals/waypoint.h"
#include "game/layers.h"
#include "game/presentation/world/waypoint_group.h"
#include "game/shell/records/save_animal.h"
#include "support/animal_test.h"

namespace mirelo {
namespace {

class TeamsTest : public AnimalTest {
protected:
    /// A café of two places, a bed at {3, 0, 20} among them, on a wide floor.
    void AddCafe(float napSeconds) {
        BuildMesh(28);
        Build([this, napSeconds](SceneObject& group) {
            group.Add<WaypointGroup>();
            // The player refers to just one waypoint; the other places of the café are found
            // through the group it belongs to.
            player->defaultCafe = group.AddChild("Waypoint", {-3, 0, 20});
            player->defaultCafe->Add<MWayPoint>();
            auto& bed = group.AddChild("Bed", {3, 0, 20}).Add<ActionZone>();
            bed.action = animal_pose::kSleep;
            // Equal limits leave nothing to chance, so tests can count on the exact length of the
            // nap.
            bed.minWait = bed.maxWait = napSeconds;
        });
    }
};
using State = AnimalMotor::State;

Vec3 PlaceOf(const kitty_AI& animal) {
    return animal.Owner().Position();
}

TEST_F(TeamsTest, APartyAnimalFollowsAndStopsByItsSizeEvenAfterALongRest) {
    BuildMesh();
    kitty_AI &small = NewAnimal({-12, 0, 0}), &big = NewAnimal({12, 0, 0}, "big = true");
    // They stand idle for four seconds before joining, so that following has to start from rest.
    RunSeconds(4);
    small.JoinParty();
    big.JoinParty();
    RunSeconds(9);
    EXPECT_NEAR(Distance(PlaceOf(small), Position()), 1.9f, 0.3f);
    EXPECT_NEAR(Distance(PlaceOf(big), Position()), 3.8f, 0.4f);

    Place({0, 0, 13});
    RunFrames(10);
    // Ten frames after she has moved 13 m away, the small one must already be in its top gear, not
    // working up through the slower ones.
    EXPECT_EQ(small.m_Animal->gear, AnimalMotor::kFastestGear);
    RunSeconds(7);
    EXPECT_LT(Distance(PlaceOf(small), Position()), 2.1f);
}

// Come up from behind, it would stop where the camera stands, or in front of the player.
TEST_F(TeamsTest, AFollowerThatStopsInTheCamerasWayComesUpBesideThePlayer) {
    BuildMesh();
    RunSeconds(1);
    const Camera& camera = *Camera::Main();
    // The flat direction from the player to the camera. Animals are made 12 m out along it, so
    // their straight way to her leads through the camera's line of sight.
    const Vec3 back = Normalized(Flat(camera.Owner().Position() - Position()));
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "small");
        kitty_AI& animal = NewAnimal(back * 12.0f, big ? "big = true" : "");
        RunSeconds(2);
        animal.JoinParty();
        RunSeconds(10);
        // The z of a viewport point is its distance in front of the camera. It has to be checked
        // too, as a point behind the camera can still have x and y between 0 and 1.
        const Vec3 feet = camera.WorldToViewport(PlaceOf(animal));
        EXPECT_TRUE(feet.z > 0 && feet.x > 0 && feet.x < 1 && feet.y > 0 && feet.y < 1) << "in the picture";
        const Vec3 offset = Flat(PlaceOf(animal) - Position());
        // Taking off the part that lies along the camera's line leaves the sideways distance. An
        // offset 1 m back and 1.5 m to the side gives 1.5, while one straight behind her gives 0
        // and fails.
        EXPECT_GT(Length(offset - back * Dot(offset, back)), 0.5f) << "out of the line from the camera";
        EXPECT_LT(Length(offset), big ? 4.2f : 2.1f);
        // Switched off so that the small animal is not standing in the way of the big one in the
        // next round.
        animal.Owner().SetActive(false);
    }
}

TEST_F(TeamsTest, AFreeAnimalWandersNearItsHomeAndStopsForThePlayer) {
    BuildMesh();
    kitty_AI& cat = NewAnimal({8, 0, 8}, "range = 3, restless = true");
    AddManager();
    float travelled = 0;
    // Twenty seconds in steps of half a second. Its distance from home is checked at every step,
    // as an animal that strays and returns would pass a single check at the end. The half metre
    // over its range of 3 allows for its stopping.
    for (int i = 0; i < 40; ++i) {
        const Vec3 before = PlaceOf(cat);
        RunSeconds(0.5f);
        travelled += Distance(before, PlaceOf(cat));
        ASSERT_LT(Distance(PlaceOf(cat), {8, 0, 8}), 3.5f);
    }
    EXPECT_GT(travelled, 8);

    Place(PlaceOf(cat) + cat.Owner().Forward() * 0.6f);
    RunSeconds(3);
    EXPECT_TRUE(cat.mAI->paused);
    EXPECT_LT(Distance(PlaceOf(cat), Position()), 1);
    // The flag goes up in the same moment as she leaves, so the pause has to end although she is
    // now busy with someone else.
    player->inNPCTrigger = true;
    Place({});
    RunFrames(3);
    EXPECT_FALSE(cat.mAI->paused) << "even when the player leaves it to talk";
}

TEST_F(TeamsTest, AnIdleAnimalChoosesPlacesClearOfOthers) {
    BuildMesh();
    kitty_AI &cat = NewAnimal({}, "range = 2"), &other = NewAnimal({-1, 0, 0}, {}, "Mop");
    // The player and the other cat stand 1 m to either side of the centre, both well inside the
    // range of 2, so goals chosen without regard to them would often land too close.
    Place({1, 0, 0});
    RunSeconds(1);
    for (int i = 0; i < 40; ++i) {
        // The choice is called directly and no time passes, so nothing moves between draws. Forty
        // draws make it unlikely that a random goal passes by luck.
        cat.mAI->RandomWander();
        const Vec3 goal = Flat(cat.mAI->destination);
        EXPECT_LT(Length(goal), 2.1f) << "within its range of home";
        EXPECT_GT(Distance(goal, Flat(Position())), 0.8f) << "clear of the player";
        EXPECT_GT(Distance(goal, Flat(PlaceOf(other))), 0.9f) << "clear of the other animal";
    }

    // Of the café's places, one where another animal sits is passed over.
    Build([this, &other](SceneObject& group) {
        group.Add<WaypointGroup>();
        // The player's own café waypoint is the occupied one, so the animal has to look through
        // the rest of the group to find the free place.
        player->defaultCafe = group.AddChild("Taken", PlaceOf(other));
        player->defaultCafe->Add<MWayPoint>();
        group.AddChild("Free", {0, 0, -1.5f}).Add<MWayPoint>();
    });
    for (int i = 0; i < 20; ++i) {
        cat.mAI->ResetWaypoint();
        EXPECT_EQ(cat.mAI->target->name, "Free");
    }
}

TEST_F(TeamsTest, CafeAnimalsKeepToTheCafeWhateverTheirHome) {
    AddCafe(20);
    kitty_AI &small = NewAnimal({0, 0, 15}), &big = NewAnimal({5, 0, 15}, "big = true, range = 2");
    // Home is 30 m from the café's places, so an animal that still heeded it would be found far
    // from where the checks look.
    small.mAI->myOwner = big.mAI->myOwner = NewObject("Home", {0, 0, -10});
    AnimalManager& manager = AddManager();
    // Team number 1 is the café and 0 is the party.
    manager.AssignTeam(small, 1);
    manager.AssignTeam(big, 1);
    // Waits at most 45 seconds for the nap to begin and stops as soon as it does. If it never
    // does, the check of its place comes next and can fail on it.
    for (int i = 0; i < 90 && !small.m_Animal->InAction(); ++i) RunSeconds(0.5f);
    EXPECT_THAT(PlaceOf(small), Near({3, 0, 20}, 1.1f));
    RunSeconds(12);
    EXPECT_THAT(PlaceOf(big), Near({3, 0, 25}, 3));
}

TEST_F(TeamsTest, ALongNapIsNotTakenForBeingStuck) {
    AddCafe(40);
    kitty_AI& cat = NewAnimal({0, 0, 15});
    AddManager().AssignTeam(cat, 1);
    for (int i = 0; i < 90 && !cat.m_Animal->InAction(); ++i) RunSeconds(0.5f);
    ASSERT_TRUE(cat.m_Animal->InAction());
    // The loop notices the nap up to half a second late, so 38 seconds more reach at most about
    // 38.5 of its 40: long enough to look stuck, yet before it is due to wake.
    RunSeconds(38);
    EXPECT_TRUE(cat.m_Animal->InAction()) << "it sleeps the whole of its nap";
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("STUCK"))));
}

// Put down over a napping cat, a piece wakes it, and it is seen to leap out through the gap, not to appear outside.
TEST_F(TeamsTest, ACatShutInByAPiecePutDownOverItsNapLeapsOutAtOnce) {
    AddCafe(40);
    kitty_AI &sleeper = NewAnimal({0, 0, 15}), &neighbour = NewAnimal({-2, 0, 15});
    AnimalManager& manager = AddManager();
    manager.AssignTeam(sleeper, 1);
    for (int i = 0; i < 90 && !sleeper.m_Animal->InAction(); ++i) RunSeconds(0.5f);
    ASSERT_TRUE(sleeper.m_Animal->InAction());
    const Vec3 napped = PlaceOf(sleeper);

    // The table is centred on the sleeper and its box stands on the floor, so the cat is wholly
    // under it with the edge 0.6 m away on each side.
    SceneObject& table = NewObject("Table", napped);
    table.layer = layer::kFurniture;
    auto& top = table.Add<BoxCollider>();
    top.size = {1.2f, 0.7f, 1.2f};
    top.center = kUp * 0.35f;
    const Vec3 beside = PlaceOf(neighbour);
    // No frame runs between this call and the check after it, so the waking must happen within the
    // call itself.
    manager.FreeAnimalsUnder(table);
    EXPECT_FALSE(sleeper.m_Animal->InAction()) << "woken";

    float highest = 0, longestStep = 0;
    // Starts from the nap's place, so a sudden move made inside the call above would count as one
    // long step in the first frame.
    Vec3 last = napped;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        highest = std::max(highest, PlaceOf(sleeper).y);
        longestStep = std::max(longestStep, Distance(PlaceOf(sleeper), last));
        last = PlaceOf(sleeper);
    }
    const Vec3 out = PlaceOf(sleeper);
    // The larger of the two axes tells whether it is outside a square table. At 0.5 and 0.5 it is
    // 0.71 m from the middle in a straight line, yet still underneath; at 0.5 and 0.7 it is out.
    EXPECT_GT(std::max(std::abs(out.x - napped.x), std::abs(out.z - napped.z)), 0.6f) << "past the table's edge";
    EXPECT_NEAR(out.y, 0, 0.02f) << "on the floor";
    EXPECT_GT(highest, 0.1f) << "along an arc";
    EXPECT_LT(longestStep, 0.06f) << "metres in one frame";
    EXPECT_THAT(PlaceOf(neighbour), Near(beside, 0.3f)) << "one beside the table is left alone";
}

// Grown into a table, or landed on one, it is set on the floor beside it rather than left in it or on it.
TEST_F(TeamsTest, AnAnimalGrownIntoATableOrLandedOnItIsSetOnTheFloorBeside) {
    AddCafe(40);
    SceneObject& table = NewObject("Table", {0, 0, 15});
    table.layer = layer::kFurniture;
    auto& top = table.Add<BoxCollider>();
    top.size = {1.2f, 0.7f, 1.2f};
    top.center = kUp * 0.35f;
    RunFrames();
    const auto clearOfTable = [](Vec3 at) { return std::max(std::abs(at.x), std::abs(at.z - 15)) > 0.6f; };

    // It starts 0.4 m from the table's middle, inside the half width of 0.6, as a body that grew
    // beside it would be.
    kitty_AI& grown = NewAnimal({0.4f, 0, 15});
    RunFrames();
    // Settles the body at once: its place is checked without running another frame.
    grown.mAI->SettleGrownBody();
    EXPECT_TRUE(clearOfTable(PlaceOf(grown))) << "grown: out of the table";
    EXPECT_NEAR(PlaceOf(grown).y, 0, 0.02f) << "grown: on the floor";

    Place({0, 0, 13});  // she threw it from there
    // Made at 0.7 m, the height of the table top, so that letting it fall lands it there first.
    // The two seconds after that cover both the landing and the way down.
    kitty_AI& thrown = NewAnimal({0, 0.7f, 15});
    RunFrames();
    thrown.mAI->LetFall();
    RunSeconds(2);
    EXPECT_TRUE(clearOfTable(PlaceOf(thrown))) << "landed: down off the table";
    EXPECT_NEAR(PlaceOf(thrown).y, 0, 0.02f) << "landed: on the floor";
    EXPECT_LT(Distance(PlaceOf(thrown), Position()), 2.5f) << "landed: beside her";
}

TEST_F(TeamsTest, TeamsHaveLimitsAndEveryAssignmentIsAnnounced) {
    kitty_AI &first = NewAnimal({3, 0, 0}, {}, "Mop"), &second = NewAnimal({-3, 0, 0});
    AnimalManager& manager = AddManager();
    EXPECT_EQ(manager.closestAnimal, &first);
    manager.partyLimit = 1;
    int changes = 0;
    manager.OnTeamChange.Listen(manager, [&] { ++changes; });
    manager.AssignTeam(first, 0);
    EXPECT_EQ(Use<Alerts>().Current(), "Mop follows you now");
    // Waits until the first alert has run out, so that the next one read is the answer to the
    // second assignment.
    RunSeconds(kDefaultAlertSeconds + 0.5f);
    manager.AssignTeam(second, 0);
    EXPECT_EQ(second.m_Team, Team::Free);
    EXPECT_EQ(Use<Alerts>().Current(), "Party is full");
    // The refused assignment is announced as well: one change for the animal that joined and one
    // for the animal that was turned away.
    EXPECT_EQ(changes, 2);
    // Names are matched without regard to capitals, so "mOP" finds Mop.
    EXPECT_TRUE(manager.CheckAnimalTeam("mOP", Team::Party));
    EXPECT_FALSE(manager.CheckTypeTeam(kitty_AI::Animal_Type::Cat, Team::Cafe));

    RunSeconds(kDefaultAlertSeconds + 0.5f);
    manager.AssignTeam(first, 1);
    EXPECT_EQ(Use<Alerts>().Current(), "Mop will live at the café");
}

TEST_F(TeamsTest, FarAnimalsAreSentToTheirPlacesAndWakeWhenThePlayerReturns) {
    BuildMesh(60);
    kitty_AI &wild = NewAnimal({5, 0, 0}), &lodger = NewAnimal({6, 0, 0}), &giant = NewAnimal({9, 0, 0}, "big = true");
    kitty_AI& friendly = NewAnimal({4, 0, 0});
    wild.mAI->myOwner = NewObject("Home", {0, 0, 9});
    lodger.JoinCafe();
    giant.JoinCafe();
    friendly.JoinParty();
    AddManager();
    // Far enough from all of them that those outside the party are put away. The wild one is sent
    // to its home and the café's two to separate places, while the friend is not parked but
    // brought nearer to her.
    Place({0, 0, -50});
    RunSeconds(1);
    for (const kitty_AI* parked : {&wild, &lodger, &giant}) EXPECT_FALSE(parked->Owner().ActiveSelf());
    EXPECT_THAT(PlaceOf(wild), Near({0, 0, 9}));
    EXPECT_THAT(PlaceOf(lodger), Near({0, 0, 20}));
    EXPECT_THAT(PlaceOf(giant), Near({3, 0, 25}));
    EXPECT_LT(Distance(PlaceOf(friendly), Position()), 40);

    // Switched off for a reason of its own, this one must stay off when she returns, whereas the
    // wild one, put away only for distance, wakes.
    lodger.TempDisable(true);
    Place({});
    RunFrames(2);
    EXPECT_TRUE(wild.Owner().ActiveSelf());
    EXPECT_FALSE(lodger.Owner().ActiveSelf());
}

TEST_F(TeamsTest, AHomeForNowComesFirstAndTakesAParkedAnimalAtOnce) {
    kitty_AI& cat = NewAnimal({0, 0, 60});
    AddManager();
    // Both homes are set, the lasting one far off and the one for now near the player. The pen
    // must win, and within two frames, which leaves no time to walk there.
    cat.mAI->myOwner = NewObject("Home", {0, 0, 60});
    cat.mAI->SetHome(NewObject("Pen", {0, 0, 5}));
    RunFrames(2);
    EXPECT_TRUE(cat.Owner().ActiveSelf());
    EXPECT_THAT(PlaceOf(cat), Near({0, 0, 5}, 0.1f));
    EXPECT_EQ(cat.mAI->target->name, "Pen");
}

TEST_F(TeamsTest, AnimalsTakeAStepAndJumpFlyOrClimbTheirLinks) {
    // This block is only 0.15 m high and has no link, so the cat must walk over it on its way to
    // the 0.8 m ledge, which it reaches by a jump. The blocks are placed before BuildMesh so that
    // the mesh includes them.
    AddBlock({0, 0.075f, 4}, {40, 0.15f, 2});
    AddBlock({0, 0.4f, 10}, {40, 0.8f, 6});
    AddBlock({0, 1.5f, -10}, {40, 3, 6});
    AddBlock({-10, 1, 0}, {6, 2, 4});
    BuildMesh();
    // All links share the jump area; the tag on the link's object decides whether the animal
    // jumps, flies or climbs. The positions are updated last, once both ends are set.
    const auto link = [this](Vec3 from, Vec3 to, const char* tagName) {
        auto& added = NewObject().Add<OffMeshLink>();
        added.Owner().tag = tagName;
        added.area = nav_area::kJump;
        added.start = NewObject("Start", from);
        added.end = NewObject("End", to);
        added.UpdatePositions();
    };
    link({3, 0, 6.2f}, {3, 0.8f, 7.8f}, kUntagged);
    link({3, 0, -5}, {3, 3, -8}, tag::kFly);
    link({-6.3f, 0, 0}, {-7.6f, 2, 0}, tag::kClimb);
    kitty_AI& climber = NewAnimal({-3, 0, 0});
    // The assignment inside the call makes one object both home and target, so the animal has no
    // other place to go back to.
    climber.mAI->SetTarget(climber.mAI->myOwner = NewObject("Wall Top", {-10, 2, 0}));
    kitty_AI &cat = NewAnimal({3, 0, 1}), &bird = NewAnimal({3, 0, -1}, "kind = 'Bird', model = 'bird'");
    cat.mAI->SetTarget(cat.mAI->myOwner = NewObject("Ledge", {3, 0.8f, 10}));
    bird.mAI->SetTarget(bird.mAI->myOwner = NewObject("Roof", {3, 3, -11}));
    RunSeconds(10);
    EXPECT_THAT(PlaceOf(cat), Near({3, 0.8f, 10}, 0.6f));
    EXPECT_THAT(PlaceOf(bird), Near({3, 3, -11}, 0.6f));
    EXPECT_THAT(PlaceOf(climber), Near({-10, 2, 0}, 0.6f));
}

TEST_F(TeamsTest, ALeapSetsOffFromItsStartFacingItsEndLandsThereAndOneKnockedBackPlansAfresh) {
    AddBlock({0, 0.3f, 10}, {40, 0.6f, 6});
    BuildMesh();
    // Short enough that, knocked back, it lands within a slide of the top.
    const Vec3 foot{3, 0, 6.5f}, top{3, 0.6f, 7.4f};
    auto& leap = NewObject().Add<OffMeshLink>();
    leap.area = nav_area::kJump;
    leap.start = NewObject("Start", foot);
    leap.end = NewObject("End", top);
    leap.UpdatePositions();
    // It comes from the side, so it must turn at the start.
    kitty_AI& cat = NewAnimal({0, 0, 6.5f});
    RunSeconds(1);
    // Waits up to ten seconds or so for a leap to begin, checks where and which way it sets off,
    // then follows it to the ground and returns the landing place. An empty result means that no
    // leap began.
    const auto leapFrom = [&](Vec3 from, Vec3 to) -> std::optional<Vec3> {
        for (int frame = 0; frame < 600 && cat.m_Animal->ActiveState() != State::Jump; ++frame) RunFrames();
        if (cat.m_Animal->ActiveState() != State::Jump) return std::nullopt;
        EXPECT_LT(Distance(Flat(PlaceOf(cat)), Flat(from)), 0.3f) << "it sets off from the start";
        EXPECT_LT(Angle(Flat(cat.Owner().Forward()), Flat(to - from)), 15) << "degrees off the way it leaps";
        for (int frame = 0; frame < 180 && !cat.m_Animal->Grounded(); ++frame) RunFrames();
        return PlaceOf(cat);
    };
    cat.mAI->SetTarget(cat.mAI->myOwner = NewObject("Ledge", {3, 0.6f, 10}));
    // If there was no leap, the fallback is the origin, which is far from the top, so the check
    // fails as it should.
    EXPECT_THAT(leapFrom(foot, top).value_or(Vec3()), Near(top, 0.35f)) << "up";
    RunSeconds(2);
    // Only the target changes here, not the home. The way down uses the same link in the opposite
    // direction.
    cat.mAI->SetTarget(&NewObject("Floor", {3, 0, 3}));
    EXPECT_THAT(leapFrom(top, foot).value_or(Vec3()), Near(foot, 0.35f)) << "and down";
    RunSeconds(2);

    // Its underside is at 0.85 m, right above the take-off point, so the cat hits it on the way
    // up. BuildMesh is not called again, so the planned way still leads through the link.
    SceneObject& ceiling = AddBlock({3, 0.9f, 6.5f}, {1.2f, 0.1f, 1.2f});
    cat.mAI->SetTarget(cat.mAI->myOwner);
    // The fallback here is the top itself: its height of 0.6 fails the check below, so a leap that
    // never began cannot pass for one that was knocked back.
    const Vec3 landed = leapFrom(foot, top).value_or(top);
    EXPECT_LT(landed.y, 0.3f) << "it was knocked back to the floor";
    EXPECT_LT(Distance(Flat(cat.agent->NextPosition()), Flat(landed)), 0.3f) << "and plans from there";
    ceiling.SetActive(false);
    RunSeconds(8);
    EXPECT_THAT(PlaceOf(cat), Near({3, 0.6f, 10}, 0.6f));
}

TEST_F(TeamsTest, AnAnimalSwimsUntilItHasLeftEveryVolumeOfWater) {
    // The box hangs below its origin, so the water's surface lies at y = 1. The pools span x from
    // -2 to 2 and from 1 to 5, and overlap between 1 and 2, where the cat is dropped.
    const auto pool = [this](float x) -> SceneObject& {
        return Build([x](SceneObject& water) {
            water.SetLocalPosition({x, 1, 5});
            water.layer = layer::kWater;
            auto& box = water.Add<BoxCollider>();
            box.isTrigger = true;
            box.size = {4, 2, 4};
            box.center = -kUp;
        });
    };
    pool(0);
    pool(3);
    kitty_AI& cat = NewAnimal({1.5f, 2, 5});
    RunSeconds(2);
    EXPECT_EQ(cat.swimmer->_isInWater, 2);
    // A floating animal's origin lies below the surface by 0.28 times its scale: at a scale of 1
    // that is a height of 0.72.
    EXPECT_NEAR(PlaceOf(cat).y, 1 - 0.28f * cat.smolScale, 0.02f);
    // At x = 4 it has left the first pool but not the second, so it must go on swimming; at 8 it
    // is clear of both.
    for (const auto& [x, state] : {std::pair(4.0f, State::Swim), std::pair(8.0f, State::Idle)}) {
        cat.m_Animal->Teleport({x, PlaceOf(cat).y, 5});
        RunSeconds(1);
        EXPECT_EQ(cat.m_Animal->ActiveState(), state);
    }
}

TEST_F(TeamsTest, ARecordRestoresAMetAnimalEvenWhenItsSizeIsFixed) {
    kitty_AI &saved = NewAnimal({3, 0, 4}, "big = true"), &loaded = NewAnimal({-5, 0, 0}),
             &fixed = NewAnimal({-9, 0, 0});
    auto& source = saved.Owner().Require<SaveAnimal>();
    saved.JoinParty();
    // A record of an animal not yet met is passed over, so the team in it has no effect here.
    loaded.Owner().Require<SaveAnimal>().ApplyData(source.RecordData());
    EXPECT_EQ(loaded.m_Team, Team::Free) << "it had not been met";

    saved.MeetAnimal();
    saved.animalName = "Sir Fluff";
    fixed.noSizeChange = true;
    const std::string record = source.RecordData();
    // The start of the text is compared as written, so the order and the names of the fields
    // matter as well as the values. Size 2 stands for a big animal.
    EXPECT_THAT(record, testing::StartsWith(R"({"team":0,"animalName":"Sir Fluff","size":2,"position")"));
    for (kitty_AI* animal : {&loaded, &fixed}) {
        animal->Owner().Require<SaveAnimal>().ApplyData(record);
        EXPECT_EQ(animal->mAI->team, Team::Party);
        EXPECT_EQ(animal->animalName, "Sir Fluff");
        EXPECT_THAT(PlaceOf(*animal), Near({3, 0, 4}, 0.02f));
    }
    EXPECT_EQ(loaded.Owner().layer, layer::kBigAnimal);
    // The fixed one keeps its small size although the record says big, and still takes the team,
    // name and place from it.
    EXPECT_EQ(fixed.sizeClass, kitty_AI::kSmall);

    // A team number outside the known ones and a position absurdly far away must each be refused
    // with an error, not applied in part or ignored.
    for (const char* bad : {R"({"hasBeenMet":true,"team":7})", R"({"hasBeenMet":true,"team":0,"position":{"x":1e9}})"})
        EXPECT_THROW(source.ApplyData(bad), RecordError);
}

// One saved while on a head comes back on the ground at its carrier's side, clear of its body: the head's own place
// would drop it into the carrier, hidden and out of reach.
TEST_F(TeamsTest, OneSavedOnAHeadIsPutBesideItsCarrier) {
    kitty_AI &mount = NewAnimal({3, 0, 4}, "big = true"), &rider = NewAnimal({2, 0, 1}),
             &worn = NewAnimal({0, 0, 0.7f}), &twin = NewAnimal({-5, 0, 0});
    // Order matters here: the first animal has to leave the player's hands for the big one's head
    // before she can pick up the second and put it on her own.
    PickUp(rider);
    player->Store_Mount(mount);
    PickUp(worn);
    player->Store_Object();
    RunSeconds(1);
    const struct {
        const char* name;
        kitty_AI& passenger;
        const SceneObject& carrier;
        float clearMetres;
    } cases[] = {
        {"on a big animal", rider, mount.Owner(), 0.6f},
        {"on the player", worn, player->Owner(), 0.35f},
    };
    for (const auto& [name, passenger, carrier, clearMetres] : cases) {
        ASSERT_TRUE(passenger.isStored) << name;
        // Without this the record would count as that of an unmet animal and the twin would not
        // move.
        passenger.MeetAnimal();
        // The record is applied to another animal, so the restored place can be read while the
        // passenger itself stays on its head.
        twin.Owner().Require<SaveAnimal>().ApplyData(passenger.Owner().Require<SaveAnimal>().RecordData());
        const Vec3 kept = PlaceOf(twin), under = carrier.Position();
        EXPECT_NEAR(kept.y, under.y, 0.05f) << name << ": on the ground, not at the head";
        // The clearance depends on the carrier: 0.6 m for a big animal's body and 0.35 m for the
        // player's. The upper limit of 1.5 m keeps the restored animal within reach of either.
        EXPECT_GT(Length(Flat(kept - under)), clearMetres) << name << ": clear of the carrier's body";
        EXPECT_LT(Length(Flat(kept - under)), 1.5f) << name << ": beside the carrier";
    }
}

}  // namespace
}  // namespace mirelo
