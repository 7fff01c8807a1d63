#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;
struct DetailGroup;

/// Draws the furniture of one area as one mesh for each material, except in furniture mode. It stands on the area's
/// root.
class MeshCombinerRuntime : public Component {
public:
    void DoCombine();
    /// Every piece is drawn by itself again, at the level of detail that the area's whole mesh had.
    void EditMode();
    /// In furniture mode, a piece that was not combined is drawn at the same level as the rest of the area.
    void DrawLikeArea(SceneObject& piece) const;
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
    using MaterialGroup = std::pair<MaterialPtr, std::shared_ptr<const DetailGroup>>;

    void RemoveResult();
    void GroupLikeResult();
    void JoinDetailGroup(MeshRenderer& renderer) const;

    std::vector<Ref<MeshRenderer>> meshRenderers;  // those that the result stands in for
    std::vector<MaterialGroup> detailGroups;       // of the result's meshes, while it is taken away
};

}  // namespace mirelo
