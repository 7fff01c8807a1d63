#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Many colliders that act as one trigger for the player: one enter for the first, one exit for the last.
class ComplexTrigger : public Component, public PhysicsListener {
public:
    bool active = true;
    /// Owns the count and the events, and gives each collider below it a helper that does the counting.
    bool master = false;
    unsigned count = 0;
    /// Reports the enter a moment late.
    bool delay = false;
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerExit;
    Ref<ComplexTrigger> parent;
    bool thisTriggered = false;

    /// Becomes active again in a moment.
    void ActiveDelay();

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Counts(const Collider& other) const;
    Routine ReportEnterLater(Ref<Collider> player);
};

}  // namespace mirelo
