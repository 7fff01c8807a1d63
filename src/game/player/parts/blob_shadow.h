#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// Lays a spot on the ground straight below its object, to show where a jump will land.
class BlobShadow : public Component {
public:
    void OnLateFrame() override;

    Ref<SceneObject> spot;
    LayerMask ground = kAllLayers;
};

}  // namespace mirelo
