/*
 * Builds the body, face and hair pages of the character creator and wires their controls to the
 * component behind each page. A page first gets its CC_Body, CC_Head or CC_Hair, fed from CC_Main,
 * and then its inner tabs, because the code that fills them reads meshes, face slots and pickers
 * through that component. A choice is a button with two marks: a frame for the one in use, and a
 * focus ring that can be added only once that frame exists. Ready colours share one swatch image
 * with the picker button beside them, and its colour decides which of them is marked.
 */
#include "content/characters/human.h"
#include "content/creator/creator_parts.h"
#include "content/kit/building.h"
#include "engine/input/input.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/ui/ui_motion.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/cc_clothes.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/front_end/cc_body.h"
#include "game/creator/front_end/cc_face_item.h"
#include "game/creator/front_end/cc_hair.h"
#include "game/creator/front_end/cc_head.h"
#include "game/creator/front_end/cc_main.h"
#include "game/creator/front_end/color_manager.h"
#include "game/creator/front_end/ui_nav_highlight.h"
#include "game/input_action.h"
#include "game/items/item_database.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

using kit::Box;

constexpr float kChoiceSize = 128;
constexpr float kSectionWidth = 142;
constexpr int kChoicesInRow = 6;
constexpr Vec2 kSwatchCell{150, 140};
constexpr int kSwatchesInRow = 5;
constexpr float kSameColor = 0.002f;
constexpr float kFocusRingOut = 10;   // canvas units outside a choice, round the frame and tick of the one in use
constexpr float kFocusRingWidth = 7;  // canvas units, butter
constexpr float kFocusEdgeWidth = 3;  // canvas units, ink round the butter so that it shows on a cream page
constexpr float kRingCorner = 36;     // canvas units, round a choice's corners from outside them
constexpr Vec2 kStyleCell{206, 228};

/// Tabs within a tab. The shoulder buttons belong to the outer ones.
UiTabs& AddSections(SceneObject& page) {
    UiTabs& tabs = kit::Tabs(page);
    // Left on, one press of a shoulder button would turn the inner and the outer tabs together.
    tabs.readsTabActions = false;
    for (UIControl* prompt : tabs.Owner().GetAllInChildren<UIControl>(Inactive::Include))
        prompt->Owner().SetActive(false);
    tabs.Owner().Add<UINavHighlight>();
    return tabs;
}

/// A rose frame with a tick.
SceneObject& AddChosenMark(SceneObject& button) {
    // AddFocusRing finds this object by the name "Chosen". The fill of -3 lets the frame stand 3
    // units outside the button on each side, and ignoreLayout keeps the button's stack from giving
    // it a place beside the icon and label. It starts hidden, and the caller hands it to the
    // component that is to show it.
    UiImage& frame = kit::Shape(button, "Chosen", kClear, 30);
    frame.borderWidth = 7;
    frame.borderColor = kit::kRose;
    frame.Box().Fill(-3).ignoreLayout = true;
    kit::Icon(frame.Owner(), "check", 46).Box().Pin(Anchor::TopRight, {12, 12});
    frame.Owner().SetActive(false);
    return frame.Owner();
}

/// Rings a choice while the keys or a pad have it: butter, standing clear of the cell, so that it never reads as the
/// rose frame of the choice in use, and shows on a swatch, whose face is its colour and takes no focus tint.
class FocusRing : public Component {
public:
    // A finger has no cursor: the choice it tapped shows by its rose frame alone, neither ringed nor swollen.
    void OnLateFrame() override {
        // Read anew on each late frame, so going from a pad to touch clears the ring even though
        // the selection stays where it was. With a device other than touch the swelling is allowed
        // again and the ring follows the selection.
        const bool focused = control->CurrentState() == Selectable::State::Selected;
        const bool byFinger = Use<Input>().LastDevice() == Device::Touch;
        ring->SetActive(focused && !byFinger);
        bounce->swellsWhenSelected = !byFinger;
    }

    // AddFocusRing fills these references straight after adding the component, and OnLateFrame
    // needs all of them.
    Ref<Selectable> control;
    Ref<UiBounce> bounce;
    Ref<SceneObject> ring;
};

