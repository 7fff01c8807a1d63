#pragma once

#include <vector>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

/// Lays a skirt flat over a raised or lying thigh, where it would stand out like a bell. It sits on an upright object.
class SkirtDrape : public PoseModifier {
public:
    SkirtDrape() : PoseModifier(Stage::Springs) {}

    /// Each carries one half of the skirt, and hangs down its thigh.
    std::vector<Ref<SceneObject>> bones;

private:
    void Modify() override;
};

}  // namespace mirelo
