#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Collider;
class Mount;

/// Lets a person with a Rigidbody hop onto a Mount, sit there, and hop off.
class Rider : public Component {
public:
    /// The mount in reach, or ridden.
    Ref<Mount> Montura;
    /// Switched off for the length of a ride.
    std::vector<Ref<Component>> disableWhileRiding;
    /// What a rider may not get off into.
    LayerMask obstacles = kAllLayers;
    float hopSeconds = 0.45f;
    float hopHeight = 0.5f;

    Event<> OnStartMounting;
    Event<> OnEndMounting;
    Event<> OnStartDismounting;
    Event<> OnEndDismounting;

    /// From the start of the hop on to the start of the hop off.
    bool Mounted() const { return phase == Stage::Mounting || phase == Stage::Riding; }
    bool IsRiding() const { return phase == Stage::Riding; }
    bool IsMountingDismounting() const { return phase == Stage::Mounting || phase == Stage::Dismounting; }
    bool CanMount() const;
    bool CanDismount() const { return IsRiding(); }

    virtual void MountAnimal();
    virtual void DismountAnimal();
    /// Gets off at once, wherever the ride has got to.
    void ForceDismount();
    /// Where getting off now would leave her on the ground; none while on foot.
    std::optional<Vec3> PlaceOnLeaving() const;
    /// Both are ignored during a ride.
    void MountTriggerEnter(Mount& mount);
    void MountTriggerExit();

    void OnFrame() override;

private:
    enum class Stage { OnFoot, Mounting, Riding, Dismounting };

    void Hop();
    void BeginDismount();
    void EndDismount();
    void SetSeated(bool seated);
    void SetRidePose(float weight);
    Vec3 LandingPlace() const;
    /// The rider's collider and the solid ones of what it carries.
    std::vector<Ref<Collider>> SolidParts();

    Stage phase = Stage::OnFoot;
    float hop = 0;  ///< 0 to 1
    Vec3 hopFrom, hopTo;
    Quat turnFrom, turnTo;
    std::vector<Ref<Collider>> onMount;  ///< kept clear of the mount for the length of a ride
};

/// Mounts and dismounts the rider beside it on the "Mount" action.
class RiderInput : public Component {
public:
    void OnFrame() override;
};

}  // namespace mirelo
