#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;
class Renderer;
class Terrain;

/// Things that cannot be seen from inside a box, and need not be drawn while the player is in it.
class CullZone : public Component {
public:
    /// The content is hidden now.
    bool inside = false;
    Ref<BoxCollider> box;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<SceneObject>> objects;
    Ref<Terrain> terrain;
    /// Otherwise the terrain is only drawn more coarsely.
    bool disableTerrain = true;
    int defaultTerrainPixel = 40;
    int distantTerrainPixel = 200;
    /// The grass.
    Ref<Renderer> veg;
};

/// Runs the zones below it. It is active only at the lowest quality level.
class CullZoneManager : public Component {
public:
    std::vector<Ref<CullZone>> zones;
    Ref<SceneObject> player;

    void HideZone(CullZone& zone) { ToggleZone(zone, true); }
    void ShowZone(CullZone& zone) { ToggleZone(zone, false); }
    /// Shows the content of every zone.
    void DeactivateAll();

    void OnCreate() override;
    void OnFrame() override;

private:
    static void ToggleZone(CullZone& zone, bool hide);

    float loadedAt = Time::Now();
};

}  // namespace mirelo
