#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/random_audio.h"

namespace mirelo {

struct World;

/// A child of `parent` that plays a tune of assets/music, and its night version, when the director is told to.
RandomAudio& AddMusic(SceneObject& parent, std::string_view tune);
/// A director that plays the title tune.
AudioManager& AddMenuMusic(Scene& scene);
/// The director, with "Village Music", "Cafe Music", "Cooking Music", "Outdoor Ambience", "Indoor Ambience" and the
/// sounds of the ground.
void AddWorldSound(World& world);

}  // namespace mirelo
