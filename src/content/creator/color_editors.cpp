/*
 * Builds the creator's hidden colour screens: a palette of texels, a picker with three bars, a
 * chooser of dye types, and editors for gradients and patterns. AddColorEditors makes them in
 * order and links their components to the hub and to the ColorManager. AddSheet gives them a
 * common frame, and small helpers add the buttons, dials and swatches. Both pickers get a row of
 * preset swatches built from the hub's one list of presets, so the palette, which fills that list,
 * has to come first. Listening for unlocks waits until the scene has loaded.
 */
#include "content/creator/creator_parts.h"
#include "content/creator/wardrobe.h"
#include "content/kit/building.h"
#include "engine/assets/image.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/colors/motifs.h"
#include "game/creator/front_end/color_manager.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

using namespace kit;
using namespace InputAction;

constexpr Vec2 kWindowSize{980, 900};
// Measured from the right edge, where AddSheet pins the window, so the negative x moves it
// inwards.
constexpr Vec2 kWindowOffset{-kScreenMargin, 18};
// Twelve units to a texel of the 48 by 32 palette, leaving room for the swatches' own buttons.
constexpr Vec2 kPaletteSize{576, 384};
constexpr float kSwatchSize = kFingertip;
constexpr float kSwatchActionHeight = kFingertip;
/// Of a swatch button's height, the dot of the colour it puts.
constexpr float kChipShare = 0.5f;
/// Pixels between the button that takes a swatch's colour and the one that overwrites it.
constexpr float kSwatchActionGap = 40;
constexpr float kPickedNoteSize = 30;  // text size, as the bars' names: read at a glance
constexpr float kPickedNoteBand = 40;  // height kept under the swatches for it
constexpr float kMotifCellSize = 150;
constexpr int kMotifColumns = 5;
// Three full rows of kMotifColumns. The cells are built once and refilled, so a category with more
// motifs than this needs paging.
constexpr int kMotifCells = 15;

// One editor may lie over another.
constexpr int kEditorOrder = Order::Dialog;
// For the palette, the bar picker and the motif grid, which open from an editor and so stand one
// order above it.
constexpr int kPickerOrder = Order::Dialog + 1;

/// A hidden screen with a window at its right.
struct Sheet {
    // The root that is switched on and off; the window and the footer both hang below it.
    SceneObject& screen;
    SceneObject& body;
    // The screen's footer, outside the window, where AddAction and Hint put the key prompts.
    SceneObject& hints;
};

// The name only labels the object, while the field and icon go to the window. The screen is
// inactive before its content is added, so it stays hidden until something activates it.
Sheet AddSheet(SceneObject& parent, std::string name, int order, const std::string& field, const std::string& icon) {
    SceneObject& screen = Screen(parent.AddChild(std::move(name)), order, Backdrop::None);
    screen.SetActive(false);
    SceneObject& body = Window(screen, field, icon, kWindowSize.x, kWindowSize.y);
    Box(body).Pin(Anchor::Right, kWindowOffset);
    return {screen, body, Footer(screen)};
}

/// A button for the mouse and fingers, and the key's hint for everyone else.
SceneObject& AddAction(const Sheet& sheet, SceneObject& row, const char* action, const std::string& field,
                       const char* icon, float height = kRowHeight) {
    // The field serves as the object's name, its caption and its hint. AddDone finds its button
    // again by that name, so the name and the caption can't be changed apart. The width of 0 with
    // Flex lets the row share out its space among its buttons.
    SceneObject& object = AddRect(row, field).Sized(0, height).Flex().Owner();
    UiImage& face = AddRaisedFace(object, UiImage::kRound);
    AddStack(object, UiStack::Direction::Row, 10, {18, 4});
    Style(object.Add<UiActionButton>(action), face);
    Icon(object, icon, height * 0.57f);
    Label(object, field, height * 0.36f).wrap = false;
    Hint(sheet.hints, action, field);
    return object;
}

