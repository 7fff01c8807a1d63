/*
 * Drives potions, weather clouds and a few scene repairs inside the running game world, then
 * checks the state they leave on the player, the animals, the clock and the story. Tests act on
 * live scene objects, which the fixture's helpers look up through MireloGlobal or by name. Many
 * potions undo themselves, so what one Apply left on UsePotion or on an animal decides what the
 * next one does, and the order of calls within a test matters. Effects that take time are checked
 * after RunSeconds or RunFrames has moved the game on.
 */
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/activities/leaf_pile.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/items/item_database.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/tools/fps.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/player/potions/potion_id.h"
#include "game/player/potions/use_potion.h"
#include "game/player/tiny_player.h"
#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/local_weather.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/patch_fixes.h"
#include "game/shell/rain_cloud.h"
#include "game/shell/time_date_manager.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

using namespace potion_id;

// GoogleTest builds a new fixture for every test, so each one enters the world afresh. The helpers
// dereference the global player and depend on that having happened.
class Magic : public GameTest {
protected:
    Magic() { EnterWorld(); }

    static SceneObject& Player() { return MireloGlobal::player()->Owner(); }
    static UsePotion& Potions() { return Player().Require<UsePotion>(); }
    // Looks in the scene the player is in, first for the named object and then for its T. Callers
    // get a reference into the live scene, so what they change on it stays changed for the rest of
    // the test.
    template <class T>
    static T& The(const char* name) {
        return Player().GetScene().Require(name).Require<T>();
    }
    // With no animal the target is null, which is how these tests have the player take the potion
    // herself. The looked-up item is dereferenced unchecked, so the id must exist in the database.
    static void Apply(int id, kitty_AI* animal = nullptr) {
        Potions().ApplyPotion(*ItemDatabase().getItemByID(id), animal ? &animal->Owner() : nullptr);
    }
};

TEST_F(Magic, TheTimePotionsUndoThemselvesAndOverruleEachOther) {
    const TimeDateManager& clock = *MireloGlobal::timeDate();
    const float usual = clock.defaultSpeed;
    // The rows run in order on one clock, each starting from the speed the last one left. Fast
    // after stop gives 500, and fast again gives the usual speed. Then stop overrules a running
    // 500, and a second stop must return to the usual speed, not to that 500.
    for (const auto& [potion, speed] : std::vector<std::pair<int, float>>{{kStopTime, 0},
                                                                          {kFastTime, 500},
                                                                          {kFastTime, usual},
                                                                          {kFastTime, 500},
                                                                          {kStopTime, 0},
                                                                          {kStopTime, usual}}) {
        Apply(potion);
        EXPECT_EQ(clock.timeSpeed, speed);
    }
}

TEST_F(Magic, TheSundaeGivesBackWhatWasWornEvenWhenItWasNotRemembered) {
    auto& clothes = Player().Require<ClothesManager>();
    // As after a load: the outfit is on, and no potion put it there.
    for (const char* name : {"Sundae Hat", "Sundae Top"}) clothes.EquipItem(*ItemDatabase().getItemByName(name), {});
    // With the hat and top already on, this takes them off instead of dressing her. There is no
    // earlier outfit to return to, so the head ends at kNothing, and both slots must still hold a
    // colour although EquipItem was handed an empty one.
    Apply(kSundae);
    EXPECT_EQ(clothes.GetItem(ItemSubType::Head), ClothesManager::kNothing);
    EXPECT_TRUE(clothes.GetColor(ItemSubType::Head) && clothes.GetColor(ItemSubType::Top));

    const auto colors = std::make_shared<MireloGradient>();
    clothes.EquipItem(*ItemDatabase().getItemByName("Lily Crown"), colors);
    const std::vector<int> outfit = clothes.GetClothes();
    // The first puts the sundae on over the crown and the second takes it off, so the whole list
    // of clothes must match the one read just before.
    Apply(kSundae);
    Apply(kSundae);
    EXPECT_EQ(clothes.GetClothes(), outfit);
    // Shared pointers compare by address, so the crown must come back with the very same colour
    // object; an equal copy would fail.
    EXPECT_EQ(clothes.GetColor(ItemSubType::Head), colors);
}

