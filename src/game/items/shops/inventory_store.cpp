#include "game/items/shops/inventory_store.h"

#include <algorithm>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/inventory/item_view.h"
#include "game/items/item.h"
#include "game/items/item_database.h"
#include "game/items/screens/item_description_ui.h"
#include "game/items/shops/purchase.h"
#include "game/player/char_controller.h"
#include "game/player/use_object.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr int kFirstDraws = 6;
constexpr int kDrawsPerRegion = 4;
constexpr int kMostDraws = 24;
constexpr int kShortestRow = 3;  // slots

int CeilDivide(int amount, int by) {
    return (amount + by - 1) / by;
}

bool HasRoomFor(const Item& item) {
    const Inventory* grid = MireloGlobal::inventory()->GetInventoryType(item.itemType);
    return !grid || grid->HasRoomFor(item.itemID);
}

/// Whether she can pay for the ware and has room for it; when not, she is told.
bool MayTake(const Item& item) {
    if (!CheckMoney(item)) return false;
    if (HasRoomFor(item)) return true;
    AlertNoRoom();
    return false;
}

}  // namespace

void InventoryStore::OnCreate() {
    if (TimeDateManager* clock = MireloGlobal::timeDate())
        clock->OnDayChange.Listen(*this, &InventoryStore::RefreshStock);
    RefreshStock();
}

// Stock

int InventoryStore::Progress() {
    const int regions = static_cast<int>(Clamp(Story().GetVariable("BiomesUnlocked").AsFloat(), -1, kMostDraws));
    if (regions >= 0) itemsAvailable = std::min(kFirstDraws + kDrawsPerRegion * regions, kMostDraws);
    return regions;
}

void InventoryStore::UnloadStock() {
    defaultStock = WholeStock();
    currentItems.clear();
    soldOut.clear();
    inv->deleteAllItems();
    inv->updateItemList();
}

void InventoryStore::RefreshStock() {
    UnloadStock();
    const int regions = Progress();
    FitGrid(itemsAvailable);
    for (int draw = 0; draw < itemsAvailable; ++draw) {
        std::vector<int> pool;
        for (int i = 0; i < std::ssize(defaultStock); ++i)
            if (defaultStock[i].biomeUnlock <= regions) pool.push_back(i);
        if (pool.empty()) break;
        const auto always = std::ranges::find_if(pool, [&](int i) {
            return draw < std::ssize(alwaysStockIDs) && defaultStock[i].itemID == alwaysStockIDs[draw];
        });
        const auto drawn = defaultStock.begin() + (always != pool.end() ? *always : pool[Rng().Index(pool.size())]);
        Display(std::move(*drawn));
        defaultStock.erase(drawn);
    }
    FitGrid(static_cast<int>(inv->getItemList().size()));
}

/// A new village's few wares fill a small block, not the first row of a big empty grid: one row of up to three, else
/// at least two rows, each as short as the wares allow.
void InventoryStore::FitGrid(int wares) {
    const int rows = wares <= kShortestRow ? 1 : std::max(2, CeilDivide(wares, mostColumns));
    inv->width = std::max(kShortestRow, CeilDivide(wares, rows));
    inv->height = rows;
    inv->updateSlotAmount();
    if (isOpen) Highlight(std::min(m_CurSlot, inv->width * inv->height - 1));
}

void InventoryStore::Display(Item record) {
    inv->addItemToInventory(record.itemID, record.itemValue);
    currentItems.push_back(std::move(record));
}

void InventoryStore::SetStock(std::vector<Item> items) {
    defaultStock = std::move(items);
    currentItems.clear();
    RefreshStock();
}

void InventoryStore::AddStock(const std::vector<Item>& addedItems) {
    defaultStock.insert(defaultStock.end(), addedItems.begin(), addedItems.end());
    RefreshStock();
}

std::vector<Item> InventoryStore::WholeStock() const {
    std::vector<Item> all = defaultStock;
    all.insert(all.end(), currentItems.begin(), currentItems.end());
    return all;
}

void InventoryStore::ForceItem(int itemID) {
    const auto item = ItemDatabase().getItemByID(itemID);
    if (!item || std::ranges::count(WholeStock(), itemID, &Item::itemID)) return;
    FitGrid(static_cast<int>(inv->getItemList().size()) + 1);
    Display(*item);
}

void InventoryStore::RemoveCurrent(const Item& item) {
    const auto record = std::ranges::find(currentItems, item.itemID, &Item::itemID);
    if (record != currentItems.end() && --record->itemValue <= 0) currentItems.erase(record);
}

int InventoryStore::Left(int itemID) const {
    int left = 0;
    for (const std::vector<Item>* list : {&defaultStock, &currentItems})
        for (const Item& record : *list)
            if (record.itemID == itemID) left += record.itemValue;
    return left;
}

void InventoryStore::SoldElsewhere(const Item& item) {
    for (int slot = 0; slot < std::ssize(inv->Slots()); ++slot) {
        const ItemOnObject* view = inv->ViewAt(slot);
        if (!view || view->item->itemID != item.itemID) continue;
        const std::shared_ptr<Item> shown = view->item;
        return TakeFromDisplay(*shown, slot);
    }
    const auto kept = std::ranges::find(defaultStock, item.itemID, &Item::itemID);
    if (kept != defaultStock.end() && --kept->itemValue <= 0) defaultStock.erase(kept);
}

