#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class OffMeshLink;

/// Furniture has changed in an area: the waypoints and links around it are collected afresh.
void RefreshAreaNavigation(SceneObject& area);
/// Ties the link, if there is one, to the navigation mesh again after each of these waits, in seconds.
Routine RefreshLink(Ref<OffMeshLink> link, std::vector<float> waits);

}  // namespace mirelo
