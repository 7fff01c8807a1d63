/*
 * Picks a random footstep clip by walker and surface, with rain overriding the surface outdoors;
 * TerrainAudio first turns a terrain layer's index into a surface.
 */
#include "game/presentation/audio/object_clips.h"

#include "engine/core/index.h"
#include "engine/math/random.h"

namespace mirelo {

AudioClipPtr ObjectClips::RandomClip(SurfaceType type, StepType stepType) {
    // An unset rain function counts as dry. The flag is refreshed only here, so it is as old as
    // the latest request.
    raining = rain && rain() > 0;
    const Surface& family = stepType == StepType::smallAnimal ? smallAnimalClips
                            : stepType == StepType::bigAnimal ? bigAnimalClips
                                                              : humanClips;
    // An empty wet list gives null here, with no fall back to the dry clips.
    if (raining && !inside) return Rando(family.wet);
    switch (type) {
        case SurfaceType::wood: return Rando(family.wood);
        case SurfaceType::grass: return Rando(family.grass);
        case SurfaceType::dirt: return Rando(family.dirt);
        case SurfaceType::concrete: return Rando(family.concrete);
        case SurfaceType::snow: return Rando(family.snow);
        case SurfaceType::sand: return Rando(family.sand);
    }
    return nullptr;
}

AudioClipPtr ObjectClips::Rando(const std::vector<AudioClipPtr>& clips) {
    return clips.empty() ? nullptr : clips[Rng().Index(clips.size())];
}

AudioClipPtr TerrainAudio::RandomClip(int index, StepType stepType) {
    // Layers beyond the end of the table have no clip.
    if (!HasIndex(Textures, index)) return nullptr;
    return objectClips->RandomClip(Textures[index], stepType);
}

}  // namespace mirelo