// The button must already have its "Chosen" mark and a UiBounce, and its pictures should be in
// place, since the drawing order is worked out from the children it has now. The butter ring is a
// child of the ink edge, so switching the edge shows or hides both.
void AddFocusRing(UiButton& button) {
    // A button that already has a "Cursor" child has that one restyled instead of gaining a
    // second.
    SceneObject* cursor = button.Owner().Find("Cursor");
    UiImage& edge = cursor ? cursor->Require<UiImage>() : kit::Shape(button.Owner(), "Cursor", kClear, kRingCorner);
    edge.borderWidth = kFocusEdgeWidth;
    edge.borderColor = kit::kSoftInk;
    // A negative fill grows the box: 10 + 3 puts the ink's outer side 13 units beyond the button.
    // The butter is inset by 3 from there, so its outer side lies at 10, and its corner of 36 - 3
    // = 33 runs parallel to the ink's.
    edge.Box().Fill(-kFocusRingOut - kFocusEdgeWidth).ignoreLayout = true;
    UiImage& ring = kit::Shape(edge.Owner(), "Ring", kClear, kRingCorner - kFocusEdgeWidth);
    ring.borderWidth = kFocusRingWidth;
    ring.borderColor = kit::kButter;
    ring.Box().Fill(kFocusEdgeWidth).ignoreLayout = true;
    // Over the choice's own pictures, under the tick of the one in use.
    const int last = static_cast<int>(button.Owner().Children().size()) - 1;
    // With five children, last is 4: the edge goes to 4, then the mark takes 4 and the edge drops
    // to 3, beneath it. The other way round, the ring would cover the tick.
    edge.Owner().SetSiblingIndex(last);
    button.Owner().Require("Chosen").SetSiblingIndex(last);
    // The ring alone marks the focus: a rose tint as well would light a second choice beside the one in use.
    button.colors.selected = button.colors.normal;
    auto& focus = button.Owner().Add<FocusRing>();
    focus.control = button;
    focus.bounce = button.Owner().Require<UiBounce>();
    focus.ring = edge.Owner();
}

// The mark has to be made before the ring, which looks it up by name. For the face, slot is a face
// group; for poses and runs it is a CC_FaceItem::StyleSlot.
void MakeChoice(UiButton& button, int slot, int index) {
    auto& item = button.Owner().Add<CC_FaceItem>();
    item.faceSlot = slot;
    item.textureIndex = index;
    item.outline = AddChosenMark(button.Owner());
    AddFocusRing(button);
}

/// Shows a swatch's mark while its colour is the one in use.
class ChosenSwatch : public Component {
public:
    // Compares with the shared swatch instead of remembering clicks, so a colour that reaches that
    // swatch by another way moves the mark too. Alpha counts in the distance, and two equal
    // colours in one list would both be marked.
    void OnLateFrame() override { mark->SetActive(glm::length(inUse->color.Rgba() - color.Rgba()) < kSameColor); }

    Color color;
    Ref<UiImage> inUse;
    Ref<SceneObject> mark;
};

/// A button for each colour, named by its place in the list. `inUse` shows the colour that they set.
void AddSwatches(SceneObject& grid, const Data& colors, float size, UiImage& inUse,
                 const std::function<void(Color)>& choose) {
    for (int index = 0; index < colors.Size(); ++index) {
        const kit::ItemSlot slot = kit::Slot(grid, grid.name + " " + std::to_string(index + 1), size);
        UiButton& button = slot.button;
        const Color color = colors[index].Colour();
        kit::Shape(button.Owner(), "Swatch", color, 20).Box().Fill(13);
        // Captured by value: choose refers to the caller's function and color is a local of this
        // pass, and either may be gone when the click comes.
        button.OnClick.Wire(button, [choose, color] { choose(color); });
        auto& chosen = button.Owner().Add<ChosenSwatch>();
        chosen.color = color;
        chosen.inUse = inUse;
        chosen.mark = AddChosenMark(button.Owner());
        AddFocusRing(button);
    }
}

// Handed back so that the caller can wire the click and pass the swatch on. It owns neither; both
// belong to the scene.
struct ColorButton {
    UiButton& button;
    UiImage& swatch;
};

