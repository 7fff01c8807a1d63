#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class SkinnedMeshRenderer;

/// Notes which mesh takes its texture coordinates from which, for editing tools. The game does nothing with it.
class UVCopy : public Component {
public:
    float maxDist = 0.001f;  ///< metres
    Ref<SkinnedMeshRenderer> Source;
    Ref<SkinnedMeshRenderer> Target;
    Ref<SceneObject> nameRootTarget;
    std::vector<Ref<SceneObject>> bones;
};

}  // namespace mirelo
