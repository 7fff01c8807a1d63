#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "game/player/carry/throw_arc.h"

namespace mirelo {

class FoodManager;
struct Recipe;

/// Marks a finished dish that has yet to be delivered.
class RecipeObject : public Component {
public:
    const Recipe* recipe = nullptr;
    bool collected = false;
};

/// The bowl, or the finish, of the food manager's simple cooking.
class FoodTrigger : public Component, public PhysicsListener, public ThrowCatcher {
public:
    bool Catches(const SceneObject& load) const override;
    void OnTriggerEnter(Collider& other) override;

    Ref<FoodManager> manager;
    bool finishTrigger = false;
};

}  // namespace mirelo
