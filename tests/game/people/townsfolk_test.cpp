#include <map>

#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/proximity_selector.h"
#include "engine/dialogue/ui/talk_panel.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/script/data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/touch_controls.h"
#include "engine/window/screen.h"
#include "game/animals/animal_manager.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/waypoint.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/sales/cafe_sales.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_location.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/npc_schedule.h"
#include "game/people/npcs/simple_npc_nav.h"
#include "game/people/npcs/walking.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/player/context_prompt.h"
#include "game/player/use_object.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The game's own village at noon on Monday, with the clock standing still.
class TownsfolkTest : public GameTest {
protected:
    TownsfolkTest() {
        EnterWorld();
        Clock().timeSpeed = 0;
    }

    static TimeDateManager& Clock() { return *MireloGlobal::timeDate(); }
    static NPC_Character& Villager(const char* name) { return *MireloGlobal::npc()->GetNPC(name); }

    void PutPlayerAt(Vec3 position) {
        MireloGlobal::player()->Owner().SetPosition(position);
        RunFrames(12);
    }

    /// There, facing the way the village's forward is, as most of these cases start her.
    void PutPlayerFacingForwardAt(Vec3 position) {
        MireloGlobal::player()->Owner().SetRotation({});
        PutPlayerAt(position);
    }

    /// The way that the forward key walks her from there, as the camera makes it.
    Vec3 WayForwardWalks(Vec3 from) {
        char_controller& her = *MireloGlobal::player();
        her.Owner().SetRotation({});
        PutPlayerAt(from);
        Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
        RunSeconds(0.3f);
        Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
        return Normalized(Flat(her.rigidbody->velocity));
    }

    /// Takes the villager from whatever they were doing, and stands them there.
    NPCNav& IdleVillagerAt(const char* name, Vec3 position) {
        NPCNav& nav = *Villager(name).nav;
        nav.traveling = nav.wandering = false;
        nav.activity = nullptr;
        nav.Teleport(NewObject("Spot", position));
        RunSeconds(0.5f);
        return nav;
    }

    /// Sets the villager off from there, across the way before her.
    NPCNav& VillagerOnHisWay(const char* name, Vec3 start) {
        NPCNav& nav = IdleVillagerAt(name, start);
        nav.WalkTo(start + kRight * 8.0f);
        return nav;
    }

    static bool Settled(const NPC_Character* npc) {
        return !npc->nav->traveling && (!npc->nav->shortWalk || npc->nav->wandering);
    }

    bool RunUntil(const std::function<bool()>& holds, float gameSeconds) {
        for (const float end = Time::Now() + gameSeconds; !holds() && Time::Now() < end;) RunFrames();
        return holds();
    }
};

TEST_F(TownsfolkTest, OverAWeekEveryVillagerReachesEveryAppointment) {
    const auto& everybody = MireloGlobal::npc()->characters;
    for (const auto& npc : everybody) Story().SetFriendship(npc->character, 100);
    PutPlayerAt({308, 48.6f, -67});
    // No animals, long frames and few physics steps, to get through the week.
    MireloGlobal::animals()->SetEnabled(false);
    for (const auto& animal : MireloGlobal::animals()->kits) animal->Owner().SetActive(false);
    Time::SetScale(6);
    Time::SetPhysicsStep(1);
    const float hourSeconds = 3600 / Clock().defaultSpeed;
    for (int hour = 13; hour < 13 + 7 * 24; ++hour) {
        Clock().Day = 1 + hour / 24;
        Clock().floorHour = hour % 24;
        Clock().SetTime(hour % 24);
        RunUntil([&] { return std::ranges::all_of(everybody, Settled); }, hourSeconds);
        for (const auto& npc : everybody) {
            const NPCNav& nav = *npc->nav;
            SCOPED_TRACE(fmt::format("{} on {} at {}, for {}", npc->character, Clock().DayName(), hour % 24,
                                     nav.targetLocation));
            ASSERT_TRUE(Settled(npc));
            EXPECT_EQ(Story().GetActorField(npc->character, "CurrentLocation").AsText(), nav.targetLocation);
            if (nav.activity) {
                ASSERT_LT(Distance(nav.Owner().Position(), nav.activity->Owner().Position()), 1.5f);
            }
            if (hour % 24 == 3 || hour % 24 == 7) {
                EXPECT_EQ(nav.manuallyHidden, hour % 24 == 3);
            }
        }
    }
    EXPECT_THAT(logLines, testing::Not(Contains(HasSubstr("NULL useobject"))));
}

TEST_F(TownsfolkTest, SomeoneStuckSettlesForNearlyThereAndWalksOnWhenFreed) {
    NPCNav& nav = *Villager("Oliver").nav;
    const Vec3 lane{308, 48.6f, -62};
    PutPlayerAt(lane - kForward * 5.0f);
    nav.Teleport(NewObject("Lane", lane));
    RunSeconds(1);
    nav.traveling = nav.wandering = false;
    nav.activity = nullptr;
    ASSERT_TRUE(nav.animating);
    const Vec3 start = nav.Owner().Position();

    // Without its animation the body goes nowhere.
    nav.anim->SetEnabled(false);
    nav.stuckLimit = 0.1f;
    nav.WalkTo(start + kRight);
    RunSeconds(0.7f);
    EXPECT_TRUE(nav.shortWalk);
    EXPECT_TRUE(RunUntil([&] { return !nav.shortWalk; }, 3));

    nav.WalkTo(start + kRight * 3.0f);
    RunSeconds(0.7f);
    nav.anim->SetEnabled(true);
    nav.stuckLimit = 1;
    EXPECT_TRUE(RunUntil([&] { return !nav.shortWalk; }, 8));
    EXPECT_LT(Distance(Flat(nav.Owner().Position()), Flat(start + kRight * 3.0f)), 0.5f) << "by the path planned anew";
}

TEST_F(TownsfolkTest, TwoWalkingHeadOnThroughALanePassWithoutTouching) {
    NPCNav &first = *Villager("Oliver").nav, &second = *Villager("Malcolm").nav;
    const Vec3 lane{308, 48.6f, -62};
    const Vec3 west = lane - kRight * 4.0f, east = lane + kRight * 4.0f;
    PutPlayerAt(lane - kForward * 5.0f);
    for (NPCNav* nav : {&first, &second}) {
        nav->traveling = nav->wandering = false;
        nav->activity = nullptr;
    }
    first.Teleport(NewObject("West", west));
    second.Teleport(NewObject("East", east));
    RunSeconds(0.5f);
    ASSERT_TRUE(first.animating && second.animating);
    first.WalkTo(east);
    second.WalkTo(west);

    float closest = 100;
    const bool arrived = RunUntil(
        [&] {
            closest = std::min(closest, Distance(Flat(first.Owner().Position()), Flat(second.Owner().Position())));
            return !first.shortWalk && !second.shortWalk;
        },
        20);
    EXPECT_TRUE(arrived);
    EXPECT_GT(closest, 0.5f) << "two bodies 0.44 m across";
    EXPECT_LT(Distance(Flat(first.Owner().Position()), Flat(east)), 0.5f);
    EXPECT_LT(Distance(Flat(second.Owner().Position()), Flat(west)), 0.5f);
}

TEST_F(TownsfolkTest, SomeoneWalkingThroughALaneStepsRoundThePlayerStandingInIt) {
    NPCNav& nav = *Villager("Oliver").nav;
    const Vec3 lane{308, 48.6f, -62};
    const Vec3 west = lane - kRight * 4.0f, east = lane + kRight * 4.0f;
    PutPlayerAt(lane);
    const SceneObject& player = MireloGlobal::player()->Owner();
    nav.traveling = nav.wandering = false;
    nav.activity = nullptr;
    nav.Teleport(NewObject("West", west));
    RunSeconds(0.5f);
    ASSERT_TRUE(nav.animating);
    nav.WalkTo(east);
    RunSeconds(0.5f);

    float closest = 100, turned = 0;
    const bool arrived = RunUntil(
        [&] {
            const Quat facing = nav.Owner().Rotation();
            RunFrames();
            turned += Angle(facing, nav.Owner().Rotation());
            closest = std::min(closest, Distance(Flat(nav.Owner().Position()), Flat(player.Position())));
            return !nav.shortWalk;
        },
        20);
    EXPECT_TRUE(arrived);
    EXPECT_GT(closest, 0.5f) << "bodies of 0.22 m and 0.24 m";
    EXPECT_LT(turned, 100) << "degrees: out round the player and back, without wobbling";
    EXPECT_LT(Distance(Flat(player.Position()), Flat(lane)), 0.1f) << "the player was not shoved";
}

TEST_F(TownsfolkTest, SomeoneBoundForWhereThePlayerStandsWaitsCalmlyThenSqueezesInWithoutAShove) {
    const Vec3 spot{308, 48.6f, -62};
    PutPlayerAt(spot);
    const SceneObject& player = MireloGlobal::player()->Owner();
    NPCNav& nav = IdleVillagerAt("Oliver", spot - kRight * 4.0f);
    nav.WalkTo(spot);
    const auto gap = [&] { return Distance(Flat(nav.Owner().Position()), Flat(player.Position())); };
    ASSERT_TRUE(RunUntil([&] { return gap() < 1.5f; }, 4));

    float turned = 0, closest = gap();
    for (int i = 0; i < 120; ++i) {
        const Quat facing = nav.Owner().Rotation();
        RunFrames();
        turned += Angle(facing, nav.Owner().Rotation());
        closest = std::min(closest, gap());
    }
    EXPECT_TRUE(nav.shortWalk);
    EXPECT_GT(closest, 0.7f) << "it draws up short of the player";
    EXPECT_LT(turned, 10) << "degrees, while it waits";
    EXPECT_TRUE(RunUntil([&] { return !nav.shortWalk; }, 5)) << "once its patience ran out";
    RunSeconds(1);
    EXPECT_LT(Distance(Flat(player.Position()), Flat(spot)), 0.05f) << "the player was not pushed off the spot";

    // The player steps away, and the two bodies meet again as before.
    PutPlayerAt(spot + kForward * 2.0f);
    nav.WalkTo(spot + kForward * 4.0f);
    float nearest = 100;
    RunUntil([&] { return nearest = std::min(nearest, gap()), !nav.shortWalk; }, 8);
    EXPECT_GT(nearest, 0.46f) << "it went round the player, body to body";
}

// Walking into the slot between someone standing and a planter, too narrow for her, she slips past them rather than
// being held fast; in the open she goes round them, body to body.
TEST_F(TownsfolkTest, TheSlotBetweenSomeoneAndAPlanterNeverHoldsThePlayerFast) {
    const Vec3 spot{308, 48.6f, -62};
    char_controller& her = *MireloGlobal::player();
    SceneObject& player = her.Owner();
    // Whichever way the camera makes forward, the slot is put along it.
    const Vec3 ahead = WayForwardWalks(spot);
    const Vec3 across = Cross(kUp, ahead);
    const struct {
        const char* where;
        bool planter;
    } cases[] = {{"beside a planter", true}, {"in the open", false}};
    for (const auto& [where, planter] : cases) {
        SCOPED_TRACE(where);
        SceneObject* block = nullptr;
        if (planter) {
            // A long one, that she cannot slip round the far end of.
            block = &NewObject("Planter", spot + ahead * 1.5f + across * 1.45f + kUp * 0.5f);
            block->Add<BoxCollider>().size = {2, 1, 0.6f};
            block->SetRotation(LookRotation(ahead));
        }
        const Vec3 them = spot + ahead * 1.3f;
        NPCNav& nav = IdleVillagerAt("Tansy", them);
        player.SetRotation(LookRotation(ahead));
        PutPlayerAt(spot + across * 0.33f);
        float closest = 100;
        Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
        RunUntil(
            [&] {
                closest = std::min(closest, Length(Flat(player.Position() - nav.Owner().Position())));
                return Dot(player.Position() - them, ahead) > 1;
            },
            3);
        Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
        EXPECT_GT(Dot(player.Position() - them, ahead), 1) << "metres: she got past";
        if (!planter) {
            EXPECT_GT(closest, 0.4f) << "metres between middles: round her, not through";
        }
        if (block) Destroy(*block);
        RunFrames(2);
    }
}

