#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace mirelo {

class EnterHouse;

/// Gives the house its cut planes, and has the parts of the building "Cafe" and the camera follow them.
void AddCutaway(EnterHouse& house);

/// Makes all that is drawn on and below `object` sink with a wall of the café, such as "WallLeft" (the east one).
void CutWithWall(SceneObject& object, std::string_view wall);

}  // namespace mirelo
