#pragma once

#include <string_view>

namespace mirelo {

class AnimalMotor;
class Data;
class kitty_AI;
class SceneObject;
struct World;

/// The trigger in which the player is offered a ride on the Mount at `root`.
SceneObject& AddMountTrigger(SceneObject& root, float height, float radius);
/// The gears of a ridden animal. Its row may ask for `drift`, or make it the rolling ride with `rolls`.
void AddRideControls(kitty_AI& kitty, SceneObject& model, const Data& row);
/// Makes `root` a broom that never lands, and returns its motor.
AnimalMotor& AddFlyingBroom(SceneObject& root, std::string_view model);
/// "Broomstick", inactive. While it is active it follows the player and can be ridden.
void AddBroomstick(World& world);

}  // namespace mirelo
