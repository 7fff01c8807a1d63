#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Renderer;
enum class ShadowCasting;

/// Leaves only the shadow of a model while a wall presses the main camera against this object, such as its head.
class HideWhenClose : public Component {
public:
    /// After the cameras.
    static constexpr int kPriority = 60;

    void OnLateFrame() override;

    Ref<SceneObject> model;
    float distance = 0.5f;  ///< metres at full size

private:
    std::vector<std::pair<Ref<Renderer>, ShadowCasting>> hidden;
};

}  // namespace mirelo
