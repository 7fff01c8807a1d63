/*
 * Drives the animal toys through the player's holder and checks what the player and the animals
 * nearby are left doing. Equip puts a toy in the holder, and TakeOut builds on it by working the
 * use action until the toy is out, after which each test moves an animal, aims, steers or stops
 * time. Tests that need an animal's interest create the animals first and the manager after them.
 * The Bezier curve test at the end needs no scene.
 */
#include "content/animals/toys.h"

#include "engine/render/particles/line_renderer.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/toys/toy.h"
#include "game/animals/toys/toy_control.h"
#include "game/animals/toys/toy_props.h"
#include "game/input_action.h"
#include "game/items/item_database.h"
#include "game/player/camera/my_cam.h"
#include "support/animal_test.h"

namespace mirelo {
namespace {

class ToysTest : public AnimalTest {
protected:
    // The reference is good only until another toy is equipped, which destroys this one.
    Toy& Equip(std::string_view name) {
        holder->EquipToy(ItemDatabase().getItemByName(name).value());
        return *holder->toy;
    }

    Toy& TakeOut(std::string_view name) {
        Toy& toy = Equip(name);
        Hold(InputAction::UseToy);
        RunFrames(2);
        // A toggle toy gets the action released here. For the others it stays held on return, so a
        // test that wants the toy put away has to release it itself, as the laser test does.
        if (toy.toggle) Hold(InputAction::UseToy, 0);
        RunFrames();
        return toy;
    }

