#pragma once

#include <string>
#include <vector>

#include "content/kit/theme.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/tabs.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/touch_controls.h"

namespace mirelo {
class OnScreenKeyboardTMP;
class UIControl;
}  // namespace mirelo

/// The game's look, as builders. Each adds one child to `parent`, named after its label, and returns it or its main
/// component. A screen is a few lines:
///
///     auto& screen = kit::Screen(scene.Add("Options"));
///     auto& body = kit::Window(screen, "Options", "gear", 900);
///     kit::SliderRow(body, "Music", "music").OnChange.Wire(volume, &VolumeSlider::SetVolume);
///     kit::Button(body, "Save", "save").OnClick.Wire(menu, &PauseManager::SaveGame);
///     kit::PromptButton(kit::Footer(screen), "UICancel", "Back");
///     screen.SetActive(false);
///
/// - Units are those of a 1920 x 1080 picture, with y up; a wider or taller window gives more room on that axis.
/// - A `field` is a name in the text tables and follows the language. An `icon` is a file of assets/images/icons/, a
///   baked image's full name when it has a slash, or empty.
/// - Rows and columns size and place their children; `Box(x).Sized(w, h)` fixes a size (0 leaves it to the content) and
///   `Box(x).Flex()` takes the spare room. Anywhere else, `Box(x).Pin(Anchor::TopLeft, offset)` or `.Fill()`.
/// - Text shrinks to fit. Navigation, scrolling to the selection and sounds need no wiring.
/// - An action that a screen reads needs a `Prompt`: on touch, that is the player's only way to press it.
namespace mirelo::kit {

inline UiRect& Box(const SceneObject& object) {
    return object.Require<UiRect>();
}
inline UiRect& Box(const Component& component) {
    return Box(component.Owner());
}
Sprite IconSprite(const std::string& icon);

// Screens

enum class Backdrop {
    Dim,    // tints what is behind and keeps pointers from it
    Clear,  // only keeps pointers from it
    None,
};

/// Makes `object` a bare canvas, for things that float over the game.
SceneObject& Layer(SceneObject& object, int order);
/// Makes `object` a canvas that keeps the selection to itself while it is the frontmost.
SceneObject& Screen(SceneObject& object, int order = Order::Menu, Backdrop backdrop = Backdrop::Dim);
/// A cream panel that stacks its children. A size of 0 fits them.
SceneObject& Panel(SceneObject& parent, std::string name, Vec2 size = {});
/// A panel with cat's ears and a title (the text "Title"), which pops in. Up to 880 high clears the footer.
SceneObject& Window(SceneObject& parent, const std::string& field, const std::string& icon, float width,
                    float height = 0);
/// A paler, flat panel for a group inside another.
SceneObject& Card(SceneObject& parent, std::string name, Vec2 size = {});
/// A small pill with a row inside, for counters and markers over the world.
SceneObject& Pill(SceneObject& parent, std::string name);

// Layout

SceneObject& Row(SceneObject& parent, std::string name = "Row", float spacing = kGap);
/// Its children fill its width.
SceneObject& Column(SceneObject& parent, std::string name = "Column", float spacing = kGap);
/// 0 columns for as many as fit.
SceneObject& Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize = {120, 120});
/// Takes the spare room of a row or column.
void Spacer(SceneObject& parent);
/// Returns the column to fill; the `UiScrollView` is above it. With no height it takes the spare room.
SceneObject& ScrollList(SceneObject& parent, std::string name, float height = 0);

// Texts and pictures

/// Follows the language; the `LocalizedText` beside it changes its field.
UiText& Label(SceneObject& parent, const std::string& field, float size = kTextSize);
UiText& Title(SceneObject& parent, const std::string& field);
/// A plain text that game code writes.
UiText& Text(SceneObject& parent, std::string name, std::string text = {}, float size = kTextSize);
/// Makes a text white with an ink edge, to be read over the world.
UiText& Outlined(UiText& text);
UiImage& Icon(SceneObject& parent, const std::string& icon, float size = kIconSize);
/// A flat rounded shape.
UiImage& Shape(SceneObject& parent, std::string name, Color color, float cornerRadius = UiImage::kRound);

// Controls

