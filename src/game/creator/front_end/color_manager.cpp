#include "game/creator/front_end/color_manager.h"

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

void ColorManager::OpenColorPicker() {
    typePicker->SetActive(false);
    ShowPresets();
    SelectPreset(ccMain->currentPreset);
}

void ColorManager::OnFrame() {
    Input& input = Use<Input>();
    if (typePicker->ActiveInHierarchy() && input.Pressed(InputAction::UICancel) && Use<UiSystem>().TakeCancel())
        typePicker->SetActive(false);
    const bool shown = colorPicker->Shown();
    // The press that opened it must not close it.
    if (!std::exchange(previous, shown) && shown) return OpenColorPicker();

    colorPicker->controllerCursor = !MouseMenu();
    if (shown) CurrentButton().Select();
    if (input.Pressed(InputAction::UICancel) || (input.Pressed(InputAction::Pause) && DesignOnTop())) Cancel();
    if (!colorPicker->Shown()) return;
    if (input.Pressed(InputAction::UISubmit)) {
        input.Consume(InputAction::UISubmit);
        return colorPicker->Done();
    }
    ReadPresetActions();
    Pulse();
}

// The wardrobe's Done names the key that finishes from anywhere, so it finishes the pattern too, as its Done does. The
// others' way back cancels, which that key must not do unasked.
bool ColorManager::DesignOnTop() const {
    return !colorPicker->Shown() && design->Shown() && !design->designPicker->ActiveInHierarchy();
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

void ColorManager::LoadPreset() {
    colorPicker->Pick(CurrentPreset().color);
}

Color ColorManager::ColorOnShow() const {
    return colorPicker->CurrentColor();
}

void ColorManager::SavePreset() {
    CurrentPreset().color = colorPicker->CurrentColor();
    ShowPresets();
}

}  // namespace mirelo
