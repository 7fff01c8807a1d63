/*
 * Rewrites the Pet hint late in each frame: the animal being petted comes first, otherwise the one
 * in reach.
 */
#include "game/shell/hud/pet_hint.h"

#include "engine/dialogue/localization.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "game/player/char_controller.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void PetHintName::OnLateFrame() {
    const char_controller* player = MireloGlobal::player();
    if (!hint || !player) return;
    const kitty_AI* animal = player->currentPetting ? player->currentPetting->kittyAI.Get() : player->AnimalToPet();
    if (!animal || animal->animalName.empty()) {
        // The plain label is a field to translate, hence true; the named text below is translated
        // already, hence false. Comparing first spares setting the same label every frame.
        if (hint->displayName != kLabel) hint->SetLabel(kLabel, true);
        return;
    }
    const std::string text = TranslateNamed("Hold to Pet {name}", animal->animalName);
    if (hint->displayName != text) hint->SetLabel(text, false);
}

}  // namespace mirelo
