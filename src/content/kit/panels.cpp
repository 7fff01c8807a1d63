/*
 * Builds the screens, panels, layout groups, texts and pictures of the kit as trees of scene
 * objects. The small helpers at the top (`AddFace`, `AddStack`, `BuildChild`) put one component or
 * child in place; the public builders stack them, so that a `Window` is a `Panel` with ears, a
 * heading and a pop-in, and `Confirm` is a `Screen` holding a `Window`. Nothing is kept between
 * calls: the result lives in the scene, and the references returned point into it. Order matters
 * inside a builder, since later steps fetch components that earlier ones added.
 */
#include "content/kit/building.h"
#include "engine/input/input.h"
#include "engine/ui/ui_motion.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/presentation/ui/fallback_fonts.h"
#include "game/presentation/ui/small_widgets.h"

namespace mirelo::kit {
namespace {

using Direction = UiStack::Direction;

// A corner radius in the units of the picture.
constexpr float kPanelRadius = 48;
// Also sets how deep the ears sit, so that their feet cover the border.
constexpr float kPanelEdge = 7;
// The width that is drawn; the area that takes the pointer is 36 wide, to be easier to grab.
constexpr float kScrollbarWidth = 14;

// The inset from each top corner is 16% of the width within limits: 900 gives 144, anything under
// about 688 gives 110, and anything over about 1188 gives 190. A width of 0, for a window that
// fits its content, therefore gets 110.
void AddEars(SceneObject& window, float width) {
    const float inset = Clamp(width * 0.16f, 110, 190);
    for (const float side : {-1.0f, 1.0f}) {
        UiImage& ear = Icon(window, "kit/ear");
        // A side of -1 gives an anchor x of 0 and a positive offset, and 1 gives an anchor x of 1
        // and a negative one, so both ears move inwards. The pivot is at the foot, 8 units below
        // the top edge, which overlaps the 7 of the border.
        ear.Box().Pin({0.5f + side / 2, 1}, {-side * inset, -kPanelEdge - 1}).Sized(128, 72).pivot = Anchor::Bottom;
        // One picture serves both ears: the right one reads it from u = 1 with a width of -1,
        // which mirrors it.
        ear.uvRect = side < 0 ? Rect{{0, 0}, {1, 1}} : Rect{{1, 0}, {-1, 1}};
    }
}

/// A lilac wash with drifting paw prints.
void AddTint(SceneObject& screen) {
    constexpr Vec2 kTiles{14, 8};
    constexpr float kTileSize = 300;
    AddFace(screen, Color::Hex(0x9468c8, 0.4f), 0);
    UiImage& prints = Icon(screen, "kit/paw_prints");
    prints.Owner().name = "Paw Prints";
    // A uv size of 14 x 8 repeats the picture that often, and the box below grows by the same
    // numbers to 4200 x 2400, so each tile stays 300 square and the sheet reaches well past a 1920
    // x 1080 picture.
    prints.uvRect.size = kTiles;
    prints.Box().Sized(kTiles.x * kTileSize, kTiles.y * kTileSize);
    auto& drift = prints.Owner().Add<AnimateUI>();
    drift.rawImage = prints;
    drift.scrolling = {-0.03f, -0.03f};
}

// An empty icon leaves the title alone in its row.
void AddHeading(SceneObject& window, const std::string& field, const std::string& icon) {
    auto& heading = Column(window, "Heading", 6);
    auto& row = Row(heading);
    if (!icon.empty()) Icon(row, icon, 68);
    Title(row, field);
    // One short underline: a row of dots read as page markers, and no window has that many pages.
    constexpr Vec2 kUnderlineSize{72, 6};
    Shape(heading, "Underline", kBlossom).Box().Sized(kUnderlineSize.x, kUnderlineSize.y);
}

}  // namespace

// The rect is added before `build` runs, so `build` may call `Box` on the child at once. The
// lambda holds `build` by reference, which is why the template is used up within this call and
// must not be stored.
SceneObject& BuildChild(SceneObject& parent, std::string name, std::function<void(SceneObject&)> build) {
    const auto withRect = [&build](SceneObject& child) { child.Add<UiRect>(), build(child); };
    return Template{std::move(name), withRect}.Instantiate(&parent);
}

UiImage& AddFace(SceneObject& object, Color color, float cornerRadius) {
    auto& face = object.Add<UiImage>();
    face.color = color;
    face.cornerRadius = cornerRadius;
    return face;
}

// The face starts white because `Style` tints it; a caller that wants a fixed colour sets it
// afterwards, as the knob of `TouchStick` does.
UiImage& AddRaisedFace(SceneObject& object, float cornerRadius) {
    UiImage& face = AddFace(object, kWhite, cornerRadius);
    face.borderWidth = 4;
    face.shadowColor = Color::Hex(0xb07a86, 0.3f);
    face.shadowOffset = {0, -5};
    face.shadowBlur = 3;
    return face;
}

UiStack& AddStack(SceneObject& object, Direction direction, float spacing, Padding padding) {
    auto& stack = object.Add<UiStack>(direction);
    stack.spacing = spacing;
    stack.padding = padding;
    // Columns stretch their children across and start from the top; rows leave the children's
    // height alone and keep the stack's own alignment.
    stack.stretch = direction == Direction::Column;
    if (direction == Direction::Column) stack.align = Anchor::Top;
    return stack;
}

// The lambda keeps the pointer and not the characters, so `sound` must outlive the listener.
// String literals do.
void WireSound(Event<>& event, Component& owner, const char* sound) {
    event.Wire(owner, [sound] { PlayInterfaceSound(sound); });
}

// The frame in which it was enabled is skipped, so the press that opened a screen doesn't also
// trigger a shortcut on it. The press is taken and consumed before `OnPress` is raised, so
// listeners run with it already used up.
void Shortcut::OnFrame() {
    UiSystem& ui = Use<UiSystem>();
    if (enabledFrame == Time::Frame() || !ui.HasFocus(Owner()) || !Use<Input>().Pressed(action)) return;
    if (action == UiAction::Cancel) ui.TakeCancel();
    Use<Input>().Consume(action);
    OnPress.Raise();
}

// "gear" becomes "icons/gear", while "kit/ear" has a slash and stays as it is. Empty stays empty,
// without the folder in front.
Sprite IconSprite(const std::string& icon) {
    return icon.empty() || icon.find('/') != icon.npos ? icon : "icons/" + icon;
}

// Screens

SceneObject& Layer(SceneObject& object, int order) {
    AddCanvas(object, order).usesInterfaceCamera = order <= Order::Hud;
    return object;
}

// The backdrop goes on the canvas object itself, before the caller adds any content. Dim and Clear
// both get a pointer area; Dim adds the tint on top of that.
SceneObject& Screen(SceneObject& object, int order, Backdrop backdrop) {
    Layer(object, order).Add<UiFocusScope>();
    if (backdrop != Backdrop::None) object.Add<UiPointerArea>();
    if (backdrop == Backdrop::Dim) AddTint(object);
    return object;
}

SceneObject& Panel(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& panel = AddRect(parent, std::move(name)).Sized(size.x, size.y).Owner();
    UiImage& face = AddFace(panel, kCream, kPanelRadius);
    face.borderWidth = kPanelEdge;
    face.shadowColor = kShadow;
    face.shadowOffset = {0, -10};
    face.shadowBlur = 24;
    // The panel catches pointers itself, so a click between its controls stops here, whatever the
    // backdrop.
    panel.Add<UiPointerArea>();
    AddStack(panel, Direction::Column, kGap, {44, 32, 44, 40});
    return panel;
}

// An empty `field` drops the whole heading, icon included, as `Confirm` wants it. `PopIn` has to
// come before the `Require` below, because it adds the component whose `OnShown` plays the sound.
SceneObject& Window(SceneObject& parent, const std::string& field, const std::string& icon, float width, float height) {
    SceneObject& window = Panel(parent, field + " Window", {width, height});
    AddEars(window, width);
    if (!field.empty()) AddHeading(window, field, icon);
    PopIn(window);
    auto& pop = window.Require<UiPopIn>();
    WireSound(pop.OnShown, pop, "Open");
    return window;
}

SceneObject& Card(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& card = AddRect(parent, std::move(name)).Sized(size.x, size.y).Owner();
    UiImage& face = AddFace(card, kPaper, 30);
    face.borderWidth = 3;
    face.borderColor = kSand;
    AddStack(card, Direction::Column, kGap / 2, 24);
    return card;
}

SceneObject& Pill(SceneObject& parent, std::string name) {
    SceneObject& pill = AddRect(parent, std::move(name)).Owner();
    UiImage& face = AddFace(pill, kCream, UiImage::kRound);
    face.borderWidth = 4;
    face.shadowColor = kShadow;
    face.shadowOffset = {0, -4};
    face.shadowBlur = 8;
    AddStack(pill, Direction::Row, 10, {16, 8, 24, 8});
    return pill;
}

Confirmation Confirm(SceneObject& parent, const std::string& field, const std::string& yesField,
                     const std::string& noField) {
    SceneObject& root = Screen(parent.AddChild("Confirm"), Order::Dialog);
    // Hidden before its contents are built, so the question is not on show until the caller
    // activates the root.
    root.SetActive(false);
    auto& window = Window(root, "", "", 860);
    Icon(window, "question", 96);
    UiText& message = Label(window, field, 40);
    // Keeps a one-line question from making the window look squashed.
    message.Box().minSize.y = 110;
    auto& answers = Row(window, "Answers", 28);
    UiButton& yes = Button(answers, yesField, "check");
    UiButton& no = Button(answers, noField, "cross");
    for (UiButton* answer : {&yes, &no}) {
        answer->Box().Flex();
        // Wired here, before the caller has the buttons, so the dialog is already closed when the
        // caller's own listener runs and may open something else.
        answer->OnClick.Wire(root, &SceneObject::SetActive, false);
    }
    // The keys answer it as the pad does, so both are told how.
    SceneObject& hints = Footer(root);
    Hint(hints, UiAction::Submit, "Select");
    Hint(hints, UiAction::Cancel, "Cancel");
    // The selection starts on the refusal, so a hasty confirm does no harm.
    root.Require<UiFocusScope>().first = no;
    // Cancel submits the No button instead of just hiding the root, so both ways out run the same
    // listeners.
    root.Add<Shortcut>(UiAction::Cancel).OnPress.Wire(no, &UiButton::Submit);
    return {root, message, yes, no};
}

// Layout

SceneObject& Row(SceneObject& parent, std::string name, float spacing) {
    return AddStack(AddRect(parent, std::move(name)).Owner(), Direction::Row, spacing).Owner();
}

SceneObject& Column(SceneObject& parent, std::string name, float spacing) {
    return AddStack(AddRect(parent, std::move(name)).Owner(), Direction::Column, spacing).Owner();
}

SceneObject& Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize) {
    auto& grid = AddRect(parent, std::move(name)).Owner().Add<UiGrid>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vec2(14);
    return grid.Owner();
}

