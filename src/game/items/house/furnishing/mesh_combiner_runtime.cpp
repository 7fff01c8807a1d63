/*
 * Merges an area's furniture into one mesh for each material, and takes it apart again for
 * editing. DoCombine sets aside what is never combined, drops the last result, gathers the
 * renderers, merges them by material and switches the originals off. EditMode notes the merged
 * meshes' levels of detail, then removes them and switches the originals on. Both rely on
 * `meshRenderers`, which holds the renderers that the present result stands in for and is emptied
 * with it.
 */
#include "game/items/house/furnishing/mesh_combiner_runtime.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "game/items/house/furnishing/against_walls.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"

namespace mirelo {
namespace {

constexpr const char* kResultPrefix = "CombinedMeshes_";

/// The pieces' meshes of one material, at each level of detail that any of them has.
struct Group {
    MaterialPtr material;
    std::vector<const MeshRenderer*> pieces;
};

std::vector<Group> GroupByMaterial(const std::vector<Ref<MeshRenderer>>& renderers) {
    std::vector<Group> groups;
    for (const MeshRenderer* renderer : renderers) {
        auto group = std::ranges::find(groups, renderer->material, &Group::material);
        // Inserting may move the vector's storage, so the iterator is taken anew from the
        // insertion.
        if (group == groups.end()) group = groups.insert(group, {renderer->material});
        group->pieces.push_back(renderer);
    }
    return groups;
}

/// A piece without so coarse a level lends its coarsest.
std::shared_ptr<Mesh> Merge(const Group& group, std::size_t level, const SceneObject& space) {
    // The merged mesh hangs below `space`, so each piece's vertices go from its own frame to the
    // world and then into that of `space`.
    const Mat4 toSpace = glm::inverse(space.WorldMatrix());
    auto whole = std::make_shared<Mesh>();
    for (const MeshRenderer* renderer : group.pieces) {
        const MeshPtr& mesh = renderer->MeshAtLevel(level);
        // One renderer draws them all, so what each piece's own first value tells the cut-away shader, the walls it
        // stands against, rides in its vertices' alpha, over the one that they have.
        const Color tint = kWhite.WithAlpha(1 + renderer->instanceValues.x);
        AppendMesh(*whole, *mesh, toSpace * renderer->Owner().WorldMatrix(), tint);
    }
    whole->RecalculateBounds();
    return whole;
}

void Draw(SceneObject& object, const Group& group, const SceneObject& space) {
    object.layer = layer::kCombinedFurniture;
    auto& renderer = object.Add<MeshRenderer>(Merge(group, 0, space), group.material);
    std::size_t levels = 0;
    // The piece with the most levels decides: with pieces of two and of no coarser meshes, levels
    // 1 and 2 are both built.
    for (const MeshRenderer* piece : group.pieces) levels = std::max(levels, piece->lods.size());
    for (std::size_t level = 1; level <= levels; ++level) renderer.lods.push_back(Merge(group, level, space));
}

std::shared_ptr<const DetailGroup> DetailOf(const MeshRenderer& combined) {
    auto group = std::make_shared<DetailGroup>(DetailGroup{combined.WorldBounds()});
    // Level 0 is the full mesh, which `lods` does not hold, hence `<=`: two coarser meshes give
    // three index counts.
    for (std::size_t level = 0; level <= combined.lods.size(); ++level)
        group->indices.push_back(combined.MeshAtLevel(level)->indices.size());
    return group;
}

std::string FirstWord(const std::string& text) {
    // Without a space, `find` gives `npos` and the whole text is kept.
    return text.substr(0, text.find(' '));
}

void SetOptionalColliders(SceneObject& area, bool on) {
    for (const PickUpItem* piece : area.GetAllInChildren<PickUpItem>())
        if (auto* collider = piece->Owner().Get<Collider>(); collider && piece->disableCollider)
            collider->SetEnabled(on);
}

}  // namespace

void MeshCombinerRuntime::DoCombine() {
    UnparentSpecial();
    // Before the gathering below: the old result hangs under the same parent and would be merged
    // into the new one.
    RemoveResult();
    if (const auto* walls = Owner().Get<FurnitureAgainstWalls>()) {
        // Before the merge, which writes each piece's wall value into the vertices; a value
        // changed later would not reach the merged mesh.
        walls->Mark(Owner());
        walls->Mark(*nonCombine);
    }
    detailGroups.clear();
    // The pieces then stay drawn one by one, as removing the result has switched them on.
    if (!parentOfObjectsToCombine) return;
    SceneObject& parent = *parentOfObjectsToCombine;
    for (MeshRenderer* renderer : parent.GetAllInChildren<MeshRenderer>())
        if (renderer->mesh && renderer->material) meshRenderers.emplace_back(renderer)->detailGroup = nullptr;

    const std::vector<Group> groups = GroupByMaterial(meshRenderers);
    if (!groups.empty()) finalResult = parent.AddChild(kResultPrefix + parent.name);
    // A single material is drawn on the result object itself; several get a child each.
    for (const Group& group : groups)
        Draw(groups.size() == 1 ? *finalResult : finalResult->AddChild(kResultPrefix + FirstWord(group.material->name)),
             group, parent);
    // Only switched off, as RemoveResult needs them again.
    for (MeshRenderer* renderer : meshRenderers) renderer->SetEnabled(false);
    SetOptionalColliders(parent, false);
    // The merged renderers are new, so a hidden area has to be given its shadows-only state again.
    SetHidden(hidden);
    OnRedrawn.Raise();
}

void MeshCombinerRuntime::EditMode() {
    // First, because it reads both the result and the list of renderers that RemoveResult clears.
    GroupLikeResult();
    RemoveResult();
    ToggleColliders(true);
    OnRedrawn.Raise();
}

// Drawn alone, a small piece would drop to a coarser level than the area's whole mesh did.
void MeshCombinerRuntime::GroupLikeResult() {
    detailGroups.clear();
    if (!finalResult) return;
    for (const MeshRenderer* combined : finalResult->GetAllInChildren<MeshRenderer>())
        detailGroups.emplace_back(combined->material, DetailOf(*combined));
    for (MeshRenderer* renderer : meshRenderers)
        if (renderer) JoinDetailGroup(*renderer);
}

void MeshCombinerRuntime::JoinDetailGroup(MeshRenderer& renderer) const {
    if (detailGroups.empty()) return;
    // A material that the result did not have takes the first group, so that the piece still
    // follows a measure of the area.
    const auto same = std::ranges::find(detailGroups, renderer.material, &MaterialGroup::first);
    renderer.detailGroup = (same != detailGroups.end() ? *same : detailGroups.front()).second;
}

void MeshCombinerRuntime::DrawLikeArea(SceneObject& piece) const {
    // What is never combined keeps a measure of its own.
    if (const auto* item = piece.Get<PickUpItem>(); item && item->noParent) return;
    for (MeshRenderer* renderer : piece.GetAllInChildren<MeshRenderer>()) JoinDetailGroup(*renderer);
}

void MeshCombinerRuntime::RemoveResult() {
    // The notice before the change; DoCombine and EditMode raise the one after it, once they are
    // done.
    OnRedrawn.Raise();
    if (SceneObject* result = std::exchange(finalResult, nullptr)) {
        // Switched off and taken out of the tree at once, so that DoCombine does not gather it,
        // whenever the destruction takes effect.
        result->SetActive(false);
        result->SetParent(nullptr);
        Destroy(*result);
    }
    // Emptying the list here lets DoCombine fill it from nothing; a renderer that has gone since
    // is passed over.
    for (MeshRenderer* renderer : std::exchange(meshRenderers, {}))
        if (renderer) renderer->SetEnabled(true);
}

void MeshCombinerRuntime::ToggleColliders(bool on) {
    SetOptionalColliders(Owner(), on);
    SetOptionalColliders(*nonCombine, on);
}

void MeshCombinerRuntime::UnparentSpecial() {
    for (const PickUpItem* piece : Owner().GetAllInChildren<PickUpItem>()) {
        if (piece->unparentDisplay && piece->display) piece->display->SetParent(nonCombine);
        if (piece->noParent) piece->Owner().SetParent(nonCombine);
    }
    SetOptionalColliders(*nonCombine, false);
}

void MeshCombinerRuntime::ParentSpecial() {
    // Before the move, as the pieces brought back are no longer found under `nonCombine`.
    SetOptionalColliders(*nonCombine, true);
    for (const PickUpItem* piece : nonCombine->GetAllInChildren<PickUpItem>())
        if (piece->noParent) piece->Owner().SetParent(&Owner());
}

void MeshCombinerRuntime::SetHidden(bool hide) {
    // Listeners hear only of a real change, but the loop below runs regardless, since DoCombine
    // calls this with the same value for its new renderers.
    if (hide != hidden) OnRedrawn.Raise();
    hidden = hide;
    for (SceneObject* area : {&Owner(), nonCombine.Get()})
        for (MeshRenderer* renderer : area->GetAllInChildren<MeshRenderer>(Inactive::Include))
            renderer->shadows = hide ? ShadowCasting::ShadowsOnly : ShadowCasting::On;
}

}  // namespace mirelo
