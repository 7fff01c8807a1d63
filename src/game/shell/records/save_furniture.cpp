/*
 * Saves and restores the furniture below an object, and separately the colours shared by all
 * pieces of a kind. Loading checks the whole record, replaces the present pieces with new ones,
 * then colours them, flattens the grass in a yard, combines the meshes and updates navigation.
 * Pieces look up their colours when they settle, so the colour record is fetched at that point if
 * it has not been loaded yet.
 */
#include "game/shell/records/save_furniture.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/save/save_system.h"
#include "game/items/house/furnishing/area_navigation.h"
#include "game/items/house/furnishing/furniture_colors.h"
#include "game/items/house/furnishing/grass_flattener.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/items/house/furnishing/stacked_pieces.h"
#include "game/items/item_database.h"
#include "game/items/pick_up_item.h"

namespace mirelo {
namespace {

// Measured from this object; a piece at exactly this distance is already refused.
constexpr float kFarthestPieceMetres = 100;

}  // namespace

void FurnitureData::Describe(RecordFields& field) {
    field("furnitureItems", furnitureItems);
    field("position", position);
    field("rotation", rotation);
}

void FurnitureColorHolder::Describe(RecordFields& field) {
    field("itemID", itemID);
    field("colors", colors);
    field("uvs", uvs);
    field("modified", modified);
}

// Colours

std::string SaveFurnitureColors::RecordData() {
    FurnitureColorData record;
    // The three lists of a holder grow together, one entry for each colour group, and are matched
    // by index on load.
    for (const FurnitureColor& kind : furnitureColors->furniture) {
        FurnitureColorHolder& holder = record.furnitures.emplace_back(kind.itemID);
        for (const ColorGroup& group : kind.colorGroups) {
            holder.colors.push_back(group.color);
            holder.uvs.push_back(group.pixel);
            holder.modified.push_back(group.modified);
        }
    }
    return Serialize(std::move(record));
}

void SaveFurnitureColors::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    const auto record = Deserialize<FurnitureColorData>(*data);
    // Only the first record counts, as both the colour saver and SaveFurniture::LoadColors can
    // bring one. It is read before the flag is set, so a record that throws does not mark the
    // colours as loaded.
    if (std::exchange(furnitureColors->loaded, true)) return;
    // Texels count from 0, so a palette 256 wide ends at 255, and a saved 300 is brought back to
    // 255.
    const Vec2 lastTexel = furnitureColors->palette.Size() - 1.0f;
    for (const auto& [itemID, colors, uvs, modified] : record.furnitures) {
        FurnitureColor* kind = furnitureColors->Find(itemID);
        if (!kind) continue;
        for (std::size_t i = 0; i < std::min({kind->colorGroups.size(), colors.size(), uvs.size(), modified.size()});
             ++i) {
            ColorGroup& group = kind->colorGroups[i];
            group.color = colors[i];
            group.pixel = glm::clamp(uvs[i], Vec2(), lastTexel);
            group.modified = modified[i];
        }
    }
}

// Pieces

std::vector<PickUpItem*> SaveFurniture::Pieces() const {
    // Looks only below this object, so a piece taken out of the tree no longer counts.
    return Owner().GetAllInChildren<PickUpItem>();
}

std::string SaveFurniture::RecordData() {
    auto& meshCombiner = Owner().Require<MeshCombinerRuntime>();
    meshCombiner.ParentSpecial();
    FurnitureData record;
    for (const PickUpItem* piece : Pieces()) {
        record.furnitureItems.push_back(piece->item.itemID);
        record.position.push_back(piece->Owner().Position());
        record.rotation.push_back(piece->Owner().Rotation());
    }
    meshCombiner.UnparentSpecial();
    return Serialize(std::move(record));
}

void SaveFurniture::ApplyData(const std::optional<std::string>& data) {
    if (!data || data->empty()) return;
    const auto record = Deserialize<FurnitureData>(*data);
    // All places are checked before RemovePieces, so a refused record leaves the present furniture
    // standing. The comparison is negated so that a NaN distance, which is never less than
    // anything, is refused too.
    for (const Vec3& place : record.position)
        if (!(Distance(place, Owner().Position()) < kFarthestPieceMetres))
            throw RecordError("a piece of furniture is far from the house");
    RemovePieces();
    Spawn(record);
    // Older games kept pieces where they were let go, some of them in mid-air.
    SettleFloatingPieces(Pieces(), ground);
    Settle();
    UpdateNav();
}

void SaveFurniture::OnFirstFrame() {
    Saver::OnFirstFrame();
    // A load that has already run has settled its pieces. Otherwise the pieces the scene came with
    // still need their colours, grass and combined meshes.
    if (!settled) Settle();
}

void SaveFurniture::RemovePieces() {
    Owner().Require<MeshCombinerRuntime>().ParentSpecial();
    for (const PickUpItem* piece : Pieces()) {
        // Puts the display back under its piece, so that it leaves the tree together with it.
        if (piece->display) piece->display->SetParent(&piece->Owner());
        grass->RemoveObject(piece->Owner());
        piece->Owner().SetActive(false);
        // Detached before it is destroyed, so that the calls of Pieces() later in the same load
        // find only the new furniture.
        piece->Owner().SetParent(nullptr);
        Destroy(piece->Owner());
    }
}

void SaveFurniture::Spawn(const FurnitureData& record) {
    const auto& [ids, position, rotation] = record;
    // The shortest list sets the number: 5 ids and 5 positions with 4 rotations give 4 pieces. Ids
    // that are unknown or not furniture are passed over, and the rest still appear.
    for (std::size_t i = 0; i < std::min({ids.size(), position.size(), rotation.size()}); ++i)
        if (const auto item = ItemDatabase().getItemByID(ids[i]); item && item->itemType == ItemType::Furniture)
            item->itemModel.Instantiate(position[i], glm::normalize(rotation[i]), &Owner());
}

void SaveFurniture::Settle() {
    settled = true;
    LoadColors();
    if (yard) UpdateGrass();
    // Combining comes last, once the pieces have their colours.
    Owner().Require<MeshCombinerRuntime>().DoCombine();
}

void SaveFurniture::LoadColors() {
    // The order in which savers load does not matter: if the furniture comes first, it brings in
    // the colour record here, and the colour saver's own load then changes nothing.
    if (!furnitureColors->loaded) saveColors->ApplyData(Use<SaveSystem>().CurrentData().GetData(saveColors->Key()));
    for (const PickUpItem* piece : Pieces()) furnitureColors->LoadFurniture(*piece);
}

void SaveFurniture::UpdateNav() {
    Owner().GetInParents<NavMeshSurface>()->UpdateNavMesh();
    RefreshAreaNavigation(Owner());
    StartRoutine(RefreshLink(cafeLink, {5, 10}));
}

void SaveFurniture::UpdateGrass() {
    // Every piece is registered before the grass is restored and flattened, so this is done once
    // for all of them.
    for (const PickUpItem* piece : Pieces())
        if (piece->flattenGrass) grass->AddObject(piece->Owner());
    grass->RestoreGrass();
    grass->ApplyAll();
}

}  // namespace mirelo
