// The player with the equipped toy.

#include "game/animals/toys/toy.h"
#include "game/animals/toys/toy_control.h"
#include "game/player/char_controller.h"

namespace mirelo {

// Shows and hides the equipped toy through toyControl, pausing the player where the toy asks for
// it.
Toy* char_controller::EquippedToy() const {
    return toyControl ? toyControl->toy.Get() : nullptr;
}

bool char_controller::ToyShown() const {
    return toyControl && toyControl->Shown();
}

void char_controller::ToyOn() {
    const Toy* toy = EquippedToy();
    if (!toy || tiny) return;
    if (!ToyShown() && (m_Holding || potionObject || paused || sitting || Mounted() || MountingOrDismounting())) return;
    StopPetting();
    toyControl->toyOn();
    if (ToyShown() && toy->pausePlayer) Pause();
}

void char_controller::ToyOff() {
    // CharInput calls this each frame the toy button is up, so a toggle toy must be passed over to
    // stay out.
    if (!ToyShown() || EquippedToy()->toggle) return;
    toyControl->toyOff();
    if (Time::Scale() == 0) return;
    Time::SetScale(1);
    UnPause();
}

// Puts away toggle toys too, and leaves the pause and time scale alone.
void char_controller::ToyStopAll() {
    if (ToyShown()) toyControl->toyOff();
}

}  // namespace mirelo
