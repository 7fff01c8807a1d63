#include "game/animals/care/potion_effect.h"

#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kPuffSeconds = 0.1f;

}  // namespace

void PotionEffect::Spray(const Item& item, SceneObject& target) {
    potionItem = item;
    for (ParticleSystem* system : particles)
        if (system->shape.kind == EmitterShape::Kind::Mesh)
            system->shape.mesh = target.GetInChildren<SkinnedMeshRenderer>();
    StartRoutine(SpraySequence(target));
    onStart.Raise();
}

Routine PotionEffect::SpraySequence(Ref<SceneObject> target) {
    if (spray) spray->SetActive(true);
    co_await Seconds(delay);
    if (poof) poof->SetActive(true);
    co_await Seconds(kPuffSeconds);
    if (target) OnApply.Raise(potionItem, *target);
    OnUse.Raise();
    co_await Seconds(delay);
    MireloGlobal::player()->EndPotion();
}

}  // namespace mirelo
