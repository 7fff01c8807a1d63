#include <algorithm>

#include "content/hud/hud.h"
#include "content/kit/kit.h"
#include "content/people/townsfolk.h"
#include "content/talk/talk.h"
#include "content/world/world_scene.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/cooking/book/display_case_furniture.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/sales/cafe_sales.h"
#include "game/cooking/sales/food_sold_display.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/house/enter_house.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_location.h"
#include "game/people/npcs/npc_nav.h"
#include "game/people/npcs/npc_schedule.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/bark_bubble.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/hud/control_hud.h"

namespace mirelo {
namespace {

const Vec3 kCustomerSpot{310.2f, 48.55f, -46.5f};
constexpr float kCustomerYaw = 90;
constexpr float kCaseTopMetres = 1.3f;  // over the display case's glass, where the takings rise
constexpr float kMoneyRiseSeconds = 2.5f;
constexpr float kMoneyRiseSpeed = 36;  // pixels a second
constexpr float kMoneySway = 4;        // pixels
constexpr float kMoneySize = 52;
constexpr Color kMoneyColor = Color::Hex(0x3f9f7f);
constexpr float kWhatSize = 28;          // of the line naming the dish
constexpr float kWhySize = 26;           // of the line saying why it paid more than the book's price
constexpr float kNoticeRounding = 36;    // canvas units
constexpr float kNoticeInset = 30;       // canvas units, clear of the rounding
constexpr float kNoticeLineWidth = 520;  // canvas units of a notice's longest line
// What the sale's lines are chosen by.
constexpr const char* kCustomerVariable = "customer";
constexpr const char* kDishVariable = "dishSold";
constexpr const char* kSalesVariable = "dishesSold";
// Where customers sit down with what they bought.
constexpr const char* kTables = "Cafe Tables";

std::function<SaleView()> WhereSheIs(World& world) {
    const Ref<SceneObject> wall = world.scene.Require("Cafe").Require("WallFront");
    return [house = Ref<EnterHouse>(world.hub.m_House), player = Ref(world.hub.m_Player), wall] {
        // From the yard before the café its front is down, and she looks in on the counter.
        const auto* front = wall->Get<CutawayPart>();
        const bool looksIn = house->insideYard && front && front->InTheWay();
        return ViewOfCounter(*house, *player, looksIn);
    };
}

SceneObject& AddNotice(SceneObject& slot) {
    slot.Add<UiRect>();
    slot.Add<UiStack>().align = Anchor::Right;
    SceneObject& pill = kit::Pill(slot, "Notice");
    // A card of two or three lines: ends round as a pill's would cut into the first and last letters of its lines.
    pill.Require<UiImage>().cornerRadius = kNoticeRounding;
    pill.Require<UiStack>().padding = {kNoticeInset, kNoticeInset / 2, kNoticeInset, kNoticeInset / 2};
    kit::PopIn(pill);
    return pill;
}

void AddPicture(SceneObject& row, const char* name, float size) {
    kit::Icon(row, "face", size).Owner().name = name;
}

void BuildSale(SceneObject& slot) {
    SceneObject& sale = kit::Column(AddNotice(slot), "Sale", 0);
    SceneObject& row = kit::Row(sale, "Pictures", 10);
    AddPicture(row, "Portrait", 104);
    AddPicture(row, "Dish", 84);
    AddPicture(row, "Grade", 56);
    kit::Text(row, "Money", "", 44).color = kMoneyColor;
    kit::Text(sale, "What", "", kWhatSize);
    UiText& why = kit::Text(sale, "Why", "", kWhySize);
    why.color = kMoneyColor;
    why.Owner().SetActive(false);
    UiText& away = kit::Label(sale, "", 26);
    away.color = kit::kSoftInk;
    away.Owner().name = "Away";
    away.Owner().SetActive(false);
}

/// The takings rise over the case as the customer pays, where she sees them.
void AddMoneyByTheCase(World& world, FoodSoldDisplay& notices) {
    SceneObject& display = world.scene.Require("Display Case");
    notices.caseTop = display.AddChild("Case Top", kUp * kCaseTopMetres);
    SceneObject& money = world.hub.m_controlHUD->Owner().AddChild("Sale Money");
    money.Add<UiRect>();
    UiText& text = kit::Outlined(money.Add<UiText>());
    text.wrap = false;
    text.fontSize = kMoneySize;
    text.color = kWhite;
    text.outlineColor = kMoneyColor;
    auto& follow = money.Add<UIFollowTransform>();
    follow.animLength = kMoneyRiseSeconds;
    follow.riseSpeed = kMoneyRiseSpeed;
    follow.wiggleAmplitude = kMoneySway;
    // The customer's words over the counter are what say why she paid so: the money rises clear of them.
    if (const auto* barks = world.scene.Root().GetInChildren<BarkBubble>(Inactive::Include))
        follow.keepClearOfPanels.emplace_back(barks->follow->Owner().Require<UiRect>());
    money.SetActive(false);
    notices.byTheCase = follow;
}

// The dish stays in the case and sells on, stale, as the cookbook says: only the fresh ones are gone.
void BuildSoldOut(SceneObject& slot) {
    SceneObject& row = AddNotice(slot);
    AddPicture(row, "Dish", 72);
    // Wrapped to a card's width, rather than one line across her and the room.
    UiText& what = kit::Text(row, "What");
    what.Box().maxWidth = kNoticeLineWidth;
    what.align = Anchor::Left;
}

// The oven fills the case by itself, so she learns where her dishes went.
void BuildShelved(SceneObject& slot) {
    SceneObject& row = AddNotice(slot);
    AddPicture(row, "Dish", 72);
    kit::Label(row, "Now in the display case");
}

void AddNotices(World& world, FoodCookbook& book) {
    SceneObject& list = kit::Column(world.hub.m_controlHUD->Owner(), "Sale Notices", 10);
    kit::Box(list).Pin(Anchor::TopRight, {-kit::kScreenMargin, -190});
    // Against the screen's edge, each as wide as it needs.
    list.Require<UiStack>().align = Anchor::TopRight;
    auto& notices = list.Add<FoodSoldDisplay>();
    notices.slotTemplate = {"Sale Notice", BuildSale};
    notices.staleTemplate = {"Sold Out Notice", BuildSoldOut};
    notices.shelvedTemplate = {"On Show Notice", BuildShelved};
    notices.stars = {"people/star_gold", "people/star_silver", "people/star_bronze", "people/star_plain"};
    book.OnSold.Wire(notices, &FoodSoldDisplay::NewItem);
    book.OnStale.Wire(notices, &FoodSoldDisplay::StaleNotify);
    book.OnShelved.Wire(notices, &FoodSoldDisplay::ShelvedNotify);
    notices.view = WhereSheIs(world);
    // Small, she is cooking, and the recipe's card and lists of what goes in stand where the notices would: they wait
    // for her to finish.
    notices.heldBack = [player = Ref(world.hub.m_Player)] { return player && player->tiny; };
    AddMoneyByTheCase(world, notices);
    KeepMarkersClearOf(world.scene, list);
    KeepNoticesClearOf(world.scene, list);
}

CafeSales& AddCounter(World& world, FoodCookbook& book) {
    SceneObject& spot = world.scene.Require("Cat Cafe").AddChild("Counter");
    spot.SetPose(kCustomerSpot, Euler(0, kCustomerYaw, 0));
    auto& counter = spot.Add<CafeSales>();
    counter.cookBook = book;
    counter.showcase = world.scene.Require("Display Case").Require<DisplayCaseFurniture>();
    counter.eatsAt = kTables;
    // Only by appointment, or a customer would go on buying all day.
    counter.NPCUseable = false;
    // The café opens with a first sale that she sees; a customer before then finds no one serving.
    counter.open = [view = WhereSheIs(world)] {
        return Story().GetVariable(kSalesVariable).AsFloat() > 0 || view() == SaleView::Seen;
    };
    // In the café with a screen or a talk in front, she would find the money gone up and the customer gone: the
    // customer waits at the counter and pays once she is free to see it.
    counter.waitToPay = [view = WhereSheIs(world)] { return view() == SaleView::Busy; };
    counter.DoAnimation = "Talk";
    counter.doNextActivity = counter.moveToPosition = true;

    counter.OnUse.Wire(counter, [&book](SceneObject& customer) {
        if (book.GetDisplayCase().empty()) Dialogue().Bark("Customer/Empty", customer);
    });
    book.OnSold.Wire(counter, [&counter](const Recipe& dish, const std::string& customer, int, int) {
        Story().SetVariable(kCustomerVariable, customer);
        Story().SetVariable(kDishVariable, dish.name);
        if (counter.savedUser) Dialogue().Bark("Customer/Bought", *counter.savedUser);
        Dialogue().scripts.Run("CountSale()", "a sale");
    });
    return counter;
}

/// Customers take what they bought to a seat of the ground floor, wherever the player has put them.
void AddSeating(World& world, CafeSales& counter) {
    auto& tables = world.scene.Require(kTables).Require<NPCLocation>();
    tables.activityParent = world.hub.m_House->BottomFurniture;
    tables.OnNPCArrive.Wire(tables, &NPCLocation::UpdateActivities);
    counter.OnNextActivity.Wire(tables, [&counter, &tables](SceneObject& customer) {
        auto& nav = customer.Require<NPCNav>();
        if (nav.activity == &counter) nav.SetDestination(tables.Owner().name, "");
    });
}

/// Kiva runs over for the very first dish, so that a beginner does not stand waiting. She sets off once the player is
/// free and downstairs in the café, so that the first sale is seen rather than found done after the cooking.
void AddFirstCustomer(World& world, CafeSales& counter) {
    NPCSchedule& kiva = world.scene.Require("Kiva").Require<NPCSchedule>();
    auto& errand = counter.Owner().Add<QuestAppointment>();
    errand.npcs = {kiva};
    errand.appointment = {.name = "First customer", .location = "Cat Cafe", .activity = "Counter", .run = true};
    errand.when = [view = WhereSheIs(world)] { return view() == SaleView::Seen; };
    errand.OnStart.Wire(kiva, [&kiva] { kiva.Owner().Require<NPCNav>().ShowNPC(); });
    // Once she is on her way, a call again would only send her anew.
    const auto call = [errand = Ref<QuestAppointment>(errand), kiva = Ref<NPCSchedule>(kiva)](const ScriptArgs&) {
        if (!kiva->questOverride) errand->Call();
    };
    Dialogue().scripts.RegisterFunction("CallFirstCustomer", Procedure(call));
    counter.OnNextActivity.Wire(kiva, [&kiva] {
        if (!kiva.questOverride) return;
        kiva.EndQuest();
        kiva.StartAppointment({.name = "Enjoy it", .location = kTables});
    });
}

}  // namespace

void AddCustomers(World& world) {
    FoodCookbook& book = *world.hub.m_Food->cookBook;
    world.hub.m_lua->cookbook = book;
    world.hub.m_lua->furnitureParent = world.hub.m_Player->furnitureParent;
    world.hub.m_lua->outdoorFurniture = world.hub.m_House->YardFurniture;
    CafeSales& counter = AddCounter(world, book);
    AddFirstCustomer(world, counter);
    AddSeating(world, counter);
    AddNotices(world, book);
    Dialogue().scripts.RegisterFunction("OnDisplay", [book = Ref<FoodCookbook>(book)](const ScriptArgs& args) {
        return std::ranges::count(book->GetDisplayCase(), args.Text(0), &Recipe::name) > 0;
    });
}

}  // namespace mirelo