// A player who stops facing someone on her way wants a word: she waits for the press, for a while. One who has her
// back to her, as when after a cat at her feet, is not waited for.
TEST_F(TownsfolkTest, SomeoneOnHerWayWaitsAWhileForAPlayerWhoStopsFacingHer) {
    const Vec3 spot{308, 48.6f, -62};
    SceneObject& player = MireloGlobal::player()->Owner();
    PutPlayerFacingForwardAt(spot);
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    NPCNav& nav = IdleVillagerAt("Oliver", spot + kForward * 0.8f - kRight * 0.4f);
    nav.WalkTo(spot + kForward * 0.8f + kRight * 6.0f);

    player.SetRotation(LookRotation(-kForward));
    RunSeconds(0.3f);
    ASSERT_NE(prompt.TalkOffer(), nullptr) << "offered at her back, within arm's length";
    EXPECT_FALSE(nav.paused) << "not waiting behind her back";

    nav.Teleport(NewObject("Back", spot + kForward * 0.8f - kRight * 0.4f));
    player.SetRotation({});
    RunSeconds(0.5f);
    EXPECT_TRUE(nav.paused) << "waiting for the player before her";
    EXPECT_GT(Dot(nav.Owner().Forward(), -kForward), 0.7f) << "turned to the player";
    EXPECT_TRUE(RunUntil([&] { return !nav.paused; }, 5)) << "on her way once her patience ran out";
    EXPECT_TRUE(nav.shortWalk);
}

// One on her way who has greeted her from a few steps off stops and turns to her once she faces her, though the talk is
// offered only nearer: by the time the player walked up she would be gone. A moment in which the prompt offers nobody
// does not end the wait; she goes on once her patience runs out.
TEST_F(TownsfolkTest, SomeoneWhoGreetsHerOnHerWayWaitsOnceSheTurnsToHer) {
    const Vec3 spot{308, 48.6f, -62};
    SceneObject& player = MireloGlobal::player()->Owner();
    player.SetRotation(LookRotation(-kForward));
    PutPlayerAt(spot);
    NPCNav& nav = VillagerOnHisWay("Oliver", spot + kForward * 3.2f - kRight * 0.5f);
    RunSeconds(0.5f);
    EXPECT_FALSE(nav.paused) << "waiting at her back";

    player.SetRotation({});
    RunSeconds(0.5f);
    ASSERT_GT(Length(Flat(nav.Owner().Position() - spot)), 2.5f) << "nearer than she is told to step up from";
    EXPECT_TRUE(nav.paused) << "waiting for the player she greeted";
    EXPECT_GT(Dot(nav.Owner().Forward(), Normalized(Flat(spot - nav.Owner().Position()))), 0.7f) << "turned to her";

    // A glance aside, in which the prompt offers nobody, does not send her on.
    const Vec3 stood = nav.Owner().Position();
    player.SetRotation(LookRotation(kRight));
    RunSeconds(0.1f);
    player.SetRotation({});
    RunSeconds(1);
    EXPECT_TRUE(nav.paused) << "still standing for her after a glance aside";
    EXPECT_LT(Length(Flat(nav.Owner().Position() - stood)), 0.05f) << "on the spot";
    EXPECT_TRUE(RunUntil([&] { return !nav.paused; }, 5)) << "on her way once her patience ran out";
}

// A door swinging shut between them for a moment, as she comes up to one who stopped for her at a doorway, hides him
// and takes the prompt, yet she is still coming: he waits on, until his patience runs out.
TEST_F(TownsfolkTest, SomeoneWhoStoppedForHerWaitsOnWhileADoorSwingsBetween) {
    const Vec3 spot{308, 48.6f, -62};
    PutPlayerFacingForwardAt(spot);
    NPCNav& nav = VillagerOnHisWay("Oliver", spot + kForward * 2.0f - kRight * 0.5f);
    RunSeconds(0.5f);
    ASSERT_TRUE(nav.paused) << "stopped for the player who faces him";
    const Vec3 stood = nav.Owner().Position();

    SceneObject& door = NewObject("Door", spot + kForward + kUp * 1.1f);
    door.layer = layer::kDoor;
    door.Add<BoxCollider>().size = {3, 2.2f, 0.05f};
    RunSeconds(0.6f);
    EXPECT_TRUE(nav.paused) << "still standing for her behind the door";
    Destroy(door);
    RunSeconds(0.5f);
    EXPECT_TRUE(nav.paused) << "standing for her once the door has swung by";
    EXPECT_LT(Length(Flat(nav.Owner().Position() - stood)), 0.05f) << "on the spot";
    EXPECT_TRUE(RunUntil([&] { return !nav.paused; }, 5)) << "on his way once his patience ran out";
}

// She cannot see one who greets her through a floor or a wall, nor come up to them but the long way round: they go on.
TEST_F(TownsfolkTest, SomeoneWhoGreetsHerThroughAFloorOrAWallGoesOnHerWay) {
    const Vec3 spot{308, 48.6f, -62};
    const struct {
        const char* what;
        Vec3 herRise;       // metres from the ground she stands on to the villager's
        float aheadMetres;  // from her to where the villager sets off
        Vec3 blockMiddle;   // from the villager's ground
        Vec3 blockSize;
    } cases[] = {
        {"from upstairs", kUp * 2.4f, 2.2f, kUp * 2.35f, {16, 0.1f, 16}},
        {"beyond a wall", {}, 3.2f, kForward * 1.5f + kUp * 1.5f, {16, 3, 0.1f}},
    };
    SceneObject& player = MireloGlobal::player()->Owner();
    const auto* selector = player.Get<ProximitySelector>();
    ASSERT_NE(selector, nullptr);
    for (const auto& [what, herRise, aheadMetres, blockMiddle, blockSize] : cases) {
        SCOPED_TRACE(what);
        SceneObject& block = NewObject("Between", spot + blockMiddle);
        block.Add<BoxCollider>().size = blockSize;
        PutPlayerFacingForwardAt(spot + herRise);
        NPCNav& nav = VillagerOnHisWay("Oliver", spot + kForward * aheadMetres - kRight * 0.5f);
        RunSeconds(0.5f);
        const Ref<DialogueTrigger> noticed = selector->Current();
        ASSERT_TRUE(noticed && &noticed->Owner().TopParent() == &nav.Owner().TopParent()) << "he noticed her";
        EXPECT_FALSE(nav.paused) << "waiting for one who cannot come to him";
        Destroy(block);
    }
}

TEST_F(TownsfolkTest, SomeoneSentBackAtACrawlTurnsRoundAndNeverWalksAway) {
    const Vec3 spot{308, 48.6f, -62};
    PutPlayerAt(spot);
    const SceneObject& player = MireloGlobal::player()->Owner();
    // Just beyond where it would draw up before the player, so it may only creep on; it faces away, as after a talk.
    NPCNav& nav = IdleVillagerAt("Oliver", spot - kRight * 0.9f);
    nav.WalkTo(spot);
    RunFrames(10);
    nav.Owner().SetRotation(LookRotation(-kRight));

    const auto gap = [&] { return Distance(Flat(nav.Owner().Position()), Flat(player.Position())); };
    const float start = gap();
    float farthest = start;
    for (int i = 0; i < 90; ++i) {
        RunFrames();
        farthest = std::max(farthest, gap());
    }
    EXPECT_LT(farthest, start + 0.02f) << "metres: it crept away from where it was sent";
    EXPECT_GT(Dot(nav.Owner().Forward(), kRight), 0.9f) << "it turned to face the player";
}

TEST_F(TownsfolkTest, AWanderingVillagerChoosesPlacesClearOfOthers) {
    const Vec3 lane{308, 48.6f, -62};
    PutPlayerAt(lane + kRight);
    NPCNav &other = IdleVillagerAt("Malcolm", lane - kRight), &nav = IdleVillagerAt("Oliver", lane - kForward);
    SceneObject& anchor = NewObject("Anchor", lane);
    for (int i = 0; i < 40; ++i) {
        nav.StartWander(&anchor, -1, 2);
        const Vec3 goal = Flat(nav.agent->Destination());
        EXPECT_LT(Distance(goal, Flat(lane)), 2.1f) << "within range of the anchor";
        EXPECT_GT(Distance(goal, Flat(MireloGlobal::player()->Owner().Position())), 0.8f) << "clear of the player";
        EXPECT_GT(Distance(goal, Flat(other.Owner().Position())), 0.9f) << "clear of the other villager";
    }
}

TEST_F(TownsfolkTest, APlanNeedsFriendshipAndYieldsToAQuest) {
    NPCNav& nav = *Villager("Oliver").nav;
    NPCSchedule& plan = *nav.schedule;
    plan.Appointments = {{.location = "Garden", .StartHour24 = 13.9f},
                         {.location = "", .daysOfWeek = NPCSchedule::Friday, .StartHour24 = 13},
                         {.location = "Duck Pond", .StartHour24 = 13, .friendThreshold = 15}};
    const auto boundFor = [&](int hour, const char* day) {
        plan.CheckSchedule(hour, day);
        return std::exchange(nav.targetLocation, {});
    };
    EXPECT_EQ(boundFor(13, "Monday"), "");
    Story().SetFriendship("Oliver", 15);
    EXPECT_EQ(boundFor(14, "Monday"), "");
    EXPECT_EQ(boundFor(13, "Monday"), "Garden");
    EXPECT_EQ(boundFor(13, "Friday"), plan.Home);
    Story().SetFriendship("Oliver", 16);
    EXPECT_EQ(boundFor(13, "Friday"), "Duck Pond");

    plan.QuestAppointment({.location = "Garden"});
    EXPECT_EQ(boundFor(13, "Monday"), "Garden");
    EXPECT_EQ(nav.speed, NPCNav::MoveSpeed::Sprint);
    plan.EndQuest();
    EXPECT_EQ(nav.targetLocation, plan.Home);
}

/// Whom the plans send to the café's counter, hour by hour, with only some of the village met.
class CafeDayTest : public TownsfolkTest {
protected:
    static constexpr int kFirstCustomerHour = 8;
    static constexpr int kLastCustomerHour = 20;

    static void MeetOnly(const std::vector<std::string>& met) {
        for (const auto& npc : MireloGlobal::npc()->characters)
            Story().SetFriendship(npc->character, std::ranges::count(met, npc->character) ? 1 : 0);
    }

    /// Those whose plan has them buying then, with the row that sends each.
    static std::vector<std::pair<NPC_Character*, const NPCSchedule::Appointment*>> Customers(int hour,
                                                                                             const char* day) {
        std::vector<std::pair<NPC_Character*, const NPCSchedule::Appointment*>> customers;
        for (const auto& npc : MireloGlobal::npc()->characters) {
            const NPCSchedule::Appointment* row = npc->nav->schedule->InForce(hour, day);
            if (row && row->location == "Cat Cafe" && row->activity == "Counter") customers.emplace_back(&*npc, row);
        }
        return customers;
    }

    // From the newcomer's first day to a village all met.
    const std::vector<std::vector<std::string>> howWellKnown = {
        {"Kiva"},
        {"Kiva", "Malcolm"},
        {"Kiva", "Malcolm", "Oliver"},
        {"Kiva", "Malcolm", "Oliver", "Tansy"},
        {"Kiva", "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu"},
    };
};

