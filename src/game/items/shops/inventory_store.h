#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/items/inventory/slot_cursor.h"
#include "game/items/item.h"
#include "game/items/shops/purchase.h"

namespace mirelo {

class char_controller;
class ClothesManager;
class UiImage;
class UiText;

/// A daily shop: its stock, the day's random display of it, and the screen that sells one unit at a time. It stays
/// active while `canvas` is hidden, so that it restocks and saves. The shop's grid is `inv`.
class InventoryStore : public SlotCursor {
public:
    // Stock

    /// Draws today's display.
    void RefreshStock();
    /// Returns the display to the default stock.
    void UnloadStock();
    /// Sets `itemsAvailable` from the regions that are open, and returns their number.
    int Progress();
    void SetStock(std::vector<Item> items);
    void AddStock(const std::vector<Item>& addedItems);
    /// Puts an item on display, unless the shop already has it.
    void ForceItem(int itemID);
    /// One unit off the displayed record of that item; the last takes it out of the shop for good.
    void RemoveCurrent(const Item& item);
    /// Of this shop's line: sold here on some day or other, so that its floor sells from this stock too.
    bool Carries(int itemID) const { return std::ranges::count(line, itemID) > 0; }
    /// How many are left, on display today or kept back for another day.
    int Left(int itemID) const;
    /// One was bought on the shop's floor, which sells from this stock: it comes off here too.
    void SoldElsewhere(const Item& item);
    /// The default stock, then the display.
    std::vector<Item> WholeStock() const;
    /// A development command: takes the default stock afresh from the database.
    void UpdateItemData();

    // The screen

    void OpenStore(SceneObject& usePlayer);
    void CloseStore();
    /// The first call asks, the second buys.
    void UseItem();
    void SetSlot(int newSlot) override;
    void ClickButton() override;
    /// A tap asks about the card it lands on, as a click does: the question is the step that can be taken back.
    void FingerTap(bool) override { PointerPress(); }
    /// Yes, clicked or tapped.
    void ClickConfirm();
    void ClickCancel() {
        confirm->SetActive(false);
        carriedOver.Chose();
    }

    void OnCreate() override;
    void OnFrame() override;

    int itemsAvailable = 10;  ///< draws a day
    /// The grid's widest rows. It has only as many slots as the day's display fills, give or take two.
    int mostColumns = 6;
    std::vector<int> alwaysStockIDs;
    std::vector<Item> defaultStock;  ///< not on display today; `itemValue` is what is left
    std::vector<Item> currentItems;
    /// A slot of today's display whose last ware has been bought, so that it says so rather than stands blank.
    struct SoldOutWare {
        int slot = 0;
        Item ware;
    };
    std::vector<SoldOutWare> soldOut;
    bool isOpen = false;
    Ref<SceneObject> canvas;
    Ref<SceneObject> confirm;
    Ref<UiText> confirmLine;
    Ref<UiText> confirmPrice;
    Ref<UiImage> confirmIcon;
    Ref<SceneObject> confirmYes;
    /// The footer's Buy, faded while a press would be held back.
    Ref<SceneObject> buyPrompt;

    int gleamItemID = -1;
    /// The screen closes, and `gleamItemID` has been bought.
    Event<> OnGleamItemTaken;
    /// A ware has been bought at the screen; its floor may have been showing the last of it.
    Event<> OnSold;
    std::vector<int> line;  ///< every item it sells on some day

private:
    /// A sold-out slot still details what it held, so the cursor left on it never shows an empty panel.
    void ShowDetails() override;
    const Item* SoldOutAt(int slot) const;
    void Display(Item record);
    void FitGrid(int wares);
    void FadeHeldBuy();
    void DyeWares();
    bool Asking() const { return confirm->ActiveSelf(); }
    void Ask(const Item& item);
    /// Buys what the question asks about, if she still can.
    void Answer();
    void Buy(const Item& item);
    /// One unit off today's display, from the grid too; the last leaves its slot saying so.
    void TakeFromDisplay(const Item& item, int slot);

    Ref<char_controller> player;
    Ref<ClothesManager> wearer;
    bool thingOnClose = false;
    CarriedConfirm carriedOver;
};

}  // namespace mirelo
