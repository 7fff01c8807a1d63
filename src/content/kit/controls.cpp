/*
 * Builds the kit's controls: buttons, setting rows, item slots, dropdowns and tabs. AddControl
 * makes an object with a raised face and its control, and Style joins the two with the shared
 * colours and bounce; the public builders then add icons, labels and moving parts and hand these
 * to the control. A dropdown's list is not made with its row: BuildOptionList is stored in the
 * dropdown and fits the list into the window around it when called. Tabs must come before Tab,
 * which finds the row for its button by name.
 */
#include <optional>

#include "content/kit/building.h"
#include "engine/ui/ui_motion.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo::kit {
namespace {

using Direction = UiStack::Direction;

constexpr float kValueWidth = 340;
constexpr float kOptionHeight = kFingertip;
constexpr int kOptionsInView = 7;
constexpr float kListFrame = 44;       // the list's panel round its rows
constexpr float kListScrollRoom = 40;  // below the rows of a list that scrolls
constexpr float kListInset = 12;       // from the edge of the window that holds a list

template <class Control>
Control& AddControl(SceneObject& parent, std::string name, Vec2 size, float cornerRadius) {
    SceneObject& object = AddRect(parent, std::move(name)).Sized(size.x, size.y).Owner();
    // The face has to exist before Style, which makes it the graphic that the control colours.
    UiImage& face = AddRaisedFace(object, cornerRadius);
    auto& control = object.Add<Control>();
    Style(control, face);
    return control;
}

/// An icon and a label at the left, with the room at the right left to the caller.
template <class Control>
Control& AddSettingRow(SceneObject& parent, const std::string& field, const std::string& icon) {
    auto& control = AddControl<Control>(parent, field, {0, kRowHeight}, UiImage::kRound);
    // Without an icon the label starts further in, at 34 instead of 22. The label then takes all
    // the free width, which pushes what the caller adds later to the right edge.
    AddStack(control.Owner(), Direction::Row, kGap, {icon.empty() ? 34.0f : 22.0f, 4, 18, 4});
    if (!icon.empty()) Icon(control.Owner(), icon);
    UiText& label = Label(control.Owner(), field);
    label.align = Anchor::Left;
    label.Box().Flex();
    return control;
}

UiImage& AddKnob(SceneObject& parent, float size) {
    UiImage& knob = Shape(parent, "Knob", kWhite);
    knob.shadowColor = kShadow;
    knob.shadowOffset = {0, -2};
    knob.shadowBlur = 4;
    knob.Box().Sized(size, size);
    return knob;
}

/// The bottom of a window's heading, in pixels, or nothing for a window without one.
std::optional<float> HeadingBottom(const SceneObject& window) {
    // Looks at direct children alone, and a hidden heading does not count. The bottom is min.y, as
    // y runs upwards here.
    for (const SceneObject* child : window.Children())
        if (child->name == "Heading" && child->ActiveInHierarchy()) return child->Require<UiRect>().ScreenRect().min.y;
    return std::nullopt;
}

/// Where a dropdown's list may lie, in its canvas's units: inside the window that holds it and below its title, which
/// says what page this is; or the screen.
Rect ListRoom(const UiDropdown& dropdown) {
    const Canvas& own = *dropdown.Box().GetCanvas();
    // The margin is taken off the size twice, once for each side. This is the answer when no
    // parent pops in.
    const Rect screen{Vec2(kScreenMargin), Box(own).Size() - 2.0f * kScreenMargin};
    for (const SceneObject* above = dropdown.Owner().Parent(); above; above = above->Parent()) {
        // A UiPopIn marks the window, and the nearest parent that has one is taken.
        if (!above->Get<UiPopIn>()) continue;
        const Rect window = above->Require<UiRect>().ScreenRect();
        // ScreenRect is in pixels, hence the division by the canvas's scale. At scale 2 a window
        // that starts at 100 and is 800 wide gives a room that starts at 50 + 12 = 62 and is 400 -
        // 24 = 376 wide.
        Rect room{window.min / own.Scale() + kListInset, window.size / own.Scale() - 2.0f * kListInset};
        // Brings the room's top down to 12 below the heading while its lower edge stays. The
        // smaller height wins, so a heading above the room changes nothing.
        if (const auto heading = HeadingBottom(*above))
            room.size.y = std::min(room.size.y, *heading / own.Scale() - kListInset - room.min.y);
        return room;
    }
    return screen;
}

// The buttons come back in the order of the dropdown's options, so that a button's place is the
// index of its option.
std::vector<UiButton*> BuildOptionList(UiDropdown& dropdown, SceneObject& canvas) {
    const int count = static_cast<int>(dropdown.options.size());
    const Rect room = ListRoom(dropdown);
    // As many rows as the room takes, so that the list never runs over its window's edge.
    const int fits = static_cast<int>((room.size.y - kListFrame - kListScrollRoom) / (kOptionHeight + 14));
    // At least 2 rows, even where the room takes fewer. If it takes 5, nine options show 5 rows
    // and scroll, with 40 added to the height; three options show 3 rows with 10 added.
    const int inView = std::clamp(fits, 2, kOptionsInView);
    const float listHeight = std::min(count, inView) * (kOptionHeight + 14) + (count > inView ? kListScrollRoom : 10);
    const Vec2 size{kValueWidth + 180, listHeight + kListFrame};
    auto& panel = Panel(canvas, "Options", size);
    panel.Require<UiStack>().padding = {30, 22};
    PopIn(panel);

    // Over the value that it changes, as far as the room allows.
    const Canvas& own = *dropdown.Box().GetCanvas();
    // From pixels to the canvas's units, in which the room is measured.
    const Vec2 centre = dropdown.caption->Box().ScreenRect().Center() / own.Scale();
    // The centre must stay half the panel's size away from the room's edges: in a room from 0 to
    // 1000 the 520 wide panel has its centre between 260 and 740, so a value at 850 gets its list
    // at 740. If the panel is larger than the room, the upper limit would fall below the lower
    // one; the max makes them equal, as clamp needs limits in order.
    const Vec2 lowest = room.min + size / 2.0f, highest = glm::max(room.Max() - size / 2.0f, lowest);
    // With the pivot in the middle, the position given here is that of the panel's centre.
    Box(panel).Pin(Anchor::BottomLeft, glm::clamp(centre, lowest, highest)).pivot = Anchor::Center;

    auto& list = ScrollList(panel, "List", listHeight);
    std::vector<UiButton*> buttons;
    for (int i = 0; i < count; ++i) {
        // The button is named after the raw option, while the text shown comes from OptionText.
        // The paw marks the present value and is added before the text, so it stands in front of
        // it.
        UiButton& option = BlankButton(list, dropdown.options[i], kOptionHeight);
        if (i == dropdown.Value()) Icon(option.Owner(), "paw", 40);
        Text(option.Owner(), "Label", dropdown.OptionText(i));
        buttons.push_back(&option);
    }
    return buttons;
}

void AddTabPrompt(SceneObject& bar, const char* action, const char* icon) {
    ShowGlyphOnly(Prompt(bar, action, "", icon));
}

}  // namespace

