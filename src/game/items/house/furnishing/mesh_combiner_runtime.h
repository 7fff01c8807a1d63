#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;

/// Draws the furniture of one area as one mesh for each material, except in furniture mode. It stands on the area's
/// root.
class MeshCombinerRuntime : public Component {
public:
    void DoCombine();
    /// Every piece is drawn by itself again.
    void EditMode();
    /// Of the pieces that have `disableCollider`.
    void ToggleColliders(bool on);
    /// Moves what is never combined to `nonCombine`.
    void UnparentSpecial();
    /// Brings those pieces back, for whoever lists the area's furniture.
    void ParentSpecial();
    /// A hidden area only casts shadows.
    void SetHidden(bool hide);

    void OnFirstFrame() override { DoCombine(); }

    Ref<SceneObject> parentOfObjectsToCombine;
    Ref<SceneObject> nonCombine;
    Ref<SceneObject> finalResult;
    bool hidden = false;
    /// Before what is drawn of the area changes, and again after.
    Event<> OnRedrawn;

private:
    void RemoveResult();

    std::vector<Ref<MeshRenderer>> meshRenderers;  // those that the result stands in for
};

}  // namespace mirelo
