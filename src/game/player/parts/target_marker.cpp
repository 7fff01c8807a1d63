#include "game/player/parts/target_marker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/cooking/run/food_step.h"
#include "game/items/house/cutaway/cut_door.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/house/enter_house.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// What hides it from the camera, but for an awning, under which its bubble points.
constexpr LayerMask kWalls = layer::kHidesFromCamera & ~MaskOf(layer::kCameraBlocker);
// Bubbles this near across, on one storey, stand at one way: over the café's door, and just inside it on the way in.
constexpr float kOneWayMetres = 2;
constexpr float kStoreyMetres = 2;

bool GivesWay(const TargetMarker& marker) {
    return marker.givesWay && marker.givesWay();
}

/// Whether their bubbles stand at one door, gate or stairs, one of them at least on the way there. Two things side by
/// side in the open are two.
bool AtOneWay(const TargetMarker& one, const TargetMarker& other) {
    const std::optional<Vec3> oneWay = one.WayPoint();
    const std::optional<Vec3> otherWay = other.WayPoint();
    if (!oneWay && !otherWay) return false;
    const Vec3 first = oneWay.value_or(one.ThingPoint());
    const Vec3 second = otherWay.value_or(other.ThingPoint());
    return Distance(Flat(first), Flat(second)) < kOneWayMetres && std::abs(first.y - second.y) < kStoreyMetres;
}

}  // namespace

void TargetMarker::Toggle(bool on) {
    if (!step || step->active) SetEnabled(on);
}

void TargetMarker::SetStep(FoodStep* newStep) {
    step = newStep;
    if (step) step->arrowTargets.emplace_back(this);
}

Vec3 TargetMarker::Point() const {
    return WayPoint().value_or(ThingPoint());
}

Vec3 TargetMarker::ThingPoint() const {
    return Owner().Position() + worldOffset * Size();
}

float TargetMarker::Size() const {
    return sizedBy ? sizedBy->WorldScale().y : 1;
}

std::optional<Vec3> TargetMarker::WayPoint() const {
    const std::optional<HouseWay> way = Way();
    return way ? std::optional(way->point) : std::nullopt;
}

std::optional<HouseWay> TargetMarker::Way() const {
    if (!showsTheWay) return std::nullopt;
    if (const EnterHouse* house = MireloGlobal::house().Get())
        if (std::optional<HouseWay> way = house->WayTo(Owner())) return way;
    const char_controller* her = MireloGlobal::player().Get();
    if (!her) return std::nullopt;
    if (const std::optional<Vec3> point = WayIn(openFronts, her->Owner().Position(), Owner().Position(), &frontLedBy)) {
        // A fenced plot is entered by a gate, and its bubble shows one, not a shop's corner.
        const bool gated = openFronts[frontLedBy].gate > 0;
        return HouseWay{*point, gated ? HouseWay::Through::Gate : HouseWay::Through::Front};
    }
    return std::nullopt;
}

bool TargetMarker::InView(const Camera& camera) const {
    if (const EnterHouse* house = MireloGlobal::house().Get(); house && house->HidesFromView(Owner())) return false;
    // Over the thing, or the thing itself, as a head at the top of the picture under its bubble's point.
    const bool pictured = std::ranges::any_of(std::array{ThingPoint(), Owner().Position()},
                                              [&](Vec3 point) { return camera.Pictures(point); });
    // From the room upstairs, someone out in the yard stands behind its walls, however near on the screen.
    return pictured && !(WayPoint() && WalledOff(camera));
}

bool TargetMarker::WalledOff(const Camera& camera) const {
    const Vec3 lens = camera.Owner().Position();
    // A wall or floor of the house drawn cut away below where the sight passes, or a door cut with it, shows past.
    const auto hides = [](const RaycastHit& hit) {
        const SceneObject& solid = hit.collider->Owner();
        const CutawayPart* cut = solid.GetInParents<CutawayPart>();
        return !solid.GetInParents<CutDoor>() && !(cut && hit.point.y > cut->height);
    };
    const Vec3 point = ThingPoint();
    return std::ranges::all_of(std::array{point, point - kUp * (figureMetres * Size())}, [&](Vec3 seen) {
        const Vec3 way = seen - lens;
        return std::ranges::any_of(Use<Physics>().RaycastAll(lens, way, Length(way), kWalls), hides);
    });
}

bool TargetMarker::PointsNow() const {
    return ActiveAndEnabled() && (!relevant || relevant());
}

void TargetMarker::LayOutWithOthers() {
    std::vector<Ref<TargetMarker>>& laidOut = Use<TargetMarkers>().laidOut;
    std::erase_if(laidOut, [](const Ref<TargetMarker>& marker) { return !marker; });
    laidOut.emplace_back(this);
}

void TargetMarker::OnEnable() {
    Use<TargetMarkers>().all.emplace_back(this);
}

void TargetMarker::OnDisable() {
    std::erase(Use<TargetMarkers>().all, this);
}

std::vector<TargetMarker*> OneBubbleAWay(const std::vector<Ref<TargetMarker>>& markers) {
    std::vector<TargetMarker*> pointing;
    for (const Ref<TargetMarker>& marker : markers)
        if (marker && marker->PointsNow()) pointing.push_back(marker.Get());
    std::vector<TargetMarker*> byRank = pointing;
    std::ranges::stable_partition(byRank, [](const TargetMarker* marker) { return !GivesWay(*marker); });
    std::vector<TargetMarker*> kept;
    for (TargetMarker* marker : byRank)
        if (std::ranges::none_of(kept, [marker](const TargetMarker* other) { return AtOneWay(*other, *marker); }))
            kept.push_back(marker);
    std::erase_if(pointing,
                  [&kept](const TargetMarker* marker) { return std::ranges::find(kept, marker) == kept.end(); });
    return pointing;
}

bool OfferedByPrompt(const SceneObject& thing) {
    const char_controller* player = MireloGlobal::player();
    return player && player->prompt && player->prompt->currentTarget == &thing;
}

}  // namespace mirelo