UiColors FocusColors() {
    constexpr Color kFocus = Color::Hex(0xffa9c2);
    return {kPaper, kFocus, kRose, kFocus, kSand.WithAlpha(0.6f)};
}

void Style(Selectable& control, UiImage& face) {
    control.targetGraphic = face;
    control.colors = FocusColors();
    control.Owner().Add<UiBounce>();
    // Covers the buttons built through AddControl, so their builders need no click sound of their
    // own. Toggles and sliders wire other sounds in theirs.
    if (auto* button = dynamic_cast<UiButton*>(&control)) WireSound(button->OnClick, control, "Confirm");
}

UiButton& BlankButton(SceneObject& parent, std::string name, float height) {
    // Half of kRowHeight as the radius makes the ends of a button of that height fully round.
    auto& button = AddControl<UiButton>(parent, std::move(name), {0, height}, kRowHeight / 2);
    AddStack(button.Owner(), Direction::Row, kGap, {30, 4});
    return button;
}

UiButton& Button(SceneObject& parent, const std::string& field, const std::string& icon) {
    UiButton& button = BlankButton(parent, field);
    if (!icon.empty()) Icon(button.Owner(), icon);
    Label(button.Owner(), field);
    return button;
}

UiButton& IconButton(SceneObject& parent, std::string name, const std::string& icon, float size) {
    auto& button = AddControl<UiButton>(parent, std::move(name), Vec2(size), UiImage::kRound);
    // The icon grows with the button: a size of 104 gives one of about 67.
    Icon(button.Owner(), icon, size * 0.64f);
    return button;
}

UiToggle& ToggleRow(SceneObject& parent, const std::string& field, const std::string& icon) {
    auto& toggle = AddSettingRow<UiToggle>(parent, field, icon);
    toggle.OnChange.Wire(toggle, [&toggle] {
        // A toggle without the focus stays silent, so a value set from code elsewhere makes no
        // sound.
        if (toggle.IsSelected()) PlayInterfaceSound("Pop");
    });
    UiImage& track = Shape(toggle.Owner(), "Switch", kSand);
    track.Box().Sized(100, 54);
    auto& look = track.Owner().Add<UiSwitch>();
    look.toggle = toggle;
    look.track = track;
    look.knob = AddKnob(track.Owner(), 42).Box();
    look.offColor = Color::Hex(0xdccbd6);
    look.onColor = Color::Hex(0x62c7b2);
    return toggle;
}

