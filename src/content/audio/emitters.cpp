/*
 * Puts sound sources on scene objects, with or without an emitter that plays a sound bank through
 * them, the world and screen emitters sharing one helper and differing in the source they give it
 * and in pitch spread.
 */
#include "content/audio/emitters.h"

namespace mirelo {
namespace {

/// Full volume reaches as far as the camera usually is from the player.
constexpr AudioOutput kWorldOutput{.spatialBlend = 1, .minDistance = 5, .maxDistance = 30, .spread = 40};
constexpr float kPitchSpread = 0.05f;

ReactiveAudio& AddEmitterOn(AudioSource& source, std::string_view bank) {
    auto& emitter = source.Owner().Add<ReactiveAudio>();
    emitter.source = {source};
    emitter.soundProfile = &SoundBank(bank);
    emitter.masterVolume = 1;
    return emitter;
}

}  // namespace

AudioSource& AddWorldSource(SceneObject& object) {
    auto& source = object.Add<AudioSource>();
    source.output = kWorldOutput;
    return source;
}

ReactiveAudio& AddEmitter(SceneObject& object, std::string_view bank) {
    ReactiveAudio& emitter = AddEmitterOn(AddWorldSource(object), bank);
    emitter.randomPitch = kPitchSpread;
    return emitter;
}

// The bare source gets no kWorldOutput, which is what would tie loudness to distance.
ReactiveAudio& AddScreenEmitter(SceneObject& object, std::string_view bank) {
    return AddEmitterOn(object.Add<AudioSource>(), bank);
}

}  // namespace mirelo
