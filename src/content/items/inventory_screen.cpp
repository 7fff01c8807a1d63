/*
 * Builds the bag screen and what goes with it: tabs over hidden grids, a catalogue of furniture
 * sets, pop-ups for new items and money, and a frame time label. AddItems makes the hub first and
 * fills its fields as the pieces appear: grids before the cursors that point at them, and one
 * detail panel that the cursors share. Clicks go to the hub, which tells the tab bar what to show.
 * The world's hub must already have its m_lua, since AddItems writes through it.
 */
#include "content/items/item_grid.h"
#include "content/items/items.h"
#include "content/kit/building.h"
#include "content/world/world_scene.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/screens/furniture_display.h"
#include "game/items/screens/item_description_ui.h"
#include "game/items/screens/new_item_display.h"
#include "game/items/tools/fps.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/hud/offered_prompts.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

constexpr int kTabs = 3;
constexpr int kPiecesOnSetButton = 4;
constexpr float kOpensMarkSize = 40;
// The page area, the hidden grids and the catalogue's card share this size, so changing tab leaves
// the window's size alone.
constexpr Vec2 kPageSize{666, 548};

// The cursor sits on the grid's own object, so it goes inactive with the grid. The concrete type
// is returned because the hub and the catalogue keep different kinds of cursor.
template <class Cursor>
Cursor& AddCursor(Inventory& grid, ItemDescriptionUI& details) {
    auto& cursor = grid.Owner().Add<Cursor>();
    cursor.inv = grid;
    cursor.itemDescription = details;
    StyleCursor(cursor);
    return cursor;
}

Inventory& AddHiddenGrid(SceneObject& pages, std::string name, int rows) {
    Inventory& grid = AddItemGrid(pages, std::move(name), kGridColumns, rows);
    kit::Box(grid).Sized(kPageSize.x, kPageSize.y);
    grid.Owner().SetActive(false);
    return grid;
}

// Lays out one row of the catalogue, with its label and pictures left blank. Of its height of 96,
// padding takes 4 above and 4 below, and the remaining 88 hold the 76 of a picture.
void BuildSetButton(SceneObject& object) {
    object.Add<UiRect>().Sized(0, 96);
    UiImage& face = kit::AddRaisedFace(object, 36);
    auto& button = object.Add<UiButton>();
    kit::Style(button, face);
    button.colors.normal = kit::kCream;
    kit::AddStack(object, UiStack::Direction::Row, 8, {30, 4, 20, 4});
    UiText& label = kit::Label(object, "");
    label.align = Anchor::Left;
    // The label takes the spare width, which pushes the pictures and the chevron to the row's far
    // end.
    label.Box().Flex();
    SceneObject& pieces = kit::Row(object, "Pieces", 2);
    for (int i = 0; i < kPiecesOnSetButton; ++i) kit::Icon(pieces, "", 76);
    // A set is a folder: the chevron says that the row opens rather than uses.
    kit::Icon(object, "chevron_right", kOpensMarkSize).color = kit::kSoftInk;
}

// Furniture has two views: this list of sets, and a grid for the pieces with its own cursor.
FurnitureDisplay& AddCatalogue(SceneObject& pages, ItemDescriptionUI& details) {
    SceneObject& card = kit::Card(pages, "Furniture Sets", kPageSize);
    card.Require<UiStack>().padding = {14, 12, 40, 12};
    card.SetActive(false);
    auto& list = card.Add<FurnitureDisplay>();
    list.raycaster = card.Add<CanvasGroup>();
    list.listContainer = kit::ScrollList(card, "Sets");
    // ScrollList hands back the container of the rows, so the scroll view is looked up among its
    // parents.
    list.scroll = list.listContainer->GetInParents<UiScrollView>();
    list.slotListTemplate = {"Set", BuildSetButton};

    list.emptyNote = kit::Column(card, "Empty Note");
    // Out of the card's layout, the note takes no room from the list.
    kit::Box(*list.emptyNote).Sized(480, 0).ignoreLayout = true;
    kit::Icon(kit::Row(*list.emptyNote), "chair", 120);
    kit::Label(*list.emptyNote, "No furniture yet").color = kit::kSoftInk;

    // The grid is the card's sibling, not its child, so it can show while the card is hidden.
    list.furnInv = AddCursor<FurnitureDisplayInv>(AddHiddenGrid(pages, "Set Grid", 6), details);
    return list;
}

// Returns the picture's frame rather than the pop-up: callers fill it, and reach the pill as its
// parent to add words.
SceneObject& BuildPopUp(SceneObject& object) {
    object.Add<UiRect>();
    kit::AddStack(object, UiStack::Direction::Row, 0);
    kit::PopIn(object);
    SceneObject& pill = kit::Pill(object, "Pill");
    // The frame's corners follow the pill's: 44 less the 12 of padding gives the frame's 32.
    pill.Require<UiImage>().cornerRadius = 44;
    pill.Require<UiStack>().padding = {14, 12, 30, 12};
    pill.Require<UiStack>().spacing = 16;
    SceneObject& frame = kit::Shape(pill, "Frame", kWhite, 32).Box().Sized(108, 108).Owner();
    kit::Icon(object, "sparkle", 52).Box().Pin(Anchor::TopLeft, {-12, 14}).ignoreLayout = true;
    return frame;
}

/// The pop-up's lines: its first, added by the caller, and a soft one below it that says where to look.
SceneObject& AddWords(SceneObject& frame) {
    // Put in the frame's parent, the words stand beside the picture and not inside it.
    SceneObject& words = kit::Column(*frame.Parent(), "Words", 0);
    words.Require<UiStack>().align = Anchor::Left;
    return words;
}

