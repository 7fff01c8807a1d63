#include "content/kitchen/kitchen.h"

#include <algorithm>
#include <functional>

#include "content/audio/emitters.h"
#include "content/house/cutaway.h"
#include "content/kitchen/pieces.h"
#include "content/kitchen/practice.h"
#include "content/kitchen/screens.h"
#include "content/recipes/recipe_list.h"
#include "content/things/fixtures.h"
#include "content/world/scenery_models.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/cooking/book/dish_in_view.h"
#include "game/cooking/book/display_case_furniture.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/ingredients.h"
#include "game/cooking/kitchenware.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/pieces/ingredient_plant.h"
#include "game/cooking/pieces/ingredient_spawner.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/items/house/enter_house.h"
#include "game/layers.h"
#include "game/people/quests/quest_pointers.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/camera/see_through.h"
#include "game/player/camera/view_angles.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/magic_poofer.h"
#include "game/player/parts/target_marker.h"
#include "game/player/tiny_player.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/random_audio.h"
#include "game/presentation/rendering/vegetation_system.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/records/save_food.h"

namespace mirelo {
namespace {

// Along the café's east wall.
constexpr float kFloor = 48.55f;
constexpr float kFacingWall = 90;
const Vec3 kCounterTop{313.1f, 49.5f, -40.25f};
// Out from the wall by more than she is wide: walking along the wall she passes behind it, rather than wedging there.
const Vec3 kBookStand{312.8f, kFloor, -42.7f};
const Vec3 kDisplayCase{311.2f, kFloor, -45};
const Vec3 kSalesCounter{311.2f, kFloor, -46.5f};
const Vec3 kFullSizeSpawn{311.7f, kFloor + 0.02f, -42.4f};

const Vec3 kTinySpawn{-3.5f, 0.05f, -4.6f};
const Vec3 kTinyRoom{31.6f, 14, 11};
constexpr float kTinyRoomZ = -0.9f;
constexpr float kTinyPace = 1.6f;
// A tap of a key or the stick takes her about as far for her size as it does in the village, and a short push no
// further than the gap between two pieces on the cloth, where the camera behind her hides how far she goes; held, she
// is up to her pace across the counter within a second.
constexpr float kTinyRampSeconds = 0.9f;
constexpr float kTinyCameraMetres = 0.8f;
constexpr float kTinyCameraPitch = 24;
constexpr float kTinyCameraHeight = 0.16f;
// On touch the thumbs' stick and buttons cover the screen's lower corners: from further and higher the counter's
// pieces and the tray stand in the middle, clear of them.
constexpr float kTouchTinyCameraMetres = 1.0f;
constexpr float kTouchTinyCameraPitch = 36;
constexpr float kWorldPieceScale = 0.36f;
// Pieces on the counter stand a hand's width apart; a tenth of the full-size reach would miss one right beside the
// player. Tiny, she reaches evenly round her, as far as a player seeing her from above takes for "beside": a jar's
// width of counter between them. The nearest, counted with what she faces first, still wins.
constexpr float kTinyReachRadius = 1.2f;  // her own metres, from her middle
constexpr int kFruitPerPlant = 4;

SceneObject& AddFitting(SceneObject& kitchen, std::string name, std::string_view model, Vec3 place) {
    SceneObject& fitting = kitchen.AddChild(std::move(name), place, Euler(0, kFacingWall, 0));
    AddSceneryModel(fitting, "kitchen/" + std::string(model));
    return fitting;
}

void AddDisplayCase(SceneObject& kitchen) {
    SceneObject& object = AddFitting(kitchen, "Display Case", "display_case", kDisplayCase);
    auto& showcase = object.Add<DisplayCaseFurniture>();
    showcase.spawnScale = 1.35f;
    showcase.spawnAngle = {0, 180, 0};
    showcase.spawnOffset = kUp * 0.005f;
    for (SceneObject* part : object.Children())
        if (part->name == "Plate") showcase.plates.emplace_back(part);
}

/// Lets the sun through the café while the player is tiny, so that what stands on the counter is lit and casts shadows.
void AddSkylight(TinyPlayer& tiny, SceneObject& cafe) {
    for (MeshRenderer* mesh : cafe.GetAllInChildren<MeshRenderer>(Inactive::Include))
        if (mesh->shadows == ShadowCasting::On)
            tiny.OnResized.Wire(*mesh,
                                [mesh](bool small) { mesh->shadows = small ? ShadowCasting::Off : ShadowCasting::On; });
}

void WidenReachWhenTiny(TinyPlayer& tiny) {
    auto& reach = tiny.Owner().Require("Reach").Require<CapsuleCollider>();
    tiny.OnResized.Wire(reach, [&reach, full = reach.radius, middle = reach.center](bool small) {
        reach.radius = small ? kTinyReachRadius : full;
        // Back from ahead of her to her middle.
        reach.center = small ? middle - kForward * reach.Owner().LocalPosition().z : middle;
        reach.Refresh();
    });
}

void SetUpShrinking(World& world, SceneObject& kitchen, SceneObject& counter) {
    auto& tiny = world.hub.m_Player->Owner().Require<TinyPlayer>();
    tiny.scale = kKitchenScale;
    tiny.speedMultiplier = tiny.animationSpeed = kTinyPace;
    tiny.rampSeconds = kTinyRampSeconds;
    tiny.SmolSpawn = counter.AddChild("Tiny Spawn", kTinySpawn);
    tiny.BigSpawn = kitchen.AddChild("Full Size Spawn", kFullSizeSpawn);

    AddSkylight(tiny, world.scene.Require("Cafe"));
    WidenReachWhenTiny(tiny);

    auto& director = world.scene.Require<AudioManager>();
    auto& music = world.scene.Require("Cooking Music").Require<RandomAudio>();
    ReactiveAudio& sound = AddScreenEmitter(kitchen, "Potions");
    tiny.OnResized.Wire(kitchen, [&](bool small) {
        my_Cam& cam = *MireloGlobal::cam();
        sound.PlayClip(small ? "Shrink" : "Grow");
        small ? director.OverrideMusic(music) : director.StopOverride(music);
        if (!small) return;
        const bool thumbs = Use<Input>().LastDevice() == Device::Touch;
        TurnViewTo(cam, {kFacingWall, thumbs ? kTouchTinyCameraPitch : kTinyCameraPitch});
        MireloGlobal::player()->ToyStopAll();
        cam.SetDistance(thumbs ? kTouchTinyCameraMetres : kTinyCameraMetres);
        cam.offset = cam.autoCam->offset = kUp * kTinyCameraHeight;
        tiny.Owner().SetRotation(counter.Rotation());
        MireloGlobal::poofer()->PoofInSmall(tiny.Owner());
    });
}

/// An arrow over the book, for a player in the café who has never cooked, or wherever she is while a quest sends her
/// to it; from outside or upstairs it leads by the door or the stairs.
void PointToFirstRecipe(FoodCookbook& book) {
    auto& marker = book.cookbookObject->Owner().AddChild("Arrow", kUp * 1.25f).Add<TargetMarker>();
    marker.icon = "icons/pot";
    marker.showsTheWay = true;
    marker.relevant = [&book, wanted = PointedTo("Cookbook")] {
        const char_controller& player = *MireloGlobal::player();
        const bool downstairs = MireloGlobal::house()->insideHouse && player.Owner().Position().y < kCounterTop.y + 1;
        const SceneObject* offered = player.prompt->currentTarget.Get();
        const bool newcomer = downstairs && !offered && std::ranges::none_of(book.allRecipes, &BookRecipe::made);
        // Offered a cat to pick up or a door to open, she is still on her way to it.
        const bool sent = wanted() && offered != &book.cookbookObject->Owner();
        return player.Roaming() && (newcomer || sent);
    };
}

FoodCookbook& AddCookbook(World& world, SceneObject& kitchen, FoodManager& food) {
    auto& book = food.Owner().AddChild("Cookbook Screen").Add<FoodCookbook>();
    book.foodManager = food;
    book.moneyLua = world.hub.m_lua;
    book.recipeFile = food.recipeFile;
    book.allRecipes = NewBookEntries();
    AddCookbookScreen(book);

    SceneObject& stand = AddFitting(kitchen, "Book Stand", "book_stand", kBookStand);
    SceneObject& volume = stand.AddChild("Cookbook");
    SpawnModel(volume, "kitchen/cookbook");
    book.cookbookObject = AddUsable(volume, "Cook", {1, 1.2f, 1});
    book.cookbookObject->NPCUseable = false;
    book.cookbookObject->OnUse.Wire(book, &FoodCookbook::OpenCookbook);

    PointToFirstRecipe(book);

    auto& saver = food.Owner().Add<SaveFood>();
    saver.key = "Food";
    saver.cookBook = book;
    return book;
}

RecipeManager& AddRecipeManager(World& world, SceneObject& counter) {
    auto& manager = world.scene.Add("Recipe Manager").Add<RecipeManager>();
    manager.recipeFile = Use<ScriptableRecipes>();
    manager.recipes = RecipeTrackers();
    manager.catapults = AddRailings(counter);
    manager.ingredientSpawner = counter.AddChild("Ingredient Spawner").Add<IngredientSpawner>();
    manager.ingredientSpawner->ingredientStock = StockList(1, Settling::Resting);
    manager.sharedIngredients = counter.AddChild("Pantry");
    for (const Data& row : IngredientData()["pantry"].Items())
        AddPiece(*manager.sharedIngredients, ReadIngredient(row[0]), PantryPlace(row));
    manager.heartVeg = world.scene.Require<VegetationSystem>();
    manager.OnRecipeStart.Wire(manager, &RecipeManager::ToggleVegUpdate, false);
    manager.OnRecipeStop.Wire(manager, &RecipeManager::ToggleVegUpdate, true);
    AddCookingHud(world, manager);
    AddResultsScreen(world, manager);
    return manager;
}

void AddGarden(World& world, IngredientManager& manager) {
    SceneObject& garden = world.scene.Add("Harvest");
    const std::vector<Spot> spots = VillageSpots("garden");
    const std::vector<Data> rows = IngredientData()["garden"].Items();
    for (std::size_t index = 0; index < std::min(spots.size(), rows.size()); ++index) {
        SceneObject& object = garden.AddChild(rows[index][0].Text() + " Plant", spots[index].position);
        SceneObject& model = object.AddChild("Leaves");
        AddSceneryModel(model, "food/" + rows[index][1].Text());
        object.tag = tag::kUseObject;
        AddTriggerBox(object, Vec3(1));
        auto& plant = object.Add<IngredientPlant>();
        plant.promptLabel = "Harvest";
        plant.NPCUseable = false;
        plant.manager = manager;
        plant.ingredient = ReadIngredient(rows[index][0]);
        plant.stock = kFruitPerPlant;
        for (SceneObject* part : model.Children())
            if (part->name == "Fruit") plant.spawnPoints.emplace_back(part);
        ReactiveAudio& sound = AddEmitter(object, "Objects");
        plant.OnUse.Wire(sound, [&sound] { sound.PlayRandom("Rustle"); });
    }
}

IngredientManager& AddIngredientManager(World& world) {
    auto& manager = world.scene.Add("Ingredient Manager").Add<IngredientManager>();
    manager.ingredientStock = StockList(kWorldPieceScale, Settling::Loose);
    // A piece flies into her hands too fast to follow: the notice names what she gathered.
    for (IngredientStock& entry : manager.ingredientStock)
        entry.OnWorldCollect.Wire(manager, [kind = entry.ingredient] {
            PlayInterfaceSound("Pop");
            ShowAlert(TranslateNamed("Gathered piece", Translate(IngredientField(kind))));
        });
    AddGarden(world, manager);
    return manager;
}

void AddPauseButtons(World& world, RecipeManager& manager, FoodManager& food) {
    PauseManager& menu = *world.hub.m_PauseMenu;
    SceneObject& column = world.scene.Require("Cooking Pause Buttons");
    const auto addEnding = [&](const char* field, const char* icon, std::function<void()> end) -> SceneObject& {
        UiButton& button = kit::Button(column, field, icon);
        button.OnClick.Wire(manager, [&menu, end = std::move(end)] {
            menu.CookingUnpause();
            end();
        });
        return button.Owner();
    };
    // Skipping serves the dish as it stands and cannot be undone, so it asks first.
    const kit::Confirmation question = kit::Confirm(*menu.foodPause, "Skip recipe question", "Yes", "Keep cooking");
    question.yes.OnClick.Wire(manager, [&menu, &manager] {
        menu.CookingUnpause();
        manager.SkipRecipe();
    });
    UiButton& skip = kit::Button(column, "Skip recipe", "chevron_right");
    skip.OnClick.Wire(question.root, &SceneObject::SetActive, true);
    SceneObject& stop = addEnding("Stop cooking", "door", [&food] { food.StopCooking(); });
    // Practice has nothing to skip to; and as the menu is its only way out, it opens on stopping.
    SceneObject& resume = *menu.foodPauseDefault;
    menu.OnPause.Wire(column, [&menu, &manager, &food, &skip = skip.Owner(), &stop, &resume, &asked = question.root] {
        asked.SetActive(false);
        skip.SetActive(manager.playingGame);
        menu.foodPauseDefault = food.playingGame ? stop : resume;
    });
}

}  // namespace

SceneObject& PlaceOnCounter(SceneObject& object) {
    object.SetPose(kCounterTop, Euler(0, kFacingWall, 0));
    object.SetLocalScale(kKitchenScale);
    return object;
}

SceneObject& AddRailings(SceneObject& parent) {
    constexpr float kThickness = 2;
    SceneObject& railings = parent.AddChild("Railings", {0, kTinyRoom.y / 2, kTinyRoomZ});
    railings.layer = layer::kIgnoreRaycast;
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward, kUp}) {
        auto& wall = railings.AddChild("Railing", side * (kTinyRoom + kThickness) / 2.0f).Add<BoxCollider>();
        wall.size = glm::mix(kTinyRoom + kThickness, Vec3(kThickness), glm::abs(side));
    }
    return railings;
}

