#include "game/player/parts/target_marker.h"

#include "game/cooking/run/food_step.h"
#include "game/items/house/enter_house.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void TargetMarker::Toggle(bool on) {
    if (!step || step->active) SetEnabled(on);
}

void TargetMarker::SetStep(FoodStep* newStep) {
    step = newStep;
    if (step) step->arrowTargets.emplace_back(this);
}

Vec3 TargetMarker::Point() const {
    return WayPoint().value_or(Owner().Position() + worldOffset);
}

std::optional<Vec3> TargetMarker::WayPoint() const {
    const EnterHouse* house = showsTheWay ? MireloGlobal::house().Get() : nullptr;
    return house ? house->WayTo(Owner()) : std::nullopt;
}

bool TargetMarker::PointsNow() const {
    return ActiveAndEnabled() && (!relevant || relevant());
}

void TargetMarker::OnEnable() {
    Use<TargetMarkers>().all.emplace_back(this);
}

void TargetMarker::OnDisable() {
    std::erase(Use<TargetMarkers>().all, this);
}

}  // namespace mirelo
