#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace mirelo {

class char_controller;

/// Eases the player back from someone who begins to talk within arm's length, so that two big heads keep apart.
class TalkSpacing : public Component {
public:
    Ref<char_controller> player;
    float metres = 0.8f;  ///< from the speaker, across the ground
    float seconds = 0.25f;
    /// What the step back stops short of.
    LayerMask obstacles = 0;

    void Begin(const SceneObject& speaker);

private:
    Routine StepBack(Vec3 from, Vec3 to);
};

}  // namespace mirelo
