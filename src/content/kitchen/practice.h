#pragma once

namespace mirelo {

class FoodManager;
class SceneObject;
struct World;

/// The simplest cooking, with no clock and no grade, offered at the counter: a way to learn to lift and throw.
void AddPractice(World& world, SceneObject& counter, FoodManager& food);

}  // namespace mirelo
