#pragma once

#include "engine/animation/full_body_ik.h"
#include "engine/physics/layer_mask.h"

namespace mirelo {

/// Draws her swinging arms in against a wall, a fence or a table rather than through it, so that her body can go
/// right up to what it meets. An arm that the IK reaches with is left to it. It sits beside a `FullBodyIK`.
class ArmsOffWalls : public PoseModifier {
public:
    ArmsOffWalls() : PoseModifier(Stage::Clearance) {}

    LayerMask walls = kAllLayers;
    /// How far the middle of a hand or an elbow keeps from a wall's face, in metres at full size.
    float handClearance = 0.05f;
    float elbowClearance = 0.045f;

private:
    void Modify() override;
    void KeepClear(const IKLimb& arm);
    void KeepElbowClear(const IKLimb& arm, float scale);
    void KeepHandClear(const IKLimb& arm, float scale);
};

}  // namespace mirelo