void AddKitchen(World& world) {
    SceneObject& kitchen = world.scene.Add("Kitchen");
    AddFitting(kitchen, "Kitchen Counter", "counter", {kCounterTop.x, kFloor, kCounterTop.z});
    SceneObject& till = AddFitting(kitchen, "Sales Counter", "sales_counter", kSalesCounter);
    AddDisplayCase(kitchen);
    // Behind the case or the till, as she serves, she would be lost from a view across the room.
    auto& seeThrough = world.scene.Require("Heart Village").Require<SeeThrough>();
    seeThrough.fittings.emplace_back(till);
    seeThrough.fittings.emplace_back(kitchen.Require("Display Case"));
    SceneObject& counter = PlaceOnCounter(kitchen.AddChild("Counter Top"));
    SceneObject& clutter = counter.AddChild("Clutter");
    AddSceneryModel(clutter, "kitchen/counter_top");
    CutWithWall(clutter.Require("Shelves"), "WallLeft");
    SetUpShrinking(world, kitchen, counter);

    auto& food = world.scene.Add("Food Manager").Add<FoodManager>();
    world.hub.m_Food = food;
    food.recipeFile = Use<ScriptableRecipes>();
    food.tiny = world.hub.m_Player->Owner().Require<TinyPlayer>();
    food.ingredientManager = AddIngredientManager(world);
    food.cookBook = AddCookbook(world, kitchen, food);
    food.cookBook->recipeManager = AddRecipeManager(world, counter);
    auto& dishInView = kitchen.Require("Display Case").Add<DishInView>();
    dishInView.cookbook = food.cookBook;
    dishInView.tiny = food.tiny;
    AddPractice(world, counter, food);
    AddPauseButtons(world, *food.cookBook->recipeManager, food);
    kitchen.Add<KitchenwareManager>().kitchenObjects = {{Kitchenware::MixBowl, world.scene.Require("practice_bowl")}};
}

}  // namespace mirelo
