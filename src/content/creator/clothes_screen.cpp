/*
 * Builds the wardrobe in two forms: a tabbed page with one tab per slot, and a panel with rows and
 * an item grid for the older creator. `AddClothesTab` is the way in. It makes the panel first,
 * because its `CharCreatorClothes` holds the player's and the preview's clothes, which the page
 * then takes over. Within the page, the slots' garment buttons, swatches and dye buttons are
 * gathered in lists on one `CC_Clothes`, which handles their clicks. Saving is attached to the
 * player at the end.
 */
#include "content/creator/creator_parts.h"
#include "content/creator/wardrobe.h"
#include "content/items/item_grid.h"
#include "content/kit/building.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_motion.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/cc_clothes.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/char_creator_inventory.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/colors/motifs.h"
#include "game/creator/front_end/cc_main.h"
#include "game/creator/front_end/color_manager.h"
#include "game/creator/front_end/ui_nav_highlight.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/item_database.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/records/save_clothes.h"

namespace mirelo {
namespace {

using namespace kit;
using enum ItemSubType;

constexpr float kTabSize = 96;
constexpr float kCaptionHeight = 78;
constexpr float kChipSize = 56;  // the Dye button's swatch
constexpr Vec2 kPanelSize{760, 860};
constexpr Vec2 kGarmentSize{154, 220};

/// In two columns: what is worn first, and what goes with it.
constexpr std::array kWornSlots{Top,  OuterWear, BottomUnder, BottomOver, Shoe,      Socks,
                                Head, Hair,      AccEyes,     AccFace,    Accessory, Hand};

// Returns copies in the order of the item list, which is also the order of the buttons on the
// page. The test on `itemType` keeps out items that carry the slot's subtype but are not clothes.
std::vector<Item> GarmentsFor(ItemSubType slot) {
    std::vector<Item> garments;
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemType == ItemType::Clothes && item.itemSubType == slot) garments.push_back(item);
    return garments;
}

UiImage& AddBadge(SceneObject& slot, const char* icon) {
    UiImage& badge = Icon(slot, icon, 48);
    badge.Box().Pin(Anchor::TopRight, {-4, -4});
    return badge;
}

// The screen of the tabbed creator

void AddGarmentButton(SceneObject& grid, CC_Clothes& screen, const Item& item, const MaterialPtr& dye) {
    // The picture stops 78 above the bottom edge. The caption sits 10 above that edge and is 78 -
    // 12 = 66 high, so it ends at 76 and stays clear of the picture.
    const ItemSlot slot = Slot(grid, item.itemName, kGarmentSize.x);
    slot.button.Box().Sized(kGarmentSize.x, kGarmentSize.y);
    slot.icon.Box().Fill({12, 12, 12, kCaptionHeight});
    Label(slot.button.Owner(), item.itemName + " Name", 24)
        .Box()
        .Pin(Anchor::Bottom, {0, 10})
        .Sized(kGarmentSize.x - 16, kCaptionHeight - 12);
    slot.icon.sprite = item.itemIcon;
    slot.icon.material = dye;
    slot.icon.SetEnabled(true);
    slot.button.OnClick.Wire(screen, &CC_Clothes::Equip, item);
    // The tick is a child of the slot's cursor, so it shows and hides together with the outline.
    AddBadge(slot.cursor, "check");
    auto& button = slot.button.Owner().Add<CC_ClothesItem>();
    button.thisItem = item;
    button.icon = slot.icon;
    button.outline = slot.cursor;
    // Each button gets a padlock badge whatever is owned; only its picture is chosen here. An item
    // with a price shows the shop, one without shows a lock.
    button.padlock = AddBadge(slot.button.Owner(), item.price > 0 ? "shop" : "lock").Owner();
    // Keys and pads reach one not owned too, to learn where it comes from as a click does; it still cannot be worn.
    slot.button.focusableWhenOff = true;
    slot.button.OnSelect.Wire(screen, [&screen, &button] { screen.TellWhereFrom(button); });
    screen.buttons.emplace_back(button);
}

// Every garment for sale is sold at the boutique; one not owned yet, pointed at or focused, is named there, or the
// note says where one that is not sold comes from.
// The garment's name stands whole above where it comes from, however long that is.
void AddSoldNote(SceneObject& page, ClothesTab& tab) {
    // Builds the note empty of any garment and inactive. The tab keeps its parts, so that name,
    // icon and line can be changed for the garment in question without building the note again.
    SceneObject& note = Column(page, "Where Sold", 2);
    UiText& garment = Label(note, "", 26);
    garment.Owner().name = "Garment";
    garment.Owner().SetActive(false);
    SceneObject& whereFrom = Row(note, "Where From", 10);
    tab.noteIcon = Icon(whereFrom, "shop", 36);
    // Keeps the shop picture apart from the icon that shows it, so it is still at hand once the
    // icon has been given another.
    tab.soldIcon = tab.noteIcon->sprite;
    UiText& line = Label(whereFrom, kSoldAtBoutique, 26);
    line.color = kSoftInk;
    tab.noteLine = line.Owner().Require<LocalizedText>();
    note.Add<CanvasGroup>();
    note.Add<UiPopIn>();
    note.SetActive(false);
    tab.soldNote = note;
    tab.soldGarment = garment.Owner().Require<LocalizedText>();
}

// Puts two overlays on one swatch, a motif and a gradient, both hidden at first. They are found by
// their names, `kChipMotif` and `kChipGradient`, so those must stay on these objects.
void AddDyeButton(SceneObject& page, CC_Clothes& screen) {
    UiButton& button = BlankButton(page, "Dye");
    UiImage& swatch = Shape(button.Owner(), "Swatch", kWhite);
    swatch.borderWidth = 4;
    swatch.borderColor = kSand;
    swatch.Box().Sized(kChipSize, kChipSize);
    UiImage& motif = Icon(swatch.Owner(), "", 40);
    motif.Owner().name = kChipMotif;
    motif.Box().Pin(Anchor::Center).ignoreLayout = true;
    motif.Owner().SetActive(false);
    UiImage& gradient = Shape(swatch.Owner(), kChipGradient, kWhite);
    gradient.material = Material::Create("chip_gradient");
    // The gradient fills the swatch inside its border: 56 - 2 * 4 = 48 on a side. It ignores the
    // layout so that it lies centred on the swatch and takes no room of its own.
    gradient.Box()
        .Pin(Anchor::Center)
        .Sized(kChipSize - 2 * swatch.borderWidth, kChipSize - 2 * swatch.borderWidth)
        .ignoreLayout = true;
    gradient.Owner().SetActive(false);
    Label(button.Owner(), wardrobe_way::kDye);
    AddGlyph(button.Owner(), InputAction::UIOption);
    button.OnClick.Wire(screen, &CC_Clothes::OpenTypePicker);
    // Swatch and button are added together, once per tab, so the same index in both lists means
    // the same slot, in the order of `kWornSlots`.
    screen.colorTargets.emplace_back(swatch);
    screen.colorButtons.emplace_back(button);
}

UiButton& AddSlotTab(UiTabs& tabs, SceneObject& buttons, CC_Clothes& screen, ItemSubType slot) {
    const std::vector<Item> garments = GarmentsFor(slot);
    const ItemSlot tab = Slot(buttons, SlotField(slot), kTabSize);
    // The slot's first garment stands for it on the tab. `at` throws when there is none, so a slot
    // in `kWornSlots` needs at least one garment in the database.
    tab.icon.sprite = garments.at(0).itemIcon;
    tab.icon.SetEnabled(true);

    SceneObject& page = Card(tabs.Owner(), SlotField(slot) + " Page");
    Box(page).Flex();
    page.Require<UiStack>().padding = {10, 18, 10, 22};
    auto& marker = page.Add<ClothesTab>();
    marker.type = slot;
    marker.tabButton = tab.button;
    Label(page, SlotField(slot), 40);
    SceneObject& grid = Grid(page, "Garments", 4, kGarmentSize);
    Box(grid).Flex();
    // One material for the whole page: its icons share it, so a change of dye reaches them
    // together, while other slots keep their own.
    const MaterialPtr dye = Material::Create("dyed_icon");
    for (const Item& item : garments) AddGarmentButton(grid, screen, item, dye);
    AddSoldNote(page, marker);
    // A mouse only passing over one not owned learns where it comes from too, as keys do by focusing it.
    for (CC_ClothesItem* button : screen.buttons) {
        // `screen.buttons` holds the garments of the tabs built earlier as well. Without this test
        // their events would be wired again for each later tab.
        if (button->thisItem.itemSubType != slot) continue;
        // The lambda outlives the loop, so it carries its own reference to the button rather than
        // one to the loop's variable.
        const auto tell = [&screen, button = Ref(button)] { screen.TellWhereFrom(*button); };
        UiButton& control = button->Owner().Require<UiButton>();
        control.OnPointerClick.Wire(screen, tell);
        control.OnPointerEnter.Wire(screen, tell);
    }
    AddDyeButton(Row(page, "Colouring"), screen);
    tabs.Add({tab.button, page, tab.cursor});
    return tab.button;
}

// Takes the two clothes managers from `logic` as they are now, so both must be set before this is
// called.
void AddClothesScreen(SceneObject& page, CC_Main& main, const CharCreatorClothes& logic) {
    auto& screen = page.Add<CC_Clothes>();
    screen.newMain = main;
    screen.oldMain = main.oldMain;
    screen.playerClothes = logic.playerClothes;
    screen.previewClothes = logic.previewClothes;

    SceneObject& root = Row(page, "Slots", 22);
    Box(root).Flex();
    root.Require<UiStack>().stretch = true;
    auto& tabs = root.Add<UiTabs>();
    tabs.readsTabActions = false;
    SceneObject& buttons = Grid(root, "Tab Buttons", 2, Vec2(kTabSize));
    buttons.Require<UiGrid>().align = Anchor::Center;
    // Collected while the tabs are made and handed over after the loop, because the name tag is
    // added last to lie on top.
    std::vector<NameTag::Named> slotTabs;
    for (const ItemSubType slot : kWornSlots) {
        UiButton& tab = AddSlotTab(tabs, buttons, screen, slot);
        slotTabs.push_back({tab, SlotField(slot)});
        if (slot == Top) screen.topTab = tab;
        if (slot == BottomUnder) screen.bottomTab = tab;
        if (slot == Shoe) screen.shoeTab = tab;
    }
    // Over the slots' pictures and the open page, so that it is never hidden behind either.
    AddNameTag(root, "Slot Name").buttons = std::move(slotTabs);
    auto& focus = root.Add<UINavHighlight>();
    focus.restrictNav = false;
    focus.tabsBeside = true;
}

// The panel, for a creator without the tabbed front end

void BuildSlotRow(SceneObject& row) {
    // Fills one row of the panel's list. The label is left blank because the same builder serves
    // every slot.
    row.Add<UiRect>();
    AddStack(row, UiStack::Direction::Column, 0);
    auto& slot = row.Add<CharCreatorSlot>();
    slot.slotButton = BlankButton(row, "Button");
    slot.slotName = Label(slot.slotButton->Owner(), "");
}

CharCreatorInventory& AddPanelGrid(SceneObject& panel, CharCreatorClothes& logic) {
    // One order above the panel, whose window has the same size and place, so the open grid covers
    // the rows.
    SceneObject& screen = Screen(panel.AddChild("Clothes Grid"), Order::Menu + 1, Backdrop::None);
    screen.SetActive(false);
    SceneObject& window = Window(screen, "Wardrobe", "shirt", kPanelSize.x, kPanelSize.y);
    Box(window).Pin(Anchor::Right, {-kScreenMargin, 0});
    auto& grid = screen.Add<CharCreatorInventory>();
    grid.clothesUI = logic;
    grid.inv = AddItemGrid(window, "Garments", 4, 3);
    grid.inv->iconMat = Material::Create("dyed_icon");
    // A single tick belongs to the whole grid rather than one to each slot, as on the tabbed page.
    grid.equipIndicator = AddBadge(screen, "check").Owner();
    StyleCursor(grid);
    return grid;
}

// The hub's colour picker must exist already, as it is passed on here. The panel starts inactive,
// and the grid is built last because it points back to `logic`.
CharCreatorClothes& AddClothesPanel(CharCreatorMain& hub) {
    SceneObject& panel = Screen(hub.Owner().AddChild("Clothes Panel"), Order::Menu, Backdrop::None);
    panel.SetActive(false);
    SceneObject& window = Window(panel, "Wardrobe", "shirt", kPanelSize.x, kPanelSize.y);
    Box(window).Pin(Anchor::Right, {-kScreenMargin, 0});
    auto& logic = panel.Add<CharCreatorClothes>();
    logic.ccMain = hub;
    logic.colorPicker = hub.colorPicker;
    logic.listContainer = ScrollList(window, "Rows");
    logic.rowTemplate = {"Slot Row", BuildSlotRow};
    logic.slotTypes.assign(kWornSlots.begin(), kWornSlots.end());
    logic.clothesInventory = AddPanelGrid(panel, logic);
    return logic;
}

}  // namespace

