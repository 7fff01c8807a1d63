#include "content/house/house.h"

#include "content/house/cutaway.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kBelowGroundMetres = 1;
constexpr float kBoxHeightMetres = 8;
constexpr float kWallMetres = 0.25f;
constexpr float kUpstairsFromMetres = 2.55f;

/// A box that only answers whether a point is in it.
BoxCollider& AddBounds(SceneObject& root, const char* name, const Spot& spot, float margin) {
    SceneObject& object = root.AddChild(name);
    object.SetPose(spot.position, spot.Rotation());
    auto& box = object.Add<BoxCollider>();
    box.size = {spot.size.x + 2 * margin, kBoxHeightMetres, spot.size.y + 2 * margin};
    box.center = kUp * (kBoxHeightMetres / 2 - kBelowGroundMetres);
    box.SetEnabled(false);
    return box;
}

SceneObject& AddArea(SceneObject& furniture, const std::string& name) {
    SceneObject& area = furniture.AddChild(name + " Furniture");
    auto& combiner = area.Add<MeshCombinerRuntime>();
    combiner.parentOfObjectsToCombine = area;
    combiner.nonCombine = furniture.AddChild(name + " Separate Pieces");
    return area;
}

/// Wisps that drift through the yard.
ParticleSystem& AddFog(SceneObject& root) {
    const Spot yard = VillageSpot("cafe.yard");
    SceneObject& object = root.AddChild("Yard Fog");
    object.SetPosition(yard.position + kUp);
    auto& fog = object.Add<ParticleSystem>();
    fog.material = ParticleMaterial(ParticleSprite::Dot);
    fog.shape = {.kind = EmitterShape::Kind::Box, .size = {yard.size.x, 1.5f, yard.size.y}};
    fog.rate = 6;
    fog.startLifetime = 3;
    fog.startSpeed = 0.15f;
    fog.startSize = {0.04f, 0.08f};
    fog.turbulence = 0.2f;
    fog.colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.4f, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}};
    return fog;
}

}  // namespace

void AddHouse(World& world) {
    const Spot cafe = VillageSpot("cafe");
    SceneObject& root = world.scene.Add("House", cafe.position, cafe.Rotation());
    auto& house = root.Add<EnterHouse>();
    world.hub.m_House = house;
    house.root = root;
    house.yardBounds = AddBounds(root, "Yard Bounds", VillageSpot("cafe.yard"), 0);
    house.houseBounds = AddBounds(root, "House Bounds", cafe, kWallMetres);
    house.upstairsHeight = root.AddChild("Upstairs Height", kUp * kUpstairsFromMetres);
    house.m_Fog = AddFog(root);

    SceneObject& furniture = root.AddChild("Furniture");
    world.hub.m_Player->furnitureParent = furniture;
    house.BottomFurniture = AddArea(furniture, "Ground Floor");
    house.TopFurniture = AddArea(furniture, "Upper Floor");
    house.YardFurniture = AddArea(furniture, "Yard");
    house.HideTop();
    AddCutaway(house);
}

}  // namespace mirelo