/// The button that closes a picker with the colour on show: the one submit presses, so it stands out.
void AddDone(const Sheet& sheet, SceneObject& row) {
    AddAction(sheet, row, UISubmit, "Done", "check");
    // Only the resting colour is replaced; the button keeps the other state colours that Style
    // gave it.
    row.Require("Done").Require<UiActionButton>().colors.normal = kBlossom;
}

// White until its user tints it. Presets, chips, the palette's cursor, the bars' knobs and the
// editors' colour squares are all made here, so a change of border or shadow reaches all of them.
UiImage& AddSwatch(SceneObject& parent, std::string name, float size) {
    UiImage& swatch = Shape(parent, std::move(name), kWhite);
    swatch.borderWidth = 5;
    swatch.shadowColor = kShadow;
    swatch.shadowOffset = {0, -3};
    swatch.shadowBlur = 5;
    swatch.Box().Sized(size, size);
    return swatch;
}

// Makes a rose outline that starts hidden, to be shown for focus or selection. The outset is
// passed to Fill as a negative inset: 6 draws the frame 6 beyond each side, 0 keeps it on the
// edge. It ignores the layout, so showing it doesn't push its neighbours.
SceneObject& AddFrame(SceneObject& parent, float cornerRadius, float outset) {
    UiImage& frame = Shape(parent, "Frame", kClear, cornerRadius);
    frame.borderWidth = 6;
    frame.borderColor = kRose;
    frame.Box().Fill(-outset).ignoreLayout = true;
    frame.Owner().SetActive(false);
    return frame.Owner();
}

/// A sparkle at the corner of what holds a new motif, as on the pop-up that announced it.
SceneObject& AddNewMark(SceneObject& parent, float size) {
    UiImage& mark = Icon(parent, "sparkle", size);
    // Moved out by a quarter of its size on both axes, so a mark of 40 stands 10 beyond the
    // corner. It takes no space in the parent's stack.
    mark.Box().Pin(Anchor::TopRight, {size * 0.25f, size * 0.25f}).ignoreLayout = true;
    mark.Owner().name = "New";
    mark.Owner().SetActive(false);
    return mark.Owner();
}

// Presets

std::vector<ColorPreset> FirstPresets(const Image& palette) {
    // The length of this list also sets how many swatch buttons AddPresetRow builds, eight with
    // these texels.
    std::vector<ColorPreset> presets;
    for (const Vec2& texel : {Vec2(40, 29), {3, 28}, {6, 26}, {19, 20}, {24, 28}, {31, 21}, {2, 3}, {44, 31}}) {
        // Keeps the colour together with its place on the enlarged palette. With a palette 48 wide
        // the scale is 576 / 48 = 12, so texel (40, 29) is stored as (480, 348). The texels must
        // lie inside the image, as they are read without a check.
        presets.push_back({palette.Pixel(static_cast<int>(texel.x), static_cast<int>(texel.y)),
                           texel * kPaletteSize.x / static_cast<float>(palette.width)});
    }
    return presets;
}

