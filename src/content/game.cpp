#include "content/game.h"

#include "content/kit/kit.h"
#include "content/physics_setup.h"
#include "content/world/world_scene.h"
#include "game/shell/options/controls.h"
#include "game/shell/scene_names.h"

namespace mirelo {

void DefineGame() {
    Use<Controls>();
    SetUpPhysics();
    kit::SetUp();
    DefineWorldScene(Use<Scenes>());
}

void StartGame() {
    DefineGame();
    Use<Scenes>().Load(kWorldScene);
}

}  // namespace mirelo
