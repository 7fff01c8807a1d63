/*
 * Edits one line of text with a caret counted in characters, not bytes. Submit begins the edit or
 * asks for an on-screen keyboard; during the edit OnFrame applies the typed keys, then looks for
 * cancel and Return. Text changes pass through SetTextSilently, which filters them, and EndEdit
 * gives up the typing mode that BeginEdit switched on. Arrange copies the state to the label, hint
 * and caret.
 */
#include "engine/ui/widgets/text_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace mirelo {
namespace {

constexpr float kBlinkSeconds = 1.1f;

}  // namespace

UiTextField::UiTextField() {
    OnDeselect.Wire(*this, &UiTextField::EndEdit);
}

void UiTextField::SetTextSilently(std::string_view next) {
    std::u32string codes = DecodeUtf8(next);
    std::erase_if(codes, [](char32_t code) { return code < ' ' || code == 0x7f; });
    // The limit is applied to decoded characters, so no multi-byte character is cut in half.
    if (characterLimit > 0) codes.resize(std::min<std::size_t>(codes.size(), characterLimit));
    text = EncodeUtf8(codes);
    MoveCaretToEnd();
    if (label) label->text = text;
}

void UiTextField::SetText(std::string_view next) {
    const std::string before = text;
    SetTextSilently(next);
    if (text != before) OnChange.Raise(text);
}

void UiTextField::MoveCaretToEnd() {
    caretIndex = static_cast<int>(DecodeUtf8(text).size());
    caretMoveTime = Time::RealNow();
}

void UiTextField::Submit() {
    Input& input = Use<Input>();
    // During a keyboard edit OnFrame handles Return itself, so the action must not end the edit
    // here too.
    if (editing && input.LastDevice() == Device::Keyboard) return;
    input.Consume(UiAction::Submit);
    // With nobody listening for the keyboard request, the edit begins directly instead.
    if (input.LastDevice() != Device::Keyboard && OnKeyboardWanted.HasListeners()) return OnKeyboardWanted.Raise();
    editing ? EndEdit() : BeginEdit();
}

void UiTextField::BeginEdit() {
    if (editing) return;
    Select();
    MoveCaretToEnd();
    editing = true;
    editFrame = Time::Frame();
    Use<Input>().SetTyping(true);
}

void UiTextField::EndEdit() {
    // Return, losing the selection and being disabled may each lead here; only the first call ends
    // the edit and raises the event.
    if (!std::exchange(editing, false)) return;
    Use<Input>().SetTyping(false);
    OnEndEdit.Raise(text);
}

void UiTextField::Confirm() {
    // Without an edit, as with an on-screen keyboard, listeners still hear OnEndEdit before
    // OnSubmit.
    editing ? EndEdit() : OnEndEdit.Raise(text);
    OnSubmit.Raise(text);
}

// Works on a copy of the text and caret. Typing x into abc at caret 1 gives axbc and 2; SetText
// then sends the caret to the end, so it is put back to 2 afterwards.
void UiTextField::Type() {
    const Input& input = Use<Input>();
    std::u32string codes = DecodeUtf8(text);
    int at = caretIndex;
    for (const char32_t code : DecodeUtf8(input.TypedText()))
        if (characterLimit <= 0 || std::ssize(codes) < characterLimit) codes.insert(at++, 1, code);
    if (input.ControlRepeating("key:Backspace") && at > 0) codes.erase(--at, 1);
    // At the end of the text this erases nothing, so unlike Backspace it needs no check.
    if (input.ControlRepeating("key:Delete")) codes.erase(at, 1);
    at += input.ControlRepeating("key:Right") - input.ControlRepeating("key:Left");
    if (input.ControlPressed("key:Home")) at = 0;
    if (input.ControlPressed("key:End")) at = static_cast<int>(codes.size());
    if (const std::string typed = EncodeUtf8(codes); typed != text) SetText(typed);
    // The arrows may have stepped past either end, and the filter or a listener may have shortened
    // the text.
    at = std::clamp(at, 0, static_cast<int>(DecodeUtf8(text).size()));
    if (std::exchange(caretIndex, at) != at) caretMoveTime = Time::RealNow();
}

void UiTextField::OnFrame() {
    // The key that began the edit is not part of it.
    if (!editing || editFrame == Time::Frame()) return;
    // Typing comes first, so characters that arrive in the same frame as Return are kept.
    Type();
    if (Use<UiSystem>().TakeCancel()) {
        EndEdit();
        return OnCancel.Raise();
    }
    if (!Use<Input>().ControlPressed("key:Return")) return;
    Use<Input>().Consume(UiAction::Submit);
    Confirm();
}

void UiTextField::Arrange() {
    Selectable::Arrange();
    if (label) label->text = text;
    if (auto* hint = placeholder ? placeholder->Get<UiGraphic>() : nullptr)
        hint->CrossFadeAlpha(text.empty() && !editing, 0);
    if (!caret) return;
    // The caret shows for the first half of each period, counted from its last move, so it stays
    // lit while it is moving.
    const bool lit = editing && Repeat(Time::RealNow() - caretMoveTime, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->Owner().Require<UiGraphic>().CrossFadeAlpha(lit, 0);
    // The label must already hold the new text, since it measures the caret's place from it.
    caret->anchoredPosition = label->CaretPosition(caretIndex);
}

void UiTextField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

}  // namespace mirelo
