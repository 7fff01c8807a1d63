#pragma once

#include "engine/scene/scene_object.h"

namespace mirelo {

/// Gives an object a model of fixed scenery, and brings the model's markers to life: "Solid" is a box collider, "Post"
/// an upright round one, "Fitting" a box that the camera passes, "Shade" one that only the camera meets, "Light" a lamp
/// that shines at night and "Smoke" a chimney.
void AddSceneryModel(SceneObject& object, std::string_view model);
/// Loops one of the clips of the model that the object has.
void LoopModelClip(SceneObject& object, std::string_view clip);
/// A level sheet of water.
SceneObject& AddWaterSurface(SceneObject& parent, Vec3 centre, Vec2 size);

}  // namespace mirelo
