#pragma once

#include "engine/scene/scene_object.h"

namespace mirelo {

class Scene;

/// Where one of the two below stands and waves.
inline constexpr const char* kTitleFigureSpot = "Title Figure";
/// The café's owner.
Template TitleOwner();
/// A bare person, ready to take a saved player's looks.
Template TitlePlayer();

/// What stands behind the title: the camera, the café, the spot of its figure and the "Title Animals". The camera looks
/// at the "Title Anchor".
void AddTitleBackdrop(Scene& scene);

}  // namespace mirelo
