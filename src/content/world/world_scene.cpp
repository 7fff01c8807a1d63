#include "content/world/world_scene.h"

#include "content/animals/animals.h"
#include "content/animals/rides.h"
#include "content/animals/toys.h"
#include "content/audio/music.h"
#include "content/audio/village_sounds.h"
#include "content/characters/player.h"
#include "content/creator/creator.h"
#include "content/house/furniture_mode.h"
#include "content/house/house.h"
#include "content/hud/hud.h"
#include "content/items/items.h"
#include "content/kitchen/kitchen.h"
#include "content/magic/magic.h"
#include "content/menus/pause_menu.h"
#include "content/people/townsfolk.h"
#include "content/talk/talk.h"
#include "content/world/navigation.h"
#include "content/world/rainbow.h"
#include "content/world/scenery.h"
#include "content/world/village.h"
#include "content/world/village_play.h"
#include "engine/assets/model.h"
#include "game/platform/achievement_tracker.h"
#include "game/shell/scene_names.h"

namespace mirelo {
namespace {

using WorldStep = void (*)(World&);

SceneStep Step(WorldStep add) {
    return [add](Scene& scene) {
        World world{scene, scene.Require<MireloGlobal>()};
        add(world);
    };
}

/// The models that the steps below add one after another, read at once on other threads.
void ReadModelsAhead() {
    std::vector<std::string> models = SceneryModels();
    for (const auto& more : {AnimalModels(), TownsfolkModels()}) models.insert(models.end(), more.begin(), more.end());
    LoadModels(models);
}

void AddHub(Scene& scene) {
    auto& hub = scene.Add("Mirelo Global").Add<MireloGlobal>();
    hub.m_Achievements = hub.Owner().Add<AchievementTracker>();
}

void Append(std::vector<SceneStep>& steps, std::initializer_list<WorldStep> adds) {
    for (WorldStep add : adds) steps.push_back(Step(add));
}

/// The land and village, the camera, sky and clock, and what is heard.
void AddPlaceSteps(std::vector<SceneStep>& steps) {
    steps.push_back(AddLand);
    Append(steps, {AddVillage, AddMainCamera, AddSunSkyAndGrass, AddClock, AddRainbow, AddWorldSound, AddVillageSounds,
                   AddTalk});
}

/// The player, then the things, animals and people she meets.
void AddLifeSteps(std::vector<SceneStep>& steps) {
    Append(steps, {AddPlayer, AddItems, AddVillagePlay, AddHouse, AddAnimals, AddBroomstick, AddToys, AddTownsfolk,
                   AddDailyShops, AddShopDisplays, AddStorageChest});
}

/// The screens, then furniture mode, which borrows from them.
void AddScreenSteps(std::vector<SceneStep>& steps) {
    Append(steps, {AddHud, AddQuestTracker, AddPauseMenu, AddCreator, AddOpening, AddKitchen, AddFurnitureMode});
}

/// Magic, then the quests, which listen to all of the above, and last the navigation, which needs every collider.
void AddMagicAndQuestSteps(std::vector<SceneStep>& steps) {
    Append(steps, {AddWeather, AddPotions, AddWorldStart, AddCustomers, AddQuests, AddNavigation});
}

}  // namespace

void DefineWorldScene(Scenes& scenes) {
    std::vector<SceneStep> steps{[](Scene& scene) {
        ReadModelsAhead();
        AddHub(scene);
    }};
    AddPlaceSteps(steps);
    AddLifeSteps(steps);
    AddScreenSteps(steps);
    AddMagicAndQuestSteps(steps);
    scenes.Define(kWorldScene, std::move(steps));
}

}  // namespace mirelo