UiSlider& SliderRow(SceneObject& parent, const std::string& field, const std::string& icon, float min, float max) {
    auto& slider = AddSettingRow<UiSlider>(parent, field, icon);
    // The usual 18 and half the width of the 52 wide knob: 18 + 26 = 44.
    slider.Owner().Require<UiStack>().padding.max.x = 44;
    slider.minValue = min;
    slider.maxValue = max;
    // Set after the range and without raising OnChange, so the slider starts at its minimum
    // without a false change.
    slider.SetValueSilently(min);
    slider.OnChange.Wire(slider, [&slider] {
        // No tick while the knob is held, as a drag changes the value many times over.
        if (slider.IsSelected() && !slider.Held()) PlayInterfaceSound("Tick");
    });
    slider.track = Shape(slider.Owner(), "Track", Color::Hex(0xeadce4)).Box().Sized(kValueWidth - 50, 20);
    // The fill and the knob are children of the track, so the track must be assigned first. The
    // knob comes after the fill and lies over it.
    slider.fill = Shape(slider.track->Owner(), "Fill", Color::Hex(0x62c7b2)).Box().Fill();
    UiImage& knob = AddKnob(slider.track->Owner(), 52);
    Icon(knob.Owner(), "paw", 34);
    slider.handle = knob.Box();
    return slider;
}

UiDropdown& DropdownRow(SceneObject& parent, const std::string& field, const std::string& icon,
                        std::vector<std::string> options) {
    auto& dropdown = AddSettingRow<UiDropdown>(parent, field, icon);
    dropdown.options = std::move(options);
    // The list is made when this is called, so it shows the options and the value of that moment.
    dropdown.buildList = BuildOptionList;
    SceneObject& value = Shape(dropdown.Owner(), "Value", Color::Hex(0xeee2fb)).Box().Sized(kValueWidth, 58).Owner();
    AddStack(value, Direction::Row, 4, {22, 2, 16, 2});
    dropdown.caption = Text(value, "Caption", {}, 30);
    // One line that takes the free width, so that the chevron keeps to the right edge.
    // BuildOptionList centres the list on this caption.
    dropdown.caption->wrap = false;
    dropdown.caption->Box().Flex();
    Icon(value, "chevron_down", 32);
    return dropdown;
}

ItemSlot Slot(SceneObject& grid, std::string name, float size) {
    constexpr float kRadius = 28;
    auto& button = AddControl<UiButton>(grid, std::move(name), Vec2(size), kRadius);
    UiImage& icon = Icon(button.Owner(), "");
    // A tenth of the slot stays free on each side, 9.6 for a size of 96. The icon is switched off
    // because it has no picture yet.
    icon.Box().Fill(size * 0.1f);
    icon.SetEnabled(false);
    UiText& count = Outlined(Text(button.Owner(), "Count", {}, kSmallSize));
    count.Box().Pin(Anchor::BottomRight, {-12, 4});
    // The frame lies 5 outside the slot all round, so its corners need the radius 28 + 5 = 33 to
    // run parallel to the slot's. It is clear inside, and hidden until it is made active.
    UiImage& cursor = Shape(button.Owner(), "Cursor", kClear, kRadius + 5);
    cursor.borderWidth = 7;
    cursor.borderColor = kRose;
    cursor.Box().Fill(-5);
    cursor.Owner().SetActive(false);
    return {button, icon, count, cursor.Owner()};
}

UiTabs& Tabs(SceneObject& parent) {
    SceneObject& root = Column(parent, "Tabs");
    Box(root).Flex();
    SceneObject& bar = Row(root, "Tab Bar", 12);
    Box(bar).Sized(0, kRowHeight);
    AddTabPrompt(bar, UiAction::TabLeft, "chevron_left");
    // A row of its own keeps the tabs that are added later between the two prompts. Tab looks it
    // up by this name, so the two must change together.
    Row(bar, "Tab Buttons", 10);
    AddTabPrompt(bar, UiAction::TabRight, "chevron_right");
    return root.Add<UiTabs>();
}

SceneObject& Tab(UiTabs& tabs, const std::string& field, const std::string& icon) {
    auto& button = AddControl<UiButton>(tabs.Owner().Require("Tab Buttons"), field, {0, kFingertip}, 28);
    AddStack(button.Owner(), Direction::Row, 10, {20, 4});
    // The ring is made before the icon and the label, so that they lie over it.
    UiImage& marker = Shape(button.Owner(), "Open", kClear, 28);
    marker.borderWidth = 6;
    marker.borderColor = kRose;
    marker.Box().Fill();
    if (!icon.empty()) Icon(button.Owner(), icon, 50);
    Label(button.Owner(), field, 30).wrap = false;
    // The page goes into the column under the bar, not into the button's row. The caller fills the
    // page that is returned.
    SceneObject& page = Column(tabs.Owner(), field + " Page");
    Box(page).Flex();
    // Button, page and ring are handed over together, so that the tabs can open the page and mark
    // its button as one.
    tabs.Add({button, page, marker.Owner()});
    return page;
}

}  // namespace mirelo::kit
