/*
 * Answers queries about the house's furniture by reading live game state and packing it into
 * tables, changing nothing itself. The verb table at the end maps query names to handlers. The
 * piece list and the cursor query share one description of a piece, which draws on the colour and
 * cut helpers, so a field added there shows up in both answers.
 */
#include "engine/render/meshes/mesh_renderer.h"
#include "game/items/house/cafe_wallpaper.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/against_walls.h"
#include "game/items/house/furnishing/furniture_colors.h"
#include "game/items/house/my_cursor.h"
#include "game/items/pick_up_item.h"
#include "game/shell/mirelo_global.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

/// The colour that the first vertex of its mesh points at.
Value ColorOf(const PickUpItem& piece) {
    const auto* renderer = piece.Owner().Get<MeshRenderer>();
    if (!renderer) return {};
    const Palette& palette = MireloGlobal::furniture()->furnitureColors->palette;
    // Scales the first UV to palette cells: 0.5 across 8 columns gives 4.25. The added quarter
    // moves a coordinate lying on a cell's edge inside the cell, where rounding error cannot tip
    // it into the neighbour.
    return Hex(palette.At(renderer->mesh->uvs.at(0) * palette.Size() + 0.25f));
}

/// The world height that it is drawn up to, as the house is cut open, or nothing when it is drawn whole.
Value CutOf(const PickUpItem& piece) {
    const auto* renderer = piece.Owner().Get<MeshRenderer>();
    if (!renderer || !renderer->material) return {};
    const float height = DrawnUpTo(*renderer->material, FurnitureAgainstWalls::WallsOf(piece));
    // With bounds topping out at 2.4, a limit of 1.5 returns 1.5, while 2.4 or more returns
    // nothing.
    return height < renderer->WorldBounds().max.y ? Value(height) : Value();
}

// The piece must have a parent, whose name up to the first space becomes the area; a name without
// a space is kept whole.
Value DescribePiece(const PickUpItem& piece) {
    const SceneObject& object = piece.Owner();
    const std::string& area = object.Parent()->name;
    return Value::Table({{"name", piece.item.itemName},
                         {"x", object.Position().x},
                         {"y", object.Position().y},
                         {"z", object.Position().z},
                         {"yaw", YawOf(object.Forward())},
                         {"area", area.substr(0, area.find(' '))},
                         {"color", ColorOf(piece)},
                         {"cut", CutOf(piece)}});
}

Value Pieces(Play&, const Value&) {
    std::vector<Value> pieces;
    for (const PickUpItem* piece : MireloGlobal::house()->root->GetAllInChildren<PickUpItem>())
        pieces.push_back(DescribePiece(*piece));
    return pieces;
}

Value Cursor(Play&, const Value&) {
    const my_cursor& cursor = *MireloGlobal::furniture();
    // A disabled cursor yields an empty value, whereas an enabled one with empty hands yields a
    // table whose "piece" and "held" are empty.
    if (!cursor.m_CursorEnabled) return {};
    const Vec3 place = cursor.Owner().Position();
    return Value::Table({{"x", place.x},
                         {"y", place.y},
                         {"z", place.z},
                         {"piece", cursor.heldPickup ? DescribePiece(*cursor.heldPickup) : Value()},
                         {"held", cursor.heldPickup ? DescribeThing(cursor.heldPickup->Owner()) : Value()}});
}

Value Design(Play&, const Value& args) {
    const Material& shown = *RequireThing("Room Designs/" + args[0].Text()).Require<CafeWallpaper>().matUncut;
    return Value::Table({{"color", Hex(shown.MainColor())},
                         {"background", Hex(shown.GetColor("_1st_ShadeColor"))},
                         {"scale", shown.GetFloat("_GridSize")}});
}

// Handlers share one signature, so those that need neither argument still declare both.
const Verbs kVerbs{{"furniture", Pieces}, {"furniture_cursor", Cursor}, {"room_design", Design}};

}  // namespace
}  // namespace mirelo
