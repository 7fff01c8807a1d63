/*
 * Sets the game up in a running engine, from controls and physics to saves, scenes and recipes,
 * and asks for the main menu only once all of that is defined.
 */
#include "content/game.h"

#include "content/kit/kit.h"
#include "content/menus/menu_scenes.h"
#include "content/physics_setup.h"
#include "content/recipes/recipe_list.h"
#include "content/world/world_scene.h"
#include "game/shell/menus/save_manager.h"
#include "game/shell/options/controls.h"
#include "game/shell/records/disk_saved_game_data_storer.h"
#include "game/shell/scene_names.h"

namespace mirelo {
namespace {

void AddSaveSystem() {
    // Kept under the persistent object, outside the scenes, so that saving does not depend on
    // which one is loaded.
    SceneObject& saves = Use<Scenes>().Persistent().Add("Save System");
    saves.Add<DiskSavedGameDataStorer>();
    saves.AddChild("Save Manager").Add<SaveManager>();
}

}  // namespace

void DefineGame() {
    Use<Controls>();
    SetUpPhysics();
    kit::SetUp();
    AddSaveSystem();
    DefineMenuScenes(Use<Scenes>());
    DefineWorldScene(Use<Scenes>());
    DefineRecipes();
}

void StartGame() {
    DefineGame();
    Use<Scenes>().Load(kMainMenuScene);
}

}  // namespace mirelo
