#include "game/animals/care/potion_effect.h"

#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/magic_poofer.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kPuffSeconds = 0.1f;
// Off the line from her to the animal: most of the way round to her side, a little behind her, where both show.
constexpr float kSideOnDegrees = 70;

}  // namespace

void PotionEffect::Spray(const Item& item, SceneObject& target) {
    potionItem = item;
    for (ParticleSystem* system : particles)
        if (system->shape.kind == EmitterShape::Kind::Mesh)
            system->shape.mesh = target.GetInChildren<SkinnedMeshRenderer>();
    StartRoutine(SpraySequence(target));
    SwingToTheSide(target);
    onStart.Raise();
}

void PotionEffect::SwingToTheSide(const SceneObject& target) {
    const my_Cam* camera = MireloGlobal::cam();
    const char_controller* player = MireloGlobal::player();
    if (!camera || !player) return;
    const float towards = YawOf(Flat(target.Position() - player->Owner().Position()));
    const float left = towards - kSideOnDegrees, right = towards + kSideOnDegrees;
    // Round the nearer way, so the view turns as little as it can.
    sideOnYaw = std::abs(DeltaAngle(camera->x, left)) < std::abs(DeltaAngle(camera->x, right)) ? left : right;
    swing.Start();
}

void PotionEffect::OnLateFrame() {
    if (!swing.Swinging()) return;
    my_Cam* camera = MireloGlobal::cam();
    if (!camera) return swing.Stop();
    swing.Step(*camera, sideOnYaw, TurnLog::Cause::OtherTurners);
}

// At the top of the animal's body, where it shows over her head even from behind her.
void PotionEffect::PuffOver(SceneObject& target) {
    MagicPoofer* poofer = MireloGlobal::poofer();
    const auto* mesh = target.GetInChildren<SkinnedMeshRenderer>();
    if (!poofer || !mesh) return;
    const Bounds box = mesh->WorldBounds();
    poofer->PuffAt({box.Center().x, box.max.y, box.Center().z}, target.WorldScale().x);
}

Routine PotionEffect::SpraySequence(Ref<SceneObject> target) {
    if (spray) spray->SetActive(true);
    co_await Seconds(delay);
    if (poof) poof->SetActive(true);
    if (target) PuffOver(*target);
    co_await Seconds(kPuffSeconds);
    if (target) OnApply.Raise(potionItem, *target);
    OnUse.Raise();
    co_await Seconds(delay);
    MireloGlobal::player()->EndPotion();
}

}  // namespace mirelo
