#pragma once

namespace mirelo {

class SceneObject;

/// The stick, the camera's drag and pinch, and a button for each action of each control mode.
void AddTouchSet(SceneObject& parent);

}  // namespace mirelo
