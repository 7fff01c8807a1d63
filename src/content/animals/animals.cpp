#include "content/animals/animals.h"

#include "content/animals/animal.h"
#include "content/animals/animal_handling.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/collider.h"
#include "engine/script/data.h"
#include "game/animals/animal_manager.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/care/quest_animal.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/waypoint.h"
#include "game/items/house/enter_house.h"
#include "game/layers.h"
#include "game/people/quests/quest_pointers.h"
#include "game/player/camera/see_through.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/presentation/world/waypoint_group.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

/// `{x, z}` on the café's floor or on the ground, whichever is higher.
Vec3 AtTheCafe(const Data& place) {
    const Vec3 ground = OnGround(place[0].Float(), place[1].Float());
    return {ground.x, std::max(ground.y, VillageSpot("cafe").position.y), ground.z};
}

std::vector<Ref<SceneObject>> AddPlaces(SceneObject& parent, const char* name, const Data& places, int count) {
    if (places.Size() < count) places.Fail("needs a place for every animal that the cafe can hold");
    std::vector<Ref<SceneObject>> added;
    for (const Data& place : places.Items()) added.push_back(parent.AddChild(name, AtTheCafe(place)));
    return added;
}

/// Returns the first. They join the house's group, which the waypoints of furniture join too.
SceneObject& AddWaypoints(SceneObject& house, const Data& rows) {
    if (!house.Get<WaypointGroup>()) house.Add<WaypointGroup>();
    SceneObject& group = house.AddChild("Cafe Waypoints");
    for (const Data& row : rows.Items()) {
        SceneObject& object = group.AddChild("Cafe Waypoint");
        object.SetPosition(AtTheCafe(row));
        AnimalTarget* place = nullptr;
        if (row["action"]) {
            auto& zone = object.Add<ActionZone>();
            zone.action = row["action"].Text();
            place = &zone;
        } else {
            place = &object.Add<MWayPoint>();
        }
        const Vec2 wait = row["wait"].Vector2({3, 9});
        place->minWait = wait.x;
        place->maxWait = wait.y;
        place->stoppingDistance = 0.45f;
    }
    return *group.Children().at(0);
}

void AddStorey(SceneObject& parent, const char* spotName, bool upstairs) {
    constexpr float kHeightMetres = 1.2f;
    const Spot floor = VillageSpot(spotName);
    SceneObject& zone = parent.AddChild("Animal Storey", floor.position + kUp * (kHeightMetres / 2), floor.Rotation());
    zone.layer = layer::kTrigger;
    auto& box = zone.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = {floor.size.x, kHeightMetres, floor.size.y};
    zone.Add<CatTrigger>().upstairsTrigger = upstairs;
}

/// Animals on the upper floor show and hide with it.
void AddStoreys(SceneObject& parent, EnterHouse& house, char_controller& player) {
    AddStorey(parent, "cafe", false);
    AddStorey(parent, "cafe.upstairs", true);
    house.OnStorey.Wire(player, [&player](bool shown) {
        shown ? player.animals->ShowTopCats() : player.animals->HideTopCats();
        player.UnhideHeld();
    });
}

void AddErrand(SceneObject& root, const Data& errand) {
    if (!errand) return;
    auto& counter = root.Add<QuestAnimal>();
    counter.checkPickup = counter.collectOnPickup = true;
    counter.quest = errand["quest"].Text();
    counter.variable = errand["variable"].Text();
    counter.OnPickup.Wire(
        counter, [&counter, script = errand["script"].Text("")] { Dialogue().scripts.Run(script, counter.quest); });
}

// Standing over one animal, or over her with it hidden behind her, the offer to lift it never rests on another beside
// it, which it would seem to name.
void KeepLiftPromptOff(SceneObject& animal, const char_controller& player) {
    constexpr float kHeightMetres = 0.55f;  // at the animal's own scale: to the top of a sitting cat's ears
    constexpr float kRadiusMetres = 0.4f;   // nose to tail, from its middle
    const ContextPrompt* prompt = player.Owner().GetInChildren<ContextPrompt>();
    if (prompt && prompt->UIFollow) prompt->UIFollow->keepOffOthers.push_back({animal, kHeightMetres, kRadiusMetres});
}

/// A quest that asks for an animal by its name leads to it from afar, by the doors and gates as to a villager, until
/// it is in her arms or on a head.
void AddQuestPointer(kitty_AI& kitty) {
    // At the animal's own scale, from the top of its head: a little over a cat's ears, as over a villager's hair.
    constexpr float kOverHeadMetres = 0.2f;
    constexpr float kDownToChinMetres = 0.15f;
    auto& marker = kitty.item->head->AddChild("Quest Pointer").Add<TargetMarker>();
    marker.sizedBy = &kitty.Owner();
    marker.worldOffset = kUp * kOverHeadMetres;
    marker.icon = "icons/paw";
    marker.label = kitty.Owner().name;
    marker.namedOnTheWay = true;
    marker.showsTheWay = true;
    marker.openFronts = WaysIntoPlaces();
    marker.overHeadMetres = kOverHeadMetres;
    marker.figureMetres = kOverHeadMetres + kDownToChinMetres;
    marker.relevant = [wanted = PointedTo(kitty.Owner().name), kitty = Ref(&kitty)] {
        const char_controller* player = MireloGlobal::player();
        const bool loose = !kitty->is_Held && !kitty->isStored && !kitty->tempDisable;
        return player && player->Roaming() && loose && wanted();
    };
}

void AddResident(World& world, SceneObject& homes, const Data& row) {
    const Vec2 at = row["home"].Vector2();
    const std::string name = row["name"].Text();
    SceneObject& root = world.scene.Add(name, OnGround(at.x, at.y), Euler(0, row["yaw"].Float(180), 0));
    kitty_AI& kitty = AddAnimal(root, row, *world.hub.m_Player);
    KeepLiftPromptOff(root, *world.hub.m_Player);
    AddQuestPointer(kitty);
    kitty.mAI->myOwner = homes.AddChild("Home of " + name, root.Position());
    AddErrand(root, row["errand"]);
    // An animal grown big by a potion, or one that wanders up behind her, fades out of the view as a villager does.
    world.scene.Require("Heart Village").Require<SeeThrough>().people.emplace_back(root);
    if (TimeDateManager* clock = world.hub.m_TimeDate)
        clock->OnDayChange.Wire(*kitty.ingredients, &AnimalIngredients::Restock);
}

}  // namespace

std::vector<std::string> AnimalModels() {
    std::vector<std::string> models;
    for (const Data& row : Data::Load("animals/village.lua")["animals"].Items()) models.push_back(ModelOf(row));
    return models;
}

void AddAnimals(World& world) {
    const Data village = Data::Load("animals/village.lua");
    char_controller& player = *world.hub.m_Player;
    auto& manager = player.Owner().Add<AnimalManager>();
    world.hub.m_Animals = player.animals = manager;
    manager.OnTeamChange.Wire(player, &char_controller::SetDynamicColliders);
    AddAnimalScreens(world.scene, player);

    SceneObject& places = world.scene.Add("Animal Places");
    manager.cafeSpawns = AddPlaces(places, "Cafe Place", village["cafe_places"], manager.cafeLimit);
    manager.cafeOutsideSpawns = AddPlaces(places, "Yard Place", village["yard_places"], manager.cafeLimit);
    player.defaultCafe = AddWaypoints(world.hub.m_House->Owner(), village["cafe_waypoints"]);
    AddStoreys(places, *world.hub.m_House, player);
    for (const Data& row : village["animals"].Items()) AddResident(world, places, row);
}

}  // namespace mirelo