// Adds one button for each preset and the note below them. Needs presets.ccMain set and its
// colorPresets filled beforehand, since the loop runs over that list and an empty one would give
// no buttons.
void AddPresetRow(const Sheet& sheet, PresetRow& presets) {
    SceneObject& row = Row(sheet.body, "Presets", 24);
    Box(row).Sized(0, kSwatchSize + 20 + kPickedNoteBand);
    // Bottom padding as high as the note's band keeps the swatches out of it, as the row's height
    // includes that band.
    row.Require<UiStack>().padding = {0, 0, 0, kPickedNoteBand};
    for (int index = 0; index < std::ssize(presets.ccMain->colorPresets); ++index) {
        SceneObject& object =
            AddRect(row, "Preset " + std::to_string(index + 1)).Sized(kSwatchSize, kSwatchSize).Owner();
        auto& button = object.Add<UiButton>();
        // Keeps the stick and arrow keys from landing on a swatch while they steer the picker; the
        // tab key in the hint below steps through them instead.
        button.navigation = Selectable::Navigation::None;
        button.targetGraphic = AddSwatch(object, "Swatch", kSwatchSize);
        SceneObject& frame = AddFrame(object, UiImage::kRound, 6);
        // The frame follows the button's selected state, so selecting a swatch by any route
        // outlines it and leaving it clears the outline.
        button.OnSelect.Wire(frame, &SceneObject::SetActive, true);
        button.OnDeselect.Wire(frame, &SceneObject::SetActive, false);
        // A click or a tap puts the swatch's colour on at once. Keys and pads only pick it out, for "Use Swatch": their
        // confirm is the palette's Done, and must not change the colour on the way out.
        button.OnClick.Wire(presets, [&presets, index] { presets.PickPreset(index); });
        // Unlike PickPreset, this is given no index, so which swatch it loads rests on the pick.
        button.OnPointerClick.Wire(presets, [&presets] { presets.LoadPreset(); });
        // Kept in the order of colorPresets, so one index serves both the button and its preset.
        presets.presetButtons.emplace_back(button);
    }
    Hint(sheet.hints, UITabRight, "Next Swatch");
    // In a band of its own under the swatches, kept empty till then, so that showing it moves nothing.
    UiText& note = Label(row, "Use Swatch to put this colour on", kPickedNoteSize);
    note.color = kInk;
    note.wrap = false;
    // Pinned within the padding and left out of the layout, or the row would place it beside the
    // swatches as one more item.
    note.Box().Pin(Anchor::Bottom).Sized(0, kPickedNoteBand).ignoreLayout = true;
    note.Owner().name = "Picked Note";
    note.Owner().SetActive(false);
    presets.pickedNote = note;
}

/// A dot on a swatch's button, of the colour that the button puts where.
UiImage& AddChip(SceneObject& button) {
    // Half the button's height. AddAction has already added the icon and caption, so the chip
    // comes last in the button's row.
    UiImage& chip = AddSwatch(button, "Chip", kSwatchActionHeight * kChipShare);
    // A white swatch still shows on the button's cream.
    chip.borderWidth = 3;
    chip.borderColor = kSand;
    chip.shadowBlur = 2;
    return chip;
}

/// Under the swatches, and apart from Done: one takes the chosen swatch's colour, the other stores the colour on show
/// in it. Each shows the colour it would put, so that the one that overwrites a swatch is not taken for the other.
void AddPresetActions(const Sheet& sheet, PresetRow& presets) {
    // The chips are stored on the PresetRow, which can then tint them as the pick or the colour
    // changes. Both pickers use the same two keys for these actions.
    SceneObject& actions = Row(sheet.body, "Swatch Actions", kSwatchActionGap);
    presets.loadChip = AddChip(AddAction(sheet, actions, UIOption, "Use Swatch", "brush", kSwatchActionHeight));
    presets.saveChip = AddChip(AddAction(sheet, actions, UIOption2, "Save to Swatch", "heart", kSwatchActionHeight));
}

// The pickers

ColorPickerUI& AddPalette(SceneObject& canvas, CharCreatorMain& hub) {
    // Builds the palette and, on the way, the presets that the hub shares with the other picker.
    // Has to run before anything else that calls AddPresetRow.
    const Sheet sheet = AddSheet(canvas, "Palette", kPickerOrder, "Colour", "palette");
    auto& picker = sheet.screen.AddChild("Picker").Add<ColorPickerUI>();
    picker.canvas = canvas;
    picker.ccMain = hub;
    // This one image is both drawn on screen and read for the presets, so the colour seen at a
    // spot is the colour stored for it.
    picker.tex = LoadImage("palette");
    picker.cursorSpeed = 340;

    SceneObject& holder = Row(sheet.body, "Holder");
    Box(holder).Flex();
    UiImage& mount = Shape(holder, "Mount", kWhite, 22);
    // 14 more on each side than the palette, which leaves a white border around it.
    mount.Box().Sized(kPaletteSize.x + 28, kPaletteSize.y + 28);
    auto& colors = AddRect(mount.Owner(), "Colours").Sized(kPaletteSize.x, kPaletteSize.y).Owner().Add<UiImage>();
    // Point filtering shows each texel as a flat block of 12 by 12. Blending would show colours
    // between neighbours that the image doesn't hold.
    colors.sprite = Texture::FromImage(*picker.tex, TextureFilter::Point);
    picker.rectangle = colors.Box();
    picker.cursorImage = AddSwatch(colors.Owner(), "Cursor", 56);
    // Starts at (288 + 7, 192 + 7) = (295, 199), near the middle of texel (24, 16). The exact
    // centre of the palette falls on a corner where four texels meet. The position is that of the
    // cursor's centre because of the pivot set next.
    picker.cursor = picker.cursorImage->Box().Pin(Anchor::BottomLeft, kPaletteSize / 2.0f + 7.0f);
    picker.cursor->pivot = Anchor::Center;

    // Must precede AddPresetRow, which makes its buttons from this list.
    hub.colorPresets = FirstPresets(*picker.tex);
    AddPresetRow(sheet, picker);
    AddPresetActions(sheet, picker);
    AddDone(sheet, Row(sheet.body, "Actions", 12));
    return picker;
}

