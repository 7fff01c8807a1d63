#pragma once

namespace mirelo {

class kitty_AI;
class SceneObject;

/// Gives the animal its ragdoll, presets and spring bones, fitted to the bones below `model`.
void AddRagdoll(kitty_AI& kitty, SceneObject& model);

}  // namespace mirelo
