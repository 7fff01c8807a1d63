/*
 * Turns entries of the village's Lua data into placed spots. Lookups by a single name or by a
 * numbered series share one reading step, which rests each spot on the baked terrain. The rooms
 * for shops and gated plots are built from those lookups.
 */
#include <fmt/core.h>

#include <cmath>

#include "content/world/village.h"
#include "content/world/village_data.h"
#include "engine/assets/terrain_data.h"

namespace mirelo {

Vec3 OnGround(float x, float z) {
    static const std::shared_ptr<const TerrainData> terrain = BakedTerrain(kTerrainName);
    return {x, terrain->HeightAt(x, z), z};
}

Data VillageData() {
    return Data::Load("world/village.lua");
}

Spot ReadSpot(const Data& entry) {
    Spot spot{OnGround(entry["x"].Float(), entry["z"].Float()), entry["yaw"].Float(0), entry["size"].Vector2({})};
    spot.position.y = entry["y"].Float(spot.position.y);
    return spot;
}

std::string NameOf(const Data& entry) {
    const std::string model = entry["model"].Text();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole model text
    // becomes the name.
    return entry["name"].Text(model.substr(model.rfind('/') + 1));
}

Spot VillageSpot(std::string_view name) {
    const Data entry = VillageData()["spots"][name];
    if (!entry) entry.Fail("there is no such spot");
    return ReadSpot(entry);
}

std::vector<Spot> VillageSpots(std::string_view name) {
    std::vector<Spot> spots;
    // Numbers start at 1 and the first gap ends the series: with 1, 2 and 4 present, two spots
    // come back.
    while (const Data entry = VillageData()["spots"][fmt::format("{}.{}", name, spots.size() + 1)]) {
        spots.push_back(ReadSpot(entry));
    }
    return spots;
}

namespace {

/// A fenced area, as a room open at the front for each of its gates.
void AddGatedPlot(std::string_view area, std::vector<OpenFront>& rooms) {
    const Spot plot = VillageSpot(area);
    for (const Spot& gate : VillageSpots(fmt::format("{}.gate", area))) {
        // Seen from a gate turned by 90 degrees, a 10 by 6 plot has half extents 3 and 5. The
        // rotation can make them negative, hence `abs` below.
        const Vec3 half = glm::inverse(gate.Rotation()) * Vec3(plot.size.x / 2, 0, plot.size.y / 2);
        rooms.push_back({plot.position, gate.Rotation(), {std::abs(half.x), std::abs(half.z)}, gate.size.x / 2});
    }
}

}  // namespace

std::vector<OpenFront> WaysIntoPlaces() {
    std::vector<OpenFront> rooms;
    for (const char* shop : kWalkInShops) {
        const Spot room = VillageSpot(shop);
        rooms.push_back({room.position, room.Rotation(), room.size / 2.0f});
    }
    AddGatedPlot("garden", rooms);
    return rooms;
}

}  // namespace mirelo
