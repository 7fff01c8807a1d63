#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class FoodCookbook;
struct Recipe;

/// The display case that stands in the café: a model of each slot's dish, on its plate.
class DisplayCaseFurniture : public Component {
public:
    void UpdateFood();
    /// A model of the dish as the case shows it, with nothing of it to knock or pick up; none for a dish without one.
    SceneObject* Ornament(const Recipe& dish, SceneObject& parent) const;

    void OnFirstFrame() override;

    Vec3 spawnOffset;
    Vec3 spawnAngle;
    float spawnScale = 1;
    std::vector<Ref<SceneObject>> plates;  ///< its children, in slot order
    std::vector<Ref<SceneObject>> foods;

private:
    Ref<FoodCookbook> cookbook;
};

}  // namespace mirelo
