#pragma once

#include "engine/scene/scene_object.h"

namespace mirelo {

class Animator;

/// The spot under a body in the air. It starts hidden.
SceneObject& AddBlobShadow(SceneObject& body);
/// Rings that spread at that height for as long as the animator swims, after a splash as it begins.
void AddRipples(SceneObject& body, Animator& animator, float waterline);
/// A hidden line that shows the flight of the overhead throw from `start`, in the body's space at full size, under
/// `gravity` (metres per second squared, downwards) in the world; it aims the throw at the catch box she faces.
SceneObject& AddThrowArc(SceneObject& body, Vec3 start, float bodyScale, float gravity);
/// A pastel cloud with sparkles that plays once. It is made for kitchen things a few centimetres across.
void BuildPuff(SceneObject& puff);

}  // namespace mirelo