// Builds one bar of the picker: a caption, then a track with two caps, a strip and a knob. The
// index goes back to the picker with each press, so it has to match the place in picker.bars where
// the result is stored.
HsvPicker::Bar AddBar(SceneObject& body, HsvPicker& picker, int index, const std::string& field) {
    constexpr float kThickness = 52;
    constexpr float kBarHeight = 80;  // room round the knob; the swatches and their note need the rest
    SceneObject& row = Card(body, field, {0, kBarHeight});
    auto& stack = row.Require<UiStack>();
    stack.direction = UiStack::Direction::Row;
    stack.align = Anchor::Center;
    stack.stretch = false;
    // The knob is 76 wide and its centre can reach the track's ends, where it overhangs by 38.
    // This gap keeps it off the caption, and the right padding of 62 keeps it inside the card.
    stack.spacing = 40;
    stack.padding = {28, 4, 62, 4};
    UiText& label = Label(row, field, 30);
    label.align = Anchor::Left;
    label.Box().Sized(170, 0);

    UiRect& track = AddRect(row, "Track").Sized(0, kThickness).Flex();
    const auto addCap = [&track](Vec2 end) -> UiImage& {
        UiImage& cap = Shape(track.Owner(), "Cap", kWhite);
        // Centred on an end of the track, so 26 of its 52 stand outside and round off the strip's
        // square end.
        cap.Box().Pin(end).Sized(kThickness, kThickness).pivot = Anchor::Center;
        return cap;
    };
    HsvPicker::Bar bar;
    bar.leftCap = addCap(Anchor::Left);
    bar.rightCap = addCap(Anchor::Right);
    // Added after the caps and before the knob, so the strip lies over the caps and the knob over
    // both.
    bar.strip = AddRect(track.Owner(), "Strip").Fill().Owner().Add<UiImage>();
    // Each bar gets a picture of its own, so that filling one strip leaves the other two alone.
    bar.strip->sprite = Texture::Blank({1, 1});
    UiImage& knob = AddSwatch(track.Owner(), "Knob", 76);
    knob.borderWidth = 8;
    bar.knob = knob.Box();
    bar.focus = AddFrame(row, 30, 0);

    // Turns the pointer's place into a fraction of the track's width. The area wired below is the
    // whole row, caption included, so the fraction can fall outside the track's span. The track is
    // held by reference and has to live as long as the row.
    const auto follow = [&picker, &track, index](const UiPointer& pointer) {
        picker.SetBar(index, track.ScreenToLocal(pointer.position).x / track.Size().x);
    };
    auto& area = row.Add<UiPointerArea>();
    // A press alone already moves the bar; the drag then goes on from there through the same
    // function.
    area.OnPointerDown.Wire(picker, follow);
    area.OnDrag.Wire(picker, follow);
    return bar;
}

