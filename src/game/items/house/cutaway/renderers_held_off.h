#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;

/// The renderers below something, kept from drawing until let go. Those that something else draws again meanwhile,
/// such as a wall cutting its pieces as it sinks, are caught at the next `HoldOff`, so it is called every frame.
class RenderersHeldOff {
public:
    void HoldOff(SceneObject& below);
    /// Draws again only what it held off.
    void LetGo();

private:
    std::vector<Ref<MeshRenderer>> held;
};

}  // namespace mirelo
