#include "game/items/house/enter_house.h"

#include "engine/render/particles/particle_system.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

using ExtensionMethods::PointInBox;

void EnterHouse::OnCreate() {
    playerchar = MireloGlobal::player();
    Furniture = BottomFurniture;
}

void EnterHouse::OnFrame() {
    if (playerchar->tiny) return;
    const Vec3 place = playerchar->Owner().Position();
    if (PointInBox(*yardBounds, place) != insideYard) insideYard ? ExitYardBounds() : EnterYardBounds();
    if (!insideYard && !insideHouse) return;
    if (PointInBox(*houseBounds, place) != insideHouse) insideHouse ? ExitHouseBounds() : EnterHouseBounds();
    if (!insideHouse) return;
    if ((place.y > upstairsHeight->Position().y) == upstairs) return;
    if (!upstairs) return Upstairs();
    Downstairs();
    OnCameDown.Raise();
}

bool EnterHouse::AnimalUpstairs(const SceneObject& animal) const {
    const Vec3 place = animal.Position();
    return !upstairs && place.y > upstairsHeight->Position().y && PointInBox(*houseBounds, place);
}

bool EnterHouse::HidesFromView(const SceneObject& thing) const {
    const Vec3 place = thing.Position();
    if (!PointInBox(*houseBounds, place)) return false;
    // From outside, the ground floor shows over its cut walls and the upper one lies under the roof.
    const bool seenFromUpstairs = insideHouse && upstairs;
    return (place.y > upstairsHeight->Position().y) != seenFromUpstairs;
}

std::optional<Vec3> EnterHouse::WayTo(const SceneObject& thing) const {
    // Just over the floor: with the walls cut away for the view, a point higher up would hang in the room beyond,
    // over whatever stands there.
    constexpr float kOverWayMetres = 0.15f;
    const Vec3 place = thing.Position();
    const bool thingInside = PointInBox(*houseBounds, place);
    const bool thingUpstairs = place.y > upstairsHeight->Position().y;
    const SceneObject* way = nullptr;
    if (!insideHouse) {
        if (thingInside) way = doorway;
    } else if (!thingInside) {
        way = upstairs ? stairsHead : doorstep ? doorstep : doorway;
    } else if (thingUpstairs != upstairs) {
        way = upstairs ? stairsHead : stairsFoot;
    }
    if (!way) return std::nullopt;
    return way->Position() + kUp * kOverWayMetres;
}

void EnterHouse::EnterYardBounds() {
    insideYard = true;
    playerchar->m_House = root;
    Furniture = YardFurniture;
    OnEnterYard.Raise();
}

void EnterHouse::ExitYardBounds() {
    playerchar->m_House = nullptr;
    insideYard = false;
    OnExitYard.Raise();
}

void EnterHouse::EnterHouseBounds() {
    if (m_Fog) m_Fog->Stop();
    insideHouse = true;
    Downstairs();
    OnEnterHouse.Raise();
}

void EnterHouse::ExitHouseBounds() {
    if (m_Fog) m_Fog->Play();
    insideHouse = false;
    Furniture = YardFurniture;
    OnExitHouse.Raise();
}

void EnterHouse::Upstairs() {
    upstairs = true;
    ShowTop();
    OnStorey.Raise(true);
    Furniture = TopFurniture;
    cutplanes->InitiateStairs(playerchar->Owner());
}

void EnterHouse::Downstairs() {
    upstairs = false;
    HideTop();
    OnStorey.Raise(false);
    Furniture = BottomFurniture;
}

void EnterHouse::SetTopHidden(bool hidden) {
    TopFurniture->Require<MeshCombinerRuntime>().SetHidden(hidden);
}

}  // namespace mirelo
