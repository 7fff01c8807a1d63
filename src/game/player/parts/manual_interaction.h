#pragma once

#include <vector>

#include "engine/animation/interaction_system.h"

namespace mirelo {

/// Lets scene events send a character's hands and feet to something.
class ManualInteraction : public Component {
public:
    void StartInteraction();
    /// Only while the left hand is on this one's object.
    void ResumeInteraction();
    void StopInteraction();

    bool interrupt = false;
    Ref<InteractionObject> interactionObject;
    Ref<InteractionSystem> interactionSystem;
    bool playerSystem = false;  ///< the player's stands in for a missing `interactionSystem`
    std::vector<Effector> effectors;

private:
    InteractionSystem& System();
};

}  // namespace mirelo