// However new the friendships, every hour of the café's day sends one customer to the counter, which serves one at a
// time, so that she who waits by her case sees a sale about every real minute. Until she meets a neighbour, Kiva comes
// in their hours instead, and only one who is free then: a keeper comes in her own hours alone, never in a stranger's.
TEST_F(CafeDayTest, EveryHourOfTheCafesDaySendsOneCustomerToTheCounter) {
    for (const auto& met : howWellKnown) {
        for (const char* day : TimeDateManager::dayNames) {
            for (int hour = kFirstCustomerHour; hour <= kLastCustomerHour; ++hour) {
                MeetOnly(met);
                const auto customers = Customers(hour, day);
                const std::string when = fmt::format("{} at {} with {} met", day, hour, met.size());
                EXPECT_THAT(customers, testing::SizeIs(1)) << when;
                // What each stand-in's own plan has her do then, once the town is known.
                for (const auto& npc : MireloGlobal::npc()->characters) Story().SetFriendship(npc->character, 1);
                for (const auto& [customer, row] : customers) {
                    if (row->standsInFor.empty()) continue;
                    const NPCSchedule::Appointment* own = customer->nav->schedule->InForce(hour, day);
                    EXPECT_TRUE(!own || own->activity != "Keep Shop")
                        << customer->character << " left the shop they keep for another's hour, " << when;
                }
            }
        }
    }
}

// With every dish of the book on show, a day of the village's plans at the counter sells each of them: every dish is
// somebody's favourite, and those met first between them favour every one.
TEST_F(CafeDayTest, OverADayEveryDishOnShowFindsABuyer) {
    Story().SetVariable("dishesSold", 1);
    auto& counter = *FindComponent<CafeSales>();
    FoodCookbook& book = *counter.cookBook;
    std::vector<int> everyDish;
    for (int i = 0; i < std::ssize(book.allRecipes); ++i) everyDish.push_back(i);
    std::map<std::string, int> sold;
    book.OnSold.Listen(counter, [&](const Recipe& dish, const std::string&, int, int) { ++sold[dish.name]; });
    const std::vector<std::string> metFirst = {"Kiva", "Malcolm", "Oliver", "Sorrel"};
    for (const auto& met : {metFirst, howWellKnown.back()}) {
        MeetOnly(met);
        for (const char* day : TimeDateManager::dayNames) {
            sold.clear();
            book.LoadDisplayCase(everyDish);
            for (BookRecipe& dish : book.allRecipes) {
                dish.stock = 100;
                dish.currentGrade = RecipeGrade::kGold;
            }
            for (int hour = kFirstCustomerHour; hour <= kLastCustomerHour; ++hour)
                for (const auto& [customer, row] : Customers(hour, day)) counter.Use(*customer->NPCRoot);
            const std::string when = fmt::format("{} with {} met", day, met.size());
            for (const BookRecipe& dish : book.allRecipes) EXPECT_GE(sold[dish.name], 1) << dish.name << ", " << when;
            int sales = 0;
            for (const auto& [dish, count] : sold) sales += count;
            EXPECT_EQ(sales, kLastCustomerHour - kFirstCustomerHour + 1) << when;
        }
    }
}

/// The café's counter, open and with a cookie on show, counting its sales; a customer's plan sends her to it at 1
/// and to the square at 2, and the hour strikes as she walks there.
class ErrandTest : public TownsfolkTest {
protected:
    NPCSchedule& OnHerWayAsTheHourStrikes(const char* name) {
        auto& counter = *FindComponent<CafeSales>();
        counter.open = [] { return true; };
        counter.cookBook->LoadDisplayCase({0});
        counter.cookBook->OnSold.Listen(counter, [this](const Recipe&, const std::string&, int, int) { ++sales; });
        NPCSchedule& plan = *Villager(name).nav->schedule;
        Story().SetFriendship(name, 5);
        plan.Appointments = {{.location = "Cat Cafe", .StartHour24 = 13, .activity = "Counter"},
                             {.location = "Village Square", .StartHour24 = 14}};
        plan.CheckSchedule(13, "Monday");
        RunSeconds(2);
        EXPECT_TRUE(Villager(name).nav->OnErrand());
        plan.CheckSchedule(14, "Monday");
        RunSeconds(2);
        return plan;
    }

    int sales = 0;
};

// He buys first, and only then goes where the new hour sends him.
TEST_F(ErrandTest, ACustomerOnHisWayToBuyBuysBeforeTheNextHourTakesHimOn) {
    NPCSchedule& plan = OnHerWayAsTheHourStrikes("Oliver");
    NPCNav& nav = *Villager("Oliver").nav;
    EXPECT_EQ(nav.targetLocation, "Cat Cafe") << "still bound for the counter";
    ASSERT_TRUE(RunUntil([&] { return sales > 0; }, 120)) << "he buys";
    EXPECT_TRUE(RunUntil([&] { return nav.targetLocation == "Village Square"; }, 10)) << "then the new hour's plan";
    EXPECT_EQ(sales, 1);

    // Bound anywhere else, the new hour turns him at once.
    plan.Appointments.front().location = "Garden";
    plan.Appointments.front().activity = "";
    plan.CheckSchedule(13, "Monday");
    RunSeconds(2);
    plan.CheckSchedule(14, "Monday");
    EXPECT_EQ(nav.targetLocation, "Village Square");
}

// Called meanwhile to be the café's first customer, she sits down with her dish as that ends: the hour that waited
// on her errand is the quest's to drop.
TEST_F(ErrandTest, AQuestTakesACustomerFromTheHourThatWaitedOnHerErrand) {
    NPCSchedule& plan = OnHerWayAsTheHourStrikes("Kiva");
    plan.QuestAppointment({.location = "Cat Cafe", .activity = "Counter", .run = true});
    NPCNav& nav = *Villager("Kiva").nav;
    ASSERT_TRUE(RunUntil([&] { return sales > 0 && !nav.OnErrand(); }, 120));
    RunSeconds(1);
    EXPECT_EQ(nav.targetLocation, "Cafe Tables");
}

// Seated, with a quest's word for the player, she stays on her bench for a player before her while the hour calls her
// off, and goes once the player has gone; with no word for her, the hour takes her as ever.
TEST_F(TownsfolkTest, SomeoneAQuestWantsStaysSeatedForThePlayerAsTheHourCalls) {
    for (const bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "wanted by a quest" : "not wanted");
        NPC_Character& kiva = Villager("Kiva");
        kiva.wantedByQuest = [wanted] { return wanted; };
        NPCNav& nav = *kiva.nav;
        NPCSchedule& plan = *nav.schedule;
        Story().SetFriendship("Kiva", 5);
        plan.Appointments = {{.location = "Cafe Yard", .StartHour24 = 7},
                             {.location = "Village Square", .StartHour24 = 8}};
        nav.SetDestination("Cafe Yard", "");
        ASSERT_TRUE(RunUntil([&] { return nav.Seated(); }, 40));
        RunSeconds(1);
        const Vec3 seat = kiva.NPCRoot->Position();
        const Vec3 before = seat + Flat(kiva.NPCRoot->Forward()) * 1.0f;
        MireloGlobal::player()->Owner().SetRotation(LookRotation(Normalized(Flat(seat - before))));
        PutPlayerAt(before);
        ASSERT_EQ(MireloGlobal::player()->prompt->TalkOffer(), &kiva.Owner()) << "offered the talk";

        plan.CheckSchedule(8, "Thursday");
        RunSeconds(2);
        EXPECT_EQ(nav.Seated(), wanted) << "on her bench as the hour strikes";
        if (!wanted) continue;
        PutPlayerAt(seat + Vec3(0, 0, 12));
        EXPECT_TRUE(RunUntil([&] { return nav.targetLocation == "Village Square"; }, 10)) << "the hour's plan after";
    }
}

// Her rows for 7 o'clock: the square, and then the yard, which wins.
TEST_F(TownsfolkTest, SomeoneAlreadyWhereTheHoursPlanPutsHerStaysThere) {
    NPC_Character& kiva = Villager("Kiva");
    NPCNav& nav = *kiva.nav;
    NPCSchedule& plan = *nav.schedule;
    Story().SetFriendship("Kiva", 5);
    plan.Appointments = {{.location = "Village Square", .StartHour24 = 7},
                         {.location = "Cafe Yard", .StartHour24 = 7},
                         {.location = "Village Square", .StartHour24 = 8}};
    nav.SetDestination("Cafe Yard", "");
    ASSERT_TRUE(RunUntil([&] { return nav.Seated(); }, 40));
    RunSeconds(3);
    const UseObject* bench = nav.activity.Get();
    const Vec3 seat = kiva.NPCRoot->Position();
    for (int renewal = 0; renewal < 2; ++renewal) {
        plan.CheckSchedule(7, "Thursday");
        RunSeconds(3);
        EXPECT_TRUE(nav.Seated());
        EXPECT_EQ(nav.activity.Get(), bench);
        EXPECT_THAT(kiva.NPCRoot->Position(), Near(seat, 0.05f)) << "never up off the bench";
    }
    plan.CheckSchedule(8, "Thursday");
    EXPECT_EQ(nav.targetLocation, "Village Square");
    EXPECT_TRUE(nav.traveling);

    // A named activity is kept too: the shopkeeper is not taken from his shop to be put back at it.
    NPCNav& malcolm = *Villager("Malcolm").nav;
    Story().SetFriendship("Malcolm", 5);
    malcolm.schedule->Appointments = {{.location = "Village Square", .StartHour24 = 10},
                                      {.location = "General Store", .StartHour24 = 10, .activity = "Keep Shop"}};
    malcolm.SetDestination("General Store", "Keep Shop");
    ASSERT_TRUE(RunUntil([&] { return !malcolm.OnTheWay() && malcolm.activity && malcolm.activity->inUse; }, 40));
    malcolm.schedule->CheckSchedule(10, "Monday");
    EXPECT_FALSE(malcolm.OnTheWay());
    EXPECT_TRUE(malcolm.activity && malcolm.activity->inUse);
    malcolm.schedule->Appointments.back().activity = "Dance";
    malcolm.schedule->Appointments.back().location = "Village Square";
    malcolm.schedule->CheckSchedule(10, "Monday");
    EXPECT_EQ(malcolm.targetLocation, "Village Square");
    EXPECT_EQ(malcolm.targetActivity, "Dance");
}

TEST_F(TownsfolkTest, UnknownAndLockedPlacesAreNotWalkedTo) {
    NPCNav& nav = *Villager("Oliver").nav;
    nav.SetDestination("Atlantis", "");
    EXPECT_THAT(logLines, Contains("Atlantis"));
    nav.locationsManager->GetLocation("Garden")->location->biome = Biome::City;
    nav.SetDestination("Garden", "");
    EXPECT_FALSE(nav.traveling);

    Villager("Zuzu").biome = Biome::City;
    RunFrames(12);
    EXPECT_FALSE(Villager("Zuzu").NPCRoot->ActiveSelf());
    Story().SetVariable(kBiomesUnlocked, 2);
    RunFrames(12);
    EXPECT_TRUE(Villager("Zuzu").NPCRoot->ActiveSelf());
}

// The quest list says where someone is from where they stand: strayed or called from their place, they are not there.
TEST_F(TownsfolkTest, WhereaboutsNameAPlaceOnlyWhileSomeoneStandsThere) {
    NPCNav& nav = *Villager("Oliver").nav;
    const auto placeOf = [&nav](const char* name) { return nav.locationsManager->GetLocation(name)->location; };
    const auto whereabouts = [] { return Dialogue().scripts.Format("{Whereabouts('Oliver')}", "test").Plain(); };
    nav.SetLocation("Toy Stall");
    const Vec3 stall = placeOf("Toy Stall")->Owner().Position(), square = placeOf("Village Square")->Owner().Position();
    const Vec3 farSide = square + (square - stall);
    for (const auto& [spot, said] :
         {std::pair{stall, ", at the toy stall"}, {farSide, ""}, {stall, ", at the toy stall"}}) {
        IdleVillagerAt("Oliver", spot);
        EXPECT_EQ(whereabouts(), said) << spot.x << ", " << spot.z;
        EXPECT_EQ(nav.currentLocation, "Toy Stall") << "his plan still has him there";
    }
}

