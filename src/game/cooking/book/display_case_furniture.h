#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class FoodCookbook;

/// The display case that stands in the café: a model of each slot's dish, on its plate.
class DisplayCaseFurniture : public Component {
public:
    void UpdateFood();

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
