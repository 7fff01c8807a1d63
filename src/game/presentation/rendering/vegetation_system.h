#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;

/// Limits how far away a region's small plants and trees are drawn.
class VegetationSystem : public Component {
public:
    void SetDistances(float plantMetres, float treeMetres);

    void OnCreate() override;

    /// The objects that they stand below; either may be left out.
    Ref<SceneObject> plants;
    Ref<SceneObject> trees;

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        float ownMetres;  // its own limit, which no setting raises
        bool isTree;
    };

    std::vector<Member> members;
};

}  // namespace mirelo
