/*
 * Maps the body's speed to one fraction between the limits and drives both volume and pitch with
 * it, as long as the loop is switched on.
 */
#include "game/presentation/audio/speed_sound.h"

#include "engine/physics/rigidbody.h"

namespace mirelo {

void SpeedSound::Intro() {
    moving = true;
    audio->clip = loopClip;
    audio->loop = true;
    audio->Play();
}

void SpeedSound::Stop() {
    moving = false;
    audio->Stop();
}

void SpeedSound::OnFirstFrame() {
    rb = Owner().Require<Rigidbody>();
    if (moving) Intro();
}

void SpeedSound::OnFrame() {
    if (!moving) return;
    velocity = Length(rb->velocity);
    // With limits 2 and 10, a speed of 6 gives 0.5, halfway in both ranges.
    const float t = InverseLerp(velocityMin, velocityMax, velocity);
    audio->volume = Lerp(volumeMin, volumeMax, t);
    audio->pitch = Lerp(pitchMin, pitchMax, t);
}

}  // namespace mirelo
