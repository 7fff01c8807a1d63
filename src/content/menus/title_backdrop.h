#pragma once

namespace mirelo {

class PauseManager;
class Scene;

/// What stands behind the title: the camera, a corner of the village, the café's owner and her animals.
void AddTitleBackdrop(Scene& scene, PauseManager& menu);

}  // namespace mirelo
