#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class Collider;
class InteractionObject;
class kitty_AI;
class PickupObject;

/// The overhead carry: both hands lift a load, tilt it to pour, set it down or throw it.
class PickupOverhead : public Component {
public:
    /// Forwards and as much up.
    static constexpr Vec3 kPlainThrowWay{0, 1, 1};

    void DoPickup(PickupObject& pickupObject);
    void DoPour();
    void StopPour();
    void DoDrop();
    /// The hands follow the load for `letGoDelay`.
    void DoThrow();
    /// Takes the hands back from a thrown load now, if they still follow it.
    void FinishRelease();
    void BendElbows(float weight);
    void ResetElbows() { BendElbows(0); }
    /// The words of the station just ahead that the load would be set on, such as "Set on Mixer"; empty for none.
    std::string_view StationAhead() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    float throwForce = 1;        ///< newtons, for one physics step
    float pickUpTime = 0.3f;     ///< seconds
    float letGoDelay = 0.5f;     ///< seconds
    Ref<SceneObject> holdPoint;  ///< where the load rests
    Ref<SceneObject> movePoint;  ///< below the hold point; the load hangs under it
    Ref<InteractionObject> obj;  ///< the grip on the move point, for loads without their own
    /// A big animal lies on the hands raised beside her head, its belly clear over it; unset, it takes `obj`.
    Ref<InteractionObject> animalGrip;
    Vec3 pourEuler;
    Vec3 pourOffset;
    float pourTiltSpeed = 5;   ///< degrees a frame
    float pourMoveSpeed = 1;   ///< metres a frame
    float forwardDrop = 0.1f;  ///< metres at full size
    /// The throw's push in the player's own space, a share of `throwForce` each way; an aim may bend or shorten it.
    Vec3 throwWay = kPlainThrowWay;

    Ref<PickupObject> pickup;
    bool holding = false;
    bool heldInPlace = false;
    bool pouring = false;
    bool stopPouring = false;
    float holdWeight = 0;

private:
    void ChooseFacing();
    void TakeGrip();
    void Lift();
    void TiltTowards(Vec3 euler, Vec3 offset);
    void LetGo();
    Vec3 DropOffset() const;
    /// The trigger of the station that a put-down sets the load on, if one is within reach ahead.
    const Collider* StationTrigger() const;
    /// Where a load let go of at `load`, that many metres from its middle to its rim, is put to land on the station.
    static Vec3 SpotOn(const Collider& station, Vec3 load, float halfWidth);
    Vec3 DropOffsetTowards(Vec3 way, float steps = 1) const;
    enum class Landing { Clear, OnAThing, Caught };
    /// What falls from there comes down on: the floor, a loose thing, or into a bowl that takes it.
    Landing LandingAt(Vec3 from) const;

    Ref<char_controller> player;
    RoutineHandle release;
    bool releasing = false;
    Ref<kitty_AI> kitty;  // when the load is an animal
    Vec3 movePosition;
    Quat pickupRotation;
    Quat targetRotation;
    float holdWeightVel = 0;
};

}  // namespace mirelo
