/*
 * Grants items, recipes and quest progress that a game should have by now, judging by the player's
 * belongings, finished quests and what the shop sells. The checks run on the first frame and
 * mostly ask whether a thing is lacking before giving it, so a later load does not hand it out
 * twice. Apart from that, it runs the update notice, which slows or stops time until it is closed,
 * and a delayed teleport.
 */
#include "game/shell/patch_fixes.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/items/item_database.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/store_checker.h"
#include "game/player/char_controller.h"
#include "game/player/potions/use_potion.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

constexpr const char* kWitchQuest = "Secret of the Witching Woods";
constexpr int kMeetTheWitchesEntry = 3;
constexpr int kBottleCap = 323;
constexpr int kRemoteMouse = 62;
constexpr float kReadingSeconds = 3;
constexpr float kTeleportDelaySeconds = 0.1f;

bool Finished(const char* quest) {
    return Story().GetQuestState(quest) == QuestState::Success;
}

void RepairWitchQuest() {
    const auto witches = {"witchAutumn", "witchAsh", "witchEstelle", "witchLumi", "witchXin"};
    // Only an active entry is moved on. Once it is a success this returns at once, so the
    // following entry is not made active again on later loads.
    if (Story().GetEntryState(kWitchQuest, kMeetTheWitchesEntry) != QuestState::Active) return;
    if (!std::ranges::all_of(witches, [](const char* met) { return Story().GetVariable(met).AsBool(); })) return;
    Story().SetEntryState(kWitchQuest, kMeetTheWitchesEntry, QuestState::Success);
    Story().SetEntryState(kWitchQuest, kMeetTheWitchesEntry + 1, QuestState::Active);
}

}  // namespace

void PatchFixes::OnFirstFrame() {
    Dialogue().scripts.RegisterRelationshipFunctions();
    NewDefaultClothes();
    if (Lacks("Teleport to Cafe Potion")) lua->GiveItemToPlayerSecret("Teleport to Cafe Potion");
    GiveRecipes();
    GiveFurniture();
    RepairWitchQuest();
    if (lua->PlayerHasItem("Inversion Potion") && Lacks("Outline Potion")) lua->GiveItemToPlayer("Outline Potion");
    // The function is optional, so it is tested for being set before it is called.
    if (bottleCapWanted && bottleCapWanted()) oliverStore->ForceItem(kBottleCap);
    if (Lacks("Remote Control Mouse")) oliverStore->ForceItem(kRemoteMouse);
}

bool PatchFixes::Lacks(const char* itemName) const {
    // False also for a name the item database does not know, so this is not simply the opposite of
    // having the item. A caller can then give the item without checking the name.
    return ItemDatabase().getItemByName(itemName) && !lua->PlayerHasItem(itemName);
}

void PatchFixes::NewDefaultClothes() {
    for (const char* name : {"Cat Eye Glasses", "Circle Glasses", "Heart Glasses", "Monocle", "Oval Glasses",
                             "Rectangle Glasses", "Rim Glasses", "Big Beard", "Big Mustache", "Fancy Mustache"})
        if (Lacks(name)) lua->GiveItemToPlayerSecret(name);
}

void PatchFixes::GiveRecipes() {
    if (Finished("City Mouse")) GiveRecipe("Cinnamon Roll");
    if (Finished("Hocus Focus")) GiveRecipe("Scone");
    // While the shop still sells the recipe the player can buy it there, so it is given only when
    // it is not for sale.
    if (!store->CheckItemForSale("Donut Recipe")) GiveRecipe("Donut");
    GiveRecipe("Cookie");
}

void PatchFixes::GiveRecipe(const char* name) {
    // Skipped when there is no cookbook or it has no entry of that name.
    if (lua->cookbook && lua->cookbook->Entry(name)) lua->GiveRecipe(name);
}

void PatchFixes::GiveFurniture() {
    const auto give = [this](const char* name) {
        // Furniture standing in the café has left the inventory, so it is looked for there too;
        // otherwise each load would give another.
        if (Lacks(name) && !lua->FurnitureInCafe(name)) lua->GiveItemToPlayer(name);
    };
    if (Finished(kWitchQuest)) give("Radio Speaker");
    for (const char* name : {"Rad Cat Throne", "Toe Bean Oliver Plush"})
        if (!store->CheckItemForSale(name)) give(name);
}

void PatchFixes::OpenVelourUpdate() {
    StartRoutine(ShowUpdate());
}

// It is asked for in the middle of a load, whose end would undo the time scale and cover the notice.
Routine PatchFixes::ShowUpdate() {
    co_await NextFrame();
    // Waiting for a scale of exactly 1 also means that CloseVelourUpdate puts back the right value
    // when it sets 1.
    co_await Until([] { return !MireloGlobal::paused() && Time::Scale() == 1; });
    // The button is hidden for the reading time, so the notice cannot be dismissed with it by a
    // press meant for something else. It is selected only once it is active again.
    velourButton->Owner().SetActive(false);
    velourPopup->SetActive(true);
    Time::SetScale(screen_time::kNotice);
    co_await Seconds(kReadingSeconds);
    velourButton->Owner().SetActive(true);
    Use<UiSystem>().Select(velourButton);
}

void PatchFixes::CloseVelourUpdate() {
    velourPopup->SetActive(false);
    Time::SetScale(1);
}

void PatchFixes::SwitchVelourFix() {
    // The callback uses this object and its potion after the delay, so both must still exist then.
    After(kTeleportDelaySeconds, [this] { potion->TeleportPlayer(); });
}

void VersionChecker::OnFirstFrame() {
    // Unset, as in every build but a console's, there is nothing to tell.
    if (const char* edition = std::getenv("GDK_EDITION"); edition && *edition) LogDebug("GDK EDition ={}", edition);
}

}  // namespace mirelo
