/*
 * Builds the card that shows an inventory as a grid of slots, the detail panel and tab bar beside
 * it, and the extra looks a screen can add. AddItemGrid makes the card with its slots and
 * Inventory; several other functions take that Inventory, or a cursor over it, and hang components
 * or event handlers on its owner. The components work in OnLateFrame and derive the looks anew
 * from the grid's present state. DressSlot colours a slot by the cursor, and Span gives the
 * lengths from which card sizes and zoom are worked out. GrowSlotsToFill has to run while the grid
 * still has its full size.
 */
#include "content/items/item_grid.h"

#include "content/kit/building.h"
#include "engine/render/camera.h"
#include "engine/render/portrait.h"
#include "engine/scene/scene.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/item_view.h"
#include "game/items/inventory/slot_cursor.h"
#include "game/items/screens/item_description_ui.h"
#include "game/player/potions/potion_id.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/records/save_inventory.h"

namespace mirelo {
namespace {

// The gaps leave room for the enlarged slot.
constexpr float kCell = 96;
constexpr float kCellGap = 26;
constexpr float kGridMargin = 30;
constexpr float kScrollbarRoom = 22;
constexpr Color kSlotColor = Color::Hex(0xf9e9d8);
constexpr Color kCursorColor = Color::Hex(0xffe3ec);
constexpr Color kChosenColor = Color::Hex(0xffbfd3);
constexpr float kChosenBorder = 6;
constexpr float kMostZoom = 2;  // times the usual slot, for a grid of very few

constexpr float kPanelWidth = 430;
constexpr float kStageSize = 300;
constexpr Color kStageColor = Color::Hex(0xeee2fb);
constexpr float kPreviewShare = 0.7f;  // of the screen's height: twice the pixels that it is shown in
constexpr float kPreviewPixelsPerOutline = 400;
constexpr float kPreviewCrop = 0.13f;  // of each edge: the camera leaves much room round the model
const Vec3 kStudioPlace{0, 1200, 0};   // beyond the sight of every other camera

// Sets colour, border and shadow anew on each call, so nothing of a slot's former state stays
// behind: a chosen slot loses its border of 6 when it is dressed plain. Chosen wins over the
// cursor's colour and border, while the shadow depends on the cursor alone.
void DressSlot(SceneObject& slot, bool underCursor, bool chosen = false) {
    auto& face = slot.Require<UiImage>();
    face.color = chosen ? kChosenColor : underCursor ? kCursorColor : kSlotColor;
    face.borderWidth = chosen ? kChosenBorder : underCursor ? 4 : 0;
    face.borderColor = kit::kRose;
    face.shadowColor = underCursor ? kit::kShadow : kClear;
    face.shadowOffset = {0, -3};
    face.shadowBlur = 5;
}

/// The cursor's slot looks pressed in, as the next confirm uses what it holds.
class ChosenSlotLook : public Component {
public:
    void OnLateFrame() override {
        if (!cursor->inv->Owner().ActiveInHierarchy()) return;
        // Repeated each frame because the handler in StyleCursor dresses a slot without the chosen
        // look; this puts it back on the slot the cursor now rests on. The slot left behind has
        // been made plain by that handler.
        DressSlot(*cursor->inv->Slots().at(cursor->m_CurSlot), true, true);
    }

    Ref<SlotCursor> cursor;
};

void BuildSlot(SceneObject& slot) {
    slot.tag = "Slot";
    slot.Add<UiRect>();
    kit::AddFace(slot, kSlotColor, 26);
    slot.Add<UiPointerArea>();
}

void BuildItemView(SceneObject& object) {
    object.Add<UiRect>().Fill();
    auto& view = object.Add<ItemOnObject>();
    object.Add<ConsumeItem>();
    // ScaleBadges tells the icon from the other children by this reference, so it must point at
    // the icon.
    view.image = kit::Icon(object, "");
    view.image->Box().Fill(5);
    view.text = kit::Text(object, "Count", {}, 24);
    view.text->outlineWidth = 4;
    view.text->Box().Pin(Anchor::TopRight, {-7, -1});
}

// The length of a row or column with both margins. Each cell brings a gap and the last one's is
// taken off again: five cells give 5 * 122 - 26 + 60 = 644.
float Span(int cells) {
    return cells * (kCell + kCellGap) - kCellGap + 2 * kGridMargin;
}

/// The count and price on an item grow with its slot, more slowly, so as not to hide it; the icon fills the slot.
void ScaleBadges(const SceneObject& slot, float zoom) {
    // Children of the slot that are not item views are passed over, so an empty slot needs no
    // special case. At zoom 2 a badge is drawn about 1.41 times its size.
    for (SceneObject* view : slot.Children()) {
        const ItemOnObject* item = view->Get<ItemOnObject>();
        if (!item) continue;
        for (SceneObject* badge : view->Children())
            if (badge != &item->image->Owner()) badge->SetLocalScale(std::sqrt(zoom));
    }
}

/// Grows the slots of a grid that has shrunk to its few items until they fill the card of the grid it was built as.
class FillsCard : public Component {
public:
    explicit FillsCard(Vec2i room) : room(room) {}

