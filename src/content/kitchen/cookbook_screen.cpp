/*
 * Builds the cookbook window: recipe pages with tabs, a sheet about the chosen recipe, the display
 * case and the prompts in the footer. The code here makes the objects and leaves most texts and
 * pictures blank, storing references to them in the book, its details and its case items, which
 * are to fill them. Control runs back through events: tabs and the cook button call the book, and
 * the book's page and case-menu events recolour the tabs, play a sound and swap the prompts. The
 * screen ends up inactive.
 */
#include "content/kit/building.h"
#include "content/kitchen/screens.h"
#include "game/cooking/book/cookbook_details.h"
#include "game/cooking/book/display_case_item.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/input_action.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

using namespace kit;

constexpr int kCaseSlots = 6;
constexpr float kSlotSize = 116;
// Indexed by food type, as are the page colours in AddPages. Both need an entry for each of the
// kFoodTypeCount pages, in the order of the enum.
constexpr const char* kPageIcons[] = {"cake", "pot", "sparkle"};

/// The book moves the selection itself.
void SteerByBook(Selectable& control) {
    control.navigation = Selectable::Navigation::Explicit;
}

// The template for one recipe in a page's list, handed over as listPrefab. It knows no recipe, so
// its parts carry the fixed names Picture, Name and Stock, by which they can be found and filled.
// Changing a name here means changing it where it is looked up.
void BuildRow(SceneObject& row) {
    row.Add<UiRect>().Sized(0, 120);
    UiImage& face = AddRaisedFace(row, 36);
    auto& button = row.Add<UiButton>();
    Style(button, face);
    SteerByBook(button);
    UiImage& picture = Icon(row, "", 96);
    picture.Owner().name = "Picture";
    picture.Box().Pin(Anchor::Left, {18, 0});
    UiText& name = Text(row, "Name", {}, 38);
    // Measured from the row's middle, the name spans -3 to 47 and the stock line below it -44 to
    // -4, so they don't overlap and both fit the 120 units of height. The picture ends at 18 + 96
    // = 114, which leaves 16 before the text.
    name.Box().Pin(Anchor::Left, {130, 22}).Sized(300, 50);
    name.align = Anchor::Left;
    UiText& stock = Text(row, "Stock", {}, kSmallSize);
    stock.Box().Pin(Anchor::Left, {130, -24}).Sized(300, 40);
    stock.align = Anchor::Left;
    // Its colours are pastel: darkened, they can be read on a pale row.
    stock.CrossFade(Color::Hex(0x969696), 0);
}

void AddTabHint(SceneObject& bar, const char* action) {
    UIControl& hint = Hint(bar, action, "");
    hint.disableLabel = true;
    // Turns off just the image component. The object stays active, so anything else on it or under
    // it still works.
    hint.Owner().Require("Hint").Require<UiImage>().SetEnabled(false);
}

void AddPageTab(FoodCookbook& book, SceneObject& bar, int page) {
    UiButton& tab = IconButton(bar, std::string(FoodTypeName(FoodType(page))) + " Tab", kPageIcons[page]);
    // Moving the selection skips the tabs: they are for the pointer, while the hints at both ends
    // of the bar show the actions that turn pages.
    tab.navigation = Selectable::Navigation::None;
    tab.OnClick.Wire(book, &FoodCookbook::SetPage, page);
    // Each tab compares the opened page with its own: when page 1 opens, tab 1 turns pink and the
    // others pale. Nothing is marked here before the first such event.
    book.OnPageChange.Wire(tab, [&tab, page](int open) { tab.colors.normal = open == page ? kBlossom : kPaper; });
    UiImage& badge = Shape(tab.Owner(), "New", kRose);
    badge.borderWidth = 4;
    badge.Box().Pin(Anchor::TopRight, {4, 4}).Sized(32, 32);
    book.pageNewNotify[page] = badge.Owner();
}

