#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Collider;
class OffMeshLink;

/// Switches off each link below it whose straight line is blocked, so that nobody plans a way through furniture.
class OffMeshLinkCheck : public Component {
public:
    /// What blocks a link.
    LayerMask Layers = kAllLayers;

    void CheckLinks();
    void CheckLinksDelay();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    std::vector<Ref<OffMeshLink>> Links;
    std::vector<Ref<Collider>> colliders;
    bool initiated = false;
};

}  // namespace mirelo
