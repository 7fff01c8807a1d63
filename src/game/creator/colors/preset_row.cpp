#include "game/creator/colors/preset_row.h"

#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/input_action.h"
#include "game/presentation/ui/pulse.h"

namespace mirelo {

ColorPreset& PresetRow::CurrentPreset() const {
    return ccMain->colorPresets.at(ccMain->currentPreset);
}

UiButton& PresetRow::CurrentButton() const {
    return *presetButtons.at(ccMain->currentPreset);
}

void PresetRow::ShowPresets() const {
    for (std::size_t index = 0; index < presetButtons.size(); ++index)
        presetButtons[index]->Owner().Require("Swatch").Require<UiImage>().color = ccMain->colorPresets.at(index).color;
}

void PresetRow::SelectPreset(bool right) {
    SelectPreset(WrapIndex(ccMain->currentPreset + (right ? 1 : -1), static_cast<int>(presetButtons.size())));
}

void PresetRow::SelectPreset(int num) {
    for (UiButton* button : presetButtons) button->Owner().SetLocalScale(1);
    ccMain->currentPreset = num;
    CurrentButton().Select();
}

void PresetRow::Pulse() const {
    CurrentButton().Owner().SetLocalScale(PulseScale(Time::Now()));
}

void PresetRow::ReadPresetActions() {
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UIOption)) LoadPreset();
    if (input.Pressed(InputAction::UIOption2)) SavePreset();
    if (input.Pressed(InputAction::UITabRight)) SelectPreset(true);
    if (input.Pressed(InputAction::UITabLeft)) SelectPreset(false);
    if (loadChip) loadChip->color = CurrentPreset().color;
    if (saveChip) saveChip->color = ColorOnShow();
}

}  // namespace mirelo