TEST_F(Magic, PotionsOnSeveralAnimals) {
    auto &first = The<kitty_AI>("Marmalade"), &second = The<kitty_AI>("Wisteria");
    // The potion is the outer loop, so both animals have had the dreamer before either floats, and
    // the second animal is the last to get each potion.
    for (const int id : {kDreamer, kFloaty})
        for (kitty_AI* animal : {&first, &second}) Apply(id, animal);
    RunSeconds(4);
    // The dreamer's changed mesh stays on the first animal even though the particles have gone
    // over to the second.
    EXPECT_TRUE(first.tempMesh && Potions().spawnedDreamerParticles->IsWithin(second.Owner()));
    // Giving the floaty to the second animal lets the first one down: it can be picked up again
    // and its drag is back at 0.
    EXPECT_TRUE(!first.DisablePickup && first.m_Body->drag == 0 && second.DisablePickup);
    EXPECT_GT(second.Owner().Position().y, first.Owner().Position().y + 1);

    Apply(kGriffin, &first);
    EXPECT_TRUE(first.tempMesh);
    Apply(kRoyalFlower, &first);
    EXPECT_TRUE(!first.tempMesh && first.mainMesh->Enabled());
    // Big after small must bring the head back to headScale, not past it to an enlarged size.
    for (const int id : {kSmallHead, kBigHead}) Apply(id, &first);
    EXPECT_EQ(first.headBone->LocalScale().x, first.headScale);
}

TEST_F(Magic, AGriffinShowsItsOwnFeathersAndOtherSpellsKeepTheBirds) {
    auto& bird = The<kitty_AI>("Pipit");
    // Reads the skin off whichever mesh is on show, the temporary one if a spell has put it there.
    // A missing texture gives an empty name, so the comparison fails instead of a null being
    // dereferenced.
    const auto feathers = [&bird] {
        const SkinnedMeshRenderer& shown = bird.tempMesh ? *bird.tempMesh : *bird.mainMesh;
        const TexturePtr skin = shown.properties.GetTexture("_MainTex");
        return skin ? skin->name : "";
    };
    EXPECT_EQ(feathers(), "skins/bird");
    Apply(kGriffin, &bird);
    EXPECT_EQ(feathers(), "skins/griffin");
    Apply(kGriffin, &bird);
    Apply(kRoyalFlower, &bird);
    // In the test above, one griffin followed by the royal flower left no temporary mesh; after
    // two griffins the flower leaves one. It must wear the bird's skin, with nothing of the
    // griffin left on it.
    EXPECT_TRUE(bird.tempMesh);
    EXPECT_EQ(feathers(), "skins/bird");
}

TEST_F(Magic, AnAnimalGetsTheSundaeHatAndFloatsOnAfterThePlayerWasTiny) {
    auto& cat = The<kitty_AI>("Marmalade");
    const std::vector<int> outfit = Player().Require<ClothesManager>().GetClothes();
    Apply(kSundae, &cat);
    // The hat goes into the cat's own item slot, and the player's outfit must not change although
    // the same potion dresses her when there is no target.
    EXPECT_EQ(cat.item->currentItem.value().itemName, "Sundae Hat");
    EXPECT_EQ(Player().Require<ClothesManager>().GetClothes(), outfit);
    Apply(kSundae, &cat);
    EXPECT_FALSE(cat.item->currentItem);

    const Vec3 outside = Player().Position();
    // Read before the first floaty, so that the last check compares with the cat as it stood on
    // the ground and not with a value picked up in mid-air.
    const float drag = cat.m_Body->drag;
    Apply(kFloaty, &cat);
    RunSeconds(1.5f);
    Player().Require<TinyPlayer>().Smol();
    RunSeconds(1);
    // While she is tiny the cat's object is inactive, which cuts into the float halfway. Once she
    // is big again the cat must be active, still be currentFloaty and rise once more.
    EXPECT_FALSE(cat.Owner().ActiveSelf());
    Player().Require<TinyPlayer>().Big();
    Player().SetPosition(outside);
    RunSeconds(4);
    EXPECT_TRUE(cat.Owner().ActiveSelf() && Potions().currentFloaty == &cat);
    EXPECT_GT(cat.Owner().Position().y, Player().Position().y + 1);
    EXPECT_LT(Distance(cat.Owner().Position(), Player().Position()), 8);
    Apply(kFloaty, &cat);
    EXPECT_TRUE(!cat.DisablePickup && cat.m_Body->drag == drag) << "it lands as it was before it first rose";
}