/// It becomes the colour button of `group`, for "UIOption".
ColorButton AddColorButton(SceneObject& row, SceneObject& group, std::string name, bool labelled) {
    AddGlyph(row, InputAction::UIOption);
    UiButton& button = kit::BlankButton(row, std::move(name), kit::kFingertip);
    button.Owner().Require<UiStack>().padding = {20, 4};
    kit::Icon(button.Owner(), "palette", 52);
    if (labelled) kit::Label(button.Owner(), "Any Colour").wrap = false;
    UiImage& swatch = kit::Shape(button.Owner(), "Swatch", kWhite);
    swatch.borderWidth = 3;
    swatch.borderColor = kit::kSand;
    swatch.Box().Sized(96, 48);
    // The group is the object whose choices the colour belongs to: one card for a part of the
    // face, the whole page for skin and hair.
    group.Add<CC_ColorGroup>().pickerButton = button;
    return {button, swatch};
}

/// A page of ready colours, with the picker below them.
ColorButton FillColorPage(SceneObject& page, const std::string& name, const Data& colors,
                          const std::function<void(Color)>& choose) {
    // The card is made first so that it stands above the picker's row, but it is filled last,
    // because the ready colours need the picker's swatch to compare themselves with.
    SceneObject& card = kit::Card(page, name + " Colours");
    const ColorButton picker = AddColorButton(kit::Row(page), page, name + " Picker", true);
    AddSwatches(kit::Grid(card, name, kSwatchesInRow, kSwatchCell), colors, kSwatchCell.y, picker.swatch, choose);
    return picker;
}

// The row's name matters: AddFaceGroup finds "Heading" to put a colour button in it. The label
// flexes, so whatever is added after it is pushed to the far end.
SceneObject& AddHeadedCard(SceneObject& page, const std::string& field) {
    SceneObject& card = kit::Card(page, field);
    card.Require<UiStack>().spacing = 18;
    SceneObject& heading = kit::Row(card, "Heading");
    Box(heading).Sized(0, 76);
    UiText& label = kit::Label(heading, field, 38);
    label.align = Anchor::Left;
    label.Box().Flex();
    return card;
}

// The body

void FillShapePage(SceneObject& page, CC_Body& body) {
    // The sliders stand for the first kHumanBodyShapes blend shapes of the player's current mesh,
    // in the mesh's order, so the mesh must have at least that many. The index stored with each
    // slider is the shape's place in that list.
    const auto& shapes = body.playerBlendShapeSync->current.mesh->mesh->blendShapes;
    for (int index = 0; index < kHumanBodyShapes; ++index) {
        UiSlider& slider = kit::SliderRow(page, shapes[index].name);
        slider.steps = 10;
        slider.track->Sized(480, 20);
        slider.OnChange.Wire(body, &CC_Body::SliderChange);
        body.sliders.push_back({shapes[index].name, index, slider});
    }
}

struct Style {
    const char* field;
    const char* icon;
};

// The slot settles the handler as well as the mark: kIdlePose gives SetPose, any other value
// SetRun. The grid is returned, not the card, so a caller that keeps it holds the buttons without
// their heading.
SceneObject& AddStyles(SceneObject& page, const char* field, std::initializer_list<Style> styles, CC_Body& body,
                       CC_FaceItem::StyleSlot slot) {
    SceneObject& grid = kit::Grid(AddHeadedCard(page, field), "Styles", 0, {270, kChoiceSize});
    for (int index = 0; const Style& style : styles) {
        UiButton& button = kit::Button(grid, style.field, style.icon);
        button.Owner().Require<UiImage>().cornerRadius = 28;
        button.Owner().Require<UiStack>().padding = {16, 4};
        MakeChoice(button, slot, index++);
        button.OnClick.Wire(body, slot == CC_FaceItem::kIdlePose ? &CC_Body::SetPose : &CC_Body::SetRun, index);
    }
    return grid;
}

// The face

/// What a group's buttons call; null where it has none of that kind.
struct FaceButtons {
    // AddFaceChoices wires this with the texture of each choice. It is null for the iris, which
    // offers ready colours instead of pictures.
    void (CC_Head::*select)(const std::string&);
    // Null leaves the group without a colour button, as for the eye shine and the mouth shape.
    void (CC_Head::*picker)();
};

