/*
 * Spreads one hint over a station's vessels by cloning rows beside it and pointing each vessel at
 * its own, then has the step refresh its hints.
 */
#include "game/cooking/run/multi_collect.h"

#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/food_collect.h"
#include "game/cooking/stations/liquid_container.h"

namespace mirelo {

template <class Vessel>
void MultiCollect::Share(SceneObject& parent) {
    // Null only for the first vessel, which takes the original: three vessels make two copies.
    FoodHint* hint = nullptr;
    for (Vessel* vessel : parent.GetAllInChildren<Vessel>()) {
        if (hint) {
            hint = &hintTemplate.Instantiate(targetStep->Owner().Parent()).Require<FoodHint>();
            hint->CopySettings(*targetStep);
        } else {
            hint = targetStep;
        }
        vessel->step = nullptr;
        vessel->substep = hint;
        hint->SetupTarget(&vessel->Owner());
    }
}

void MultiCollect::Setup() {
    if (pourParent) Share<LiquidContainer>(*pourParent);
    if (collectParent) Share<FoodCollect>(*collectParent);
    // Follows both shares, since rows added later would land after it; among five children it
    // takes index 4.
    if (topLabel) topLabel->SetSiblingIndex(static_cast<int>(topLabel->Parent()->Children().size()) - 1);
    targetStep->step->RefreshSubsteps();
}

}  // namespace mirelo
