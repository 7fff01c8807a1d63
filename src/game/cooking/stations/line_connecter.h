#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class LineRenderer;

/// Draws a line from its object through each of `points`, wherever they have moved to.
class LineConnecter : public Component {
public:
    std::vector<Ref<SceneObject>> points;
    /// On the same object.
    Ref<LineRenderer> line;

    void OnCreate() override;
    /// Late, after whatever moves the points.
    void OnLateFrame() override;
    void Connect();
};

}  // namespace mirelo
