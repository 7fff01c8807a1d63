#include "content/game.h"

#include "content/world/world_scene.h"
#include "engine/input/input.h"
#include "game/shell/scene_names.h"

namespace mirelo {

void DefineGame() {
    Use<Input>();
    DefineWorldScene(Use<Scenes>());
}

void StartGame() {
    DefineGame();
    Use<Scenes>().Load(kWorldScene);
}

}  // namespace mirelo