// Builds the picker with bars for hue, saturation and brightness. Its swatches belong to the
// ColorManager, not to the picker, so host.ccMain must be set before this runs.
void AddHsvPicker(SceneObject& parent, ColorManager& host) {
    const Sheet sheet = AddSheet(parent, "Colour Picker", kPickerOrder, "Colour", "palette");
    auto& picker = sheet.screen.Add<HsvPicker>();
    SceneObject& change = Row(sheet.body, "Change", 24);
    Box(change).Flex();
    picker.openingSwatch = AddSwatch(change, "Before", 76);
    Icon(change, "arrow_right", 48);
    picker.currentSwatch = AddSwatch(change, "Now", 116);
    // The order gives the bars their indexes, 0 to 2, which SetBar receives.
    const std::array fields{"Hue", "Saturation", "Brightness"};
    for (int index = 0; index < std::ssize(fields); ++index)
        picker.bars[index] = AddBar(sheet.body, picker, index, fields[index]);
    // AddColorEditors reads this afterwards to hand the picker to both editors.
    host.colorPicker = picker;
    AddPresetRow(sheet, host);
    AddPresetActions(sheet, host);
    SceneObject& actions = Row(sheet.body, "Actions", 12);
    // This picker can be left without taking the colour; the palette's sheet offers only Done.
    AddAction(sheet, actions, UICancel, "Cancel", "cross");
    AddDone(sheet, actions);
}

UiButton& AddTypeButton(SceneObject& row, const std::string& field, const std::string& picture) {
    // A blank button lays its content out in a row, so the direction is switched to put the
    // picture above the caption.
    UiButton& button = BlankButton(row, field, 290);
    button.Box().Flex();
    button.Owner().Require<UiStack>().direction = UiStack::Direction::Column;
    button.Owner().Require<UiStack>().padding = 12;
    Icon(button.Owner(), picture, 170);
    Label(button.Owner(), field);
    return button;
}

// Hangs from the root and not from the editors' canvas, so it can show while that canvas is
// inactive. The equal spacers above and below hold the three buttons in the middle of the window.
void AddTypePicker(SceneObject& root, ColorPickerUI& picker) {
    const Sheet sheet = AddSheet(root, "Type Picker", kEditorOrder, "Dye", "brush");
    Spacer(sheet.body);
    SceneObject& row = Row(sheet.body, "Types", 24);
    picker.typePicker = sheet.screen;
    picker.typeColor = AddTypeButton(row, "Plain", "wardrobe/plain");
    picker.typeGradient = AddTypeButton(row, "Gradient", "wardrobe/gradient");
    picker.typeDesign = AddTypeButton(row, wardrobe_way::kPattern, "wardrobe/pattern");
    Spacer(sheet.body);
    // Only a hint, without a button of its own: a finger or the mouse presses the type itself.
    Hint(sheet.hints, UISubmit, "Select");
    AddAction(sheet, Row(sheet.body, "Actions"), UICancel, "Back", "back");
}

// The editors

UiButton& AddColorButton(SceneObject& row, RecordEditor& editor, int num, const std::string& field, float height) {
    // Records its square and button in the editor's first or second place by num; any value other
    // than 1 goes to the second. The same num reaches OpenColorPicker, so the editor knows which
    // colour is being changed.
    UiButton& button = BlankButton(row, field, height);
    button.Box().Flex();
    button.Owner().Require<UiStack>().padding = {16, 4};
    (num == 1 ? editor.color1Square : editor.color2Square) = AddSwatch(button.Owner(), "Swatch", height * 0.66f);
    (num == 1 ? editor.color1Button : editor.color2Button) = button;
    Label(button.Owner(), field, 30).wrap = false;
    button.OnClick.Wire(editor, &RecordEditor::OpenColorPicker, num);
    return button;
}

struct DialRow {
    const char* field;
    const char* icon;
    float min;
    float max;
    // In the setting's own units, and not 0, as AddDial divides by it. The minimum should be a
    // multiple of it, because values snap to multiples counted from zero.
    float step;
};

