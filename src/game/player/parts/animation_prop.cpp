/*
 * Moves its object under a given parent and shows it, then hides it and puts it back.
 */
#include "game/player/parts/animation_prop.h"

namespace mirelo {

void AnimationProp::Attach(SceneObject& parent) {
    // Attaching twice keeps the first parent.
    if (!attached) spawnParent = Owner().Parent();
    attached = true;
    Owner().SetParent(&parent);
    Owner().SetLocalPose(handPos, Euler(handEuler));
    Owner().SetActive(true);
}

void AnimationProp::Detach() {
    Owner().SetActive(false);
    if (attached) Owner().SetParent(spawnParent);
    attached = false;
}

}  // namespace mirelo
