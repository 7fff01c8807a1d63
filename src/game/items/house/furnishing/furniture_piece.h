#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace mirelo {

struct Item;

/// The mesh of a furniture item that takes its colours from the palette; null for any other item.
MeshPtr PaletteMeshOf(const Item& item);
/// Its coarser versions, for when it is small on screen.
std::vector<MeshPtr> PaletteLodsOf(const Item& item);
/// It is never combined with its neighbours, nor recoloured.
bool StandsApart(const Item& item);

}  // namespace mirelo
