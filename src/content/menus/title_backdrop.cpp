/*
 * Builds the scene behind the title from world/title.lua. Reading ahead comes first, so that the
 * land, scenery and animals added afterwards find their files already read. The anchor is placed
 * next, because the scenery is gathered around its position. The figure's spot stays an empty
 * object here: the two templates build a waving person on whichever object they are given.
 */
#include "content/menus/title_backdrop.h"

#include "content/animals/animal.h"
#include "content/characters/human.h"
#include "content/creator/creator.h"
#include "content/world/scenery.h"
#include "content/world/scenery_models.h"
#include "content/world/village.h"
#include "content/world/village_data.h"
#include "engine/assets/model.h"
#include "engine/assets/terrain_data.h"
#include "engine/core/parallel.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/script/data.h"
#include "game/presentation/animation/simple_anim.h"

namespace mirelo {
namespace {

constexpr float kSceneryMetres = 45;
constexpr float kAnimalShadowMetres = 0.55f;

// The entry's `at` is x and z on the map. The height comes from the ground there, and `lift`
// raises it further, by nothing when left out.
SceneObject& Place(SceneObject& parent, std::string name, const Data& entry) {
    const Vec2 at = entry["at"].Vector2();
    return parent.AddChild(std::move(name), OnGround(at.x, at.y) + kUp * entry["lift"].Float(0),
                           Euler(0, entry["yaw"].Float(), 0));
}

void AddAnimals(Scene& scene, const Data& entries) {
    SceneObject& animals = scene.Add("Title Animals");
    for (const Data& entry : entries.Items()) {
        SceneObject& animal = Place(animals, "Animal", entry);
        animal.SetLocalScale(entry["scale"].Float(1));
        AddSceneryModel(animal, entry["model"].Text());
        // The model has to be added first, as the body is looked up among its children. An
        // animal's model must therefore bring a skinned mesh.
        auto& body = *animal.GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
        body.blobShadowWidth = kAnimalShadowMetres;
        AddSkin(body, entry["skin"]);
        LoopModelClip(animal, entry["clip"].Text());
    }
}

/// Reads the ground and the models all at once on other threads, rather than each in turn as it is added.
void ReadAhead(const Data& title) {
    std::vector<std::string> models = HumanModels(HumanLook());
    for (const Data& entry : title["animals"].Items()) models.push_back(entry["model"].Text());
    std::vector<std::function<void()>> reads{
        [] { BakedTerrain(kTerrainName); },
        [anchor = title["anchor"]["at"].Vector2()] { LoadModels(SceneryModels(anchor, kSceneryMetres)); }};
    // These tasks hold references into `models`, so the list must be complete before this loop: a
    // later push_back could move the strings.
    for (const std::string& model : models) reads.emplace_back([&model] { LoadModel(model); });
    RunInParallel(reads);
}

}  // namespace

Template TitleOwner() {
    return {"Owner", [](SceneObject& owner) { AddHuman(owner).anim.stateName = "Wave"; }};
}

Template TitlePlayer() {
    return {"Player Figure", [](SceneObject& player) {
                AddHuman(player, kBareLook).anim.stateName = "Wave";
                AddSavedLook(player);
            }};
}

void AddTitleBackdrop(Scene& scene) {
    const Data title = Data::Load("world/title.lua");
    ReadAhead(title);
    const SceneObject& anchor = Place(scene.Root(), "Title Anchor", title["anchor"]);
    AddLand(scene);
    AddSceneryAround(scene, anchor.Position(), kSceneryMetres);
    const Spot hinge = VillageSpot("cafe.hinge");
    AddSceneryModel(scene.Add("Door", hinge.position, hinge.Rotation()), "village/cafe_door");

    Camera& camera = AddInkedCamera(scene);
    camera.fieldOfView = title["field_of_view"].Float();
    // No clock turns it here.
    AddSun(scene).staysUp = true;
    AddGrass(scene);

    Place(scene.Root(), kTitleFigureSpot, title["owner"]);
    AddAnimals(scene, title["animals"]);
}

}  // namespace mirelo