void Spacer(SceneObject& parent) {
    AddRect(parent, "Spacer").Flex();
}

SceneObject& ScrollList(SceneObject& parent, std::string name, float height) {
    // `name` is still needed here; it is moved from only when the column is made below. A height
    // of 0 turns on flex, and any other height turns it off.
    UiRect& frame = AddRect(parent, name + " View").Sized(0, height).Flex(height > 0 ? 0 : 1);
    // Keeps about two rows in view when a flexible list is short of room.
    frame.minSize = Vec2(2 * kRowHeight);
    auto& view = frame.Owner().Add<UiScrollView>();
    frame.Owner().Add<UiMask>();
    SceneObject& content = Column(frame.Owner(), std::move(name), 14);
    // Room for the focused row to swell and for its shadow.
    content.Require<UiStack>().padding = {14, 10, 14, 14};
    // The view scrolls this column, which is also what callers fill; the frame around it masks
    // what sticks out.
    view.content = Box(content);

    // With the y anchors spread from 0 to 1 on the next line, the height of -24 is relative to the
    // frame: a frame of 400 gets a bar of 376.
    UiRect& bar = AddRect(frame.Owner(), "Scrollbar").Pin(Anchor::Right, {30, 0}).Sized(36, -24);
    bar.anchorMin.y = 0, bar.anchorMax.y = 1;
    // The bar reaches past the right edge of the frame, where the mask would cut it off.
    bar.maskable = false;
    bar.Owner().Add<CanvasGroup>();
    // An inset of (36 - 14) / 2 = 11 on each side leaves the thin track in the middle of the wide
    // bar.
    UiRect& track = Shape(bar.Owner(), "Track", kSand).Box().Fill({(36 - kScrollbarWidth) / 2, 0});
    view.SetScrollbar(bar.Owner().Add<UiPointerArea>(), Shape(track.Owner(), "Handle", kLilac).Box().Fill());
    return content;
}