void AddPages(FoodCookbook& book, SceneObject& parent) {
    SceneObject& side = Column(parent, "Pages");
    Box(side).Sized(500, 690);
    SceneObject& bar = Row(side, "Page Tabs", 12);
    AddTabHint(bar, InputAction::UITabLeft);
    // One index ties together a page's tab, its badge, its column and the parent of its rows. The
    // pages share one column and none is hidden here, so it is for the book to show one at a time.
    for (int page = 0; page < kFoodTypeCount; ++page) {
        const std::string type(FoodTypeName(FoodType(page)));
        AddPageTab(book, bar, page);
        book.pages[page] = Column(side, type + " Page", 4);
        Box(*book.pages[page]).Flex();
        Label(*book.pages[page], type).color = kSoftInk;
        book.pageParents[page] = ScrollList(*book.pages[page], type + " Recipes");
    }
    AddTabHint(bar, InputAction::UITabRight);
    book.pageColors = {Color::Hex(0xffe9f0), Color::Hex(0xdff5ee), Color::Hex(0xeee2fb)};
    book.listPrefab = {"Recipe", BuildRow};
    book.OnPageChange.Wire(book, [] { PlayInterfaceSound("Page"); });
}

/// A row with an icon and a caption at its left.
SceneObject& AddFact(SceneObject& card, const char* field, const char* icon) {
    SceneObject& row = Row(card, field, 10);
    Icon(row, icon, 44);
    UiText& caption = Label(row, field, 30);
    caption.align = Anchor::Left;
    caption.color = kSoftInk;
    // The caption takes the spare width, which pushes whatever the caller adds to the row
    // afterwards to the right end.
    caption.Box().Flex();
    return row;
}

void AddDetails(FoodCookbook& book, SceneObject& parent) {
    SceneObject& sheet = Card(parent, "Sheet", {560, 690});
    // No reference to this page is kept. It stays on beneath the details, which are added later
    // over the same sheet, and comes into view when they are hidden.
    SceneObject& blank = Column(sheet, "Blank Page");
    Box(blank).Fill(50);
    blank.Require<UiStack>().align = Anchor::Center;
    Icon(Row(blank), "shop", 130);
    Label(blank, "No recipes here", 32).color = kSoftInk;

    SceneObject& page = Card(sheet, "Details");
    Box(page).Fill();
    auto& details = page.Add<CookbookDetails>();
    book.recipeDetails = details;
    details.gold = kMedals[0], details.silver = kMedals[1], details.bronze = kMedals[2];
    details.none = "kitchen/none";
    details.recipeName = Text(page, "Recipe Name", {}, 46);
    details.recipeImage = Icon(Row(page), "", 200);
    details.recipeStepParent = Row(page, "Ingredients", 6);
    details.recipeStepPrefab = {"Ingredient",
                                [](SceneObject& icon) { icon.Add<UiRect>().Sized(60, 60), icon.Add<UiImage>(); }};

    // The order of these calls is the reading order from left to right: base price, grade, bonus,
    // equals sign, sales price.
    SceneObject& price = AddFact(page, "Price", "coin");
    details.price = Text(price, "Base");
    details.current_Grade = Icon(price, "", 46);
    details.bonus = Text(price, "Bonus");
    Text(price, "Equals", "=");
    details.salesPrice = Text(price, "Sales Price");
    UiText& stale = Label(page, "Stale Note", 24);
    stale.color = kSoftInk;
    details.staleNote = stale.Owner();
    details.best_Time = Text(AddFact(page, "Best time", "clock"), "Best Time");
    details.best_Score = Text(AddFact(page, "Best score", "sparkle"), "Best Score");
    details.best_Grade = Icon(AddFact(page, "Best grade", "trophy"), "", 46);

    UiButton& cook = Button(page, "Cook!", "pot");
    cook.navigation = Selectable::Navigation::None;
    cook.colors.normal = kMint;
    // The button is bound to no recipe: the book starts whichever one is selected at the time of
    // the click.
    cook.OnClick.Wire(book, &FoodCookbook::StartSelected);
}