    void OnLateFrame() override {
        // The size is read each frame, so a grid that changes needs no call to be fitted again. At
        // zoom 1 the values below are the same as those AddItemGrid sets.
        const Inventory& grid = Owner().Require<Inventory>();
        const float zoom = SlotZoom({grid.width, grid.height}, room);
        UiGrid& cells = grid.SlotContainer->Require<UiGrid>();
        cells.cellSize = Vec2(kCell * zoom);
        cells.spacing = Vec2(kCellGap * zoom);
        // Margins grow too, to keep room for the enlarged slot; the card's own sides hold the first share.
        cells.padding = {kGridMargin * (zoom - 1), kGridMargin * zoom};
        for (SceneObject* slot : grid.Slots()) ScaleBadges(*slot, zoom);
    }

private:
    // Columns and rows at the time of GrowSlotsToFill, against which each later size is measured.
    Vec2i room;
};

/// Shows its note instead of the rest of the card while the grid is empty.
class EmptyNote : public Component {
public:
    void OnLateFrame() override {
        const bool empty = Owner().Require<Inventory>().getItemList().empty();
        note->SetActive(empty);
        // The note is a child of the same card and must be left out here, or the loop would hide
        // it again just when the grid is empty.
        for (SceneObject* child : Owner().Children())
            if (child != note.Get()) child->SetActive(!empty);
    }

