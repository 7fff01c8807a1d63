/*
 * Hides the content of a zone while the player stands in its box, and shows it again once she has
 * left. Each frame first switches the zones whose box test disagrees with their `inside` flag,
 * then hides the occupied ones again if any was shown. The switching all goes through ToggleZone,
 * which keeps flag and content in step.
 */
#include "game/presentation/world/cull_zone.h"

#include "engine/physics/collider.h"
#include "engine/render/meshes/terrain.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kShowAllSeconds = 3;

}  // namespace

void CullZoneManager::OnCreate() {
    for (CullZone* zone : Owner().GetAllInChildren<CullZone>()) zones.emplace_back(zone);
    if (MireloGlobal::player()) player = MireloGlobal::player()->Owner();
}

void CullZoneManager::OnFrame() {
    // Nothing is hidden in the first three seconds after the manager is made.
    if (!player || Time::Now() - loadedAt < kShowAllSeconds) return;
    bool anyShown = false;
    for (const auto& zone : zones) {
        const bool inside = ExtensionMethods::PointInBox(*zone->box, player->Position());
        if (inside == zone->inside) continue;
        ToggleZone(*zone, inside);
        anyShown = anyShown || !inside;
    }
    // Zones may share content, which showing one has just switched back on.
    for (const auto& zone : zones) {
        if (anyShown && zone->inside) HideZone(*zone);
    }
}

void CullZoneManager::DeactivateAll() {
    // This clears the `inside` flags too, so a later OnFrame hides the occupied zones afresh.
    for (const auto& zone : zones) ShowZone(*zone);
}

void CullZoneManager::ToggleZone(CullZone& zone, bool hide) {
    zone.inside = hide;
    for (const auto& renderer : zone.renderers) renderer->SetEnabled(!hide);
    for (const auto& object : zone.objects) object->SetActive(!hide);
    if (zone.terrain && zone.disableTerrain) zone.terrain->SetEnabled(!hide);
    if (zone.terrain && !zone.disableTerrain) {
        // With the default values the error goes from 40 to 200 on hiding, and back to 40 on
        // showing.
        zone.terrain->pixelError = static_cast<float>(hide ? zone.distantTerrainPixel : zone.defaultTerrainPixel);
    }
    if (zone.veg) zone.veg->SetEnabled(!hide);
}

}  // namespace mirelo
