#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "game/people/quests/open_front.h"

namespace mirelo {

class Scene;
struct World;

/// A named place of assets/world/village.lua.
struct Spot {
    Vec3 position;
    float yaw = 0;  ///< the way that something standing there faces
    Vec2 size;      ///< of an area: across and along that direction, in metres

    Quat Rotation() const { return Euler(0, yaw, 0); }
    /// From the spot's own space, in which it faces +z.
    Vec3 ToWorld(Vec3 offset) const { return position + Rotation() * offset; }
};

/// The shops walked into, by their spots: rooms open along their fronts.
inline constexpr std::array<const char*, 2> kWalkInShops{"shop.general", "shop.clothes"};

/// The walk-in shops, open at their fronts, and the fenced garden by each of its gates: a bubble to someone inside
/// leads her round by them.
std::vector<OpenFront> WaysIntoPlaces();

/// From floor to ceiling in the village's rooms.
inline constexpr float kRoomHeight = 3;

/// Such as "cafe.door" or "shop.general.keeper". Throws when there is none.
Spot VillageSpot(std::string_view name);
/// "bench" gives "bench.1", "bench.2" and so on.
std::vector<Spot> VillageSpots(std::string_view name);
/// The point of the terrain's surface there.
Vec3 OnGround(float x, float z);
/// Deeper under the terrain's surface than feet may stand in it.
bool UnderTheLand(Vec3 point);
/// Inside the village's edge, and not under its ground.
bool WithinVillage(Vec3 point);

/// "Terrain" and "Sea".
void AddLand(Scene& scene);
/// Only the buildings, plants and props within reach of a point, as a backdrop.
void AddSceneryAround(Scene& scene, Vec3 centre, float metres);
/// The models that it adds, and perhaps a few more, as this measures on the flat without reading the ground; by
/// default those of the whole village.
std::vector<std::string> SceneryModels(Vec2 centre = {}, float metres = kInfinity);
/// "Heart Village", with "Cafe", "Shop NAME", "Home N", "Bench N", "Pond", "Stream" and "Village Edge" below it.
void AddVillage(World& world);

}  // namespace mirelo