    Ref<SceneObject> note;
};

/// The camera's picture in a round window, with a paw where there is nothing to show.
void AddStage(SceneObject& card, ItemDescriptionUI& panel) {
    SceneObject& stage = AddRect(kit::Row(card), "Stage").Sized(kStageSize, kStageSize).Owner();
    kit::AddFace(stage, kStageColor, 40);
    UiImage& paw = kit::Icon(stage, "paw", 120);
    paw.color = kWhite.WithAlpha(0.45f);
    auto& picture = AddRect(stage, "Preview").Fill(12).Owner().Add<UiImage>();
    // The rectangle starts at 0.13 and measures 1 - 0.26 = 0.74 each way, the middle of the
    // camera's picture.
    picture.uvRect = {Vec2(kPreviewCrop), Vec2(1 - 2 * kPreviewCrop)};

    // Added to the scene and not to the card, so that the studio keeps its own place in the world
    // wherever the card lies.
    SceneObject& studio = card.GetScene().Add("Preview Studio", kStudioPlace);
    panel.UICamTarget = studio.AddChild("Target");
    auto& camera = studio.AddChild("Preview Camera").Add<Camera>();
    camera.SetEnabled(false);
    // The same colour as the stage's face, so that the picture's edge does not show against it.
    camera.background = kStageColor;
    camera.depth = -20;
    panel.cam = camera;
    panel.autofit = true;
    // The size is worked out when the event is raised, from the screen of that moment: a height of
    // 1080 gives 756 pixels and an outline of 756 / 400 = 1.89. The sprite comes last, as the
    // texture is read from the camera after its set-up.
    panel.OnCameraNeeded.Wire(camera, [&camera, &picture] {
        const float pixels = camera.PixelRect().size.y * kPreviewShare;
        SetUpPortraitCamera(camera, Vec2i(RoundToInt(pixels)), pixels / kPreviewPixelsPerOutline);
        picture.sprite = camera.targetTexture;
    });
    panel.OnShow.Wire(picture, &UiImage::SetEnabled);

    SceneObject& tag = kit::Pill(stage, "Price Tag");
    kit::Box(tag).Pin(Anchor::BottomRight, {44, -10});
    tag.Require<UiImage>().color = kit::kButter;
    tag.Require<UiStack>().padding = {22, 6};
    panel.priceTag = kit::Text(tag, "Price", {}, 36);
}

}  // namespace

Template ItemViewTemplate() {
    return {"Item", BuildItemView};
}

Inventory& AddItemGrid(SceneObject& parent, std::string name, int width, int height, int shownRows) {
    const bool scrolls = height > shownRows;
    // A sliver of the next row shows that there is more.
    const Vec2 size{Span(width) + (scrolls ? kScrollbarRoom : 0), Span(shownRows) + kCellGap};
    // Five columns with four shown rows make a card of 644 by 548, or 666 wide when it scrolls.
    SceneObject& card = kit::Card(parent, std::move(name), size);
    card.Require<UiStack>().padding = {0, 3, scrolls ? kScrollbarRoom + 10 : 0, 3};
    card.Require<UiStack>().align = Anchor::Center;
    SceneObject& holder = scrolls ? kit::ScrollList(card, "Rows") : card;
    if (scrolls) holder.Require<UiStack>().padding = {};

    SceneObject& slots = kit::Grid(holder, "Slots", width, Vec2(kCell));
    slots.Require<UiGrid>().spacing = Vec2(kCellGap);
    // No margin at the sides, because the card's width already counts both margins and its stack
    // centres the slots.
    slots.Require<UiGrid>().padding = {0, kGridMargin};

    auto& grid = card.Add<Inventory>();
    grid.width = width;
    grid.height = height;
    grid.SlotContainer = slots;
    grid.slotTemplate = {"Slot", BuildSlot};
    grid.itemTemplate = ItemViewTemplate();
    // Comes after the size, the container and both templates, which the slots are made from.
    grid.updateSlotAmount();
    return grid;
}

void FitCardToRows(Inventory& grid) {
    // The width is no longer fixed from here on, so the side margins that came from centring the
    // slots in it must now come from the padding.
    grid.Owner().Require<UiRect>().sizeDelta.x = 0;
    grid.Owner().Require<UiStack>().padding = {kGridMargin, 3, kGridMargin, 3};
}

// The tighter direction decides. For 4 by 2 cells in a room of 5 by 4, across gives 644 / 522 =
// 1.23 and down gives 522 / 278 = 1.88, so the zoom is 1.23. A count of 0 is taken as 1, and a
// grid larger than its room stays at 1.
float SlotZoom(Vec2i cells, Vec2i room) {
    const float across = Span(room.x) / Span(std::max(cells.x, 1));
    const float down = Span(room.y) / Span(std::max(cells.y, 1));
    return std::clamp(std::min(across, down), 1.0f, kMostZoom);
}

// The grid's present size becomes the room, so call this before the grid shrinks; later it would
// measure against the smaller grid.
void GrowSlotsToFill(Inventory& grid) {
    grid.Owner().Add<FillsCard>(Vec2i(grid.width, grid.height));
}

void AddEmptyNote(Inventory& grid, const std::string& icon, const std::string& field) {
    SceneObject& note = kit::Column(grid.Owner(), "Empty Note");
    // Outside the card's layout, so that the note takes no room among the slots.
    kit::Box(note).Sized(480, 0).ignoreLayout = true;
    kit::Icon(kit::Row(note), icon, 120);
    kit::Label(note, field).color = kit::kSoftInk;
    note.SetActive(false);
    grid.Owner().Add<EmptyNote>().note = note;
}

void StyleCursor(SlotCursor& cursor) {
    cursor.OnHighlight.Wire(cursor, [](SceneObject* before, SceneObject& slot) {
        // The former slot, which may be null, is dressed first, so that the cursor's look wins if
        // both are the same slot.
        if (before) DressSlot(*before, false);
        DressSlot(slot, true);
        auto* view = slot.GetInParents<UiScrollView>();
        if (view && kit::Box(slot).Shown()) view->ScrollTo(kit::Box(slot));
    });
    kit::WireSound(cursor.OnMove, cursor, "Move");
}

void ShowChoice(SlotCursor& cursor) {
    cursor.Owner().Add<ChosenSlotLook>().cursor = cursor;
}

ItemDescriptionUI& AddDetailPanel(SceneObject& parent) {
    // As high as a grid card of four shown rows, 522 + 26 = 548, so that the two line up in a row.
    SceneObject& card = kit::Card(parent, "Details", {kPanelWidth, Span(4) + kCellGap});
    card.Require<UiStack>().padding = {24, 20, 24, 16};
    auto& panel = card.Add<ItemDescriptionUI>();
    panel.flyingQuest = kFlyingQuest;
    AddStage(card, panel);

    SceneObject& heading = kit::Row(card, "Heading", 10);
    kit::Box(heading).Sized(0, 60);
    panel.icon = kit::Icon(heading, "", 52);
    panel.name = kit::Text(heading, "Name", {}, 34);
    panel.name->wrap = false;
    panel.name->Box().maxWidth = kPanelWidth - 110;
    panel.description = kit::Text(card, "Description", {}, 26);
    panel.description->color = kit::kSoftInk;
    panel.description->align = Anchor::Top;
    panel.description->Box().Sized(0, 132);
    return panel;
}

void AddGridSaver(SceneObject& holder, Inventory& grid, std::string key) {
    auto& saver = holder.Add<SaveInventory>();
    saver.key = std::move(key);
    saver.inventory = grid;
}

// The count may be 4 at most, the length of kGridKinds, as the index is not checked. kit::Tabs
// makes a column that stretches to hold pages; here it is held to the height of the bar, since the
// screen has its own pages.
UiTabs& AddGridTabs(SceneObject& parent, int count) {
    UiTabs& tabs = kit::Tabs(parent);
    tabs.readsTabActions = false;
    kit::Box(tabs).Flex(0).Sized(0, kit::kRowHeight);
    for (int i = 0; i < count; ++i) kit::Tab(tabs, kGridKinds[i].name, kGridKinds[i].icon);
    for (const UiTabs::Tab& tab : tabs.Tabs()) tab.button->navigation = Selectable::Navigation::None;
    tabs.OnChange.Wire(tabs, [] { PlayInterfaceSound("Tab"); });
    return tabs;
}

}  // namespace mirelo
