/*
 * Plays a pooled particle puff and a sound at a target, then switches the target on or off shortly
 * after. The radius and single-mesh calls go through the main poofer and do nothing, not even the
 * toggle, when there is none; the all-mesh call uses this poofer's own pool and sound. Both paths
 * take a free puff, give it an emitter shape and play it.
 */
#include "game/player/magic_poofer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kHiddenByPuffSeconds = 0.2f;
// Lies between the small radius, 0.01, and the big one, 0.1, so only big puffs are doubled.
constexpr float kLargestSmallRadius = 0.05f;
constexpr float kBigPuffScale = 2;

std::vector<ParticleSystem*> SystemsOf(ParticleSystem& puff) {
    return puff.Owner().GetAllInChildren<ParticleSystem>(Inactive::Include);
}

bool IsFree(ParticleSystem& puff) {
    // A puff is busy while even one nested system still plays.
    return !puff.Owner().ActiveInHierarchy() || std::ranges::none_of(SystemsOf(puff), &ParticleSystem::IsPlaying);
}

void Release(ParticleSystem& puff, const EmitterShape& shape) {
    // A reused puff still has its last shape, so every nested system is given the new one before
    // playing.
    for (ParticleSystem* system : SystemsOf(puff)) system->shape = shape;
    puff.Owner().SetActive(true);
    puff.Play();
}

/// Plain meshes first, then skinned ones.
std::vector<MeshRenderer*> MeshesOf(SceneObject& target) {
    // A target about to appear is still inactive, and so are its meshes; on a visible one, hidden
    // parts give no puff.
    auto meshes =
        target.GetAllInChildren<MeshRenderer>(target.ActiveInHierarchy() ? Inactive::Skip : Inactive::Include);
    std::ranges::stable_partition(meshes, [](MeshRenderer* mesh) { return !dynamic_cast<SkinnedMeshRenderer*>(mesh); });
    return meshes;
}

}  // namespace

void MagicPoofer::PoofRadius(SceneObject& target, bool tog, float radius) {
    MagicPoofer* main = Main();
    if (!main) return;
    main->Puff(target.Position(), target.WorldScale().x, radius);
    main->SoundAndToggle(target, tog);
}

void MagicPoofer::PuffAt(Vec3 point, float scale) {
    if (MagicPoofer* main = Main()) main->Puff(point, scale, kBigRadius);
}

void MagicPoofer::Puff(Vec3 point, float scale, float radius) {
    ParticleSystem& puff = CheckPool();
    puff.Owner().SetPosition(point);
    // A village-sized puff would hide half the tiny kitchen; shrunk as much as its things are, it would be lost there.
    const float world = std::sqrt(std::abs(scale));
    // At scale 0.25 the root is 0.5, so a big puff gets scale 1 and a small one 0.5.
    puff.Owner().SetLocalScale((radius > kLargestSmallRadius ? kBigPuffScale : 1) * world);
    EmitterShape dome;
    dome.kind = EmitterShape::Kind::Hemisphere;
    dome.radius = radius;
    Release(puff, dome);
}

void MagicPoofer::PoofOne(SceneObject& target, bool tog) {
    MagicPoofer* main = Main();
    if (!main) return;
    // Without a mesh there are no particles, but the sound and toggle still follow.
    if (const auto meshes = MeshesOf(target); !meshes.empty()) main->Poof(*meshes.front());
    main->SoundAndToggle(target, tog);
}

void MagicPoofer::PoofAll(SceneObject& target, bool tog) {
    for (MeshRenderer* mesh : MeshesOf(target)) Poof(*mesh);
    SoundAndToggle(target, tog);
}

void MagicPoofer::Poof(MeshRenderer& mesh) {
    EmitterShape surface;
    surface.kind = EmitterShape::Kind::Mesh;
    surface.mesh = mesh;
    Release(CheckPool(), surface);
}

MagicPoofer* MagicPoofer::Main() {
    return isMain ? this : MireloGlobal::poofer().Get();
}

ParticleSystem& MagicPoofer::CheckPool() {
    for (ParticleSystem* puff : particlePool)
        if (puff && IsFree(*puff)) return *puff;
    // The pool grows when all are busy and never shrinks here.
    return *particlePool.emplace_back(particleTemplate.Instantiate(&Owner()).Require<ParticleSystem>());
}

void MagicPoofer::SoundAndToggle(SceneObject& target, bool tog) {
    if (poofSound) {
        poofSound->Owner().SetPosition(target.Position());
        if (!poofSound->IsPlaying()) poofSound->Play();
    }
    // The target may be destroyed during the delay, hence the reference checked on firing.
    After(kHiddenByPuffSeconds, [hidden = Ref<SceneObject>(target), tog] {
        if (hidden) hidden->SetActive(tog);
    });
}

}  // namespace mirelo
