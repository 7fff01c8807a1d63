#pragma once

namespace mirelo {

class SceneObject;
class UiStick;

/// The stick, the camera's drag and pinch, and a button for each action of each control mode.
UiStick& AddTouchSet(SceneObject& parent);

}  // namespace mirelo