template <class Editor>
RecordEditor::Dial AddDial(SceneObject& list, Editor& editor, void (Editor::*set)(float), DialRow row) {
    // Joins a slider to a setter of the editor and returns it with the text for its value. The
    // setter is a member pointer, so the editor's type is deduced from the editor passed in.
    UiSlider& slider = SliderRow(list, row.field, row.icon, row.min, row.max);
    slider.wholeNumbers = row.step == 1;
    // The number of stops between the ends: Position runs from -5 to 5 by 0.25, which makes 40.
    slider.steps = RoundToInt((row.max - row.min) / row.step);
    // Snaps before calling the setter: with a step of 0.25, a value of 3.1 becomes 12.4 steps,
    // rounds to 12 and arrives as 3. Only the value passed on is snapped here, not the slider's
    // own.
    slider.OnChange.Wire(editor,
                         [&editor, set, step = row.step](float value) { (editor.*set)(Round(value / step) * step); });
    UiText& value = Text(slider.Owner(), "Value", {}, kSmallSize);
    value.color = kSoftInk;
    value.wrap = false;
    value.Box().Sized(120, 0);
    // The text was added last; taking the track's place in the order puts it just before the
    // track.
    value.Owner().SetSiblingIndex(slider.track->Owner().SiblingIndex());
    return {slider, value};
}

// Builds the editor for two colours and three dials. It returns the component so that the palette
// can keep it as its gradient.
GradientUI& AddGradientEditor(SceneObject& canvas) {
    const Sheet sheet = AddSheet(canvas, "Gradient Editor", kEditorOrder, "Gradient", "wardrobe/gradient");
    auto& editor = sheet.screen.Add<GradientUI>();
    // The window's body must already carry a CanvasGroup. The editor gets the body's and not the
    // screen's, so the footer stays outside it.
    editor.cGroup = sheet.body.Require<CanvasGroup>();
    Spacer(sheet.body);
    SceneObject& colors = Row(sheet.body, "Colours");
    AddColorButton(colors, editor, 1, "First Colour", 170);
    AddColorButton(colors, editor, 2, "Second Colour", 170);
    Spacer(sheet.body);
    editor.scale = AddDial(sheet.body, editor, &GradientUI::SetScale, {"Sharpness", "sparkle", 2, 50, 2});
    editor.position = AddDial(sheet.body, editor, &GradientUI::SetPos, {"Position", "move", -5, 5, 0.25f});
    // A whole step from 0 to 2 gives three directions, and makes this the one gradient dial with
    // wholeNumbers set.
    editor.direction = AddDial(sheet.body, editor, &GradientUI::SetDir, {"Direction", "rotate_right", 0, 2, 1});
    Spacer(sheet.body);
    SliderHints(sheet.hints);
    SceneObject& actions = Row(sheet.body, "Actions");
    AddAction(sheet, actions, UIOption, "Swap", "swap");
    // On the cancel key, since the dials have already passed each change to the editor and leaving
    // has nothing left to confirm.
    AddAction(sheet, actions, UICancel, "Done", "check");
    return editor;
}

