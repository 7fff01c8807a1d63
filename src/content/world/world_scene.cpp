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

SceneStep Step(void (*add)(World&)) {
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

}  // namespace

void DefineWorldScene(Scenes& scenes) {
    std::vector<SceneStep> steps{[](Scene& scene) {
        ReadModelsAhead();
        AddHub(scene);
    }};
    const auto add = [&steps](void (*step)(World&)) { steps.push_back(Step(step)); };

    // The place
    steps.push_back(AddLand);
    add(AddVillage);

    // The camera, sky and clock
    add(AddMainCamera);
    add(AddSunSkyAndGrass);
    add(AddClock);
    add(AddRainbow);

    // Sound and talk
    add(AddWorldSound);
    add(AddVillageSounds);
    add(AddTalk);

    // The player
    add(AddPlayer);
    add(AddItems);

    // Things, animals and people
    add(AddVillagePlay);
    add(AddHouse);
    add(AddAnimals);
    add(AddBroomstick);
    add(AddToys);
    add(AddTownsfolk);
    add(AddDailyShops);
    add(AddShopDisplays);
    add(AddStorageChest);

    // Screens
    add(AddHud);
    add(AddQuestTracker);
    add(AddPauseMenu);
    add(AddCreator);
    add(AddOpening);
    add(AddKitchen);

    // Furniture mode, which borrows from the screens
    add(AddFurnitureMode);

    // Magic
    add(AddWeather);
    add(AddPotions);
    add(AddWorldStart);

    // Quests, which listen to all of the above
    add(AddCustomers);
    add(AddQuests);

    // Navigation, which needs every collider
    add(AddNavigation);

    scenes.Define(kWorldScene, std::move(steps));
}

}  // namespace mirelo
