#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class CutawayPart;
class PickUpItem;

/// Writes a wall's cut, a world height, into its slot of the cut-away material's "_WallCuts"; there are eight.
void SetWallCut(Material& material, int slot, float height);

/// The world height that the cut-away material draws a piece up to, standing against those walls (a mask of slots).
float DrawnUpTo(const Material& material, int walls);

/// The walls that the furniture of one area hangs on, on the area's root. A piece hung within reach of a wall that is
/// cut down is cut at the same height, so that no picture is left hanging on nothing; by a standing wall it stays
/// whole, and so does all that stands on the floor by any wall, never sliced. It is marked again wherever it is put
/// down, and is whole while carried.
class FurnitureAgainstWalls : public Component {
public:
    /// Each piece on and below `root`, as the cut-away shader reads it.
    void Mark(SceneObject& root) const;
    /// Likewise, as standing against no wall.
    static void Lift(SceneObject& root);
    /// The walls that a piece was last marked with.
    static int WallsOf(const PickUpItem& piece);
    /// The mask of the slots of the walls that a box, placed so in the world, comes within reach of.
    int WallsBehind(const Bounds& box, const Mat4& toWorld) const;

    /// Each with its `furnitureSlot`.
    std::vector<Ref<CutawayPart>> walls;
    /// From a wall's inner face to the back of a piece that hangs on it.
    float reachMetres = 0.2f;
};

}  // namespace mirelo
