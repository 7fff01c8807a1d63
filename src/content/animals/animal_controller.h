#pragma once

#include <memory>

namespace mirelo {

struct AnimatorController;
struct Model;

/// The states of game/animals/movement/animal_motor.h over a model's own clips; "Idle" stands in for any it lacks.
std::shared_ptr<const AnimatorController> AnimalController(const Model& model);

}  // namespace mirelo
