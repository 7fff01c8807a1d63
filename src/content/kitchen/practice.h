#pragma once

namespace mirelo {

class FoodManager;
class SceneObject;
struct World;

/// The simplest cooking, with no clock and no grade, offered at the counter once a dish has come from the cookbook: a
/// way to practise lifting and throwing.
void AddPractice(World& world, SceneObject& counter, FoodManager& food);

}  // namespace mirelo
