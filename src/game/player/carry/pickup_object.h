#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Collider;
class InteractionObject;
class Rigidbody;
class TargetMarker;

/// Something that the player can carry: in front in one hand, or overhead to pour or throw.
class PickupObject : public Component {
public:
    /// Puts it in or out of the player's reach, by its tag.
    void TogglePickup(bool tog);
    void DisableColliders(Collider& playerCollider);
    void EnableColliders(Collider& playerCollider);
    void ForceDisableColliders();
    /// Passes through the player for half a second.
    void TempIgnorePlayer();
    void ToggleTarget(bool tog);
    /// Makes the player let go of it, if it is held.
    void ForceDrop();
    void ForceGrab();
    void SetLayer(int layer);
    /// Counts a use, within the cooldown and the limit.
    void Use();
    void ResetUse();
    void Reparent();
    void ResetNoParent();
    void SetSpawnPos(SceneObject& spawn);

    void OnCreate() override;

    bool active = true;
    /// A text field that the pick-up prompt names it by; with none it reads only "Pick up".
    std::string niceName;
    bool frontPickup = false;
    bool pour = false;           ///< overhead, it is poured rather than thrown
    bool alwaysForward = false;  ///< never carried back to front
    bool instantGrab = false;    ///< taken without reaching for it
    /// Switched off while held, instead of only passing through the player. The front grab clears this one.
    bool disableColliders = true;
    bool ACTUALLYDISABLECOLLIDERS = false;
    bool disableChildrenColliders = false;  ///< its colliders are all those below it
    bool useChildrenColliders = false;      ///< children with its tag can be grabbed too
    bool catapultable = true;
    float forceMultiplier = 1;
    Vec3 localOffset;
    Vec3 localEuler;
    /// Where both hands hold it overhead, if not where the carrier holds every load.
    Ref<InteractionObject> overheadGrip;
    /// The turn (degrees) and place of the overhead carrier's move point while it pours, if not the carrier's own.
    struct PourPose {
        Vec3 euler, offset;
    };
    std::optional<PourPose> pourPose;
    bool useHold = false;      ///< uses go on while the button is held
    float useCooldown = 0.2f;  ///< seconds
    int useLimit = -1;         ///< -1 for none

    Event<> OnPickUp;
    Event<> OnThrow;
    Event<> OnDrop;      ///< also when thrown
    Event<float> OnUse;  ///< with the share used up
    Event<> OnUseLimit;
    Event<> OnStartPour;
    Event<> OnStopPour;  ///< however the pouring ends

    bool held = false;
    bool tempIgnore = false;
    int usedCount = 0;
    float lastUse = 0;
    std::vector<Ref<Collider>> colliders;
    Ref<Rigidbody> rb;
    std::string pickupTag;
    std::vector<Ref<SceneObject>> alltagged;
    Ref<TargetMarker> uiTarget;
    Ref<SceneObject> spawnParent;
    Vec3 spawnPos;

private:
    void SetHeld(bool on, Collider& playerCollider);
    void Ignore(Collider& other, bool ignore);
};

}  // namespace mirelo