TEST_F(TownsfolkTest, AShortSceneBorrowsAVillagerAndPutsThemBack) {
    NPCNav& nav = *Villager("Kiva").nav;
    const Vec3 before = nav.Owner().Position();
    const NPCNav::CutsceneSpot stage{"Stage", {308, 48.5f, -62}, nullptr};
    nav.SetDestination("Garden", "");
    nav.EnterCutscene(stage);
    RunSeconds(1);
    EXPECT_THAT(nav.Owner().Position(), Near(stage.position, 0.3f));
    EXPECT_EQ(Story().GetActorField("Kiva", "CurrentLocation").AsText(), "Stage");
    nav.ExitCutscene(stage);
    EXPECT_THAT(nav.Owner().Position(), Near(before));
    RunSeconds(1);
    EXPECT_TRUE(nav.traveling);
}

TEST_F(TownsfolkTest, ATalkBegunNoseToNoseStepsThePlayerBackToTalkingDistance) {
    NPC_Character& malcolm = Villager("Malcolm");
    const SceneObject& player = MireloGlobal::player()->Owner();
    const Vec3 keeper = malcolm.NPCRoot->Position();
    PutPlayerAt(keeper + malcolm.NPCRoot->Forward() * 0.45f);
    SendOnUse(malcolm.Owner(), MireloGlobal::player()->Owner());
    ASSERT_TRUE(Dialogue().IsConversationActive());
    RunSeconds(1);
    EXPECT_NEAR(Distance(Flat(player.Position()), Flat(keeper)), 0.8f, 0.05f);
    Dialogue().StopConversation();
}

// Someone who walks on leaves reach a moment before a player who saw the prompt can press; the prompt stays that
// moment and the talk button still greets them, but not once it has gone.
TEST_F(TownsfolkTest, TheTalkButtonGreetsSomeoneJustOutOfReachWhileThePromptStillShows) {
    const Vec3 spot{308, 48.6f, -62};
    PutPlayerAt(spot);
    const SceneObject& player = MireloGlobal::player()->Owner();
    const UIFollowTransform& prompt = *MireloGlobal::player()->prompt->talkPrompt;
    const Vec3 ahead = Flat(player.Forward());
    NPCNav& nav = IdleVillagerAt("Oliver", spot + ahead * 0.9f);
    const SceneObject& oliver = Villager("Oliver").Owner();
    const auto offered = [&] { return prompt.Owner().ActiveSelf() && prompt.WorldTransform == &oliver; };
    struct Case {
        float outOfReachSeconds;
        bool greets;
    };
    for (const Case& step : {Case{0.1f, true}, Case{0.6f, true}, Case{1.0f, false}}) {
        nav.Teleport(NewObject("Beside", spot + ahead * 0.9f));
        RunSeconds(0.3f);
        ASSERT_TRUE(offered()) << "within reach";
        nav.Teleport(NewObject("Beyond", spot + ahead * 1.6f));
        RunSeconds(step.outOfReachSeconds);
        EXPECT_EQ(offered(), step.greets) << step.outOfReachSeconds << " s out of reach";
        Tap(InputAction::UISubmit);
        EXPECT_EQ(Dialogue().IsConversationActive(), step.greets) << step.outOfReachSeconds << " s out of reach";
        Dialogue().StopConversation();
        RunSeconds(0.5f);
    }
}

// Presses that run on past the end of a talk do not greet the one just left again until the buttons have rested a
// moment; anybody else can be greeted at once.
TEST_F(TownsfolkTest, PressingOnPastATalkDoesNotGreetTheSameVillagerAgain) {
    const Vec3 spot{308, 48.6f, -62};
    PutPlayerAt(spot);
    const Vec3 ahead = Flat(MireloGlobal::player()->Owner().Forward());
    IdleVillagerAt("Oliver", spot + ahead * 0.9f);
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    const SceneObject &oliver = Villager("Oliver").Owner(), &malcolm = Villager("Malcolm").Owner();
    ASSERT_EQ(prompt.TalkOffer(), &oliver);
    Tap(InputAction::UISubmit);
    ASSERT_EQ(Dialogue().Conversant(), &oliver);

    Dialogue().StopConversation();
    for (int press = 0; press < 8; ++press) {
        RunSeconds(0.25f);
        Tap(InputAction::UISubmit);
        EXPECT_FALSE(Dialogue().IsConversationActive()) << "press " << press << " past the end";
    }
    RunSeconds(0.8f);
    EXPECT_EQ(prompt.TalkOffer(), &oliver) << "once the presses stop";

    Tap(InputAction::UISubmit);
    Dialogue().StopConversation();
    IdleVillagerAt("Malcolm", spot - ahead * 0.9f);
    EXPECT_EQ(prompt.TalkOffer(), &malcolm);
    Tap(InputAction::UISubmit);
    RunSeconds(0.6f);  // she turns to him, at her back
    EXPECT_EQ(Dialogue().Conversant(), &malcolm) << "somebody else greeted at once";
    Dialogue().StopConversation();
}

// On keys talking has a button of its own: Space, which also confirms in menus, jumps (or stands her up from a seat)
// and the use key or a click does nothing before someone; Return greets. On a pad, A does both, and greets.
TEST_F(TownsfolkTest, OnlyTheTalkButtonGreetsAndOnKeysSpaceStillJumps) {
    const Vec3 spot{308, 48.6f, -62};
    PutPlayerAt(spot);
    const Vec3 ahead = Flat(MireloGlobal::player()->Owner().Forward());
    IdleVillagerAt("Oliver", spot + ahead * 0.9f);
    const SceneObject& oliver = Villager("Oliver").Owner();
    const auto press = [this](const char* control) {
        for (const float value : {1.0f, 0.0f}) Use<Input>().FeedControl(control, value), RunFrames();
    };
    const struct {
        const char* control;
        bool greets;
    } cases[] = {{"key:E", false}, {"mouse:left", false}, {"key:Space", false}, {"key:Return", true}, {"pad:a", true}};
    for (const auto& [control, greets] : cases) {
        SCOPED_TRACE(control);
        PutPlayerAt(spot);
        RunSeconds(1.0f);
        ASSERT_EQ(MireloGlobal::player()->prompt->TalkOffer(), &oliver);
        press(control);
        EXPECT_EQ(Dialogue().IsConversationActive(), greets);
        Dialogue().StopConversation();
    }
}

// While the choices wait, a click where no choice is answers nothing, though the mouse turns the camera and there is
// no cursor; the use key, which pages the talk as a click does, picks the highlighted one.
TEST_F(TownsfolkTest, WhileTheChoicesWaitOnlyAKeyPicksWithoutACursor) {
    Dialogue().database.MergeConversations("== Two Ways\nKiva: Which?\n* One.\n* Two.\n", "test.talk");
    const struct {
        const char* control;
        bool picks;
    } cases[] = {{"mouse:left", false}, {"key:E", true}};
    for (const auto& [control, picks] : cases) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(Dialogue().StartConversation("Two Ways"));
        ASSERT_TRUE(RunUntil([] { return !Dialogue().Responses().empty(); }, 5));
        RunSeconds(1.5f);
        Use<Input>().SetCursorMode(CursorMode::Locked);
        for (const bool down : {true, false}) {
            Use<Input>().FeedControl(control, down);
            // As the window tells of a mouse button: the pointer too, at the middle where a locked cursor stays.
            if (std::string_view(control).starts_with("mouse:"))
                Use<Input>().FeedPointer(Pointer::kMouse, Vec2(Use<Screen>().size) / 2.0f, down);
            RunFrames();
        }
        EXPECT_EQ(Dialogue().Responses().empty(), picks);
        Dialogue().StopConversation();
        RunFrames();
    }
}

// A talk paged too quickly to read keeps its last press from picking the first answer, as does a press with the
// answers' first moment, or one a little ahead of the beat; one who reads each line, however steady her beat, has her
// first press at them taken, and so does one who stops to look at them a little longer than she took over a page. They
// fade in until a press would be, so that none turned down is seen ignored.
TEST_F(TownsfolkTest, TheAnswersTakeAReadersFirstPressAndNoneCarriedOverFromQuickPaging) {
    Dialogue().database.MergeConversations("== Three Lines\nKiva: Hi.\nKiva: Nice day.\nKiva: Which?\n* One.\n* Two.\n",
                                           "test.talk");
    const auto fade = [] { return FindComponent<TalkPanel>()->responseList->Require<CanvasGroup>().alpha; };
    enum class Since { LastPage, Shown };
    const struct {
        float paceSeconds;
        Since since;
        float delaySeconds;
        bool taken;
    } cases[] = {
        {0.2f, Since::LastPage, 0.2f, false}, {0.2f, Since::LastPage, 2, true},   {0.4f, Since::LastPage, 0.4f, false},
        {0.4f, Since::LastPage, 2, true},     {1, Since::LastPage, 1, false},     {2, Since::LastPage, 2, true},
        {3, Since::LastPage, 3, true},        {0.4f, Since::Shown, 0.1f, false},  {2, Since::Shown, 0.1f, false},
        {3, Since::Shown, 0.3f, true},        {1, Since::LastPage, 0.85f, false}, {1, Since::LastPage, 1.2f, true},
    };
    const auto answersShown = [] { return !Dialogue().Responses().empty(); };
    for (const auto& [pace, since, delay, taken] : cases) {
        SCOPED_TRACE(testing::Message() << "paged every " << pace << " s, pressed " << delay << " s after the "
                                        << (since == Since::Shown ? "answers showed" : "last page"));
        ASSERT_TRUE(Dialogue().StartConversation("Three Lines"));
        RunSeconds(pace);
        float pagedAt = 0;
        while (!answersShown() && Dialogue().IsConversationActive()) {
            Tap(InputAction::UISubmit);
            pagedAt = Time::RealNow();
            RunUntil(answersShown, pace);
        }
        ASSERT_TRUE(answersShown());
        const float pressAt = (since == Since::Shown ? Time::RealNow() : pagedAt) + delay;
        RunSeconds(std::max(0.0f, pressAt - Time::RealNow()));
        EXPECT_EQ(fade() == 1, taken) << "the answers shown in full at " << fade();
        Tap(InputAction::UISubmit);
        EXPECT_EQ(!answersShown(), taken);
        Dialogue().StopConversation();
        RunSeconds(CharInput::kLongestPaceSeconds);
    }
}

// Pressing at the answers, off the beat of her paging, she has stopped paging: her clicks at an answer after that are
// meant, even when they keep the rhythm of those presses, and are not turned down for ever.
TEST_F(TownsfolkTest, AnAnswerIsTakenOnceShePressedOffTheBeatOfHerPaging) {
    Dialogue().database.MergeConversations("== Three Lines\nKiva: Hi.\nKiva: Nice day.\nKiva: Which?\n* One.\n* Two.\n",
                                           "test.talk");
    constexpr float kPageSeconds = 0.2f;
    constexpr float kOwnBeatSeconds = 0.65f;
    const auto answersShown = [] { return !Dialogue().Responses().empty(); };
    ASSERT_TRUE(Dialogue().StartConversation("Three Lines"));
    while (!answersShown() && Dialogue().IsConversationActive()) {
        Tap(InputAction::UISubmit);
        RunUntil(answersShown, kPageSeconds);
    }
    ASSERT_TRUE(answersShown());
    // The grab button pages a talk but picks no answer: two presses, the first long after her last page.
    for (const float gap : {1.0f, kOwnBeatSeconds}) {
        RunSeconds(gap);
        Tap(InputAction::Grab);
        ASSERT_TRUE(answersShown());
    }
    RunSeconds(kOwnBeatSeconds);
    Tap(InputAction::UISubmit);
    EXPECT_FALSE(answersShown()) << "a press on the beat of her presses at the answers was turned down";
    Dialogue().StopConversation();
}

