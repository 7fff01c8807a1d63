/*
 * Bursts once, on the frame a player who has been falling inside the pile touches the ground;
 * `used` then makes OnFrame return at once until ResetPile.
 */
#include "game/activities/leaf_pile.h"

#include "engine/render/particles/particle_system.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kFallingMetresPerSecond = 0.1f;

}  // namespace

void LeafPile::ResetPile() {
    used = falling = playerInside = false;
    spawnTime = Time::Now();
    particle->Clear();
}

void LeafPile::PlayerEnter() {
    playerInside = true;
    player = MireloGlobal::player();
}

void LeafPile::PlayerExit() {
    playerInside = false;
}

void LeafPile::OnFrame() {
    if (used || !playerInside) return;
    if (!player->thirp->m_IsGrounded) {
        // Sticks once set: by the frame of landing the speed may be gone, so the fall must be
        // remembered from the air.
        falling |= player->rigidbody->velocity.y < -kFallingMetresPerSecond;
    } else if (falling) {
        OnLand();
    }
}

void LeafPile::OnLand() {
    used = true;
    falling = playerInside = false;
    particle->Play();
    if (!audio) return;
    audio->masterVolume = bigVolume;
    audio->PlayRandom();
}

}  // namespace mirelo
