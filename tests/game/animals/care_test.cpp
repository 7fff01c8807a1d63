/*
 * Drives live animals and a player frame by frame to check worn hats, shed stock, animal sounds
 * and a sprayed potion. A test spawns its animals, sets the fields that would otherwise leave the
 * result to chance or timing, then acts through the components' own calls. Where a result needs
 * time, frames or seconds are run before it is checked, so the order of acting, running and
 * expecting matters.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/care/animal_sounds.h"
#include "game/animals/care/potion_effect.h"
#include "game/animals/movement/animal_motor.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/items/item_database.h"
#include "game/presentation/audio/scriptable_sounds.h"
#include "game/shell/records/save_animal.h"
#include "support/animal_test.h"

namespace mirelo {
namespace {

using CareTest = AnimalTest;

// Copies keep the database's order, so indexes 0 and 1 are two separate entries. Callers use at(),
// which throws if the database has too few head items instead of reading past the end.
std::vector<Item> Hats() {
    std::vector<Item> hats;
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemSubType == ItemSubType::Head) hats.push_back(item);
    return hats;
}

TEST_F(CareTest, AHatReplacesAnotherAndComesOffWhenGivenAgain) {
    AnimalItem& worn = *NewAnimal({0, 0, 3}).item;
    const auto hats = Hats();
    EXPECT_TRUE(worn.EquipItem(hats.at(0)));
    // Held as a Ref so that it can be tested after the swap: it turns false once the replaced
    // hat's object is gone.
    const Ref<SceneObject> first = worn.equippedItem;
    EXPECT_TRUE(worn.EquipItem(hats.at(1)));
    RunFrames();
    EXPECT_FALSE(first);
    // Giving the worn hat again takes it off, and false reports that nothing was put on.
    EXPECT_FALSE(worn.EquipItem(hats.at(1)));
    EXPECT_FALSE(worn.currentItem || worn.equippedItem);
}

TEST_F(CareTest, AnAnimalOnTheHeadCopiesThePlayersHatAndKeepsItInASave) {
    const Item hat = Hats().at(0);
    auto& clothes = player->Owner().Require<ClothesManager>();
    auto mint = std::make_shared<MireloGradient>();
    mint->color1 = Color::Hex(0x86d5c5);
    clothes.EquipItem(hat, mint);
    kitty_AI &cat = NewAnimal({0, 0, 0.7f}), &twin = NewAnimal({5, 0, 0});
    PickUp(cat);
    player->Store_Object();
    EXPECT_FALSE(clothes.CheckEquipped(ItemSubType::Head)->ActiveSelf());
    // A hat put on while the animal sits on the head must stay hidden too, until the animal comes
    // off.
    clothes.EquipItem(Hats().at(1), mint);
    EXPECT_FALSE(clothes.CheckEquipped(ItemSubType::Head)->ActiveSelf());
    player->ForceUnstore();
    EXPECT_TRUE(clothes.CheckEquipped(ItemSubType::Head)->ActiveSelf());

    twin.Owner().Require<SaveAnimal>().ApplyData(cat.Owner().Require<SaveAnimal>().RecordData());
    // The cat took its copy when it was stored, so the save holds the first hat, not the one the
    // player changed to afterwards.
    EXPECT_EQ(twin.item->currentItem.value().itemID, hat.itemID);
    EXPECT_EQ(twin.item->gradient.value().color1, mint->color1);

    // A hat that was never dyed must not come back white.
    cat.item->EquipItem(Hats().at(1));
    // The twin still carries the mint dye from the first load, so a record without a dye has to
    // clear it, not merely leave it alone.
    twin.Owner().Require<SaveAnimal>().ApplyData(cat.Owner().Require<SaveAnimal>().RecordData());
    EXPECT_TRUE(twin.item->currentItem && !twin.item->gradient);
}

TEST_F(CareTest, RestockingKeepsBetweenTheLimits) {
    AnimalIngredients& stock = *NewAnimal({0, 0, 3}).ingredients;
    stock.dailySpawns = 10;
    // With no chance of a spawn, the first entry can reach 2 only through its minimum. The second
    // would take all ten daily spawns at a chance of 100, but its maximum stops it at 3.
    stock.ingredients = {{.spawnChance = 0, .min = 2}, {.spawnChance = 100, .max = 3}};
    stock.Restock();
    EXPECT_EQ(stock.ingredients[0].stock, 2);
    EXPECT_EQ(stock.ingredients[1].stock, 3);
}

TEST_F(CareTest, OneThatAlwaysShedsTellsWhenABlankStockHasNothing) {
    kitty_AI& cat = NewAnimal({0, 0, 0.7f});
    AnimalIngredients& stock = *cat.ingredients;
    stock.StartStock();
    stock.Restock();
    EXPECT_EQ(stock.ingredients.size(), 40u);
    bool empty = false;
    stock.OnEmpty.Listen(stock, [&empty] { empty = true; });
    stock.alwaysRun = true;
    // Being set to run always is not enough: these frames must shed nothing, and so report nothing
    // empty, until the pickup.
    RunFrames(2);
    EXPECT_FALSE(empty) << "its ragdoll is off";
    PickUp(cat);
    EXPECT_TRUE(empty);
}

TEST_F(CareTest, AStateSoundLoopsUntilItsStateIsLeft) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    auto& snore = cat.Owner().Add<SoundBehavior>();
    snore.state = animal_pose::kSleep;
    snore.sounds = {cat.animalSounds->soundList->NextInList(0).clip};
    snore.stopOnExit = true;
    const auto& voice = cat.Owner().Require<AudioSource>();
    // The action lasts 4 seconds: the check at 3.5 falls within it, and the one at 5 comes after
    // it has ended.
    cat.m_Animal->PlayAction(animal_pose::kSleep, 4);
    RunSeconds(3.5f);
    EXPECT_TRUE(voice.IsPlaying());
    RunSeconds(1.5f);
    EXPECT_FALSE(voice.IsPlaying() || voice.loop);
}

TEST_F(CareTest, ATimedSoundPlaysOnceInALifeAndAForcedPurrHasItsLoudness) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    // The cat's other vocals would share this audio source and be counted as sighs.
    cat.animalSounds->vocalChance = 0;
    auto& sigh = cat.Owner().Add<SoundBehavior>();
    sigh.state = animal_pose::kSleep;
    sigh.sounds = {cat.animalSounds->soundList->NextInList(0).clip};
    sigh.playOnEnter = false;
    sigh.playOnTime = true;
    const auto& voice = cat.Owner().Require<AudioSource>();
    cat.m_Animal->PlayAction(animal_pose::kSleep, 20);
    int sighs = 0;
    // Twelve seconds fit inside the 20 second action, so the state is entered once and a second
    // sigh would be a repeat within the same life.
    for (int frame = 0; frame < 12 * Time::kFramesPerSecond; ++frame) {
        const bool before = voice.IsPlaying();
        RunFrames();
        // Only a change from silent to playing counts, so a sound lasting many frames is one sigh.
        if (before || !voice.IsPlaying()) continue;
        ++sighs;
        EXPECT_GT(cat.Owner().Require<Animator>().CurrentState().normalizedTime, sigh.NormalizedTime);
    }
    EXPECT_EQ(sighs, 1);

    cat.animalSounds->ForcePurr(0.3f);
    EXPECT_TRUE(voice.IsPlaying() && voice.volume == 0.3f);
}

TEST_F(CareTest, ADogPausesBetweenHappyNoisesAndABigOneSpeaksLower) {
    kitty_AI& dog = NewAnimal({0, 0, 3}, "kind = 'Dog', model = 'dog', big = true");
    dog.animalSounds->vocalChance = 0;
    const auto& voice = dog.Owner().Require<AudioSource>();
    int noises = 0;
    for (int frame = 0; frame < 12 * Time::kFramesPerSecond; ++frame) {
        const bool before = voice.IsPlaying();
        // Asked for on every frame, yet only 3 to 5 noises may start in 12 seconds, so the pauses
        // must come from Purr itself.
        dog.animalSounds->Purr();
        noises += !before && voice.IsPlaying();
        RunFrames();
    }
    EXPECT_THAT(noises, testing::AllOf(testing::Ge(3), testing::Le(5)));
    EXPECT_EQ(dog.animalSounds->defaultPitch, 0.75f);
    EXPECT_EQ(Use<Input>().Rumble(0), 0);
}

TEST_F(CareTest, ASprayWorksAfterItsDelayAndThenTheBottleGoes) {
    kitty_AI& cat = NewAnimal({0, 0, 3});
    player->potionObject = NewObject("Bottle");
    auto& effect = player->potionObject->Add<PotionEffect>();
    effect.delay = 0.5f;
    effect.OnApply.Wire(cat,
                        [](const Item&, SceneObject& target) { target.Require<kitty_AI>().SetSize(kitty_AI::kBig); });
    // Checks fall at 0.55, 0.75 and 1.25 seconds: just past the delay nothing has changed yet,
    // then the cat has grown while the bottle remains, and last the bottle is gone.
    effect.Spray({}, cat.Owner());
    RunSeconds(0.55f);
    EXPECT_FALSE(cat.isMount);
    RunSeconds(0.2f);
    EXPECT_TRUE(cat.isMount && player->potionObject);
    RunSeconds(0.5f);
    EXPECT_FALSE(player->potionObject);
}

}  // namespace
}  // namespace mirelo
