#include "game/items/house/furnishing/against_walls.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/render/meshes/mesh_renderer.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/pick_up_item.h"

namespace mirelo {
namespace {

constexpr PropertyId kCutHeight = "_CutHeight";
constexpr PropertyId kWallCuts = "_WallCuts";
constexpr int kSlotsToAColumn = 4;
constexpr int kSlots = 2 * kSlotsToAColumn;
/// As high as the shader's own "no cut".
constexpr float kNoCutMetres = 10000;

/// How far the box reaches past the wall's inner face, outwards; less than zero short of it.
float Overreach(const Ray& innerFace, const Bounds& box, const Mat4& toWorld) {
    float farthest = -kInfinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 world = toWorld * Vec4(box.Corner(corner), 1);
        farthest = std::max(farthest, Dot(world - innerFace.origin, innerFace.direction));
    }
    return farthest;
}

void SetWalls(PickUpItem& piece, int walls) {
    if (auto* renderer = piece.Owner().Get<MeshRenderer>()) renderer->instanceValues.x = static_cast<float>(walls);
}

}  // namespace

float DrawnUpTo(const Material& material, int walls) {
    // Unset, it is the shader's "no cut".
    float height = material.Find(kCutHeight) ? std::min(material.GetFloat(kCutHeight), kNoCutMetres) : kNoCutMetres;
    const PropertyValue* value = material.Find(kWallCuts);
    for (int slot = 0; value && slot < kSlots; ++slot)
        if (walls & 1 << slot)
            height = std::min(height, std::get<Mat4>(*value)[slot / kSlotsToAColumn][slot % kSlotsToAColumn]);
    return height;
}

void SetWallCut(Material& material, int slot, float height) {
    if (slot < 0 || slot >= kSlots) throw std::out_of_range("no such wall slot: " + std::to_string(slot));
    const PropertyValue* value = material.Find(kWallCuts);
    Mat4 cuts = value ? std::get<Mat4>(*value)
                      : Mat4(Vec4(kNoCutMetres), Vec4(kNoCutMetres), Vec4(kNoCutMetres), Vec4(kNoCutMetres));
    cuts[slot / kSlotsToAColumn][slot % kSlotsToAColumn] = std::min(height, kNoCutMetres);
    material.SetMatrix(kWallCuts, cuts);
}

// What stands on the floor stays whole: cut with a low wall, a shelf or a lamp showed its hollow inside, and a sofa or
// a bed was a rim round its cushions. Whole, it fades as a piece where it hides her. What hangs on the wall is of it.
void FurnitureAgainstWalls::Mark(SceneObject& root) const {
    for (PickUpItem* piece : root.GetAllInChildren<PickUpItem>(Inactive::Include))
        if (const auto* renderer = piece->Owner().Get<MeshRenderer>(); renderer && renderer->mesh)
            SetWalls(*piece, piece->isWall ? WallsBehind(renderer->mesh->bounds, piece->Owner().WorldMatrix()) : 0);
}

void FurnitureAgainstWalls::Lift(SceneObject& root) {
    for (PickUpItem* piece : root.GetAllInChildren<PickUpItem>(Inactive::Include)) SetWalls(*piece, 0);
}

int FurnitureAgainstWalls::WallsOf(const PickUpItem& piece) {
    const auto* renderer = piece.Owner().Get<MeshRenderer>();
    return renderer ? static_cast<int>(renderer->instanceValues.x) : 0;
}

int FurnitureAgainstWalls::WallsBehind(const Bounds& box, const Mat4& toWorld) const {
    int mask = 0;
    for (const CutawayPart* wall : walls)
        if (wall->outwards && wall->furnitureSlot && Overreach(*wall->outwards, box, toWorld) > -reachMetres)
            mask |= 1 << *wall->furnitureSlot;
    return mask;
}

}  // namespace mirelo
