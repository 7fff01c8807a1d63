#include "game/animals/riding/mirelo_rider.h"

#include "engine/animation/interaction_system.h"
#include "engine/render/camera.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/animals/riding/mount.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"

namespace mirelo {

void MireloRider::OnFirstFrame() {
    player = Owner().Require<char_controller>();
    if (const Camera* camera = Camera::Main()) camControl = camera->Owner().Get<my_Cam>();
}

void MireloRider::MountAnimal() {
    // With both hands on a load overhead there is nothing to climb on by: it is put down first.
    if (!CanMount() || player->holdingOverhead) return;
    if (Montura->animal) Montura->animal->gear = AnimalMotor::kFastestGear;
    player->StopPetting();
    if (auto* kitty = Montura->Owner().Get<kitty_AI>()) {
        kitty->SetProps(preset::kFreeze);
        if (kitty->Petter) kitty->Petter->Owner().SetActive(false);
        if (!player->m_Holding) player->int_sys->StopAll();
    }
    Rider::MountAnimal();
    // A mount may have chosen a point of its own for the camera.
    if (camControl && camControl->target == &Owner()) camControl->SetTarget(&Montura->Owner());
    if (Montura->input) Montura->input->jumpEnabled = !player->inNPCTrigger;
}

void MireloRider::DismountAnimal() {
    if (!CanDismount()) return;
    if (auto* kitty = Montura->Owner().Get<kitty_AI>()) kitty->SetProps(preset::kFreeze);
    Rider::DismountAnimal();
}

void MireloRider::ReturnCamera() {
    if (camControl) camControl->SetTarget(&Owner());
}

}  // namespace mirelo
