#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace mirelo {

/// A staircase between two floors that stand apart: the view fades, and at the middle the player is moved across.
class MultiCafe : public Component {
public:
    /// Call while the player is on the stairs.
    void StairLerp();
    void ResetFade();

    void OnDestroy() override { ResetFade(); }

    Ref<SceneObject> player;
    Curve fadeCurve;
    Ref<SceneObject> top;
    Ref<SceneObject> bottom;
    Ref<SceneObject> halfway;
    Ref<SceneObject> teleTarget;  ///< the middle of the other floor's stairs

    float progress = 0;
    float fade = 0;
    bool up = false;    ///< came from above
    bool down = false;  ///< came from below
};

}  // namespace mirelo
