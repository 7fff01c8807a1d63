/*
 * Builds text fields and the on-screen keyboard that types into them. A field made with its own
 * keyboard gets a hidden screen as a child, holding the keys and a copy of the text. The field's
 * request for a keyboard hands the field to the keyboard, whose show and hide events then switch
 * both the key panel and the screen around it. Keys don't touch the field themselves: each press
 * goes to the keyboard component.
 */
#include "content/kit/building.h"
#include "engine/ui/ui_motion.h"
#include "game/input_action.h"
#include "game/presentation/ui/on_screen_keyboard.h"

namespace mirelo::kit {
namespace {

using Keys = OnScreenKeyboardTMP;

constexpr Vec2 kKeySize{96, 80};
constexpr float kKeyGap = 10;
// Each set has three rows of ten characters. Keyboard() adds the sets to its panels in this order,
// so their indexes 0 to 2 run parallel to Panel0, Panel1 and Panel2 on the bottom row.
constexpr const char* kKeySets[3][3] = {
    {"qwertyuiop", "asdfghjkl-", "zxcvbnm'.!"},
    {"àáâãäåæçèé", "êëìíîïñòóô", "õöøùúûüýÿß"},
    {"?,:;&@#*+=", "()_/~^%$\"|", "¡¿♪★☆♥○△□◇"},
};

UiButton& AddKey(SceneObject& row, std::string name, std::string text, float keysWide) {
    // A wide key also covers the gaps it replaces, so columns stay in line: three keys wide is (96
    // + 10) * 3 - 10 = 308, the same as three keys and two gaps.
    SceneObject& key =
        AddRect(row, std::move(name)).Sized((kKeySize.x + kKeyGap) * keysWide - kKeyGap, kKeySize.y).Owner();
    auto& button = key.Add<UiButton>();
    button.targetGraphic = AddRaisedFace(key, 24);
    button.colors = FocusColors();
    key.Add<UiBounce>();
    WireSound(button.OnClick, button, "Type");
    Text(key, "Text", std::move(text));
    return button;
}

SceneObject& AddLetterKey(Keys& keyboard, SceneObject& row, const std::string& letter, float keysWide = 1) {
    UiButton& key = AddKey(row, "Key " + letter, letter, keysWide);
    const UiText& label = key.Owner().Require("Text").Require<UiText>();
    // Passes the label rather than the letter the key was built with, so a label changed later, as
    // for capitals, is what the keyboard receives.
    key.OnClick.Wire(keyboard, [&keyboard, &label] { keyboard.WriteKey(label); });
    return *keyboard.keys.emplace_back(key.Owner());
}

void AddLetterRow(Keys& keyboard, SceneObject& row, const char* letters) {
    // Goes by code point, not by byte: "é" takes two bytes in UTF-8 and would otherwise be split
    // over two broken keys.
    for (const char32_t letter : DecodeUtf8(letters)) AddLetterKey(keyboard, row, EncodeUtf8({&letter, 1}));
}

UiButton& AddSpecialKey(Keys& keyboard, SceneObject& row, const char* name, Keys::SpecialKey code,
                        const char* icon = nullptr, float keysWide = 1) {
    // With an icon the caption is left blank and the name only names the object; without one, the
    // name is also what the key shows.
    UiButton& key = AddKey(row, name, icon ? "" : name, keysWide);
    if (icon) Icon(key.Owner(), icon, 50);
    key.OnClick.Wire(keyboard, &Keys::WriteSpecialKey, static_cast<int>(code));
    keyboard.specialKeys.emplace_back(key.Owner());
    return key;
}

// The widths add up to ten keys, 1 + 1 + 1 + 1 + 3 + 1 + 2, so this row is as wide as the letter
// rows above. Space is an ordinary letter key whose blank label needs an icon.
void AddBottomRow(Keys& keyboard, SceneObject& row) {
    keyboard.capsKey = AddSpecialKey(keyboard, row, "Capitals", Keys::Caps, "shift");
    keyboard.capsOnColor = kButter;
    AddSpecialKey(keyboard, row, "abc", Keys::Panel0);
    AddSpecialKey(keyboard, row, "àéü", Keys::Panel1);
    AddSpecialKey(keyboard, row, "?&♪", Keys::Panel2);
    Icon(AddLetterKey(keyboard, row, " ", 3), "space", 50);
    AddSpecialKey(keyboard, row, "Backspace", Keys::Backspace, "backspace");
    AddSpecialKey(keyboard, row, "Done", Keys::Submit, "check", 2);
}

/// A screen with the keys and, since they may cover the field, a copy of its text.
void AddKeyboardScreen(UiTextField& field) {
    SceneObject& screen = Screen(field.Owner().AddChild("Keyboard Screen"), Order::Dialog);
    screen.SetActive(false);
    auto& column = Column(screen, "Typing", 24);
    SceneObject& line = Pill(column, "Line");
    Box(line).Sized(760, 104);
    UiText& copy = Text(line, "Typed", {}, 48);
    Keys& keyboard = Keyboard(column);
    auto& footer = Footer(screen);
    Hint(footer, InputAction::UIOption, "Capitals");
    Hint(footer, InputAction::UICancel, "Delete");
    Hint(footer, InputAction::Pause, "Done");

    // The underscore stands in for a caret: "Mi" is shown as "Mi_", and an empty field as "_".
    const auto showCopy = [&field, &copy] { copy.text = field.Text() + "_"; };
    field.OnChange.Wire(copy, showCopy);
    field.OnKeyboardWanted.Wire(keyboard, &Keys::SetActiveFocus, &field);
    field.OnSubmit.Wire(keyboard, &Keys::SetActive, false);
    // Text already in the field raises no change when the keyboard opens, so the copy is also
    // refreshed here.
    keyboard.OnShow.Wire(copy, showCopy);
    keyboard.OnShow.Wire(screen, &SceneObject::SetActive, true);
    keyboard.OnHide.Wire(screen, &SceneObject::SetActive, false);
    screen.Require<UiPointerArea>().OnPointerClick.Wire(field, &UiTextField::Confirm);
    screen.Add<Shortcut>(InputAction::Pause).OnPress.Wire(field, &UiTextField::Confirm);
    screen.Add<Shortcut>(InputAction::UIOption).OnPress.Wire(keyboard, &Keys::SwitchCaps);
    // Cancel deletes a character here instead of leaving the screen, as its hint in the footer
    // says.
    screen.Add<Shortcut>(InputAction::UICancel).OnPress.Wire(keyboard, &Keys::WriteSpecialKey, int{Keys::Backspace});
}

}  // namespace

OnScreenKeyboardTMP& Keyboard(SceneObject& parent) {
    SceneObject& panel = Panel(parent, "Keyboard");
    panel.SetActive(false);
    panel.Require<UiStack>().spacing = kKeyGap;
    PopIn(panel);
    auto& keyboard = panel.Add<Keys>();
    keyboard.textColor = kInk;
    keyboard.unselectedColor = kPaper;
    keyboard.backgroundColor = kCream;
    keyboard.fontSize = 40;
    keyboard.OnShow.Wire(panel, &SceneObject::SetActive, true);
    keyboard.OnHide.Wire(panel, &SceneObject::SetActive, false);

    // Created before the key sets so that it stands above them, but added to the panels after
    // them, at index 3. Adding it earlier would shift the indexes of the sets.
    SceneObject& numbers = Row(panel, "Numbers", kKeyGap);
    for (const auto& rows : kKeySets) {
        SceneObject& set = *keyboard.panels.emplace_back(Column(panel, "Key Set", kKeyGap));
        for (const char* letters : rows) AddLetterRow(keyboard, Row(set, "Row", kKeyGap), letters);
    }
    AddLetterRow(keyboard, *keyboard.panels.emplace_back(numbers), "1234567890");
    AddBottomRow(keyboard, Row(panel, "Row", kKeyGap));
    keyboard.SetKeyboardType(0);
    return keyboard;
}

UiTextField& TextField(SceneObject& parent, const std::string& field, int characterLimit, bool ownKeyboard) {
    UiRect& box = AddRect(parent, field).Sized(0, kRowHeight + 12);
    box.minSize.x = 480;
    SceneObject& object = box.Owner();
    auto& input = object.Add<UiTextField>();
    Style(input, AddRaisedFace(object, UiImage::kRound));
    input.characterLimit = characterLimit;
    input.colors.normal = kLilac;
    Shape(object, "Paper", kPaper).Box().Fill(10);
    Icon(object, "pencil", 48).Box().Pin(Anchor::Right, {-28, 0});

    UiText& placeholder = Label(object, field);
    placeholder.color = kSoftInk.WithAlpha(0.6f);
    placeholder.Box().Fill({84, 10});
    input.placeholder = placeholder.Owner();
    input.label = Text(object, "Text", {}, 40);
    input.label->wrap = false;
    // The same insets as the placeholder, so typed text starts where the placeholder did and keeps
    // clear of the pencil at the right.
    input.label->Box().Fill({84, 10});
    input.caret = Shape(input.label->Owner(), "Caret", kRose).Box().Pin(Anchor::BottomLeft).Sized(4, 44);
    // Puts the caret's origin halfway up its left edge, so a position given to it is the middle of
    // its height.
    input.caret->pivot = Anchor::Left;
    if (ownKeyboard) AddKeyboardScreen(input);
    return input;
}

}  // namespace mirelo::kit
