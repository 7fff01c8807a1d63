#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/shell/scene_names.h"

namespace mirelo {

/// Loads a scene in the background while the cat in the picture beside it snoozes.
class LoadingScreenController : public Component {
public:
    void OnFirstFrame() override { StartRoutine(Load()); }

    std::string sceneName = kWorldScene;
    std::array<Sprite, 2> sleepycats;
    int state = 0;

private:
    Routine Load();
};

}  // namespace mirelo
