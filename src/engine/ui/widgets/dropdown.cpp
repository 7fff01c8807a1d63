/*
 * Opens a list of buttons on a canvas of its own above the dropdown's canvas, and turns a click on
 * one of them into the new value. Submitting builds the list and selects the current option;
 * choosing, cancelling, clicking the canvas area or disabling the dropdown closes it.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>

#include "engine/core/index.h"
#include "engine/ui/ui_system.h"

namespace mirelo {
namespace {

constexpr int kOrderAboveOwnCanvas = 5;

}  // namespace

void UiDropdown::SetValueSilently(int index) {
    // With three options 7 becomes 2; with none the value is 0.
    value = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
}

void UiDropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) OnChange.Raise(value);
}

std::string UiDropdown::OptionText(int index) const {
    if (!HasIndex(options, index)) return {};
    return options[index];
}

void UiDropdown::Submit() {
    if (IsOpen() || options.empty() || !Box().GetCanvas()) return;
    const auto build = [this](SceneObject& canvas) {
        AddCanvas(canvas, Box().GetCanvas()->sortOrder + kOrderAboveOwnCanvas);
        canvas.Add<UiPointerArea>().OnPointerClick.Wire(*this, &UiDropdown::Close);
        const auto buttons = buildList(*this, canvas);
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
            buttons[i]->OnClick.Wire(*this, &UiDropdown::Choose, i);
        // The value may lie past the buttons if the options have changed since, so it is capped to
        // the last one.
        canvas.Add<UiFocusScope>().first = buttons[std::min<std::size_t>(value, buttons.size() - 1)];
    };
    list = Template{"Dropdown List", build}.Instantiate(&Owner());
    list->Require<UiFocusScope>().first->Select();
}

void UiDropdown::Choose(int index) {
    // Closing first means that listeners to the change find the list gone and may open it again.
    Close();
    SetValue(index);
}

void UiDropdown::Close() {
    if (!list) return;
    list->SetActive(false);
    Destroy(*std::exchange(list, nullptr));
    // Close also runs from OnDisable, where the dropdown must not take the selection back.
    if (ActiveAndEnabled()) Select();
}

void UiDropdown::Arrange() {
    Selectable::Arrange();
    if (caption) caption->text = OptionText(value);
}

void UiDropdown::OnFrame() {
    // The open test comes first, so a closed dropdown does not use up the cancel press.
    if (IsOpen() && Use<UiSystem>().TakeCancel()) Close();
}

void UiDropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

}  // namespace mirelo