// On touch Goodbye keeps its place beside Next's. Taps where Next stood on the beat of her reading on, each timed once
// though finger and action both press, leave the talk at its answers, Goodbye faded with them; once she stops, a tap
// there still leaves it open, and one on Goodbye takes her leave. Esc is a key of its own, and leaves on the beat too.
TEST_F(TownsfolkTest, GoodbyeKeepsItsPlaceAndWaitsWithTheAnswers) {
    Dialogue().database.MergeConversations("== Three Lines\nKiva: Hi.\nKiva: Nice day.\nKiva: Which?\n* One.\n* Two.\n",
                                           "test.talk");
    constexpr float kPaceSeconds = 0.3f;
    const TalkPanel& talk = *FindComponent<TalkPanel>();
    const auto answersShown = [] { return !Dialogue().Responses().empty(); };
    const auto buttonOf = [](SceneObject& footer, const char* action) -> const UiActionButton& {
        for (const UIControl* prompt : footer.GetAllInChildren<UIControl>(Inactive::Include))
            if (prompt->actionName == action) return *prompt->touchButton;
        throw std::runtime_error("no such prompt");
    };
    const UiActionButton& goodbye = buttonOf(*talk.choosePrompt, InputAction::UICancel);
    const auto tapAt = [this](Vec2 pixel) {
        for (const bool down : {true, false}) Use<Input>().FeedPointer(0, pixel, down), RunFrames();
    };
    ASSERT_TRUE(Dialogue().StartConversation("Three Lines"));
    RunSeconds(kPaceSeconds);
    // The first touch brings the touch buttons, and pages too.
    tapAt(Vec2(Use<Screen>().size) / 2.0f);
    RunSeconds(kPaceSeconds);
    const Vec2 next = kit::Box(buttonOf(*talk.continuePrompt, InputAction::UISubmit)).ScreenRect().Center();
    const Vec2 leaveWhileReading =
        kit::Box(buttonOf(*talk.continuePrompt, InputAction::UICancel)).ScreenRect().Center();
    for (int atAnswers = 0; atAnswers < 3 && Dialogue().IsConversationActive();) {
        atAnswers += answersShown();
        tapAt(next);
        RunSeconds(kPaceSeconds - 2 * Time::RealDelta());
    }
    ASSERT_TRUE(answersShown()) << "the talk at its answers after taps on the beat";
    EXPECT_FALSE(kit::Box(goodbye).ScreenRect().Contains(next)) << "Goodbye not come under the finger";
    EXPECT_TRUE(kit::Box(goodbye).ScreenRect().Contains(leaveWhileReading)) << "Goodbye where it stood";
    EXPECT_LT(goodbye.Owner().GetInParents<CanvasGroup>()->alpha, 1) << "Goodbye faded while it waits";
    RunSeconds(1);
    tapAt(next);
    RunFrames(2);
    EXPECT_TRUE(Dialogue().IsConversationActive()) << "a tap where Next stood, once she stopped, leaves it open";
    tapAt(kit::Box(goodbye).ScreenRect().Center());
    RunFrames(2);
    EXPECT_FALSE(Dialogue().IsConversationActive()) << "Goodbye taken once she stopped";

    RunSeconds(CharInput::kLongestPaceSeconds);
    ASSERT_TRUE(Dialogue().StartConversation("Three Lines"));
    while (!answersShown() && Dialogue().IsConversationActive()) {
        RunSeconds(kPaceSeconds);
        Tap(InputAction::UISubmit);
    }
    RunSeconds(kPaceSeconds);
    Tap(InputAction::UICancel);
    RunFrames(2);
    EXPECT_FALSE(Dialogue().IsConversationActive()) << "Esc on the beat of her paging";
}

// Turning to someone a step off at her side, or with them walking up, she faces them a moment before the prompt offers
// them: the talk button says nothing then, never to step up to one she is next to.
TEST_F(TownsfolkTest, NoWordToStepUpToSomeoneAStepBeforeHerNotYetOffered) {
    const Vec3 spot{308, 48.6f, -62};
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    SceneObject& player = MireloGlobal::player()->Owner();
    PutPlayerFacingForwardAt(spot);
    IdleVillagerAt("Oliver", spot + kRight * 1.3f);
    RunSeconds(1);
    ASSERT_EQ(prompt.TalkOffer(), nullptr) << "a step off at her side";
    player.SetRotation(LookRotation(kRight));
    const std::optional<ContextPrompt::TalkHint> word = prompt.WordToTalk();
    EXPECT_FALSE(word && word->before) << "told to step up to Oliver, a step before her";
    RunFrames(2);
    EXPECT_EQ(prompt.TalkOffer(), &Villager("Oliver").Owner());
}

// One rule: someone a comfortable step before her is offered; at her back or elbow only one she could touch, and
// only while nobody stands before her. The talk button turns her to one offered there, and with nobody offered to one
// a step off, and greets them; farther off it says whom to step up to.
TEST_F(TownsfolkTest, TheOneBeforeHerIsOfferedAndOneAtHerBackOnlyWhenNobodyIs) {
    constexpr const char* kTurnsTo = "Oliver, once she has turned to him";
    const Vec3 spot{308, 48.6f, -62};
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    SceneObject& player = MireloGlobal::player()->Owner();
    const auto offered = [&]() -> std::string {
        SceneObject* talk = prompt.TalkOffer();
        return talk ? ContextPrompt::TalkName(*talk) : "nobody";
    };
    const struct {
        const char* where;
        Vec3 oliver;  // from her, facing +z
        std::optional<Vec3> malcolm;
        const char* offered;  // or the word the talk button gives when nobody is
    } cases[] = {
        {"ahead", {0, 0, 1.3f}, {}, "Oliver"},
        {"ahead, at her side of the comfortable angle", {0.9f, 0, 0.9f}, {}, "Oliver"},
        {"right behind his back, facing it", {0, 0, 0.6f}, {}, "Oliver"},
        {"at her elbow", {0.9f, 0, 0}, {}, "Oliver"},
        {"at her back, within arm's length", {0, 0, -0.9f}, {}, "Oliver"},
        {"beside her, a step off", {1.3f, 0, 0}, {}, kTurnsTo},
        {"behind her, a step off", {0, 0, -1.3f}, {}, kTurnsTo},
        {"before her, two steps off", {0, 0, 2.1f}, {}, "Step up to Oliver to talk"},
        {"before her, two steps off, another nearer at her back",
         {0, 0, 2.1f},
         Vec3{0, 0, -1.3f},
         "Step up to Oliver to talk"},
        {"at her back while another stands further before her", {0, 0, -0.9f}, Vec3{0.3f, 0, 1.4f}, "Malcolm"},
        {"nearer of two before her", {0.2f, 0, 0.9f}, Vec3{-0.2f, 0, 1.4f}, "Oliver"},
    };
    for (const auto& [where, oliver, malcolm, expected] : cases) {
        SCOPED_TRACE(where);
        IdleVillagerAt("Oliver", spot + oliver);
        IdleVillagerAt("Malcolm", malcolm ? spot + *malcolm : spot + Vec3{12, 0, 0});
        PutPlayerFacingForwardAt(spot);
        RunSeconds(1);  // past the moment a prompt lingers
        const bool turns = expected == kTurnsTo;
        const bool nobody = turns || std::string_view(expected).ends_with("to talk");
        const bool besideHer = Dot(Normalized(Flat(oliver)), kForward) < ContextPrompt::kFacingCosine;
        EXPECT_EQ(offered(), nobody ? "nobody" : expected);
        const bool turnsToOffered = offered() == "Oliver" && besideHer;
        Tap(InputAction::UISubmit);
        if (turns || turnsToOffered) {
            RunSeconds(0.6f);
            EXPECT_GT(Dot(Flat(player.Forward()), Normalized(Flat(oliver))), 0.9f) << "turned to him";
        }
        EXPECT_EQ(Dialogue().IsConversationActive(), !nobody || turns);
        if (nobody && !turns) {
            EXPECT_EQ(Use<Alerts>().Current(), expected) << "not a silent press";
        }
        Dialogue().StopConversation();
        RunSeconds(nobody && !turns ? kDefaultAlertSeconds + 0.5f : 0.8f);
    }
}

// The word on how to talk follows her: two steps off at her side it says to step up, as a turn alone would not do;
// turned to him it says so still, and once he is offered it goes.
TEST_F(TownsfolkTest, TheWordOnHowToTalkChangesAsSheTurnsAndGoesOnceSheCan) {
    const Vec3 spot{308, 48.6f, -62};
    SceneObject& player = MireloGlobal::player()->Owner();
    PutPlayerFacingForwardAt(spot);
    IdleVillagerAt("Oliver", spot + kRight * 2.1f);
    RunSeconds(1);
    Tap(InputAction::UISubmit);
    ASSERT_EQ(Use<Alerts>().Current(), "Step up to Oliver to talk");
    player.SetRotation(LookRotation(kRight));
    RunSeconds(0.3f);
    EXPECT_EQ(Use<Alerts>().Current(), "Step up to Oliver to talk") << "turned to him";
    PutPlayerAt(spot + kRight * 0.9f);
    RunSeconds(0.3f);
    EXPECT_EQ(Use<Alerts>().Current(), "") << "nothing once he is offered";
}

// Facing someone a few steps off, or two steps off at her side, the talk button tells her to step up; one three steps
// off at her side is not meant.
TEST_F(TownsfolkTest, TheTalkButtonNamesWhomSheFacesAFewStepsOff) {
    const Vec3 spot{308, 48.6f, -62};
    const struct {
        const char* where;
        Vec3 oliver;  // from her, facing +z
        const char* word;
    } cases[] = {
        {"three steps ahead", {0, 0, 3.2f}, "Step up to Oliver to talk"},
        {"three steps ahead, a little to one side", {1, 0, 3.2f}, "Step up to Oliver to talk"},
        {"two steps to her side", {2.1f, 0, 0}, "Step up to Oliver to talk"},
        {"three steps to her side", {3.2f, 0, 0}, ""},
        {"far ahead", {0, 0, 6}, ""},
    };
    for (const auto& [where, from, word] : cases) {
        SCOPED_TRACE(where);
        Use<Alerts>().Withdraw(std::string(Use<Alerts>().Current()));
        PutPlayerFacingForwardAt(spot);
        IdleVillagerAt("Oliver", spot + from);
        RunSeconds(1);
        Tap(InputAction::UISubmit);
        EXPECT_EQ(Use<Alerts>().Current(), word);
        RunSeconds(0.5f);
    }
}

