#pragma once

#include <memory>
#include <vector>

#include "engine/script/data.h"
#include "game/cooking/pieces/ingredient_stock.h"

// Things to carry in the kitchen. Sizes are in the measure of the object's parent.
namespace mirelo {

class LiquidContainer;
struct Mesh;
class PickupObject;

Data IngredientData();
/// Where a row of the pantry's list puts its piece on the counter.
Vec3 PantryPlace(const Data& row);
/// Rejects a text that names no ingredient.
Ingredients ReadIngredient(const Data& name);

/// As high as a throw goes, so that a catching box this tall takes whatever passes over it.
inline constexpr float kCatchHeight = 3.4f;

/// Lets the shrunken player lift the object, which needs a collider and its model, and throw it along the drawn arc.
PickupObject& MakeCarryable(SceneObject& object);
/// Makes the part "Liquid" of the object's model the contents of a container.
LiquidContainer& AddContents(SceneObject& object, Color color, float fill);
/// A round collider that stands on the object's origin.
void AddDrum(SceneObject& object, float radius, float height);
/// The convex hull of an upright cylinder whose base is `bottom` above the object's origin.
std::shared_ptr<Mesh> DrumHull(float radius, float height, float bottom = 0);
/// The same for a box of that size.
std::shared_ptr<Mesh> BlockHull(Vec3 size);

/// A loose piece that stands at `place`, and stays wherever it comes to rest until it is lifted.
IngredientObject& AddPiece(SceneObject& parent, Ingredients kind, Vec3 place);
/// A jar that never runs out, spills only while the player tips it, turns them to face the vessel among `parent`'s
/// that they stand at, and stays where it comes to rest.
IngredientObject& AddJar(SceneObject& parent, Ingredients kind, Vec3 place);
/// How the pieces of a stock list come to rest: on the counter they stay where they land, as placed pieces do; in the
/// world they stay loose, to fly to the player.
enum class Settling { Loose, Resting };
/// Every kind with its icon, and a template of that scale for those that come in pieces.
std::vector<IngredientStock> StockList(float pieceScale, Settling settling);

}  // namespace mirelo
