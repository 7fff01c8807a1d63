#include "game/player/parts/target_marker.h"

#include "game/cooking/run/food_step.h"

namespace mirelo {

void TargetMarker::Toggle(bool on) {
    if (!step || step->active) SetEnabled(on);
}

void TargetMarker::SetStep(FoodStep* newStep) {
    step = newStep;
    if (step) step->arrowTargets.emplace_back(this);
}

void TargetMarker::OnEnable() {
    Use<TargetMarkers>().all.emplace_back(this);
}

void TargetMarker::OnDisable() {
    std::erase(Use<TargetMarkers>().all, this);
}

}  // namespace mirelo