    Ref<ToyControl> holder = AddToyHolder(*player);
};

TEST_F(ToysTest, PuttingAnyToyAwayFreesThePlayerAndEveryAnimal) {
    kitty_AI& cat = NewAnimal({0, 0, 1.5f});
    AddManager();
    BuildMesh();
    for (const Item& item : ItemDatabase().itemList) {
        if (item.itemType != ItemType::Toy) continue;
        SCOPED_TRACE(item.itemName);
        // The toy before may have drawn the cat away, so each round starts it from the same spot.
        cat.Owner().SetPosition({0, 0, 1.5f});
        // Held as a Ref because the toy is destroyed further down, and the Ref then reads as
        // false.
        const Ref<Toy> toy = TakeOut(item.itemName);
        RunSeconds(0.8f);
        Tap(InputAction::Grab);
        RunSeconds(0.6f);
        // The balloon is the one toy that is expected not to engage the cat.
        EXPECT_EQ(cat.mAI->toyActive, !toy->Owner().Get<ToyBalloon>());

        Equip("Bottle Cap");
        Hold(InputAction::UseToy, 0);
        RunSeconds(0.3f);
        EXPECT_FALSE(toy);
        EXPECT_FALSE(player->ToyShown() || player->paused || player->m_Holding);
        EXPECT_FALSE(cat.mAI->toyActive || cat.mouthObject);
        EXPECT_TRUE(cat.HasProps("Default"));
        EXPECT_EQ(cam->target, &player->Owner());
    }
}

TEST_F(ToysTest, AnAnimalThatLeavesTheRangeStopsAndOneOnAHeadNeverJoins) {
    kitty_AI& hat = NewAnimal({0, 0, 0.7f}, "", "Hat");
    kitty_AI& cat = NewAnimal({0, 0, 3});
    AddManager();
    PickUp(hat);
    player->Store_Object();
    const Toy& wand = TakeOut("Feather Wand");
    EXPECT_TRUE(cat.mAI->toyActive && cat.HasProps("Play"));
    EXPECT_FALSE(hat.mAI->toyActive);

    // The distance is built from the wand's own range, so the cat ends up outside whatever that
    // range is.
    cat.Owner().SetPosition({0, 0, wand.ToyRange + 3});
    RunFrames(2);
    EXPECT_FALSE(cat.mAI->toyActive || cat.HasProps("Play"));
}

TEST_F(ToysTest, ReleasingAToyWhileTimeStandsStillLeavesItStill) {
    TakeOut("Laser Pointer");
    Time::SetScale(0);
    Hold(InputAction::UseToy, 0);
    // With time stopped the toy goes out of sight, but the player stays paused until time runs
    // again, and putting the toy away must not restart the clock.
    RunFrames(2);
    EXPECT_FALSE(player->ToyShown());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(player->paused);
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_FALSE(player->paused);
}

TEST_F(ToysTest, ALaserAimedAtTheSkyKeepsItsLimitsAndItsLastSpot) {
    Toy& pointer = TakeOut("Laser Pointer");
    EXPECT_NEAR(pointer.target->Position().y, 0, 0.01f);
    Hold(InputAction::MoveVertical);
    Hold(InputAction::MoveHorizontal);
    RunSeconds(2);
    // Two seconds at full tilt run both angles into their stops, a pitch of -90 being straight up.
    EXPECT_EQ(Vec2(holder->pitch, holder->yaw), Vec2(-90, 60));
    const auto& beam = pointer.Owner().GetInChildren<LineRenderer>()->points;
    // A beam that meets nothing ends 50 from its start, while the target stays at ground height,
    // where the pointer first put it.
    EXPECT_NEAR(Distance(beam[0], beam[1]), 50, 0.01f);
    EXPECT_NEAR(pointer.target->Position().y, 0, 0.01f);
}

TEST_F(ToysTest, AToyIsTakenOnlyFromCloseInFront) {
    kitty_AI& cat = NewAnimal({0, 0, 5});
    AddManager();
    Toy& ball = TakeOut("Yarn Ball");
    ball.PickUpAnimal(cat);
    // Places the player so that the ball lies the given distance away, turned by the given angle
    // from world forward. The cases put the limits between 27 and 33 degrees and between 1.4 and
    // 1.6 metres.
    const auto offered = [&](float metres, float degrees) {
        Place(Flat(ball.Owner().Position()) - Euler(0, degrees, 0) * kForward * metres);
        RunFrames();
        return holder->promptLabel == "Take Toy";
    };
    EXPECT_TRUE(offered(1.4f, 27));
    EXPECT_FALSE(offered(1.4f, 33));
    EXPECT_FALSE(offered(1.6f, 0));
    Tap(InputAction::Grab);
    EXPECT_FALSE(holder->tugowar);

    ASSERT_TRUE(offered(1, 0));
    // The reach is started directly here, and the tug must have begun within half a second.
    holder->StartRoutine(holder->ReachDelay());
    RunSeconds(0.5f);
    EXPECT_TRUE(holder->tugowar && cat.HasProps("TugOfWar"));
    Tap(InputAction::UseToy);
    EXPECT_FALSE(holder->tugowar || ball.heldByAnimal || player->paused);
    EXPECT_TRUE(cat.HasProps("Default"));
}

TEST_F(ToysTest, TheMouseStopsAtItsRangeAndCanBeDrivenBack) {
    NewAnimal({2, 0, 2});
    AddManager();
    Toy& mouse = TakeOut("Remote Control Mouse");
    const auto& drive = mouse.Owner().Require<RemoteControl>();
    EXPECT_EQ(drive.moveSpeed, 0.05f);
    player->UnPause();
    EXPECT_TRUE(player->paused) << "a menu that closes must not set both walking";

    Hold(InputAction::MoveVertical);
    Hold(InputAction::Speed);
    RunSeconds(4);
    EXPECT_NEAR(Length(mouse.Owner().Position()), drive.playerRange, 0.4f);
    Hold(InputAction::MoveVertical, -1);
    RunSeconds(1);
    // One second of driving back at the same speed covers about five metres, hence the range less
    // 5.
    EXPECT_NEAR(Length(mouse.Owner().Position()), drive.playerRange - 5, 0.6f);
}

TEST(BezierCurveTest, HasElevenPointsFromEndToEnd) {
    std::vector<Vec3> points(3);
    // The three points passed in give way to eleven, at steps of a tenth. Halfway the weights are
    // 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8 = 0.75.
    BezierCurve::GetBezierCurve({}, kUp, kUp + kRight, kRight, points);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_THAT(points[0], Near({}));
    EXPECT_THAT(points[5], Near({0.5f, 0.75f, 0}));
    EXPECT_THAT(points[10], Near(kRight));
}

}  // namespace
}  // namespace mirelo