/// In the order of `FaceGroup`.
constexpr FaceButtons kFaceButtons[kFaceSlotCount] = {
    {nullptr, &CC_Head::Picker_Iris},
    {&CC_Head::SelectPupil, &CC_Head::Picker_Pupil},
    {&CC_Head::SelectEyeShine, nullptr},
    {&CC_Head::SelectEyebrow, &CC_Head::Picker_Eyebrow},
    {&CC_Head::SelectLash, &CC_Head::Picker_Lash},
    {&CC_Head::SelectMouthShape, nullptr},
    {&CC_Head::SelectLipsSheen, &CC_Head::Picker_Lipstick},
    {&CC_Head::SelectBlush, &CC_Head::Picker_Blush},
    {&CC_Head::SelectEyeliner, &CC_Head::Picker_Eyeliner},
    {&CC_Head::SelectAcc1, &CC_Head::Picker_Acc1},
    {&CC_Head::SelectAcc2, &CC_Head::Picker_Acc2},
    {&CC_Head::SelectAcc3, &CC_Head::Picker_Acc3},
};

// Makes one button for each texture of the slot, so a slot without textures leaves the grid empty.
// The group's select must not be null.
void AddFaceChoices(SceneObject& grid, CC_Head& head, int group) {
    const FaceSlot& slot = head.oldFace->faceSlots[group];
    for (int index = 0; index < std::ssize(slot.textures); ++index) {
        const kit::ItemSlot choice = kit::Slot(grid, slot.name + " " + std::to_string(index + 1), kChoiceSize);
        choice.icon.SetEnabled(true);
        choice.icon.sprite = ButtonPictureOf(slot.textures[index]);
        // Puts the first iris picture behind a pupil or a shine, inset by 128 / 10 = 12.8 units a
        // side. It joins the iris's tinted images and not this group's, so the two layers can take
        // different colours.
        if (group == kPupil || group == kEyeShine) {
            UiImage& iris =
                kit::Icon(choice.button.Owner(), ButtonPictureOf(head.oldFace->faceSlots[kIris].textures[0]));
            iris.Box().Fill(kChoiceSize / 10);
            iris.Owner().SetSiblingIndex(0);
            head.tinted[kIris].emplace_back(iris);
        }
        head.tinted[group].emplace_back(choice.icon);
        // Comes after the pictures, as the focus ring takes its place from the number of children
        // at this moment.
        MakeChoice(choice.button, group, index);
        choice.button.OnClick.Wire(head, kFaceButtons[group].select, slot.textures[index]);
    }
}

void AddFaceGroup(SceneObject& page, CC_Head& head, int group) {
    const std::string& name = head.oldFace->faceSlots[group].name;
    SceneObject& card = AddHeadedCard(page, name);
    SceneObject& grid = kit::Grid(card, name, kChoicesInRow, Vec2(kChoiceSize));
    if (kFaceButtons[group].select) AddFaceChoices(grid, head, group);
    if (!kFaceButtons[group].picker) return;
    const ColorButton color = AddColorButton(card.Require("Heading"), card, name + " Picker", false);
    color.button.OnClick.Wire(head, kFaceButtons[group].picker);
    // For the iris this swatch has a second use: the ready colours below compare themselves with
    // it.
    head.tinted[group].emplace_back(color.swatch);
    if (group != kIris) return;
    AddSwatches(grid, Looks()["eyes"], kChoiceSize, color.swatch, [&head](Color iris) { head.SetColor(kIris, iris); });
}

// The hair

void AddHairStyle(SceneObject& grid, CC_Hair& hair, const Item& style) {
    const kit::ItemSlot choice = kit::Slot(grid, style.itemName, kStyleCell.y);
    choice.icon.SetEnabled(true);
    choice.icon.sprite = style.itemIcon;
    // The 60 units left free at the bottom hold the name, which reaches from 14 to 14 + 44 = 58.
    choice.icon.Box().Fill({16, 16, 16, 60});
    kit::Label(choice.button.Owner(), style.itemName + " Name", kit::kSmallSize)
        .Box()
        .Pin(Anchor::Bottom, {0, 14})
        .Sized(kStyleCell.x - 20, 44);
    choice.icon.material = Material::Create("dyed_icon");
    // The colour buttons' swatches join this same list in AddHairTab, so CC_Hair reaches icons and
    // swatches together.
    hair.hairColorPickers.emplace_back(choice.icon);
    auto& item = choice.button.Owner().Add<CC_ClothesItem>();
    item.thisItem = style;
    item.icon = choice.icon;
    item.outline = AddChosenMark(choice.button.Owner());
    AddFocusRing(choice.button);
    choice.button.OnClick.Wire(hair, &CC_Hair::SetHairstyle, style);
}

}  // namespace

