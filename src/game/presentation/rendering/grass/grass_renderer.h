#pragma once

#include "engine/render/draw_list.h"

namespace mirelo {

class Terrain;

/// What the two kinds of grass share: one instanced draw of a grid that travels with the game's camera.
class GrassRenderer : public Renderer {
public:
    Ref<Terrain> terrain;

protected:
    /// The hub's camera, else the main one; null when there is neither.
    static SceneObject* FindFollowTarget();
    /// Tells the material where the terrain lies, how large it is and where grass grows on it.
    void DescribeTerrain(Material& target) const;
    void SubmitGrid(DrawList& list, const MeshPtr& blades, const Material& paint, int gridSize,
                    InstanceRecords records = {}) const;

    Ref<SceneObject> followTarget;
};

}  // namespace mirelo
