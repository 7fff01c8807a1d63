/*
 * Runs the shared part of a two-colour editor and of the picker that lies over it. TakeTarget
 * gives the surface its own material, and SetColor changes the record and calls the derived
 * class's Push. The group's interactable flag doubles as the sign that something covers the
 * editor: OpenColorPicker clears it and CloseColorPicker sets it again. OnFrame then hands input
 * either to the palette or to ReadActions.
 */
#include "game/creator/colors/record_editor.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/dye.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/input_action.h"
#include "game/items/item.h"

namespace mirelo {

void RecordEditor::Dial::Show(float value) const {
    slider->SetValueSilently(value);
    // Rounded to hundredths, with no trailing zeros: 0.256 shows as 0.26 and 20 as 20.
    if (text) text->text = fmt::format("{:g}", Round(value * 100) / 100);
}

void RecordEditor::Show(UiButton& first) {
    colorPicker->canvas->SetActive(true);
    Owner().SetActive(true);
    cGroup->interactable = true;
    first.Select();
    // The press that opened the editor is not for it.
    firstFrame = true;
}

void RecordEditor::Hide() {
    // Goes first, while currentMat is still set, so the final record reaches the material as well
    // as the listeners.
    Push();
    currentMat = nullptr;
    if (colorPicker->Shown()) colorPicker->ClosePicker();
    // Done raises OnClose, which runs CloseColorPicker if this editor opened the picker, so the
    // controls are switched on again.
    if (HsvShown()) newColorPicker->Done();
    Owner().SetActive(false);
    colorPicker->canvas->SetActive(false);
}

void RecordEditor::TakeTarget(Renderer& newTarget, const Material& material, int clothingSlot) {
    target = newTarget;
    currentMat = Recoat(newTarget, material, clothingSlot != static_cast<int>(ItemSubType::Head));
    IgnoreLightColor(*currentMat);
}

void RecordEditor::MakeOpaque() const {
    Record().color1.a = Record().color2.a = 1;
}

void RecordEditor::ShowColors() const {
    color1Square->color = Record().color1;
    color2Square->color = Record().color2;
}

void RecordEditor::SetColor(Color color, int num) {
    // The picker's alpha is dropped, so both colours stay opaque as MakeOpaque left them.
    if (num == 1) Record().color1 = color.WithAlpha(1);
    if (num == 2) Record().color2 = color.WithAlpha(1);
    Push();
}

void RecordEditor::OpenColorPicker(int num) {
    // Makes OnFrame skip once, or the press that opened the palette could be read as the one that
    // closes it.
    firstFrame = true;
    cur = num;
    Use<UiSystem>().Select(nullptr);
    cGroup->interactable = false;
    const auto take = [this, num](Color color) { SetColor(color, num); };
    if (newColorPicker && newColorPicker->Available()) {
        newColorPicker->OnValueChanged.RemoveAllListeners();
        newColorPicker->Open(num == 2 ? Record().color2 : Record().color1);
        // Added after Open, which raises the event at once with a colour the record already holds.
        newColorPicker->OnValueChanged.Listen(*this, take);
        // Clears what an earlier opening left, so that closing runs CloseColorPicker once.
        newColorPicker->OnClose.RemoveAllListeners();
        newColorPicker->OnClose.Listen(*this, &RecordEditor::CloseColorPicker);
    } else {
        colorPicker->OpenPicker();
        colorPicker->SetPosNearest(num == 2 ? Record().color2 : Record().color1);
        colorPicker->OnColorChange.Listen(*this, take);
    }
}

void RecordEditor::CloseColorPicker() {
    if (newColorPicker) newColorPicker->OnClose.Remove(*this);
    colorPicker->ClosePicker();
    cGroup->interactable = true;
    (cur == 2 ? color2Button : color1Button)->Select();
}

bool RecordEditor::Picking() const {
    return !cGroup->interactable;
}

bool RecordEditor::HsvShown() const {
    return newColorPicker && newColorPicker->Shown();
}

void RecordEditor::KeepSelectionIn(const SceneObject& area, UiButton& fallback) const {
    const SceneObject* selected = Use<UiSystem>().SelectedObject();
    if (!selected || !selected->IsWithin(area)) fallback.Select();
}

UiSlider* RecordEditor::SelectedSlider() {
    return dynamic_cast<UiSlider*>(Use<UiSystem>().Selected());
}

void RecordEditor::Jump(UiSlider& slider, float share) {
    const float step = (slider.maxValue - slider.minValue) * std::abs(share);
    // A whole-number slider moves by at least 1: with a range of 0 to 2 and a share of 0.25, the
    // step of 0.5 becomes 1. A range of 0 to 1 without whole numbers moves by 0.25.
    slider.SetValue(slider.Value() + Sign(share) * (slider.wholeNumbers ? std::max(step, 1.0f) : step));
}

void RecordEditor::OnFrame() {
    // The exchange stands first so that the flag is cleared even while the HSV picker is shown;
    // the other way round, it would last until after closing and swallow a frame there.
    if (std::exchange(firstFrame, false) || HsvShown()) return;
    if (!colorPicker->Shown()) return ReadActions();
    if (Use<Input>().Pressed(InputAction::UISubmit) || Use<UiSystem>().TakeCancel()) {
        // CloseColorPicker selects the colour button again, and the same press must not go on to
        // act on it.
        Use<Input>().Consume(InputAction::UISubmit);
        CloseColorPicker();
    }
}

}  // namespace mirelo