// The talk button pressed with someone a few steps before her stops one on their way, wherever bound, and turns them
// to her; standing for her, they are offered from there, and the press greets them, with no word to step up. After the
// talk they go on and still get where their plan sends them. One seated, or keeping her shop, stays as she is.
TEST_F(TownsfolkTest, TheTalkButtonAFewStepsOffStopsOneOnTheirWayAndGreetsThem) {
    const Vec3 spot{308, 48.6f, -62};
    SceneObject& player = MireloGlobal::player()->Owner();
    enum class Doing { WalkingBy, HeadingHome, Sitting, KeepingShop };
    const struct {
        const char* doing;
        const char* who;
        Doing what;
        bool stops;
    } cases[] = {
        {"walking by", "Oliver", Doing::WalkingBy, true},
        {"heading home", "Oliver", Doing::HeadingHome, true},
        {"sitting on a bench", "Kiva", Doing::Sitting, false},
        {"keeping shop", "Malcolm", Doing::KeepingShop, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doing);
        NPCNav& nav = *Villager(c.who).nav;
        Story().SetFriendship(c.who, 5);
        if (c.what == Doing::WalkingBy) {
            PutPlayerAt(spot);
            IdleVillagerAt(c.who, spot + Vec3{-1.5f, 0, 3});
            nav.WalkTo(spot + Vec3{9, 0, 3});
        } else if (c.what == Doing::HeadingHome) {
            IdleVillagerAt(c.who, spot);
            nav.SetDestination(nav.schedule->Home, "");
        } else if (c.what == Doing::Sitting) {
            nav.SetDestination("Cafe Yard", "");
            ASSERT_TRUE(RunUntil([&] { return nav.Seated(); }, 40));
        } else {
            nav.SetDestination("General Store", "Keep Shop");
            ASSERT_TRUE(RunUntil([&] { return !nav.OnTheWay() && nav.activity && nav.activity->inUse; }, 40));
        }
        RunSeconds(0.5f);
        const SceneObject& them = nav.Owner();
        if (c.what != Doing::WalkingBy) {
            // Three steps before them, facing them.
            const Vec3 ahead = Normalized(Flat(them.Forward()));
            PutPlayerAt(them.Position() + ahead * 3.0f);
        }
        player.SetRotation(LookRotation(Flat(them.Position() - player.Position())));
        RunSeconds(0.3f);
        const Vec3 was = them.Position();
        const std::string target = nav.targetLocation;
        Tap(InputAction::UISubmit);
        RunSeconds(0.3f);
        if (c.stops) {
            EXPECT_NE(Use<Alerts>().Current(), fmt::format("Step up to {} to talk", c.who));
            EXPECT_TRUE(RunUntil([] { return Dialogue().IsConversationActive(); }, 1)) << "greeted where she pressed";
        }
        RunSeconds(0.7f);
        const Vec3 toHer = Normalized(Flat(player.Position() - them.Position()));
        if (c.stops) {
            EXPECT_TRUE(nav.paused) << "stopped for her";
            EXPECT_LT(Length(Flat(them.Position() - was)), 0.5f) << "on the spot";
            EXPECT_GT(Dot(Normalized(Flat(them.Forward())), toHer), 0.7f) << "turned to her";
            Dialogue().StopConversation();
            EXPECT_TRUE(RunUntil([&] { return !nav.paused; }, TalkPatience::kWaitSeconds)) << "going on after the talk";
            EXPECT_EQ(nav.targetLocation, target) << "still bound where she was";
            EXPECT_TRUE(RunUntil([&] { return !nav.OnTheWay(); }, 60)) << "gets there";
        } else {
            EXPECT_THAT(them.Position(), Near(was, 0.05f)) << "stays as she is";
            EXPECT_TRUE(nav.activity && nav.activity->inUse);
        }
        Use<Alerts>().Withdraw(std::string(Use<Alerts>().Current()));
    }
}

// A press that lands just after the talk prompt went, as the one it offered set off, holds them: it is not lost.
TEST_F(TownsfolkTest, APressJustAfterThePromptWentAsTheySetOffHoldsThem) {
    const Vec3 spot{308, 48.6f, -62};
    PutPlayerFacingForwardAt(spot);
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    NPCNav& nav = IdleVillagerAt("Oliver", spot + kForward * 1.2f);
    RunSeconds(0.5f);
    ASSERT_NE(prompt.TalkOffer(), nullptr);
    // Gone beyond reach in a stride, as one setting off from beside her a moment before the press.
    nav.Teleport(NewObject("Off", spot + kForward * 1.2f + kRight * 2.4f));
    nav.WalkTo(spot + kForward * 1.2f + kRight * 12.0f);
    RunFrames(3);
    ASSERT_EQ(prompt.TalkOffer(), nullptr);
    Tap(InputAction::UISubmit);
    RunSeconds(0.5f);
    EXPECT_TRUE(nav.paused) << "held by the press";
    EXPECT_TRUE(RunUntil([&] { return !nav.paused; }, TalkPatience::kWaitSeconds)) << "going on after the wait";
}

// Walking straight at someone beyond a low planter, she is held against it: from there, over it, she is offered the
// talk as far off as a wide planter keeps her, and told to go round one wider still; in the open she is only told to
// step up.
TEST_F(TownsfolkTest, SheTalksOverALowPlanterSheIsPressedAgainst) {
    const Vec3 spot{308, 48.6f, -62};
    char_controller& her = *MireloGlobal::player();
    SceneObject& player = her.Owner();
    const Vec3 ahead = WayForwardWalks(spot);
    constexpr float kNearSideMetres = 1;   // ahead of where she sets off
    constexpr float kBeyondMetres = 0.4f;  // from the planter's far side to Oliver's middle
    const struct {
        const char* where;
        float depth;  // of the planter along her way, none for the open
        bool offered;
        const char* word;
    } cases[] = {
        {"pressed against a planter, 2.8 m off", 2.1f, true, ""},
        {"pressed against a wider planter, 3.5 m off", 2.8f, false, "Go round to Oliver to talk"},
        {"in the open, 2.8 m off", 0, false, "Step up to Oliver to talk"},
    };
    for (const auto& [where, depth, offered, word] : cases) {
        SCOPED_TRACE(where);
        Use<Alerts>().Withdraw(std::string(Use<Alerts>().Current()));
        SceneObject* block = nullptr;
        const float depthOrOpen = depth > 0 ? depth : 2.1f;
        if (depth > 0) {
            block = &NewObject("Planter", spot + ahead * (kNearSideMetres + depth / 2) + kUp * 0.4f);
            block->layer = layer::kDefault;
            block->Add<BoxCollider>().size = {3, 0.8f, depth};
            block->SetRotation(LookRotation(ahead));
        }
        IdleVillagerAt("Oliver", spot + ahead * (kNearSideMetres + depthOrOpen + kBeyondMetres));
        player.SetRotation(LookRotation(ahead));
        PutPlayerAt(spot - ahead * 0.5f);
        // Up against it, or as far as the planter would have let her.
        Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
        RunUntil([&] { return Dot(player.Position() - spot, ahead) > kNearSideMetres - 0.3f; }, 2);
        RunSeconds(depth > 0 ? 0.5f : 0);
        Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
        RunSeconds(1);
        const SceneObject* talk = her.prompt->TalkOffer();
        EXPECT_EQ(talk ? ContextPrompt::TalkName(*talk) : "nobody", offered ? "Oliver" : "nobody");
        Tap(InputAction::UISubmit);
        EXPECT_EQ(Use<Alerts>().Current(), word);
        RunSeconds(0.5f);
        if (Dialogue().IsConversationActive()) Dialogue().StopConversation();
        if (block) Destroy(*block);
        RunSeconds(1);
    }
}

// Behind her counter Tansy is talked to across it from as far off as she greets a shopper before it, but only while she
// keeps it, and not from behind her, where a step round is all it takes.
TEST_F(TownsfolkTest, AKeeperAtHerCounterIsOfferedToAShopperBeforeItAsFarAsSheGreets) {
    NPCNav& tansy = *Villager("Tansy").nav;
    Story().SetFriendship("Tansy", 5);
    tansy.SetDestination("Flower Stall", "Keep Shop");
    ASSERT_TRUE(RunUntil([&] { return !tansy.OnTheWay() && tansy.activity && tansy.activity->inUse; }, 60));
    const SceneObject& post = tansy.activity->Owner();
    const Vec3 at = post.Position();
    const Vec3 ahead = Normalized(Flat(post.Forward()));
    const Vec3 side = Cross(kUp, ahead);
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    SceneObject& player = MireloGlobal::player()->Owner();
    const struct {
        const char* where;
        Vec3 from;  // her place from Tansy's
        bool keeping;
        bool offered;
    } cases[] = {
        {"before the counter, three steps off", ahead * 3.0f, true, true},
        {"before its end, three steps off", Normalized(ahead * 2.0f - side) * 2.8f, true, true},
        {"past where she greets", ahead * 3.8f, true, false},
        {"behind her, three steps off", ahead * -3.0f, true, false},
        // Nothing tells a shopper that the hour has not come.
        {"before her spot while she only stands there, as before opening", ahead * 3.0f, false, true},
        {"past where she greets, while she only stands there", ahead * 3.8f, false, false},
    };
    for (const auto& [where, from, keeping, offered] : cases) {
        SCOPED_TRACE(where);
        if (!keeping) tansy.activity = nullptr;
        // Set down in the air over where she would stand, she drops onto whatever is there.
        player.SetRotation(LookRotation(-Normalized(Flat(from)), kUp));
        PutPlayerAt(at + from + kUp * 0.5f);
        RunSeconds(1);
        const SceneObject* talk = prompt.TalkOffer();
        EXPECT_EQ(talk ? ContextPrompt::TalkName(*talk) : "nobody", offered ? "Tansy" : "nobody");
    }
}

// A keeper about her own stall, behind it or pacing by it before it opens, is greeted by one press a step and a half
// off from whichever side she comes, and turned to if she stands at his side; another standing there, or he when
// carried off elsewhere, is stepped up to as anyone.
TEST_F(TownsfolkTest, AKeeperAboutHisOwnStallIsGreetedFromAStepAndAHalfOnAnySide) {
    const NPCLocation& place = *Villager("Oliver").nav->locationsManager->GetLocation("Toy Stall")->location;
    const Vec3 stall = place.Owner().Position() + kUp * 0.3f;
    const Vec3 ahead = Normalized(Flat(place.Owner().Forward()));
    const Vec3 side = Cross(kUp, ahead);
    const Vec3 far = kRight * 12.0f;
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    SceneObject& player = MireloGlobal::player()->Owner();
    const struct {
        const char* where;
        const char* who;
        Vec3 at;    // theirs, from the stall's place
        Vec3 from;  // hers, from theirs; she faces them unless `aside`
        bool aside;
        bool greeted;
    } cases[] = {
        {"Oliver, before his stall", "Oliver", {}, ahead * 2.1f, false, true},
        {"Oliver, from its one end", "Oliver", {}, side * 2.1f, false, true},
        {"Oliver, from its other end", "Oliver", {}, side * -2.1f, false, true},
        {"Oliver, from behind it", "Oliver", {}, ahead * -2.1f, false, true},
        {"Oliver at her side", "Oliver", {}, side * 2.1f, true, true},
        {"Oliver, three steps off", "Oliver", {}, ahead * 3.2f, false, false},
        {"Oliver, carried off from it", "Oliver", far, ahead * 2.1f, false, false},
        {"Tansy at his stall", "Tansy", {}, side * 2.1f, false, false},
    };
    for (const auto& [where, who, at, from, aside, greeted] : cases) {
        SCOPED_TRACE(where);
        const bool oliver = who == std::string_view("Oliver");
        IdleVillagerAt(oliver ? "Tansy" : "Oliver", stall - far);
        NPCNav& nav = IdleVillagerAt(who, stall + at);
        nav.SetLocation(oliver ? "Toy Stall" : "");
        const Vec3 toThem = -Normalized(Flat(from));
        player.SetRotation(LookRotation(aside ? Cross(kUp, toThem) : toThem, kUp));
        PutPlayerAt(nav.Owner().Position() + from + kUp * 0.5f);
        RunSeconds(1);
        Tap(InputAction::UISubmit);
        RunSeconds(0.6f);
        EXPECT_EQ(Dialogue().IsConversationActive(), greeted) << Use<Alerts>().Current();
        if (aside) {
            EXPECT_GT(Dot(Flat(player.Forward()), toThem), 0.9f) << "turned to him";
        }
        if (!greeted) {
            EXPECT_EQ(prompt.TalkOffer(), nullptr);
        }
        Dialogue().StopConversation();
        RunSeconds(kDefaultAlertSeconds + 0.5f);
    }
}

