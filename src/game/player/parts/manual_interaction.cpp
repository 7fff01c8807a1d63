/*
 * Passes requests to start, resume and stop on to one interaction system.
 */
#include "game/player/parts/manual_interaction.h"

#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void ManualInteraction::StartInteraction() {
    for (const Effector effector : effectors) System().StartInteraction(effector, *interactionObject, interrupt);
}

void ManualInteraction::ResumeInteraction() {
    // ResumeAll acts on the whole system, so the left hand's object is checked first.
    if (System().ObjectOf(Effector::LeftHand) == interactionObject) System().ResumeAll();
}

void ManualInteraction::StopInteraction() {
    System().StopAll();
}

InteractionSystem& ManualInteraction::System() {
    // One set in the scene wins; the player's is looked up only while none is held, and then kept.
    if (playerSystem && !interactionSystem) interactionSystem = MireloGlobal::player()->int_sys;
    return *interactionSystem;
}

}  // namespace mirelo
