#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class CapsuleCollider;
class char_controller;
class NavObstacle;
class SphereCollider;

/// Gives the animal in her arms a body that townsfolk meet: she stops short of them with it, and they step round it,
/// instead of its passing through them. A ball round the animal's middle, on a layer that meets only townsfolk. A big
/// animal overhead has a rod of its own, that meets walls and trunks too: lying along her way, as long as the animal is
/// wide, so that it stops at a wall she walks into as she does, but round and across her no wider than she is, so that
/// it slides with her along a jamb and through every arch, gate and door she fits through.
class ArmsLoad : public Component {
public:
    Ref<char_controller> player;
    Ref<SphereCollider> bumper;  ///< on an object of the player's own, so that it moves her body
    Ref<NavObstacle> obstacle;   ///< on the same object
    Ref<CapsuleCollider>
        overhead;                  ///< on another object of hers, turning with her, for a big animal held over her head
    float leastRadius = 0.12f;     ///< metres, for an animal hung narrow in the arms
    float overheadAcross = 0.24f;  ///< metres either side of her middle at most, her own body's

    void OnPhysicsStep() override;

private:
    void Carry(bool on);
    void CarryOverhead();
    void PassThroughTalkReach();
};

}  // namespace mirelo
