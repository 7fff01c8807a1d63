#include "game/animals/riding/mirelo_rider.h"

#include <utility>

#include "engine/animation/interaction_system.h"
#include "engine/render/camera.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/animals/riding/mount.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

// The follow camera looks past her this far to her right, so that the way ahead shows beside her head and not
// through it. Raised over her head instead, it rose into parasols and awnings that she rides under.
constexpr float kBesideHerMetres = 0.8f;

}  // namespace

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
    if (camControl && camControl->target == &Owner()) {
        camControl->SetTarget(&Montura->Owner());
        LookBesideHer();
    }
    swing.Start();
    if (Montura->input) Montura->input->jumpEnabled = !player->inNPCTrigger;
}

void MireloRider::DismountAnimal() {
    if (!CanDismount()) return;
    if (auto* kitty = Montura->Owner().Get<kitty_AI>()) kitty->SetProps(preset::kFreeze);
    Rider::DismountAnimal();
}

void MireloRider::OnLateFrame() {
    if (swing.Swinging()) SwingBehindMount();
}

void MireloRider::SwingBehindMount() {
    if (!Mounted() || !Montura || !camControl) return swing.Stop();
    swing.Step(*camControl, YawOf(Montura->Owner().Forward()), TurnLog::Cause::Mounting);
}

// The follow camera looks at the mount from where it looks at her on foot, which on the saddle is her head. The
// automatic camera, which looks at her head from behind, looks past it the same way.
void MireloRider::LookBesideHer() {
    walkingOffset = camControl->offset;
    camControl->offset += kRight * kBesideHerMetres;
    if (camControl->autoCam) camControl->autoCam->besideOffset = kRight * kBesideHerMetres;
}

void MireloRider::ReturnCamera() {
    if (!camControl) return;
    camControl->SetTarget(&Owner());
    if (walkingOffset) camControl->offset = *std::exchange(walkingOffset, std::nullopt);
    if (camControl->autoCam) camControl->autoCam->besideOffset = {};
}

}  // namespace mirelo
