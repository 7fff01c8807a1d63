#pragma once

namespace mirelo {

class Scenes;

/// The title in its two forms, and the two loading scenes.
void DefineMenuScenes(Scenes& scenes);

}  // namespace mirelo