// Someone on their way stands once for a player who stays, soon again once she has gone, and a while after a talk.
TEST(TalkPatienceTest, WaitsOnceForAPlayerWhoStaysAndAgainSoonAfterSheGoes) {
    TalkPatience patience;
    ASSERT_TRUE(patience.CanWait(0));
    patience.Begin(0);
    EXPECT_FALSE(patience.RunsOut(TalkPatience::kWaitSeconds - 0.1f));
    ASSERT_TRUE(patience.RunsOut(TalkPatience::kWaitSeconds));
    EXPECT_FALSE(patience.Waiting());
    EXPECT_FALSE(patience.CanWait(60)) << "not again while she stays";
    EXPECT_FALSE(patience.Left(60)) << "no wait was on";
    EXPECT_FALSE(patience.CanWait(60.5f));
    ASSERT_TRUE(patience.CanWait(60 + TalkPatience::kAfterLeavingSeconds));

    patience.Begin(70);
    EXPECT_TRUE(patience.Left(71)) << "she went off before the wait ran out";
    EXPECT_TRUE(patience.CanWait(71 + TalkPatience::kAfterLeavingSeconds));

    patience.AfterTalk(80);
    patience.Left(80.2f);
    EXPECT_FALSE(patience.CanWait(80 + TalkPatience::kAfterLeavingSeconds + 0.5f)) << "let be after a talk";
    EXPECT_TRUE(patience.CanWait(80 + TalkPatience::kAfterTalkSeconds));

    // Stood for from a few steps off, the wait starts over once she is up to them, but only the once.
    patience.Call(100);
    patience.SteppedUp(103);
    EXPECT_FALSE(patience.RunsOut(100 + TalkPatience::kWaitSeconds)) << "waiting anew for her press";
    patience.SteppedUp(105);
    EXPECT_TRUE(patience.RunsOut(103 + TalkPatience::kWaitSeconds));

    // Held by one a quest sends to them, the wait runs on from each hold; holding one not waiting begins nothing.
    patience.Hold(120);
    EXPECT_FALSE(patience.Waiting());
    patience.Left(120);
    patience.Begin(130);
    patience.Hold(133);
    EXPECT_FALSE(patience.RunsOut(130 + TalkPatience::kWaitSeconds)) << "still held";
    EXPECT_TRUE(patience.RunsOut(133 + TalkPatience::kWaitSeconds)) << "once no longer held";
}

// A cat at her feet, in her arms or on her head never stands in for the one she faces: the talk is offered and the
// talk button greets them.
TEST_F(TownsfolkTest, SomeoneSheFacesIsOfferedATalkWhateverCatOrBallIsAboutHer) {
    const Vec3 spot{308, 48.6f, -62};
    char_controller& her = *MireloGlobal::player();
    const ContextPrompt& prompt = *her.prompt;
    const auto& all = MireloGlobal::animals()->kits;
    kitty_AI& cat = **std::ranges::find(all, "Domino", [](const kitty_AI* animal) { return animal->Owner().name; });
    const SceneObject& oliver = Villager("Oliver").Owner();
    SceneObject& ball = *FindObject("Beach Ball");
    const Vec3 ballWas = ball.Position();
    enum class Cat { AtHerFeet, AheadAtHerFeet, InHerArms, OnHerHead, BallAhead };
    const struct {
        const char* where;
        Cat cat;
        Vec3 oliver;  // from her, facing +z
    } cases[] = {
        {"at her feet, him a step ahead", Cat::AtHerFeet, {0, 0, 1.2f}},
        {"at her feet, him a step off to one side", Cat::AtHerFeet, {-0.5f, 0, 1.1f}},
        {"at her feet before her, him beyond", Cat::AheadAtHerFeet, {0, 0, 1.3f}},
        {"in her arms, him close", Cat::InHerArms, {0, 0, 0.9f}},
        {"in her arms, him a step off to one side", Cat::InHerArms, {0.5f, 0, 1.1f}},
        {"on her head, him close", Cat::OnHerHead, {0, 0, 0.9f}},
        {"on her head, him a step off to one side", Cat::OnHerHead, {-0.5f, 0, 1.2f}},
        {"none, a ball before her, him beyond", Cat::BallAhead, {0, 0, 1.3f}},
    };
    for (const auto& [where, place, from] : cases) {
        SCOPED_TRACE(where);
        her.Owner().SetRotation({});
        PutPlayerAt(spot);
        IdleVillagerAt("Oliver", spot + from);
        if (place == Cat::AtHerFeet) cat.m_Animal->Teleport(spot + Vec3{0.35f, 0, 0.05f});
        if (place == Cat::AheadAtHerFeet) cat.m_Animal->Teleport(spot + Vec3{0.1f, 0, 0.45f});
        ball.SetPosition(place == Cat::BallAhead ? spot + Vec3{0.1f, 0.2f, 0.5f} : ballWas);
        if (place == Cat::InHerArms || place == Cat::OnHerHead) {
            cat.m_Animal->Teleport(spot + Vec3{0, 0, 0.5f});
            RunFrames(3);
            her.Grab_Object(cat.Owner());
            RunSeconds(1.2f);
            ASSERT_TRUE(her.HoldsAnimalInArms());
            if (place == Cat::OnHerHead) {
                her.StoreButton();
                RunSeconds(1.5f);
                ASSERT_EQ(her.m_Stored_1, &cat.Owner());
            }
        }
        her.Owner().SetRotation({});
        RunSeconds(0.5f);
        EXPECT_EQ(prompt.TalkOffer(), &oliver);
        Tap(InputAction::UISubmit);
        EXPECT_EQ(Dialogue().Conversant(), &oliver);
        Dialogue().StopConversation();
        RunSeconds(0.8f);
        if (her.m_Stored_1) her.StoreButton();
        RunSeconds(1.5f);
        if (her.m_Holding) her.Drop_Immediate();
        RunSeconds(0.5f);
    }
}

// She who walks up to a ball with someone standing, or on his way, just beyond it went for the ball: it stays offered
// as she stops by it, and one on his way is not kept waiting for her.
TEST_F(TownsfolkTest, ABallSheWalksUpToStaysOfferedAndKeepsNobodyWaitingBeyondIt) {
    const Vec3 spot{308, 48.6f, -62};
    char_controller& her = *MireloGlobal::player();
    const ContextPrompt& prompt = *her.prompt;
    SceneObject& ball = *FindObject("Beach Ball");
    const struct {
        const char* who;
        bool onHisWay;
    } cases[] = {{"standing beyond it", false}, {"walking on beyond it", true}};
    for (const auto& [who, onHisWay] : cases) {
        SCOPED_TRACE(who);
        // Whichever way the camera makes forward, the ball and he are put along it.
        const Vec3 ahead = WayForwardWalks(spot);
        const Vec3 across = Cross(kUp, ahead);
        her.Owner().SetRotation(LookRotation(ahead));
        PutPlayerAt(spot);
        // Just beyond the ball, a little aside: she walks straight at the ball, not at him.
        const Vec3 beyond = spot + ahead * 2.1f + across * 0.35f;
        NPCNav& oliver = IdleVillagerAt("Oliver", beyond);
        if (onHisWay) oliver.WalkTo(beyond + across * 8.0f);
        ball.SetPosition(spot + ahead * 1.6f + kUp * 0.2f);
        RunFrames(3);
        ASSERT_EQ(prompt.ShownTarget(), nullptr);

        Use<Input>().SetActionValue(InputAction::MoveVertical, 1);
        ASSERT_TRUE(RunUntil([&] { return prompt.ShownTarget() == &ball; }, 3));
        // And a step more, up to it.
        RunSeconds(0.2f);
        Use<Input>().SetActionValue(InputAction::MoveVertical, 0);
        RunSeconds(1);
        EXPECT_EQ(prompt.ShownTarget(), &ball) << "the ball she came for, not him beyond it";
        EXPECT_FALSE(oliver.paused) << "nobody kept waiting for her";
    }
}

// With a cat at her feet and someone a step before her, both prompts show, and each button does what its own names.
TEST_F(TownsfolkTest, ACatAtHerFeetIsOfferedToLiftBesideTheTalk) {
    const Vec3 spot{308, 48.6f, -62};
    char_controller& her = *MireloGlobal::player();
    const auto& all = MireloGlobal::animals()->kits;
    kitty_AI& cat = **std::ranges::find(all, "Domino", [](const kitty_AI* animal) { return animal->Owner().name; });
    her.Owner().SetRotation({});
    PutPlayerAt(spot);
    IdleVillagerAt("Oliver", spot + Vec3{0, 0, 1.2f});
    cat.m_Animal->Teleport(spot + Vec3{0.1f, 0, 0.45f});
    RunSeconds(0.5f);
    EXPECT_EQ(her.prompt->TalkOffer(), &Villager("Oliver").Owner());
    EXPECT_EQ(her.prompt->ShownTarget(), &cat.Owner());
    Tap(InputAction::Grab);
    RunSeconds(1.2f);
    EXPECT_TRUE(her.HoldsAnimalInArms());
    EXPECT_FALSE(Dialogue().IsConversationActive());
}

// Touching someone, whichever way she faces and whatever stands behind her, one press of the talk button greets them,
// with no word to step up: a keeper at her counter too, from its side or behind her, where the counter does not part
// them.
TEST_F(TownsfolkTest, SomeoneSheTouchesIsGreetedWhicheverWaySheFaces) {
    constexpr float kTouchingMetres = 0.47f;  // between middles: her body against theirs
    SceneObject& player = MireloGlobal::player()->Owner();
    const struct {
        const char* where;
        const char* who;
        const char* stall;  // kept, or none for one standing idle in the open
        float around;       // her place, degrees round from the way they face
        float turned;       // her facing, degrees round from the way to them
    } cases[] = {
        {"face to face", "Oliver", nullptr, 0, 0},
        {"at her shoulder", "Oliver", nullptr, 0, 50},
        {"at her side", "Oliver", nullptr, 0, 90},
        {"behind her shoulder", "Oliver", nullptr, 0, 140},
        {"at her back", "Oliver", nullptr, 0, 180},
        {"Sorrel at her stall, from her side", "Sorrel", "Potion Stall", 80, 0},
        {"Sorrel at her stall, from her side, turned from her", "Sorrel", "Potion Stall", -80, 100},
        {"Sorrel at her stall, from behind her", "Sorrel", "Potion Stall", 180, 0},
        {"Oliver at his stall, at her side", "Oliver", "Toy Stall", 90, 90},
        {"Oliver at his stall, from behind him", "Oliver", "Toy Stall", 180, 0},
        {"Malcolm in his store, at his side, turned from him", "Malcolm", "General Store", 90, 120},
    };
    for (const auto& [where, who, stall, around, turned] : cases) {
        SCOPED_TRACE(where);
        Use<Alerts>().Withdraw(std::string(Use<Alerts>().Current()));
        Story().SetFriendship(who, 5);
        NPCNav& nav = *Villager(who).nav;
        if (stall) {
            nav.SetDestination(stall, "Keep Shop");
            ASSERT_TRUE(RunUntil([&] { return !nav.OnTheWay() && nav.activity && nav.activity->inUse; }, 60));
        } else {
            IdleVillagerAt(who, {308, 48.6f, -62});
        }
        const SceneObject& them = nav.Owner();
        const Vec3 toHer = AngleAxis(around, kUp) * Normalized(Flat(them.Forward()));
        const Vec3 facing = AngleAxis(turned, kUp) * -toHer;
        player.SetRotation(LookRotation(facing));
        PutPlayerAt(them.Position() + toHer * kTouchingMetres + kUp * 0.3f);
        player.SetRotation(LookRotation(facing));
        RunSeconds(1);
        ASSERT_LT(Length(Flat(them.Position() - player.Position())), kTouchingMetres + 0.2f) << "touching";
        Tap(InputAction::UISubmit);
        EXPECT_TRUE(RunUntil([] { return Dialogue().IsConversationActive(); }, 1)) << Use<Alerts>().Current();
        EXPECT_THAT(std::string(Use<Alerts>().Current()), Not(HasSubstr("Step up")));
        Dialogue().StopConversation();
        RunSeconds(0.8f);
    }
}