TEST_F(Magic, TheSceneCanWiggleLinesConjureAnItemFetchThePlayerAndCompleteTheKitchen) {
    // The same call switches the wiggle on and then off, so the two passes expect 1.1381 and then
    // 0.
    for (const float speed : {1.1381f, 0.0f}) {
        Potions().WiggleLines();
        EXPECT_EQ(Potions().newPostProcess->wiggleAnimate, speed);
    }
    Item gift;
    Ref<SceneObject> conjured;
    // The model is a name with a builder function. The builder notes the object it is given, and
    // that is how the test gets hold of what SpawnObject made.
    gift.itemModel = {"Gift", [&conjured](SceneObject& made) { conjured = made; }};
    Potions().SpawnObject(gift);
    EXPECT_THAT(conjured->Position(), Near(Player().Position()));

    Potions().TeleportPlayer();
    const Vec3 door = Player().Position();
    Player().SetPosition(door - kForward * 8.0f);
    The<PatchFixes>("Patch Fixes").SwitchVelourFix();
    // The fix does not move her within the call: she is still about 8 from the door here, and
    // arrives during the 0.2 seconds that follow.
    EXPECT_GT(Distance(Player().Position(), door), 7);
    RunSeconds(0.2f);
    EXPECT_LT(Distance(Player().Position(), door), 0.5f);

    Player().AddChild("Counter").Add<fps>().test();
    EXPECT_TRUE(Story().GetVariable("achieve_CompleteKitchen").AsBool());
}

// However she got there, she is not left to fall on under the land; standing on it, or paused in a screen, she stays.
TEST_F(Magic, APlayerUnderTheLandIsTakenToTheCafeDoor) {
    // Teleporting her first and reading where she lands gives the door's position without writing
    // its coordinates here.
    Potions().TeleportPlayer();
    const Vec3 door = Player().Position();
    char_controller& player = *MireloGlobal::player();
    player.UnPause();
    struct Case {
        const char* what;
        Vec3 place;
        float fall;  // metres a second
        bool paused, taken;
    };
    // The first two places differ only in height, 48.5 against 47.5, so the limit has to lie
    // within that one metre. The third repeats the second with the game paused, which alone must
    // keep her there.
    for (const auto& [what, place, fall, paused, taken] :
         {Case{"on the square", {309.5f, 48.5f, -61.4f}, 0, false, false},
          Case{"under the square", {309.5f, 47.5f, -61.4f}, 0, false, true},
          Case{"under it while paused", {309.5f, 47.5f, -61.4f}, 0, true, false},
          Case{"falling fast far under it", {309.5f, -30, -61.4f}, 40, false, true}}) {
        paused ? player.Pause() : player.UnPause();
        Player().SetPosition(place);
        player.rigidbody->velocity = -kUp * fall;
        RunFrames();
        // One comparison covers both outcomes: she must be at the door when taken is true, and
        // must not be there when it is false.
        EXPECT_EQ(Distance(Player().Position(), door) < 0.5f, taken) << what;
        if (taken) {
            // Being moved is not enough. The last case starts at 40 metres a second downwards, and
            // that speed must be gone too, or she would go on falling from the door.
            EXPECT_LT(Length(player.rigidbody->velocity), 1) << what << ", and falls no more";
        }
    }

    // On a mount, it is the mount that must not sink, and it comes along.
    auto& cat = The<kitty_AI>("Wisteria");
    Player().SetPosition(cat.Owner().Position() - kRight * 1.2f);
    RunSeconds(0.3f);
    Use<Input>().SetActionValue("Mount", 1);
    RunFrames(2);
    Use<Input>().SetActionValue("Mount", 0);
    RunSeconds(1.5f);
    // The rest means nothing unless she is mounted, so the test stops here if the press did not
    // take.
    ASSERT_TRUE(player.Riding());
    cat.m_Animal->Teleport(cat.Owner().Position() - kUp * 2.0f);
    RunFrames(2);
    // Measured on the cat and along the ground only, so the height at which it arrives does not
    // count.
    EXPECT_LT(Distance(Flat(cat.Owner().Position()), Flat(door)), 1);
    EXPECT_TRUE(player.Riding());
}

TEST_F(Magic, ACloudCollidesNearThePlayerAndLeavesPuddlesApart) {
    auto& cloud = The<RainCloud>("Village Cloud");
    cloud.StartSnow();
    cloud.StartRain();
    EXPECT_TRUE(cloud.Raining() && !cloud.Snowing());
    auto& goal = cloud.Owner().Add<CloudProximity>();
    goal.cloud = cloud;
    // A chance of 100 and a cooldown of 0.1 take the luck out of it. Two seconds hold about twenty
    // cooldowns, so when the third puddle is still inactive it is not for want of tries.
    cloud.puddleCooldown = 0.1f;
    cloud.puddleChance = 100;
    RunSeconds(2);
    EXPECT_TRUE(goal.finished && cloud.rain->collision.enabled);
    EXPECT_TRUE(cloud.puddles[0]->Owner().ActiveSelf() && !cloud.puddles[2]->Owner().ActiveSelf());

    // Away from the square, where its shower no longer keeps over her.
    Player().SetPosition(Player().Position() + kForward * 80.0f);
    // She is now some 80 metres off, far beyond a collision distance of 1, so the rain must give
    // up its collisions, and the cloud itself must be inactive by the end.
    cloud.collisionDistance = 1;
    RunSeconds(0.1f);
    cloud.StartRain();
    RunSeconds(3);
    EXPECT_FALSE(cloud.rain->collision.enabled || cloud.Owner().ActiveSelf());
}

