/*
 * Shared ground for item tests: each test enters the world, gains its own item rows and starts
 * with cleared furniture, potion and toy grids. The constructor does this in order, entering the
 * world before it looks up the bag and player that the tests then use. The helpers read stacks,
 * alerts and prompts back as plain values to compare, or set up money and full grids.
 */
#pragma once

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/player/char_controller.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"
#include "support/game_test.h"

namespace mirelo {

/// The world with an empty bag, whose items do nothing when used, and a few more items of each type.
class ItemsTest : public GameTest {
protected:
    // Counts up from 9001 and must stay in step with the ids written out in the rows below, so
    // kToken is 9005.
    enum Id { kChair = 9001, kLamp, kPotion, kBall, kToken };
    using Counts = std::vector<std::pair<int, int>>;

    ItemsTest() {
        EnterWorld();
        // Only the toy row gets a `toy` value; for other types the expression gives nil, which
        // leaves the field out of the Lua table.
        ItemDatabase().AddRows(Data::Parse(R"(
            local function row(id, name, type)
                return { id = id, name = name, type = type, price = 10, model = "curios/lucky_cat",
                    toy = type == "Toy" and "fetch" or nil }
            end
            return { row(9001, "Cute Test Chair", "Furniture"), row(9002, "Garden cute Wall Lamp", "Furniture"),
                row(9003, "Test Potion", "Potion"), row(9004, "Test Ball", "Toy"), row(9005, "Test Token", "Quest") })",
                                           "rows"));
        bag = MireloGlobal::inventory();
        for (Inventory* grid : {bag->Furniture, bag->Potions, bag->Toys}) grid->deleteAllItems();
        player = MireloGlobal::player();
        // Empty handlers keep a used item from setting off anything in the world.
        bag->OnUsePotion = bag->OnUseToy = bag->OnUseFurniture = {};
        bag->canPlaceFurniture = nullptr;
    }

    // Expects a known id, since `value()` throws on an empty optional.
    static Item Row(int id) { return ItemDatabase().getItemByID(id).value(); }
    static void SetMoney(float money) { Story().SetVariable(kPlayerMoney, money); }
    static std::string Alert() { return std::string(Use<Alerts>().Current()); }

    // Gives one pair of id and amount per stack, in list order, so an item split over two stacks
    // appears twice.
    static Counts CountsIn(const Inventory& grid) {
        Counts counts;
        for (const auto& stack : grid.getItemList()) counts.emplace_back(stack->itemID, stack->itemValue);
        return counts;
    }

    /// Whether the screen's footer shows the prompt to confirm, which it should only where confirming acts.
    static bool OffersConfirm(const SceneObject& screen) {
        return screen.Require("Footer/UISubmit Prompt").ActiveSelf();
    }

    // Adds full stacks until the grid refuses one, so it ends only once an add fails.
    static void Fill(Inventory& grid, int id) {
        while (grid.addItemToInventory(id, Inventory::kMostInStack)) continue;
    }

    Ref<char_controller> player;
    Ref<InventorySwitcher> bag;
};

}  // namespace mirelo
