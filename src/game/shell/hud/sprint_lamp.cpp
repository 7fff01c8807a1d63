/*
 * Colours the Sprint prompt by the player's sprint state, late in every frame. It covers both
 * forms of the prompt, the "Hint" image and the touch button, and either may be absent.
 */
#include "game/shell/hud/sprint_lamp.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/touch_controls.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_input.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void SprintLamp::OnLateFrame() {
    const char_controller* player = MireloGlobal::player();
    if (!prompt || !player) return;
    const MThirdPersonInput* input = player->Owner().Get<MThirdPersonInput>();
    const bool on = input && input->sprint;
    if (auto* pill = prompt->Owner().Find("Hint"); pill && pill->Get<UiImage>()) {
        UiImage& face = pill->Require<UiImage>();
        // The resting colour is remembered before the first change, since it could not be read
        // back once lit has replaced it.
        if (!pillColor) pillColor = face.color;
        face.color = on ? lit : *pillColor;
    }
    if (UiActionButton* button = prompt->touchButton) {
        // Kept apart from the image's colour, as the two may differ.
        if (!buttonColor) buttonColor = button->colors.normal;
        button->colors.normal = on ? lit : *buttonColor;
    }
}

}  // namespace mirelo
