#pragma once

#include <string_view>

#include "game/presentation/audio/reactive_audio.h"
#include "game/presentation/audio/sound_banks.h"

namespace mirelo {

class Footsteps;

/// A source of effects that are heard from the object, across a room or a street.
AudioSource& AddWorldSource(SceneObject& object);
/// An emitter heard from the object, playing a bank of assets/banks at full volume and slightly varied pitch.
ReactiveAudio& AddEmitter(SceneObject& object, std::string_view bank);
/// An emitter heard alike everywhere, at true pitch: for screens and jingles.
ReactiveAudio& AddScreenEmitter(SceneObject& object, std::string_view bank = "Interface");

/// Footsteps for a body that stands on its origin. `restHeight` is how high a planted foot's bone is, in metres.
/// For four legs, set the back feet on the result.
Footsteps& AddFootsteps(SceneObject& body, SceneObject& leftFoot, SceneObject& rightFoot, float restHeight);
/// The rush of air round an object whose Rigidbody falls or flies fast.
void AddRushingAir(SceneObject& body);

}  // namespace mirelo
