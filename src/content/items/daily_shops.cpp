#include <fmt/core.h>

#include <algorithm>

#include "content/items/item_grid.h"
#include "content/items/items.h"
#include "content/kit/building.h"
#include "content/world/world_scene.h"
#include "engine/dialogue/localization.h"
#include "engine/ui/canvas.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/item.h"
#include "game/items/item_database.h"
#include "game/items/screens/item_description_ui.h"
#include "game/items/shops/inventory_store.h"
#include "game/items/shops/store_checker.h"
#include "game/presentation/ui/money_text.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/hud/offered_prompts.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/records/save_inventory.h"

namespace mirelo {
namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr int kFurnitureStock = 9;
constexpr float kPurseRoom = 250;  // canvas units beside the title
// Canvas units above the middle: below the window stand the notices of what was bought, and the prompts.
constexpr float kWindowLift = 48;
constexpr Color kTooDear = Color::Hex(0xe8d9dc);
constexpr float kTagDrop = -4;       // slot units: a price tag sits on its slot's lower edge
constexpr float kChosenTagLift = 8;  // and, under the cursor, just inside it

struct Shop {
    const char* key;
    const char* title;
    const char* icon;
    Color color;
    Ref<InventoryStore> DialogueBridge::*field;
};
constexpr Shop kShops[] = {
    {"general", "General Store", "shop", kit::kMint, &DialogueBridge::generalStore},
    {"potion", "Potion Stall", "potion", kit::kLilac, &DialogueBridge::potionStore},
    {"flower", "Flower Stall", "flower", kit::kBlossom, &DialogueBridge::flowerStore},
    {"oliver", "Toy Stall", "toy", Color::Hex(0x9cc6f2), &DialogueBridge::oliverStore},
    {"clothes", "Boutique", "shirt", kit::kRose, &DialogueBridge::clothesStore},
};

/// The price under a ware, pale when the purse is too light. Every ware shows how many are left, the last one too.
/// Under the cursor it reads as the button it is, "Buy $40": one click or press there asks to buy.
class PriceLabel : public Component {
public:
    void OnLateFrame() override {
        const ItemOnObject& ware = *Owner().GetInParents<ItemOnObject>();
        const int price = ware.item->price;
        const auto* store = Owner().GetInParents<InventoryStore>();
        const bool chosen = store && store->Current() == &ware;
        const bool affordable = DialogueBridge::Money() >= price;
        text->text = chosen ? fmt::format("{} {}", Translate("Buy"), MoneyText(price)) : MoneyText(price);
        text->color = chosen && affordable ? kWhite : kit::kInk;
        Owner().Require<UiImage>().color = !affordable ? kTooDear : chosen ? kit::kRose : kit::kButter;
        // Grown with its slot, it would hang below a bottom row's card.
        Owner().Require<UiRect>().anchoredPosition.y = chosen ? kChosenTagLift : kTagDrop;
        ware.text->SetEnabled(true);
    }

    Ref<UiText> text;
};

/// A shop that has sold its last ware says so in place of its grid, and has no ware to detail; a ware sold out while
/// others are left says so in its slot.
class SoldOut : public Component {
public:
    void OnLateFrame() override {
        details->SetActive(!grid->getItemList().empty());
        const std::vector<SceneObject*>& slots = grid->Slots();
        for (int i = 0; i < std::ssize(slots); ++i) {
            const bool soldOut = std::ranges::count(store->soldOut, i, &InventoryStore::SoldOutWare::slot) > 0;
            SceneObject* note = slots[i]->Find(kNoteName);
            if (!note && !soldOut) continue;
            (note ? *note : AddNote(*slots[i])).SetActive(soldOut && !slots[i]->GetInChildren<ItemOnObject>());
        }
    }

    Ref<InventoryStore> store;
    Ref<Inventory> grid;
    Ref<SceneObject> details;

private:
    static constexpr const char* kNoteName = "Sold Out";

