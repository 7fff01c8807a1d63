#include "game/creator/front_end/color_manager.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/front_end/cc_main.h"
#include "game/input_action.h"

namespace mirelo {
namespace {

constexpr float kPulseDepth = 0.1f;

/// The picture of the colour, where the button has one apart from its frame.
UiGraphic& SwatchOf(const UiButton& button) {
    const SceneObject* swatch = button.Owner().Find("Swatch");
    return swatch ? swatch->Require<UiGraphic>() : *button.targetGraphic;
}

}  // namespace

void ColorManager::OpenColorPicker() {
    typePicker->SetActive(false);
    for (int index = 0; index < std::ssize(presetButtons); ++index) {
        UiButton& button = *presetButtons[index];
        button.OnClick.RemoveAllListeners();
        button.OnClick.Listen(*this, [this, index] { SelectPreset(index); });
        if (index < std::ssize(ccMain->colorPresets)) SwatchOf(button).color = ccMain->colorPresets[index].color;
    }
    presetButtons.at(ccMain->currentPreset)->Select();
}

void ColorManager::OnFrame() {
    Input& input = Use<Input>();
    if (typePicker->ActiveInHierarchy() && input.Pressed(InputAction::UICancel) && Use<UiSystem>().TakeCancel())
        typePicker->SetActive(false);
    const bool shown = colorPicker->Shown();
    // The press that opened it must not close it.
    if (!std::exchange(previous, shown) && shown) return OpenColorPicker();

    colorPicker->controllerCursor = !MouseMenu();
    if (shown) presetButtons.at(ccMain->currentPreset)->Select();
    if (input.Pressed(InputAction::UICancel)) Cancel();
    if (!colorPicker->Shown()) return;
    if (input.Pressed(InputAction::UISubmit)) {
        input.Consume(InputAction::UISubmit);
        return colorPicker->Done();
    }
    ReadPresetActions();
    Pulse();
}

void ColorManager::Cancel() {
    if (colorPicker->Shown()) {
        colorPicker->Cancel();
    } else if (design->Shown() && !design->designPicker->ActiveInHierarchy()) {
        design->CloseDesign();
    } else if (gradientUI->Shown()) {
        gradientUI->CloseGradient();
    } else {
        return;
    }
    Use<UiSystem>().TakeCancel();
}

void ColorManager::ReadPresetActions() {
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UIOption)) LoadPreset();
    if (input.Pressed(InputAction::UIOption2)) SavePreset();
    if (input.Pressed(InputAction::UITabRight)) SelectPreset(true);
    if (input.Pressed(InputAction::UITabLeft)) SelectPreset(false);
}

void ColorManager::LoadPreset() {
    colorPicker->Open(ccMain->colorPresets.at(ccMain->currentPreset).color);
}

void ColorManager::SavePreset() {
    const int index = ccMain->currentPreset;
    SwatchOf(*presetButtons.at(index)).color = ccMain->colorPresets.at(index).color = colorPicker->CurrentColor();
}

void ColorManager::SelectPreset(bool right) {
    SelectPreset(WrapIndex(ccMain->currentPreset + (right ? 1 : -1), static_cast<int>(presetButtons.size())));
}

void ColorManager::SelectPreset(int num) {
    presetButtons.at(ccMain->currentPreset)->Owner().SetLocalScale(1);
    ccMain->currentPreset = num;
    presetButtons.at(num)->Select();
}

void ColorManager::Pulse() {
    presetButtons.at(ccMain->currentPreset)->Owner().SetLocalScale(1 + kPulseDepth * std::sin(2 * kPi * Time::Now()));
}

}  // namespace mirelo