// Texts and pictures

UiText& Text(SceneObject& parent, std::string name, std::string text, float size) {
    auto& label = AddRect(parent, std::move(name)).Owner().Add<UiText>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = kInk;
    return label;
}

// The text starts empty and is filled by the `LocalizedText`, so change the field there and not
// `text`.
UiText& Label(SceneObject& parent, const std::string& field, float size) {
    UiText& label = Text(parent, "Label", {}, size);
    label.Owner().Add<LocalizedText>(field);
    return label;
}

UiText& Title(SceneObject& parent, const std::string& field) {
    UiText& title = Label(parent, field, kTitleSize);
    title.Owner().name = "Title";
    title.wrap = false;
    title.Owner().Add<FallbackFonts>(title);
    return title;
}

// The edge grows with the letters: a size of 28 gives 2 + 2 = 4. It is worked out once, so set the
// font size before calling.
UiText& Outlined(UiText& text) {
    text.color = kWhite;
    text.outlineColor = kSoftInk;
    text.outlineWidth = 2 + text.fontSize / 14;
    return text;
}

// `size` is the side of a square box, in which the picture keeps its proportions. An empty `icon`
// makes an image without a sprite, to be given one later.
UiImage& Icon(SceneObject& parent, const std::string& icon, float size) {
    auto& image = AddRect(parent, "Icon").Sized(size, size).Owner().Add<UiImage>();
    image.sprite = IconSprite(icon);
    image.preserveAspect = true;
    return image;
}

UiImage& Shape(SceneObject& parent, std::string name, Color color, float cornerRadius) {
    return AddFace(AddRect(parent, std::move(name)).Owner(), color, cornerRadius);
}

// An existing `CanvasGroup` is reused, but a `UiPopIn` is added on every call, so don't call it on
// a `Window`, which already has one.
void PopIn(SceneObject& object) {
    if (!object.Get<CanvasGroup>()) object.Add<CanvasGroup>();
    object.Add<UiPopIn>();
}

}  // namespace mirelo::kit