// Call it after the other lines are added, since the column stacks them in order.
void AddWhereLine(SceneObject& words) {
    UiText& where = kit::Text(words, "Where", {}, kit::kSmallSize);
    where.align = Anchor::Left;
    where.color = kit::kSoftInk;
}

void AddPopUps(World& world) {
    SceneObject& layer = kit::Layer(world.scene.Add("Item Pop-ups"), kit::Order::Alert - 1);
    // Pop-ups lie over other screens, so they must let clicks through to what is beneath.
    layer.Require<Canvas>().takesPointers = false;
    SceneObject& column = kit::Column(layer, "New Items");
    // Unstretched, each pop-up keeps the width of its own words.
    column.Require<UiStack>().stretch = false;
    column.Require<UiStack>().align = Anchor::Left;

    auto& display = column.Add<NewItemDisplay>();
    world.hub.m_newItem = display;
    kit::WireSound(display.OnPopUp, display, "New Item");
    display.slotTemplate = {"New Item", [](SceneObject& object) {
                                SceneObject& frame = BuildPopUp(object);
                                ItemViewTemplate().Instantiate(&frame);
                                SceneObject& words = AddWords(frame);
                                kit::Text(words, "Name").align = Anchor::Left;
                                AddWhereLine(words);
                            }};
    display.designTemplate = {"New Design", [](SceneObject& object) {
                                  SceneObject& frame = BuildPopUp(object);
                                  AddRect(frame, "Design").Fill(12).Owner().Add<UiImage>().color = kit::kBlossom;
                                  SceneObject& words = AddWords(frame);
                                  kit::Label(words, "New design in the Wardrobe!").align = Anchor::Left;
                                  kit::Text(words, "Why").align = Anchor::Left;
                                  AddWhereLine(words);
                              }};

    // Placed on the layer and not in the column, so a change of money does not shift the pop-ups.
    UiText& money = kit::Text(layer, "Money Change", {}, 46);
    money.outlineWidth = 6;
    // Faded out in no time, so that it starts unseen.
    money.CrossFadeAlpha(0, 0);
    display.moneyText = money;
    display.gainColor = Color::Hex(0x2fae7c);
    display.lossColor = Color::Hex(0xe8506e);
}

void AddFrameTime(Scene& scene) {
    SceneObject& layer = kit::Layer(scene.Add("Frame Time"), kit::Order::Fade);
    // Two hundredths of the canvas's reference height: a height of 1080 would give 21.6.
    UiText& label = kit::Text(layer, "Label", {}, Canvas::kReferenceSize.y * 0.02f);
    label.Box().Pin(Anchor::TopLeft);
    label.color = {0, 0, 0.5f, 1};
    layer.Add<fps>().label = label;
}

}  // namespace

void AddItems(World& world) {
    SceneObject& root = world.scene.Add("Inventory");
    auto& hub = root.Add<InventorySwitcher>();
    world.hub.m_Inventory = world.hub.m_lua->inventoryManager = hub;

    SceneObject& screen = kit::Screen(root.AddChild("Inventory Screen"));
    // Only the screen is switched off; the hub sits on the root above it and stays active.
    screen.SetActive(false);
    hub.BG = screen;
    SceneObject& window = kit::Window(screen, "Bag", "bag", 0);
    UiTabs& tabs = AddGridTabs(window, kTabs);
    hub.tabLabels = tabs.Owner();
    // The hub drives the tab bar, so a tab that it opens without a click can be marked too.
    hub.OnTabShown.Wire(tabs, &UiTabs::Show);
    for (int i = 0; i < kTabs; ++i) tabs.Tabs()[i].button->OnClick.Wire(hub, &InventorySwitcher::OpenTab, i);

    SceneObject& body = kit::Row(window, "Body", 24);
    SceneObject& pages = AddRect(body, "Pages").Sized(kPageSize.x, kPageSize.y).Owner();
    ItemDescriptionUI& details = AddDetailPanel(body);
    // In the order of kGridKinds, since one index picks both the field and its name and rows.
    // These are pointers to the hub's fields, so the loop below fills the hub itself.
    const std::array grids{&hub.Furniture, &hub.Potions, &hub.Toys, &hub.Clothes};
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const std::string name = kGridKinds[i].name;
        *grids[i] = AddHiddenGrid(pages, name + " Grid", kGridKinds[i].rows);
        // The saver goes on the root, because the grid's own object starts inactive.
        AddGridSaver(root, **grids[i], name + " Inventory");
    }
    // The clothes grid gets no cursor here, and the furniture cursor is left out of ShowChoice
    // below.
    hub.furnControl = AddCursor<Inv_Controller>(*hub.Furniture, details);
    hub.potionControl = AddCursor<Inv_Controller>(*hub.Potions, details);
    hub.toyControl = AddCursor<Inv_Controller>(*hub.Toys, details);
    for (SlotCursor* cursor : {hub.potionControl.Get(), hub.toyControl.Get()}) ShowChoice(*cursor);
    hub.furnDisplay = AddCatalogue(pages, details);
    AddEmptyNote(*hub.Potions, "potion", "No potions yet");
    AddEmptyNote(*hub.Toys, "toy", "No toys yet");

    SceneObject& footer = kit::Footer(screen);
    UIControl& submit = kit::Prompt(footer, InputAction::UISubmit, "Use");
    footer.Add<OfferedPrompts>().Offer(submit, [&hub] { return hub.CanUseSelected(); });
    hub.submitPrompt = submit;
    kit::PromptButton(footer, InputAction::UICancel, "Back");
    AddPopUps(world);
    AddFrameTime(world.scene);
}

}  // namespace mirelo