CC_Body& AddBodyTab(SceneObject& page, CC_Main& main) {
    auto& body = page.Add<CC_Body>();
    // Comes first, as FillShapePage needs the body's playerBlendShapeSync to be in place.
    ConnectBodies(body, *main.oldMain, *main.playerPreview);
    body.colorPicker = main.colorManager->colorPicker;

    UiTabs& sections = AddSections(page);
    const ColorButton skin = FillColorPage(kit::Tab(sections, "Skin", "hand"), "Skin", Looks()["skins"],
                                           [&body](Color color) { body.SkinColor(color); });
    skin.button.OnClick.Wire(body, &CC_Body::OpenColorPicker);
    // The ready skins watch this same image, so their marks are right only while it shows the
    // skin's present colour.
    body.skinColorSquare = skin.swatch;
    FillShapePage(kit::Tab(sections, "Figure", "body"), body);

    SceneObject& poses = kit::Tab(sections, "Poses", "run");
    AddStyles(poses, "Standing", {{"Easy Pose", "leaf"}, {"Shy Pose", "heart"}, {"Proud Pose", "star"}}, body,
              CC_FaceItem::kIdlePose);
    body.runButtonParent =
        AddStyles(poses, "Running", {{"Silly Run", "music"}, {"Sporty Run", "trophy"}, {"Aeroplane Run", "cloud"}},
                  body, CC_FaceItem::kRunStyle);
    return body;
}

void AddFaceTab(SceneObject& page, CC_Main& main) {
    struct Section {
        const char* name;
        const char* icon;
        FaceGroup groups[2];
    };
    // Each face group stands in exactly one section; one left out would have no controls. The
    // order here is the order of the tabs and of the two cards on each.
    constexpr Section kSections[] = {
        {"Eyes", "eye", {kEyelash, kIris}},
        {"Pupils", "sparkle", {kPupil, kEyeShine}},
        {"Brows", "brow", {kEyebrow, kEyeliner}},
        {"Smile", "mouth", {kMouth, kLips}},
        {"Rosy Cheeks", "face", {kBlush, kAccessory3}},
        {"Extras", "brush", {kAccessory1, kAccessory2}},
    };
    auto& head = page.Add<CC_Head>();
    head.ccMain = main;
    // Set before any group is added, because AddFaceGroup reads the slots' names and textures from
    // it at once.
    head.oldFace = main.oldMain->face;
    head.colorPicker = main.colorManager->colorPicker;
    UiTabs& sections = AddSections(page);
    Box(sections.Owner().Require("Tab Bar")).Sized(0, kCaptionedHeight);
    for (const Section& section : kSections) {
        SceneObject& content = kit::Tab(sections, section.name, section.icon);
        // The last tab is the one just added by the line above, so the two must stay together. Six
        // captions of 142 units take 852 of the bar, gaps aside.
        StackCaption(*sections.Tabs().back().button, kSectionWidth);
        for (const FaceGroup group : section.groups) AddFaceGroup(content, head, group);
    }
}

void AddHairTab(SceneObject& page, CC_Main& main) {
    auto& hair = page.Add<CC_Hair>();
    hair.clothes = main.oldMain->clothes;
    hair.colorPicker = main.colorManager->colorPicker;

    UiTabs& sections = AddSections(page);
    SceneObject& styles = kit::Tab(sections, "Hair Style", "hair");
    SceneObject& grid = kit::Grid(kit::ScrollList(styles, "Style List"), "Styles", 4, kStyleCell);
    // Room inside the list's edge for the focus ring of the top row.
    grid.Require<UiGrid>().padding = {0, kFocusRingOut + kFocusEdgeWidth, 0, 0};
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemSubType == ItemSubType::Hair) AddHairStyle(grid, hair, item);
    SceneObject& colors = kit::Tab(sections, "Hair Colour", "palette");
    // Holds hair by reference, which works because the component and the buttons that call this
    // belong to the same page.
    const auto dye = [&hair](Color chosen) { hair.SetColor(chosen); };
    // A braced list is evaluated in order, and the first row is added to the style page after its
    // scroll list, so it stands below the list. Both buttons call the same picker.
    for (const ColorButton& color : {AddColorButton(kit::Row(styles), styles, "Style Picker", true),
                                     FillColorPage(colors, "Hair", Looks()["hair"], dye)}) {
        color.button.OnClick.Wire(hair, &CC_Hair::Picker_Hair);
        hair.hairColorPickers.emplace_back(color.swatch);
    }
}

}  // namespace mirelo