    static SceneObject& AddNote(SceneObject& slot) {
        UiText& note = kit::Label(slot, "Sold out", 24);
        note.color = kit::kSoftInk;
        note.Box().Fill(6);
        note.Owner().name = kNoteName;
        return note.Owner();
    }
};

/// All she has, at every moment, as the purse behind the window reads it.
class PurseLabel : public Component {
public:
    void OnLateFrame() override { Owner().Require<UiText>().text = MoneyText(DialogueBridge::Money()); }
};

void BuildPricedView(SceneObject& object) {
    ItemViewTemplate().build(object);
    object.Require<ItemOnObject>().image->Box().Fill({9, 3, 9, 15});
    UiImage& tag = kit::Shape(object, "Price", kit::kButter);
    tag.Box().Pin(Anchor::Bottom, {0, kTagDrop});
    kit::AddStack(tag.Owner(), UiStack::Direction::Row, 0, {10, 0});
    tag.Owner().Add<PriceLabel>().text = kit::Text(tag.Owner(), "Amount", {}, 20);
}

/// Striped scallops, like those over the stalls.
void AddAwning(SceneObject& window, Color color) {
    constexpr int kStripes = 17;
    SceneObject& awning = AddRect(window, "Awning").Sized(0, 52).Owner();
    awning.Add<UiMask>();
    for (int i = 0; i < kStripes; ++i) {
        UiRect& stripe = kit::Shape(awning, "Stripe", i % 2 ? kWhite : color).Box().Fill({0, -60, 0, 0});
        stripe.anchorMin.x = float(i) / kStripes;
        stripe.anchorMax.x = float(i + 1) / kStripes;
    }
    kit::Shape(awning, "Rail", color, 0).Box().Fill({0, 0, 0, 44});
}

UiButton& AddAnswer(SceneObject& row, const char* action, const char* field, const char* icon) {
    UiButton& button = kit::Button(row, field, icon);
    button.navigation = Selectable::Navigation::None;
    button.Box().Flex();
    kit::ShowGlyphOnly(kit::Hint(button.Owner(), action, ""));
    return button;
}

void AddConfirmation(SceneObject& screen, InventoryStore& store) {
    store.confirm = kit::Screen(screen.AddChild("Purchase"), kit::Order::Dialog);
    store.confirm->SetActive(false);
    SceneObject& window = kit::Window(*store.confirm, "", "", 820);
    store.confirmIcon = kit::Icon(kit::Row(window), "", 190);
    store.confirmLine = kit::Text(window, "Line", {}, 42);
    SceneObject& tag = kit::Pill(kit::Row(window), "Price Tag");
    tag.Require<UiImage>().color = kit::kButter;
    tag.Require<UiStack>().padding = {28, 6};
    store.confirmPrice = kit::Text(tag, "Price", {}, 42);
    SceneObject& answers = kit::Row(window, "Answers", 28);
    answers.Require<UiStack>().padding = {0, 14, 0, 0};
    UiButton& yes = AddAnswer(answers, InputAction::UISubmit, "Yes", "check");
    // The default answer, as Done is on the colour sheets: one press of confirm gives it.
    yes.colors.normal = kit::kBlossom;
    yes.OnClick.Wire(store, &InventoryStore::ClickConfirm);
    store.confirmYes = yes.Owner();
    AddAnswer(answers, InputAction::UICancel, "No", "cross").OnClick.Wire(store, &InventoryStore::ClickCancel);
}

void AddScreen(InventoryStore& store, const Shop& shop) {
    SceneObject& screen = kit::Screen(store.Owner().AddChild("Shop Screen"));
    screen.SetActive(false);
    store.canvas = screen;
    SceneObject& window = kit::Window(screen, shop.title, shop.icon, 0);
    kit::Box(window).anchoredPosition.y = kWindowLift;
    SceneObject& purse = kit::Pill(window, "Purse");
    kit::Box(purse).Pin(Anchor::TopRight, {-44, -40}).ignoreLayout = true;
    // The title keeps clear of the purse on a narrow window, and stays in the middle.
    window.Require("Heading").Require<UiStack>().padding = {kPurseRoom, 0};
    purse.Require<UiImage>().color = kit::kPaper;
    kit::Icon(purse, "coin", 48);
    kit::Text(purse, "Money").Owner().Add<PurseLabel>();
    AddAwning(window, shop.color);

    SceneObject& body = kit::Row(window, "Body", 24);
    store.inv = AddItemGrid(body, fmt::format("{} Grid", shop.key), kColumns, kRows);
    store.mostColumns = kColumns;
    FitCardToRows(*store.inv);
    GrowSlotsToFill(*store.inv);
    store.inv->itemTemplate = {"Item", BuildPricedView};
    AddEmptyNote(*store.inv, shop.icon, "All sold out");
    // The grid's card fits its slots, so the note takes their room.
    kit::Box(store.inv->Owner().Require("Empty Note")).ignoreLayout = false;
    store.itemDescription = AddDetailPanel(body);
    auto& soldOut = body.Add<SoldOut>();
    soldOut.store = store;
    soldOut.grid = store.inv;
    soldOut.details = store.itemDescription->Owner();
    store.showPrice = true;
    StyleCursor(store);

    SceneObject& footer = kit::Footer(screen);
    // Shown for a ware that is too dear, too: pressing it says so.
    UIControl& buy = kit::Prompt(footer, InputAction::UISubmit, "Buy", "coin");
    footer.Add<OfferedPrompts>().Offer(buy, [&store] { return store.Current() != nullptr; });
    store.buyPrompt = buy.Owner();
    buy.Owner().Add<CanvasGroup>();
    kit::PromptButton(footer, InputAction::UICancel, "Close");
    AddConfirmation(screen, store);
}

void Stock(InventoryStore& store, const char* key) {
    store.defaultStock = ItemDatabase().SoldAt(key);
    for (Item& record : store.defaultStock) {
        store.line.push_back(record.itemID);
        record.itemValue = record.row["stock"].Int(record.itemType == ItemType::Furniture ? kFurnitureStock : 1);
        if (record.row["always"].Bool(false)) store.alwaysStockIDs.push_back(record.itemID);
    }
}

}  // namespace

void AddDailyShops(World& world) {
    SceneObject& root = world.scene.Add("Shops");
    auto& checker = root.Add<StoreChecker>();
    checker.version = StoreChecker::kNoticeBelowVersion;
    for (const Item& row : ItemDatabase().itemList) checker.version = std::max(checker.version, row.version);

    for (const Shop& shop : kShops) {
        SceneObject& object = root.AddChild(fmt::format("Store {}", shop.key));
        auto& store = object.Add<InventoryStore>();
        object.Add<SaveStore>().store = store;
        Stock(store, shop.key);
        AddScreen(store, shop);
        (*world.hub.m_lua).*shop.field = store;
        checker.stores.emplace_back(store);
    }
}

}  // namespace mirelo
