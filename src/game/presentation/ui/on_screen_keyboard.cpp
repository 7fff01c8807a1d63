/*
 * Edits a focused text field from on-screen keys and styles those keys. A letter key appends its
 * label's text, while special keys erase, confirm, switch panels or move the focus. Caps rewrites
 * the labels themselves, so what a key shows is also what it types. Without a focused field, the
 * writing keys do nothing.
 */
#include "game/presentation/ui/on_screen_keyboard.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/text_field.h"

namespace mirelo {
namespace {

constexpr int kKeySets = 3;
constexpr int kNumericPanel = 3;

UiText& LabelOf(const SceneObject& key) {
    return key.Require("Text").Require<UiText>();
}

/// For the Latin letters, accented ones included.
char32_t InCase(char32_t code, bool upper) {
    // Upper and lower case differ by this one bit here: 'A' is 0x41 and 'a' is 0x61. The signs '×'
    // and '÷' differ by it too without being letters, hence the exclusion. 'ÿ' lies outside the
    // range because clearing its bit would give 'ß'.
    constexpr char32_t kCaseBit = 0x20;
    const char32_t lower = code | kCaseBit;
    const bool isLetter = (lower >= U'a' && lower <= U'z') || (lower >= U'à' && lower <= U'þ' && lower != U'÷');
    return !isLetter ? code : upper ? lower - kCaseBit : lower;
}

}  // namespace

// ShowCaps has to follow SetMainColor: it copies the first key's colours, and SetMainColor would
// overwrite the lit caps key if that is among the special keys.
void OnScreenKeyboardTMP::OnFirstFrame() {
    ShowNumeric(showNumeric);
    SetTextColor(textColor);
    SetMainColor(mainColor);
    ShowCaps();
    SetBackgroundColor(backgroundColor);
    SetMainSprite(mainSprite);
    SetSpecialSprite(specialSprite);
    SetNav();
}

void OnScreenKeyboardTMP::WriteKey(const UiText& label) {
    if (focus) focus->SetText(focus->Text() + label.text);
}

void OnScreenKeyboardTMP::WriteSpecialKey(int n) {
    switch (n) {
        case Backspace:
            if (focus && !focus->Text().empty()) {
                // Decoded first so that a whole code point goes: "é" as one code point takes two
                // bytes in UTF-8, and dropping one would leave broken text.
                std::u32string codes = DecodeUtf8(focus->Text());
                codes.pop_back();
                focus->SetText(EncodeUtf8(codes));
            }
            return;
        case Submit:
            if (focus) focus->Confirm();
            return;
        case Caps: return SwitchCaps();
        case Hide: return SetActive(false);
        case Panel0: return SetKeyboardType(0);
        case Panel1: return SetKeyboardType(1);
        case Panel2: return SetKeyboardType(2);
        case PreviousField: return FocusPrevious();
        case NextField: return FocusNext();
    }
}

void OnScreenKeyboardTMP::SetFocus(UiTextField* field) {
    focus = field;
}

void OnScreenKeyboardTMP::SetActiveFocus(UiTextField* field) {
    // Set before the keyboard is shown, so that whatever OnShow calls already finds the new field.
    focus = field;
    SetActive(true);
    if (focus) focus->MoveCaretToEnd();
}

void OnScreenKeyboardTMP::SetActive(bool b) {
    // The event is raised only when the state changes; showing a keyboard that is already up
    // raises nothing.
    if (std::exchange(isActive, b) != b) (b ? OnShow : OnHide).Raise();
}

void OnScreenKeyboardTMP::SetKeyboardType(int n) {
    if (n < 0 || n >= kKeySets) return;
    // Exactly one of the first three panels stays on. The numeric panel, at index 3, is left alone
    // and is switched by ShowNumeric.
    for (int panel = 0; panel < kKeySets; ++panel) panels.at(panel)->SetActive(panel == n);
}

void OnScreenKeyboardTMP::ShowNumeric(bool b) {
    panels.at(kNumericPanel)->SetActive(showNumeric = b);
}

void OnScreenKeyboardTMP::SetCaps(bool b) {
    capsEnabled = b;
    for (SceneObject* key : keys) {
        std::u32string codes = DecodeUtf8(LabelOf(*key).text);
        for (char32_t& code : codes) code = InCase(code, b);
        LabelOf(*key).text = EncodeUtf8(codes);
    }
    ShowCaps();
}

// The letters alone do not tell it: a name's first is a capital either way. Lit, it still shows when it has the focus,
// as it keeps it after a tap.
void OnScreenKeyboardTMP::ShowCaps() {
    constexpr float kFocusShare = 0.5f;
    if (!capsKey || keys.empty()) return;
    // Starting from an ordinary key's colours means that switching caps off needs no saved copy to
    // restore.
    UiColors colors = keys.front()->Require<Selectable>().colors;
    if (capsEnabled) {
        colors.normal = capsOnColor;
        colors.highlighted = Lerp(capsOnColor, colors.highlighted, kFocusShare);
        colors.selected = colors.pressed = Lerp(capsOnColor, colors.selected, kFocusShare);
    }
    capsKey->colors = colors;
}

void OnScreenKeyboardTMP::FocusNeighbour(UiDirection first, UiDirection second) {
    if (!focus) return;
    Selectable* next = focus->Neighbour(first);
    // The second direction is tried only when nothing lies in the first.
    if (!next) next = focus->Neighbour(second);
    if (!next) return;
    next->Select();
    // A neighbour that is not a text field still gets selected, but typing goes on into the old
    // field.
    if (auto* field = dynamic_cast<UiTextField*>(next)) {
        field->Submit();
        focus = field;
    }
}

std::vector<Ref<SceneObject>> OnScreenKeyboardTMP::AllKeys() const {
    auto all = keys;
    all.insert(all.end(), specialKeys.begin(), specialKeys.end());
    return all;
}

void OnScreenKeyboardTMP::SetTextColor(Color c) {
    for (SceneObject* key : AllKeys()) LabelOf(*key).color = c;
    // Size, weight and centring apply to the letter keys alone; special keys take only the colour.
    for (SceneObject* key : keys) {
        UiText& label = LabelOf(*key);
        label.fontSize = fontSize;
        label.bold = bold;
        label.Box().Pin(Anchor::Center);
    }
}

void OnScreenKeyboardTMP::SetMainColor(Color c) {
    if (keys.empty()) return;
    UiColors colors = keys.front()->Require<Selectable>().colors;
    colors.normal = unselectedColor;
    colors.highlighted = mainColor;
    for (SceneObject* key : AllKeys()) {
        key->Require<UiImage>().color = c;
        key->Require<Selectable>().colors = colors;
    }
}

void OnScreenKeyboardTMP::SetBackgroundColor(Color c) {
    Owner().Require<UiImage>().color = c;
}

void OnScreenKeyboardTMP::SetSpecialColor(Color c) {
    for (SceneObject* key : specialKeys) key->Require<UiImage>().color = c;
}

void OnScreenKeyboardTMP::SetMainSprite(const Sprite& s) {
    for (SceneObject* key : keys) key->Require<UiImage>().sprite = s;
}

void OnScreenKeyboardTMP::SetSpecialSprite(const Sprite& s) {
    for (SceneObject* key : specialKeys) key->Require<UiImage>().sprite = s;
}

void OnScreenKeyboardTMP::SetNav() {
    for (SceneObject* key : AllKeys()) key->Require<Selectable>().navigation = Selectable::Navigation::Automatic;
}

}  // namespace mirelo
