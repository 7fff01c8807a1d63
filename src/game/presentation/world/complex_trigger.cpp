/*
 * The master gives the colliders it finds helpers, which share its count: enter is raised as the
 * count leaves 0, exit as it returns there.
 */
#include "game/presentation/world/complex_trigger.h"

#include "engine/physics/collider.h"
#include "game/layers.h"

namespace mirelo {
namespace {

constexpr float kDelaySeconds = 0.2f;

}  // namespace

void ComplexTrigger::ActiveDelay() {
    After(kDelaySeconds, [this] { active = true; });
}

void ComplexTrigger::OnFirstFrame() {
    if (!master) return;
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        // A helper's `master` stays false, so its own `OnFirstFrame` returns at once and adds no
        // further helpers.
        auto& helper = collider->Owner().Add<ComplexTrigger>();
        helper.parent = this;
        helper.delay = delay;
    }
}

bool ComplexTrigger::Counts(const Collider& other) const {
    return !master && active && parent && parent->active && other.Owner().tag == tag::kPlayer;
}

void ComplexTrigger::OnTriggerEnter(Collider& other) {
    if (thisTriggered || !Counts(other)) return;
    if (parent->count == 0 && delay) StartRoutine(ReportEnterLater(other));
    if (parent->count == 0 && !delay) parent->onTriggerEnter.Raise(other);
    // Counted after the tests for 0: with two colliders overlapped, 0 to 1 reports enter, 1 to 2
    // nothing.
    ++parent->count;
    thisTriggered = true;
}

void ComplexTrigger::OnTriggerExit(Collider& other) {
    if (!thisTriggered || !Counts(other)) return;
    thisTriggered = false;
    if (--parent->count == 0) parent->onTriggerExit.Raise(other);
}

Routine ComplexTrigger::ReportEnterLater(Ref<Collider> player) {
    co_await Seconds(kDelaySeconds);
    // The player's collider may be gone after the wait.
    if (player) parent->onTriggerEnter.Raise(*player);
}

}  // namespace mirelo