// A shower lasts from one roll of the clock to another, so it must not drift off her while she is under it, nor the
// clock's picture and the light with it.
TEST_F(Magic, AShowerRainsOnHerWhereverSheWalksInItsRegionAndNowhereElse) {
    auto& cloud = The<RainCloud>("Village Cloud");
    const LocalWeather& weather = *Player().GetScene().Root().GetInChildren<LocalWeather>();
    const auto flatDistance = [&cloud] { return Length(Flat(cloud.Owner().Position() - Player().Position())); };
    const LevelArea& region = cloud.region;
    // The region is flat, so its max.y is a world z. This corner lies one metre inside both far
    // edges.
    const Vec3 inside{region.max.x - 1, Player().Position().y, region.max.y - 1};
    // On the ground there, which is higher than the square: one put below it is brought back to the café's door.
    constexpr float kAbove = 20;
    const Vec3 pastEdge = inside + Vec3(0, 0, 12);
    // The ray starts 20 above the guessed height and reaches 20 below it, so it finds ground that
    // is higher or lower than the square. If it hits no scenery, value() throws and the test
    // fails.
    const Vec3 outside =
        Use<Physics>().Raycast(pastEdge + kUp * kAbove, -kUp, 2 * kAbove, layer::kScenery).value().point;
    const Vec3 kInTheDoorway{308, 48.55f, -47};
    cloud.StartRain();
    // Places are visited in order, so the shower has to stop and come back. The second is max.x -
    // 1 less the width minus 2, which is min.x + 1, a metre inside the opposite edge.
    for (const auto& [place, what, rains] : std::vector<std::tuple<Vec3, const char*, bool>>{
             {inside, "in a corner of the square", true},
             {inside - Vec3(region.max.x - region.min.x - 2, 0, 0), "across it", true},
             {outside, "past its edge", false},
             {inside, "back in it", true},
             {kInTheDoorway, "just inside the café's door, which stands on its ground", false}}) {
        Player().SetPosition(place);
        RunSeconds(3);
        EXPECT_EQ(cloud.FallsWithin(0), rains) << what;
        EXPECT_EQ(flatDistance() < 0.1f, rains) << what;
        EXPECT_NEAR(weather.rain, rains ? 1 : 0, 0.01f) << what;
    }
    // Standing on the edge is under the shower or not, not both by turns.
    Player().SetPosition(inside);
    RunSeconds(0.5f);
    // One metre past the edge, since inside is one metre within it. Coming from under the shower
    // she still counts as in it, while the place 11 metres past the edge did not.
    Player().SetPosition(inside + Vec3(0, 0, 2));
    RunSeconds(0.5f);
    EXPECT_TRUE(cloud.FallsWithin(0));
}

TEST_F(Magic, TheStartRepairsAStalledQuestAndGivesWhatNoShopOffers) {
    constexpr const char* kQuest = "Secret of the Witching Woods";
    auto& patches = The<PatchFixes>("Patch Fixes");
    EXPECT_FALSE(patches.lua->PlayerHasItem("Rad Cat Throne"));
    patches.oliverStore->SetStock({});
    patches.lua->GiveItemToPlayerSecret("Inversion Potion");
    Story().SetEntryState(kQuest, 3, QuestState::Active);
    // The patch runs after each witch is set, and entry 3 must still be active at the top of every
    // pass, so four witches out of five are not enough. The fifth moves the quest to entry 4.
    for (const char* witch : {"witchAutumn", "witchAsh", "witchEstelle", "witchLumi", "witchXin"}) {
        EXPECT_EQ(Story().GetEntryState(kQuest, 3), QuestState::Active);
        Story().SetVariable(witch, true);
        patches.OnFirstFrame();
    }
    EXPECT_EQ(Story().GetEntryState(kQuest, 4), QuestState::Active);
    EXPECT_TRUE(patches.lua->PlayerHasItem("Rad Cat Throne") && patches.lua->PlayerHasItem("Outline Potion"));
    // OnFirstFrame has run five times by now, yet the emptied store must hold exactly one item, so
    // a repeated start must not stack its gifts. The assert also guards the index below.
    ASSERT_EQ(patches.oliverStore->currentItems.size(), 1u);
    EXPECT_EQ(patches.oliverStore->currentItems[0].itemName, "Remote Control Mouse");
}

}  // namespace
}  // namespace mirelo
