#pragma once

namespace mirelo {

class SceneObject;

/// Lights a person's body and what they wear with the light swung part of the way round towards the viewer, so that
/// a low sun at their side does not split their front into two shades down the middle.
void LightAsAPerson(SceneObject& person);

}  // namespace mirelo