// Talk goes face to face: over a counter or a crate, and past a doorway's post or an open door's edge that hides a
// strip of him, but not through a wall or a shut door, and not once one comes between.
TEST_F(TownsfolkTest, SomeoneBeyondAWallOrAShutDoorIsNotOfferedATalk) {
    const Vec3 spot{308, 48.6f, -62};
    IdleVillagerAt("Oliver", spot);
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    const auto offered = [&] {
        SceneObject* talk = prompt.TalkOffer();
        return talk && &talk->TopParent() == &Villager("Oliver").Owner().TopParent();
    };
    const auto between = [&](int layer, float height, float raised = 0, float wide = 3) -> SceneObject& {
        SceneObject& block = NewObject("Between", spot + Vec3{0, raised + height / 2, -0.5f});
        block.layer = layer;
        block.Add<BoxCollider>().size = {wide, height, 0.1f};
        return block;
    };
    const struct {
        const char* what;
        int layer;
        float height;  // metres; none stands there at 0
        float apart;   // metres from her to him
        bool offered;
        float raised = 0;  // metres of open legs below it
        float wide = 3;    // metres, across the way from her to him
    } cases[] = {
        {"in the open", layer::kDefault, 0, 1, true},
        {"over a counter", layer::kDefault, 1, 1, true},
        {"over a crate that holds her two steps off", layer::kDefault, 0.4f, 2, true},
        {"over a crate that holds her as far off as she would be told to step up", layer::kDefault, 0.4f, 2.4f, true},
        {"over a table on legs that holds her two steps off", layer::kDefault, 0.15f, 2, true, 0.7f},
        {"beyond a wall", layer::kDefault, 3, 1, false},
        {"beyond a wall two steps off", layer::kDefault, 3, 2, false},
        {"beyond a shut door", layer::kDoor, 2.2f, 1, false},
        {"past a doorway's post", layer::kDefault, 2.5f, 1.2f, true, 0, 0.12f},
        {"past the edge of a door swung open", layer::kDoor, 2.2f, 1.2f, true, 0, 0.05f},
    };
    for (const auto& [what, layer, height, apart, expected, raised, wide] : cases) {
        SCOPED_TRACE(what);
        SceneObject* block = height > 0 ? &between(layer, height, raised, wide) : nullptr;
        PutPlayerAt(spot - Vec3{0, 0, apart});
        RunSeconds(1);  // past the moment a prompt lingers
        EXPECT_EQ(offered(), expected);
        Tap(InputAction::UISubmit);
        EXPECT_EQ(Dialogue().IsConversationActive(), expected);
        Dialogue().StopConversation();
        if (block) Destroy(*block);
        RunSeconds(1);
    }
    ASSERT_TRUE(offered());
    between(layer::kDefault, 3);
    RunFrames(3);
    EXPECT_FALSE(offered()) << "a wall come between takes the prompt at once";
}

TEST_F(TownsfolkTest, TheTalkPromptNamesAVillagerButNoStrangerPassingThrough) {
    const ContextPrompt& prompt = *MireloGlobal::player()->prompt;
    const auto labelBeside = [&](SceneObject& person) {
        for (int tries = 0; tries < 20; ++tries) {
            PutPlayerAt(person.Position() + person.Forward() * 0.6f);
            if (prompt.TalkOffer() && &prompt.TalkOffer()->TopParent() == &person)
                return prompt.talkControl->displayName;
        }
        return std::string("nobody offered");
    };
    IdleVillagerAt("Oliver", {308, 48.6f, -62});
    EXPECT_EQ(labelBeside(*Villager("Oliver").NPCRoot), "Talk to Oliver");
    EXPECT_EQ(labelBeside(*FindObject("Rambler")), "Talk") << "a stroller keeps no name from the last talk";
}

TEST_F(TownsfolkTest, SomeoneSeatedTurnsOnTheSeatToFaceThePlayerAndBackAfterTheTalk) {
    NPC_Character& kiva = Villager("Kiva");
    kiva.nav->SetDestination("Cafe Yard", "");
    ASSERT_TRUE(RunUntil([&] { return kiva.nav->Seated(); }, 40));
    RunSeconds(3);
    const Quat seated = kiva.NPCRoot->Rotation();
    const Vec3 seat = kiva.NPCRoot->Position();
    const Vec3 behind = seat - kiva.NPCRoot->Forward() * 1.5f;
    PutPlayerAt(behind);
    kiva.OnDialogue();
    RunSeconds(1.5f);
    EXPECT_LT(Angle(kiva.NPCRoot->Rotation(), LookRotation(Normalized(Flat(behind - seat)))), 12);
    EXPECT_THAT(kiva.NPCRoot->Position(), Near(seat, 0.05f)) << "still on the seat";
    kiva.OnStopDialogue();
    RunSeconds(3);
    EXPECT_LT(Angle(seated, kiva.NPCRoot->Rotation()), 3);
    EXPECT_TRUE(kiva.nav->Seated());
}

// Her turn to the player aims at where the player is through the talk, not where she was as it began.
TEST_F(TownsfolkTest, ASpeakerKeepsTurnedToThePlayerThoughEitherStepsAfterTheTalkBegins) {
    const Vec3 spot{308, 48.6f, -62};
    const struct {
        const char* what;
        Vec3 herStep;
        Vec3 playerStep;
    } cases[] = {
        {"the last step of her walk carrying her on", kRight * 0.6f, {}},
        {"the player put back to one side of her", {}, kRight * 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutPlayerAt(spot);
        NPC_Character& oliver = Villager("Oliver");
        SceneObject& body = IdleVillagerAt("Oliver", spot + kForward).Owner();
        oliver.OnDialogue();
        RunFrames(2);
        body.SetPosition(body.Position() + c.herStep);
        PutPlayerAt(spot + c.playerStep);
        RunSeconds(1.5f);
        const Vec3 toPlayer = Normalized(Flat(MireloGlobal::player()->Owner().Position() - body.Position()));
        EXPECT_LT(Angle(body.Forward(), toPlayer), 12);
        oliver.OnStopDialogue();
    }
}

TEST_F(TownsfolkTest, ASceneCanSendAVillagerHomeHideThemOrMoveTheirGoal) {
    NPC_Character& kiva = Villager("Kiva");
    NPCNav& nav = *kiva.nav;
    const auto place = [&nav](const char* name) -> SceneObject& {
        return nav.locationsManager->GetLocation(name)->location->Owner();
    };
    nav.TeleportHome();
    RunFrames(12);
    EXPECT_THAT(nav.Owner().Position(), Near(place("Kiva's Cottage").Position(), 0.5f));

    nav.SetDestination("Garden", "");
    place("Garden").SetPosition(place("Village Square").Position());
    nav.CheckMovingTarget();
    EXPECT_THAT(nav.agent->Destination(), Near(place("Village Square").Position(), 0.5f));

    nav.HideNPC();
    MireloGlobal::npc()->UnhideAll();
    EXPECT_FALSE(nav.hidden || nav.manuallyHidden);
    for (const bool hide : {true, false}) {
        kiva.DoTempHide(hide);
        RunFrames(12);
        EXPECT_EQ(kiva.NPCRoot->ActiveSelf(), !hide);
    }
}

TEST_F(TownsfolkTest, TheTalkTriggerComesBackOnWhenThePlayerReturns) {
    NPC_Character& kiva = Villager("Kiva");
    const Vec3 near = kiva.Owner().Position() + Vec3(-2, 0, 0);
    PutPlayerAt({308, 48.6f, -68});
    EXPECT_FALSE(kiva.talkTrigger->Enabled());
    PutPlayerAt({299, 48.6f, -112});
    EXPECT_TRUE(kiva.nav->hidden);
    PutPlayerAt(near);
    EXPECT_TRUE(kiva.talkTrigger->Enabled());
    EXPECT_FALSE(kiva.nav->hidden);
    kiva.disableConversation = true;
    RunFrames(12);
    EXPECT_FALSE(kiva.talkTrigger->Enabled());
}

TEST_F(TownsfolkTest, CommandsThatFailDoNotStallTheConversation) {
    Dialogue().database.MergeConversations(
        "== Odd\nplay Face(Happy, Nobody); Face(, Kiva); Face(Happy, Fountain); Focus(, Nobody); Focus(, Kiva)\n"
        "play Face(Happy, Kiva)\nKiva: Still here.\n",
        "test.talk");
    Villager("Kiva").voice.clear();
    Dialogue().StartConversation("Odd");
    RunSeconds(1);
    EXPECT_TRUE(Dialogue().Line());
    EXPECT_TRUE(Villager("Kiva").nav->paused);
    EXPECT_THAT(logLines, Contains(HasSubstr("No BlendShapeAnimator component found on Nobody.")));
    EXPECT_THAT(logLines, Contains(HasSubstr("expression name is blank.")));
    EXPECT_THAT(logLines, Contains(testing::EndsWith("Sequencer: Expression(Happy, Kiva,...)")));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Sequencer Focus")));
}

TEST_F(TownsfolkTest, KivaWelcomesOpenEyedAndMovesHerMouthOnlyWhileHerLineTypes) {
    NPC_Character& kiva = Villager("Kiva");
    kiva.voice.clear();
    const SkinnedMeshRenderer& mesh = *kiva.shapeAnim->current.mesh;
    const auto weight = [&mesh](const char* shape) { return mesh.BlendShapeWeight(mesh.BlendShapeIndex(shape)); };
    PutPlayerAt(kiva.NPCRoot->Position() + kiva.NPCRoot->Forward());
    SendOnUse(kiva.Owner(), MireloGlobal::player()->Owner());
    ASSERT_TRUE(Dialogue().IsConversationActive());
    float mostOpen = 0, openFrames = 0;
    constexpr int kFrames = 40;
    for (int frame = 0; frame < kFrames; ++frame, RunFrames()) {
        mostOpen = std::max(mostOpen, weight("Talk"));
        openFrames += weight("BlinkL") == 0 && weight("BlinkR") == 0;
    }
    EXPECT_GT(mostOpen, 50);
    EXPECT_GT(openFrames, kFrames * 3 / 4);
    EXPECT_GT(weight("Smile"), 90);

    ASSERT_TRUE(RunUntil([] { return !MireloGlobal::npc()->typewriterEffect->IsTyping(); }, 10));
    RunFrames(2);
    EXPECT_EQ(weight("Talk"), 0);
    Dialogue().StopConversation();
}

TEST_F(TownsfolkTest, StrollersGetAllTheWayRoundTheirWalk) {
    auto& stroller = *FindComponent<SimpleNPCNav>();
    const SceneObject* first = stroller.target;
    Time::SetScale(10);
    Time::SetPhysicsStep(1);
    EXPECT_TRUE(RunUntil([&] { return stroller.target != first; }, 60));
    EXPECT_TRUE(RunUntil([&] { return stroller.target == first; }, 450));
}

TEST_F(TownsfolkTest, AStrollerWalksOnUntilADeadEnd) {
    auto& stroller = *FindComponent<SimpleNPCNav>();
    SceneObject& last = *stroller.target->Require<MWayPoint>().NextTarget();
    last.Require<MWayPoint>().nextWayPoints.clear();
    Time::SetScale(6);
    Time::SetPhysicsStep(1);
    EXPECT_TRUE(RunUntil([&] { return !stroller.traveling; }, 60));
    RunSeconds(0.5f);
    EXPECT_EQ(stroller.target.Get(), &last);
    EXPECT_LT(Distance(stroller.Owner().Position(), last.Position()), stroller.stopDistance);
}

TEST_F(TownsfolkTest, WhatTheBakeTakesForGrantedIsInTheWorld) {
    for (const auto& [name, kind] : Data::Load("dialogue/lib/names.lua")["functions"].Fields()) {
        EXPECT_TRUE(Dialogue().scripts.HasFunction(name)) << name;
    }
    for (const DialogueTrigger* trigger : FindComponents<DialogueTrigger>(Inactive::Include)) {
        EXPECT_TRUE(Dialogue().database.FindConversation(trigger->conversation)) << trigger->conversation;
    }
    auto& registry = *FindComponent<LocationsManager>();
    registry.Fetch();
    for (const auto& entry : registry.locations) EXPECT_TRUE(entry.location) << entry.name;
    EXPECT_THAT(logLines, testing::Not(Contains(HasSubstr("missing from database!"))));
}

}  // namespace
}  // namespace mirelo