void AddMotifGrid(ClothesDesign& editor) {
    // A child of the designer's own screen, so the grid can only be seen while the designer is
    // active.
    const Sheet sheet = AddSheet(editor.Owner(), "Motif Grid", kPickerOrder, "Motif", "star");
    editor.designPicker = sheet.screen;
    SceneObject& tabs = Row(sheet.body, "Categories", 12);
    // In the order of kMotifCategoryFields. Fewer icons than categories would still compile and
    // leave null names at the end.
    constexpr std::array<const char*, kMotifCategories> kIcons{"heart", "people", "paw", "cake", "gift"};
    for (int index = 0; index < kMotifCategories; ++index) {
        UiButton& tab = Button(tabs, kMotifCategoryFields[index], kIcons[index]);
        StackCaption(tab, kMotifCellSize);
        // The designer greys the closed categories: through a veil, that is only a soft shade.
        tab.targetGraphic = Shape(tab.Owner(), "Veil", kBlossom.WithAlpha(0.16f), 24);
        tab.targetGraphic->Box().Fill(4).ignoreLayout = true;
        // Moved to the front of the order so that it is drawn behind the icon and the caption.
        tab.targetGraphic->Owner().SetSiblingIndex(0);
        tab.OnClick.Wire(editor, &ClothesDesign::SelectCategory, index);
        // This list, the markers and the new marks grow together, so a category's index finds its
        // entry in all three.
        editor.categoryButtons.emplace_back(tab);
        editor.categoryMarkers.emplace_back(AddFrame(tab.Owner(), 28, 0));
        editor.categoryNewMarks.emplace_back(AddNewMark(tab.Owner(), 40));
    }
    SceneObject& grid = Grid(sheet.body, "Motifs", kMotifColumns, Vec2(kMotifCellSize));
    Box(grid).Flex();
    for (int index = 0; index < kMotifCells; ++index) {
        const ItemSlot cell = Slot(grid, "Motif " + std::to_string(index + 1), kMotifCellSize);
        // Motifs are white, to take any colour.
        cell.button.colors.normal = Color::Hex(0xdccbf6);
        cell.icon.Box().Fill(24);
        // The slot's order within the list is its cell in the grid, left to right and row by row.
        editor.pickerSlots.push_back({cell.button, cell.icon, cell.cursor, AddNewMark(cell.button.Owner(), 48)});
    }
    // Named as the grid fills with each category.
    editor.motifNames = AddNameTag(sheet.body, "Motif Name");
    // One entry per cell in the order of pickerSlots, with the name left blank until a motif is
    // put there.
    for (const DesignSlot& cell : editor.pickerSlots) editor.motifNames->buttons.push_back({cell.button, ""});
    Hint(sheet.hints, UITabRight, "More Motifs");
    Hint(sheet.hints, UISubmit, "Select");
    AddAction(sheet, Row(sheet.body, "Actions"), UICancel, "Back", "back");
}

// Adds the pattern's settings, each wired to its own setter. The ranges are multiples of their
// steps, as AddDial's snapping needs: How Many goes from 4 to 44 by 2, which is 20 steps, and both
// turning dials move by 15 degrees, 24 steps to a full circle.
void AddPatternDials(SceneObject& list, ClothesDesign& editor) {
    using Design = ClothesDesign;
    editor.scale = AddDial(list, editor, &Design::SetScale, {"How Many", "zoom", 4, 44, 2});
    editor.spacing = AddDial(list, editor, &Design::SetSpacing, {"Spacing", "space", 0, 40, 1});
    editor.rotation = AddDial(list, editor, &Design::SetRotation, {"Rotation", "rotate_right", 0, 360, 15});
    editor.spin = AddDial(list, editor, &Design::SetSpin, {"Spin", "rotate_left", 0, 360, 15});
    editor.rotrand = AddDial(list, editor, &Design::SetRotRand, {"Tumble", "dice", 0, 80, 4});
    editor.colrand = AddDial(list, editor, &Design::SetColRand, {"Confetti", "palette", 0, 9, 0.5f});
    editor.posX = AddDial(list, editor, &Design::SetPosX, {"Sideways", "arrow_right", -50, 50, 5});
    editor.posY = AddDial(list, editor, &Design::SetPosY, {"Upwards", "arrow_up", -50, 50, 5});
    editor.flipTog = ToggleRow(list, "Mirror Every Other", "flip");
    // A toggle passes its value straight to the setter, with no rounding between as for the dials.
    editor.flipTog->OnChange.Wire(editor, &Design::SetFlip);
    editor.offTog = ToggleRow(list, "Stagger Rows", "swap");
    editor.offTog->OnChange.Wire(editor, &Design::SetOffset);
}

