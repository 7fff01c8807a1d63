#pragma once

#include "engine/scene/scene_object.h"

namespace mirelo {

constexpr int kLayerCount = 32;

/// Queries pass through this layer unless their mask names it.
constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask kDefaultQueryLayers = ~LayerBit(kIgnoreRaycastLayer);

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerBit(layers) | ... | LayerMask{0});
}

constexpr bool MaskHas(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

}  // namespace mirelo
