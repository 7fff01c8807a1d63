/*
 * Asks the emitter to play the list when the collision speed along the contact normal reaches
 * leastSpeed; a fast but grazing slide stays silent.
 */
#include "game/player/carry/impact_sound.h"

#include <cmath>

#include "game/presentation/audio/reactive_audio.h"

namespace mirelo {

ImpactSound::ImpactSound(ReactiveAudio& sound, std::string list) : sound(sound), list(std::move(list)) {}

void ImpactSound::OnCollisionEnter(const Collision& collision) {
    if (std::abs(Dot(collision.relativeVelocity, collision.normal)) >= leastSpeed) sound->PlayRandomCooldown(list, 0);
}

}  // namespace mirelo
