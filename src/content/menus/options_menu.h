#pragma once

#include "engine/scene/scene.h"

namespace mirelo {

class PauseManager;

inline constexpr const char* kPlayerSaveKey = "Player";
inline constexpr const char* kClockSaveKey = "Clock";

/// The menu controller with what the title and the world share: the options pages, their saver and the slot reader. The
/// camera, terrain and grass come first.
PauseManager& AddMenuController(Scene& scene);

/// The buttons that open the options pages.
void AddOptionsButtons(SceneObject& column, PauseManager& menu);

}  // namespace mirelo
