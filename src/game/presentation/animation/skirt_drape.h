#pragma once

#include <vector>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

/// Lays a skirt flat over a raised or lying thigh, where it would stand out like a bell, and lets its back and sides
/// fall from the hip onto the seat instead of swinging up with the thigh. It sits on an upright object.
class SkirtDrape : public PoseModifier {
public:
    SkirtDrape() : PoseModifier(Stage::Springs) {}

    /// One half of the skirt: both bones hang down its thigh, a child of the thigh, at the hip.
    struct Half {
        Ref<SceneObject> front, back;
    };
    std::vector<Half> halves;

private:
    void Modify() override;
};

}  // namespace mirelo
