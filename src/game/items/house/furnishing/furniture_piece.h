#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace mirelo {

class PickUpItem;
struct Item;

/// The mesh of a furniture item that takes its colours from the palette; null for any other item.
MeshPtr PaletteMeshOf(const Item& item);
/// Its coarser versions, for when it is small on screen.
std::vector<MeshPtr> PaletteLodsOf(const Item& item);
/// It is never combined with its neighbours, nor recoloured.
bool StandsApart(const Item& item);
/// A wall piece that hangs goes out of sight when its wall sinks.
void SetHung(const PickUpItem& piece, bool hung);

}  // namespace mirelo