void AddClothesTab(SceneObject& page, CC_Main& main) {
    CharCreatorMain& hub = *main.oldMain;
    SceneObject& player = page.GetScene().Require<MireloGlobal>().m_Player->Owner();
    CharCreatorClothes& logic = AddClothesPanel(hub);
    hub.clothes = logic;
    logic.playerClothes = player.Require<ClothesManager>();
    // Searches inactive children too, so the preview's clothes are found even while the figure is
    // hidden.
    logic.previewClothes = main.playerPreview->GetInChildren<ClothesManager>(Inactive::Include);
    // Replaces the gradients that the preview read from its own outfit, so that both figures are
    // coloured from the player's.
    logic.previewClothes->gradients = logic.playerClothes->gradients;
    logic.playerClothes->colorPicker = hub.colorPicker;
    AddClothesScreen(page, main, logic);

    main.overrideObjects.emplace_back(hub.colorPicker->canvas);
    main.overrideObjects.emplace_back(hub.colorPicker->typePicker);
    main.overrideObjects.emplace_back(main.colorManager->colorPicker->Owner());

    // Sits on the player, beside the `ClothesManager` it saves, and not on the page.
    auto& saver = player.Add<SaveClothes>();
    saver.key = kClothesSaveKey;
    saver.clothesManager = logic.playerClothes;
    saver.ccMain = hub;
}

}  // namespace mirelo
