#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace mirelo {

enum class StepType { human, smallAnimal, bigAnimal };

/// The footstep clips, by walker and surface.
class ObjectClips : public Component {
public:
    enum class SurfaceType { wood, grass, dirt, concrete, snow, sand };

    struct Surface {
        std::vector<AudioClipPtr> wood, grass, dirt, concrete, snow, sand, wet;
    };

    std::function<float()> rain;  ///< how hard it rains
    Surface humanClips, smallAnimalClips, bigAnimalClips;
    bool raining = false;
    bool inside = false;

    /// Out in the rain every surface is wet. Null when there is no clip.
    AudioClipPtr RandomClip(SurfaceType type, StepType stepType);
    void Inside() { inside = true; }
    void Outside() { inside = false; }
    static AudioClipPtr Rando(const std::vector<AudioClipPtr>& clips);
};

/// Says what each painted layer sounds like. It sits beside the terrain's collider.
class TerrainAudio : public Component {
public:
    Ref<ObjectClips> objectClips;
    std::vector<ObjectClips::SurfaceType> Textures;  ///< by layer

    AudioClipPtr RandomClip(int index, StepType stepType);
};

}  // namespace mirelo
