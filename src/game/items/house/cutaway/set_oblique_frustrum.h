#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Lays the near plane of the camera beside it on a plane of the scene.
class SetObliqueFrustrum : public Component {
public:
    /// After the cameras have moved.
    static constexpr int kPriority = 60;

    /// Shifts the picture's centre.
    void SetObliqueness(float horizontal, float vertical);

    void OnLateFrame() override;
    void OnDisable() override;

    bool clipping = true;
    bool culling = false;
    float dist = 1;  ///< multiplies the plane's distance from the world's origin
    /// What lies behind it is kept.
    Ref<SceneObject> plane;
    Mat4 modMatrix;
};

}  // namespace mirelo
