/*
 * Each frame outside a conversation, finds the nearest usable trigger and, when the pick changes,
 * tells the old one and then the new.
 */
#include "engine/dialogue/proximity_selector.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"

namespace mirelo {

DialogueTrigger* ProximitySelector::Nearest() const {
    DialogueTrigger* nearest = nullptr;
    float least = kInfinity;
    for (DialogueTrigger* trigger : Use<DialogueTriggers>().all) {
        if (!trigger || !trigger->ActiveAndEnabled()) continue;
        if (trigger->volume && !trigger->volume->Enabled()) continue;
        const float distance = Distance(trigger->Owner().Position(), Owner().Position());
        // A trigger exactly at its range still counts, and of two equally near the one created
        // earlier wins.
        if (distance > trigger->range || distance >= least) continue;
        nearest = trigger;
        least = distance;
    }
    return nearest;
}

void ProximitySelector::OnFrame() {
    if (Dialogue().IsConversationActive()) return;
    DialogueTrigger* nearest = Nearest();
    if (nearest == current) return;
    // `current` is updated before either is told; a pick destroyed meanwhile is null and hears
    // nothing.
    if (const Ref<DialogueTrigger> left = std::exchange(current, nearest)) left->OnDeselect.Raise();
    if (nearest) nearest->Select();
}

}  // namespace mirelo