void InventoryStore::TakeFromDisplay(const Item& item, int slot) {
    RemoveCurrent(item);
    if (std::ranges::find(currentItems, item.itemID, &Item::itemID) == currentItems.end())
        soldOut.push_back({slot, item});
    inv->RemoveOne(item);
}

void InventoryStore::UpdateItemData() {
    for (Item& record : defaultStock) {
        record = ItemDatabase().getItemByID(record.itemID).value_or(record);
        record.itemValue = std::max(record.itemValue, record.maxStack);
    }
}

// The screen

void InventoryStore::OpenStore(SceneObject& usePlayer) {
    Time::SetScale(screen_time::kMenu);
    player = usePlayer.Require<char_controller>();
    player->Pause();
    DyeWares();
    canvas->SetActive(true);
    HookSlots(*inv);
    Highlight(0);
    isOpen = true;
    BeginInput();
    carriedOver.Begin();
    FadeHeldBuy();
}

// Colours may have changed in the wardrobe since the shop last opened.
void InventoryStore::DyeWares() {
    wearer = player->Owner().Get<ClothesManager>();
    if (itemDescription) itemDescription->wearer = wearer;
    for (int slot = 0; slot < std::ssize(inv->Slots()); ++slot)
        if (const ItemOnObject* view = inv->ViewAt(slot); view && wearer) wearer->DyeIcon(*view->image, *view->item);
}

// Never drawn ready while a press would be held, from the moment the shop shows.
void InventoryStore::FadeHeldBuy() {
    buyPrompt->Require<CanvasGroup>().alpha = carriedOver.Opacity();
}

void InventoryStore::CloseStore() {
    Time::SetScale(1);
    isOpen = false;
    player->UnPause();
    ClickCancel();
    canvas->SetActive(false);
    if (auto* counter = Owner().GetInParents<UseObject>()) counter->Stop(player->Owner());
    if (thingOnClose) OnGleamItemTaken.Raise();
}

// The presses of the frame it opens in are heeded too: they are the talk's, and may run on.
void InventoryStore::OnFrame() {
    if (!isOpen) return;
    carriedOver.Heed(Use<Input>());
    FadeHeldBuy();
    if (JustOpened()) return;
    const int before = m_CurSlot;
    if (!Asking()) ReadMovement();
    if (m_CurSlot != before) carriedOver.Chose();
    if (Use<Input>().Pressed(InputAction::UISubmit)) UseItem();
    if (Use<UiSystem>().TakeCancel()) Asking() ? ClickCancel() : CloseStore();
}

void InventoryStore::ShowDetails() {
    const Item* gone = Current() ? nullptr : SoldOutAt(m_CurSlot);
    gone ? itemDescription->SetSoldOut(*gone) : SlotCursor::ShowDetails();
}

const Item* InventoryStore::SoldOutAt(int slot) const {
    const auto found = std::ranges::find(soldOut, slot, &SoldOutWare::slot);
    return found != soldOut.end() ? &found->ware : nullptr;
}

// A tap or the mouse choosing another card has moved the selection, as the keys do.
void InventoryStore::SetSlot(int newSlot) {
    if (Asking()) return;
    if (newSlot != m_CurSlot) carriedOver.Chose();
    SlotCursor::SetSlot(newSlot);
}

// A mouse is aimed: its click on Yes is meant, however soon it comes. A finger may be tapping on where it tapped.
void InventoryStore::ClickConfirm() {
    const auto mouseClicked = [](const Pointer& pointer) { return pointer.id == Pointer::kMouse && pointer.released; };
    if (Asking() && std::ranges::any_of(Use<Input>().Pointers(), mouseClicked)) {
        carriedOver.Chose();
        return Answer();
    }
    UseItem();
}

void InventoryStore::ClickButton() {
    if (!Asking()) UseItem();
}

// It is the asking that waits out a run of presses from the talk: a question shown is answered by the next press, as
// its Yes stands ready to be.
void InventoryStore::UseItem() {
    if (!Current()) return;
    if (Asking()) {
        if (carriedOver.Answers()) Answer();
        return;
    }
    if (!carriedOver.Settled()) return;
    const std::shared_ptr<Item> item = Current()->item;
    if (MayTake(*item)) Ask(*item);
}

void InventoryStore::Answer() {
    if (!Current()) return;
    const std::shared_ptr<Item> item = Current()->item;
    if (MayTake(*item)) Buy(*item);
}

void InventoryStore::Ask(const Item& item) {
    confirmLine->text = BuyLabel(item);
    confirmPrice->text = MoneyText(item.price);
    confirmIcon->sprite = item.itemIcon;
    confirmIcon->material = nullptr;
    confirmIcon->color = kWhite;
    if (wearer) wearer->DyeIcon(*confirmIcon, item);
    confirm->SetActive(true);
    carriedOver.Ask();
}

void InventoryStore::Buy(const Item& item) {
    if (item.itemID == gleamItemID) thingOnClose = true;
    confirm->SetActive(false);
    Pay(item);
    if (item.itemType == ItemType::Recipe) {
        MireloGlobal::lua()->GiveRecipe(item.RecipeName());
    } else {
        MireloGlobal::inventory()->addItemToInventory(item, false);
    }
    TakeFromDisplay(item, m_CurSlot);
    TellBought(item);
    // The cursor stays on what was bought, so a repeat press asks about it again or, once it is sold out, does nothing.
    Highlight();
    // The quest list may say what is in the Bag.
    Story().OnQuestsChanged.Raise();
    OnSold.Raise();
}

}  // namespace mirelo