// Builds the pattern editor, with three choices on top, a scrolling list of settings, and the
// motif grid as a screen of its own above.
ClothesDesign& AddPatternDesigner(SceneObject& canvas) {
    constexpr float kHeight = 110;
    const Sheet sheet = AddSheet(canvas, "Pattern Designer", kEditorOrder, "Pattern", "wardrobe/pattern");
    auto& editor = sheet.screen.Add<ClothesDesign>();
    editor.cGroup = sheet.body.Require<CanvasGroup>();
    editor.lockedTexture = "icons/lock";

    SceneObject& choices = Row(sheet.body, "Choices", 12);
    editor.designButton = BlankButton(choices, "Motif", kHeight);
    editor.designButton->Box().Flex(0.85f);
    editor.designButton->OnClick.Wire(editor, &ClothesDesign::OpenDesignPicker);
    UiImage& backing = AddSwatch(editor.designButton->Owner(), "Backing", 82);
    // Motifs are white and would not show on the swatch's white.
    backing.color = kLilac;
    editor.designSquare = Icon(backing.Owner(), "", 54);
    Label(editor.designButton->Owner(), wardrobe_way::kMotif, 30).wrap = false;
    editor.designNewMark = AddNewMark(editor.designButton->Owner(), 44);
    // Replaces the share that AddColorButton has just set, so that Colour matches Motif.
    AddColorButton(choices, editor, 1, "Colour", kHeight).Box().Flex(0.85f);
    AddColorButton(choices, editor, 2, "Background", kHeight);

    AddPatternDials(ScrollList(sheet.body, "Settings"), editor);
    SliderHints(sheet.hints);
    editor.slider25 = Hint(sheet.hints, UITabRight, "Big Step").Owner();
    AddAction(sheet, Row(sheet.body, "Actions"), UICancel, "Done", "check");
    // Comes once the component exists, as the grid is added below its object and fills its lists.
    AddMotifGrid(editor);
    return editor;
}

/// Runs once the whole scene stands, whatever the order of its steps.
void ListenForUnlocks(ClothesDesign& design) {
    // Stamped before listening starts, so no unlock is heard with an older time on record.
    design.loadedAt = Time::Now();
    // The inventory and the food manager may each be absent; the designer then simply doesn't
    // listen to that one.
    if (InventorySwitcher* inventory = MireloGlobal::inventory())
        inventory->OnItemGiven.Listen(design, &ClothesDesign::UnlockItem);
    if (const FoodManager* food = MireloGlobal::food())
        food->cookBook->OnUnlock.Listen(design, &ClothesDesign::UnlockRecipe);
}

}  // namespace

// The order here matters. The palette fills the presets first, host.ccMain is set before the bar
// picker reads them, and both pickers exist before the editors are given them. The closing lines
// share the same buttons and editors with the ColorManager.
void AddColorEditors(SceneObject& parent, CharCreatorMain& hub, ColorManager& host) {
    SceneObject& root = parent.GetScene().Add("Colour Editors");
    SceneObject& canvas = root.AddChild("Editor Canvas");
    // Holds the palette and both editors, so none of them shows until this is active as well as
    // their own screen.
    canvas.SetActive(false);
    ColorPickerUI& picker = AddPalette(canvas, hub);
    picker.gradient = AddGradientEditor(canvas);
    picker.design = AddPatternDesigner(canvas);
    AddTypePicker(root, picker);
    host.ccMain = hub;
    AddHsvPicker(parent, host);
    // Both editors get both pickers, the palette and the bars.
    for (RecordEditor* editor : std::array<RecordEditor*, 2>{picker.gradient, picker.design}) {
        editor->colorPicker = picker;
        editor->newColorPicker = host.colorPicker;
    }
    // Removes itself on the first load, so the unlock events are joined once and later loads don't
    // add them again. The root is the listener's key, for Listen and for Remove.
    Use<Scenes>().OnSceneLoaded.Listen(root, [&root, &design = *picker.design] {
        Use<Scenes>().OnSceneLoaded.Remove(root);
        ListenForUnlocks(design);
    });

    hub.colorPicker = picker;
    host.typePicker = picker.typePicker;
    host.colorButton = picker.typeColor;
    host.gradientButton = picker.typeGradient;
    host.designButton = picker.typeDesign;
    host.design = picker.design;
    host.gradientUI = picker.gradient;
}

}  // namespace mirelo
