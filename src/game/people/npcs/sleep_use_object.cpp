/*
 * Hides the sleeper and plays the particle systems beneath the object while the sleep lasts, then
 * undoes both on stopping.
 */
#include "game/people/npcs/sleep_use_object.h"

#include "engine/render/particles/particle_system.h"
#include "game/people/npcs/npc_nav.h"

namespace mirelo {

void SleepUseObject::Use(SceneObject& user) {
    sleeper = user;
    if (auto* nav = user.Get<NPCNav>()) nav->HideNPC();
    const auto found = Owner().GetAllInChildren<ParticleSystem>();
    particles.assign(found.begin(), found.end());
    for (const auto& system : particles) system->Play();
}

void SleepUseObject::StopImmediate(SceneObject* user) {
    NPCNav* nav = user ? user->Get<NPCNav>() : nullptr;
    // Stopped without a user, or by one with no NPCNav, it shows whoever was last put to sleep
    // here.
    if (!nav && sleeper) nav = sleeper->Get<NPCNav>();
    if (nav) nav->ShowNPC();
    for (const auto& system : particles) system->Stop();
}

}  // namespace mirelo
