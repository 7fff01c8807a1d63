/*
 * Keeps the models on the café's case in step with the cookbook's slots. Each UpdateFood throws
 * away the old models and builds new ones from the slots' recipes, so OnFinishRecipe need not say
 * what changed.
 */
#include "game/cooking/book/display_case_furniture.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/cooking/book/display_case_item.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

void MakeOrnament(SceneObject& dish) {
    // Only a body on the root is removed, while colliders are switched off in all children,
    // inactive ones included.
    if (auto* body = dish.Get<Rigidbody>()) body->SetEnabled(false), Destroy(*body);
    for (Collider* collider : dish.GetAllInChildren<Collider>(Inactive::Include)) collider->SetEnabled(false);
}

}  // namespace

void DisplayCaseFurniture::OnFirstFrame() {
    cookbook = MireloGlobal::food()->cookBook;
    // UpdateFood indexes foods by plate, so the list must have its size first.
    foods.resize(plates.size());
    UpdateFood();
    cookbook->OnFinishRecipe.Listen(*this, &DisplayCaseFurniture::UpdateFood);
    for (SceneObject* plate : plates)
        if (auto* mesh = plate->Get<MeshRenderer>()) mesh->SetEnabled(true);
}

void DisplayCaseFurniture::UpdateFood() {
    const auto& slots = cookbook->displayCaseItems;
    for (std::size_t index = 0; index < plates.size(); ++index) {
        if (SceneObject* old = std::exchange(foods[index], nullptr)) Destroy(*old);
        // A plate beyond the last slot is treated like an empty slot.
        const Recipe* recipe = index < slots.size() ? slots[index]->recipe : nullptr;
        if (!recipe || !(foods[index] = Ornament(*recipe, Owner()))) continue;
        // The model is a child of this object, as the plates are, so a plate's local position can
        // be used directly.
        foods[index]->SetLocalPose(plates[index]->LocalPosition() + spawnOffset, Euler(spawnAngle));
    }
}

SceneObject* DisplayCaseFurniture::Ornament(const Recipe& dish, SceneObject& parent) const {
    if (!dish.finishedPrefab) return nullptr;
    SceneObject* model = &dish.finishedPrefab.Instantiate(&parent);
    model->SetLocalScale(spawnScale);
    MakeOrnament(*model);
    return model;
}

}  // namespace mirelo
