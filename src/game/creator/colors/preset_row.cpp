/*
 * Keeps a row of swatch buttons in step with the hub's colour presets. The current index is held
 * by the hub, not the row; SelectPreset moves it, and PickPreset also notes that the player chose.
 * ReadPresetActions handles the keys, leaving loading and saving to the derived picker, and then
 * refreshes the chips and the note.
 */
#include "game/creator/colors/preset_row.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/input_action.h"
#include "game/presentation/ui/pulse.h"

namespace mirelo {
namespace {

// A colour put on from a swatch comes back through the picker's own steps, a hair off.
constexpr float kSameColorStep = 1.5f / 255;

// Channels one byte step apart (1/255) still match, two steps do not. Alpha is not compared.
bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < kSameColorStep && std::abs(a.g - b.g) < kSameColorStep &&
           std::abs(a.b - b.b) < kSameColorStep;
}

}  // namespace

ColorPreset& PresetRow::CurrentPreset() const {
    return ccMain->colorPresets.at(ccMain->currentPreset);
}

UiButton& PresetRow::CurrentButton() const {
    return *presetButtons.at(ccMain->currentPreset);
}

void PresetRow::ShowPresets() {
    picked = false;
    // The hub needs a preset for each button, at the same index: at() throws if there are fewer.
    for (std::size_t index = 0; index < presetButtons.size(); ++index)
        presetButtons[index]->Owner().Require("Swatch").Require<UiImage>().color = ccMain->colorPresets.at(index).color;
}

int PresetRow::PresetCount() const {
    return static_cast<int>(presetButtons.size());
}

void PresetRow::SelectPreset(bool right) {
    SelectPreset(WrapIndex(ccMain->currentPreset + (right ? 1 : -1), PresetCount()));
}

void PresetRow::SelectPreset(int num) {
    // Pulse scales only the current button, so without this reset the one being left would stay at
    // its last pulsed size.
    for (UiButton* button : presetButtons) button->Owner().SetLocalScale(1);
    ccMain->currentPreset = num;
    CurrentButton().Select();
}

void PresetRow::PickPreset(int num) {
    SelectPreset(num);
    picked = true;
}

void PresetRow::Pulse() const {
    CurrentButton().Owner().SetLocalScale(PulseScale(Time::Now()));
}

void PresetRow::ReadPresetActions() {
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UIOption)) LoadPreset();
    if (input.Pressed(InputAction::UIOption2)) SavePreset();
    if (input.Pressed(InputAction::UITabRight)) PickPreset(WrapIndex(ccMain->currentPreset + 1, PresetCount()));
    if (input.Pressed(InputAction::UITabLeft)) PickPreset(WrapIndex(ccMain->currentPreset - 1, PresetCount()));
    // Chips and note are set after the keys are read, so they show the result of a load, save or
    // pick in the same frame.
    if (loadChip) loadChip->color = CurrentPreset().color;
    if (saveChip) saveChip->color = ColorOnShow();
    if (pickedNote) pickedNote->Owner().SetActive(picked && !SameColor(CurrentPreset().color, ColorOnShow()));
}

}  // namespace mirelo