/// Its children are "Icon" and "Label". In a list of its own kind, it fills the width.
UiButton& Button(SceneObject& parent, const std::string& field, const std::string& icon = {});
UiButton& IconButton(SceneObject& parent, std::string name, const std::string& icon, float size = kRowHeight);
/// A button that is an empty row, for contents of your own.
UiButton& BlankButton(SceneObject& parent, std::string name, float height = kRowHeight);
UiToggle& ToggleRow(SceneObject& parent, const std::string& field, const std::string& icon = {});
UiSlider& SliderRow(SceneObject& parent, const std::string& field, const std::string& icon = {}, float min = 0,
                    float max = 1);
UiDropdown& DropdownRow(SceneObject& parent, const std::string& field, const std::string& icon = {},
                        std::vector<std::string> options = {});
/// `field` is the placeholder. It brings its own on-screen keyboard for pads and fingers unless told not to.
UiTextField& TextField(SceneObject& parent, const std::string& field, int characterLimit = 16, bool ownKeyboard = true);
/// A panel of keys, hidden until `SetActive(true)` or `SetActiveFocus`.
OnScreenKeyboardTMP& Keyboard(SceneObject& parent);

/// A square for an item. The picture starts disabled and the count empty.
struct ItemSlot {
    UiButton& button;
    UiImage& icon;
    UiText& count;
    /// A rose frame, inactive, for a screen that keeps a cursor of its own.
    SceneObject& cursor;
};
ItemSlot Slot(SceneObject& grid, std::string name, float size = 120);

/// A row of tabs with the prompts for the tab actions, above its pages. It takes the spare room.
UiTabs& Tabs(SceneObject& parent);
/// Returns the new page, a column.
SceneObject& Tab(UiTabs& tabs, const std::string& field, const std::string& icon);

/// A question over everything else, inactive until `root.SetActive(true)`. Either answer closes it before your own
/// listener runs, and "UICancel" answers no.
struct Confirmation {
    SceneObject& root;
    UiText& message;
    UiButton& yes;
    UiButton& no;
};
Confirmation Confirm(SceneObject& parent, const std::string& field, const std::string& yesField = "Yes",
                     const std::string& noField = "No");

// Prompts

/// A row for prompts at the bottom right of a screen.
SceneObject& Footer(SceneObject& screen);
/// A pill with the key or pad button of an action and a label. On touch it is a button that presses the action.
UIControl& Prompt(SceneObject& parent, const std::string& action, const std::string& field,
                  const std::string& icon = {});
/// A prompt that is a button on every device, with the key or pad button inside it, so that a mouse can click it
/// too: the way out of a screen.
UIControl& PromptButton(SceneObject& parent, const std::string& action, const std::string& field,
                        const std::string& icon = {});
/// Shows only the prompt's key or pad button, bare, as beside a tab bar; on touch a button a fingertip square.
void ShowGlyphOnly(UIControl& prompt);
/// A prompt that touch has no use for, such as "UISubmit" beside buttons that can be tapped.
UIControl& Hint(SceneObject& parent, const std::string& action, const std::string& field);
/// The picture of a key.
UiImage& KeyCap(SceneObject& parent, std::string caption);
/// A pill with the four keys that move, as they are bound now, and a label.
SceneObject& MoveKeys(SceneObject& parent, const std::string& field);
/// The glyphs of an axis's two ends, first the one that `first` names, with a label; not on touch.
SceneObject& AxisHint(SceneObject& parent, const char* axis, float first, const std::string& field);
/// How to go between a list of sliders and change them: the two ends of each axis, as they are bound now, on keys or
/// pad; on touch, a word on dragging.
void SliderHints(SceneObject& footer);
/// An on-screen stick for two axes, shown only on touch. Pin it where it should rest.
UiStick& TouchStick(SceneObject& parent, const std::string& horizontal, const std::string& vertical);

// Motion and sound

/// Once for a game: the pad glyphs and the sounds of navigation, which every scene shares.
void SetUp();
/// Grows and fades in each time the object is shown.
void PopIn(SceneObject& object);
/// Gives a control of your own the kit's rose focus, bounce and sounds. `face` is tinted, so it should be white.
void Style(Selectable& control, UiImage& face);

}  // namespace mirelo::kit
