#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace mirelo {

struct Clip;

/// Mixes clips, layer over layer, into the local poses of the objects that their tracks name.
class PoseMixer {
public:
    /// A clip, and the bone of each of its tracks (-1 for none).
    struct BoundClip {
        std::shared_ptr<const Clip> clip;
        std::vector<int> bones;
    };

    /// Which bones a layer may move; empty for all.
    using Mask = std::vector<bool>;

    /// The objects now at or below `rig` become its bones, at rest as they stand.
    explicit PoseMixer(SceneObject& rig);

    BoundClip Bind(std::shared_ptr<const Clip> clip);
    /// The named bones and all below them.
    Mask MaskOf(const std::vector<std::string>& names) const;

    void BeginPose();
    /// Adds a clip at `phase` (0..1) to the layer being mixed. What the weights leave of 1 comes from the layers below.
    void Add(const BoundClip& clip, float phase, float weight, const Mask& mask);
    void EndLayer();
    /// Writes the channels that some bound clip animates, and leaves the rest to the game.
    void Write() const;

private:
    struct Pose {
        Quat rotation;
        Vec3 position;
        Vec3 scale;
    };

    struct Bone {
        Ref<SceneObject> object;
        Pose rest;
        bool turns = false, moves = false, scales = false;
    };

    int IndexOf(const std::string& name) const;

    std::vector<Bone> bones;
    std::vector<Pose> below;
    std::vector<Pose> mixed;
};

}  // namespace mirelo
