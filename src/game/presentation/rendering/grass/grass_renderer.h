#pragma once

#include "engine/render/draw_list.h"

namespace mirelo {

class Terrain;

/// What the kinds of grass on the terrain share: one draw of a grid that travels with the game's camera or player.
class GrassRenderer : public Renderer {
public:
    Ref<Terrain> terrain;
    /// What the grid travels with. The tufts take the hub's camera; the shells do unless the scene names something.
    Ref<SceneObject> followTarget;

protected:
    /// The hub's camera, else the main one; null when there is neither.
    static SceneObject* FindFollowTarget();
    /// Also while it is not drawn, when the list readies the programs that a scene will need.
    static bool Wanted(const DrawList& list, bool drawn) { return drawn || list.seesEverything; }
    /// Tells the material where the terrain lies, how large it is and where grass grows on it.
    void DescribeTerrain(Material& target) const;
    void SubmitGrid(DrawList& list, const MeshPtr& blades, const Material& paint, int gridSize,
                    InstanceRecords records = {}) const;
};

}  // namespace mirelo
