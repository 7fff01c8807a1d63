#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class NavObstacle;
class SphereCollider;

/// Gives the animal in her arms a body that townsfolk meet: she stops short of them with it, and they step round it,
/// instead of its passing through them. A ball round the animal's middle, on a layer that meets only townsfolk. A big
/// animal overhead has a ball of its own, that meets walls and trunks too, so that it stops at them as she does.
class ArmsLoad : public Component {
public:
    Ref<char_controller> player;
    Ref<SphereCollider> bumper;    ///< on an object of the player's own, so that it moves her body
    Ref<NavObstacle> obstacle;     ///< on the same object
    Ref<SphereCollider> overhead;  ///< on another object of hers, for a big animal held over her head
    float leastRadius = 0.12f;     ///< metres, for an animal hung narrow in the arms

    void OnPhysicsStep() override;

private:
    void Carry(bool on);
    void CarryOverhead();
    void PassThroughTalkReach();
};

}  // namespace mirelo