DisplayCaseItem& AddSlot(SceneObject& grid, int index) {
    const ItemSlot slot = Slot(grid, "Case Slot " + std::to_string(index + 1), kSlotSize);
    SteerByBook(slot.button);
    slot.icon.SetEnabled(true);
    slot.button.colors.normal = Color::Hex(0xf9e9d6);
    auto& item = slot.button.Owner().Add<DisplayCaseItem>();
    item.button = slot.button;
    item.foodImage = slot.icon;
    item.stockLabel = slot.count;
    item.starImage = Icon(item.Owner(), "", 46);
    item.starImage->Box().Pin(Anchor::TopLeft, {-8, 8});
    UiText& stale = Outlined(Label(item.Owner(), "stale", kSmallSize));
    stale.wrap = false;
    stale.Box().Pin(Anchor::Bottom, {0, 4});
    stale.Owner().name = "Stale Mark";
    item.staleMark = stale.Owner();
    // Comes last, since the item's picture, count, star and stale mark must be set before it can
    // be emptied. Each plate thus starts without food.
    item.ClearFood();
    return item;
}

void AddCase(FoodCookbook& book, SceneObject& parent) {
    SceneObject& shelf = Card(parent, "Case", {430, 0});
    UiImage& glow = Shape(shelf, "Case Tint", Color::Hex(0xffe3ee), 34);
    glow.borderColor = kRose;
    glow.borderWidth = 7;
    // A negative inset reaches past the card by 6 units on each side, so 6 of the border's 7 units
    // show around it as a frame.
    glow.Box().Fill(-6);
    book.displayTint = glow.Owner();
    Label(shelf, "Display Case");
    SceneObject& grid = Grid(shelf, "Case Slots", 3, Vec2(kSlotSize));
    // The list must be filled before the marker is made, as the marker starts out as a child of
    // the first plate.
    for (int index = 0; index < kCaseSlots; ++index) book.displayCaseItems.emplace_back(AddSlot(grid, index));
    Label(shelf, "Display Case Help", 25).color = kSoftInk;

    // Over the top of the chosen plate, clear of the heading above the top row.
    UiImage& marker = Icon(book.displayCaseItems[0]->Owner(), "", 68);
    marker.Box().Pin(Anchor::Top, {0, 10});
    book.displayMarker = marker.Owner();
    for (SceneObject* hidden : {book.displayTint, book.displayMarker}) hidden->SetActive(false);
}

void AddPrompts(FoodCookbook& book) {
    SceneObject& footer = Footer(book.Owner());
    // Two sets of prompts share the footer because the same buttons change meaning: Option puts a
    // dish on display or clears a plate, and Submit cooks or places. Back sits outside both sets,
    // so it stays in either mode.
    SceneObject& reading = Row(footer, "Book Prompts");
    book.displayCaseControl = Row(reading, "Case Prompt");
    Prompt(*book.displayCaseControl, InputAction::UIOption, "Put on display", "cake");
    book.cookControl = Hint(reading, InputAction::UISubmit, "Cook!").Owner();
    SceneObject& arranging = Row(footer, "Case Prompts");
    Prompt(arranging, InputAction::UIOption, "Clear plate", "trash");
    Hint(arranging, InputAction::UISubmit, "Place");
    // Matches a closed case menu, the state before the first OnCaseMenu event. From then on the
    // two handlers below keep exactly one set visible.
    arranging.SetActive(false);
    PromptButton(footer, InputAction::UICancel, "Back");
    book.OnCaseMenu.Wire(arranging, &SceneObject::SetActive);
    book.OnCaseMenu.Wire(reading, [&reading](bool open) { reading.SetActive(!open); });
}

}  // namespace

void AddCookbookScreen(FoodCookbook& book) {
    SceneObject& screen = Screen(book.Owner());
    book.BG = Window(screen, "Cookbook", "book", 1660);
    // The three parts are added from left to right. Their widths, 500 + 560 + 430, and two gaps of
    // 36 make 1562, which fits the window's 1660. Widening one part uses up the 98 left over.
    SceneObject& spread = Row(*book.BG, "Spread", 36);
    AddPages(book, spread);
    AddDetails(book, spread);
    AddCase(book, spread);
    AddPrompts(book);
    screen.SetActive(false);
}

}  // namespace mirelo
