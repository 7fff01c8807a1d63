#pragma once

#include <vector>

#include "engine/animation/full_body_ik.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace mirelo {

class InteractionObject;
class InteractionSystem;

/// Lays the player's hands on whatever fur they find. It sits beside the interaction system.
class Petting : public Component {
public:
    /// One limb that touches. It feels from `spherecastFrom` to where its interaction object starts out.
    struct EffectorLink {
        bool enabled = true;
        Effector effectorType = Effector::LeftHand;
        Ref<InteractionObject> interactionObject;
        Ref<SceneObject> spherecastFrom;
        float spherecastRadius = 0.1f;
        float minDistance = 0.3f;
        LayerMask touchLayers = 0;
        float lerpSpeed = 10;
        float minSwitchTime = 0.2f;  ///< seconds
        float releaseDistance = 0.4f;
        bool sliding = false;  ///< keeps following the surface once the hand rests on it

        Vec3 reach;  ///< in the space of `spherecastFrom`
        Vec3 targetPosition;
        Quat targetRotation;
        float nextSwitchTime = 0;
        float speedF = 0;
    };

    std::vector<EffectorLink> effectorLinks;

    void EnableLinks(bool on);
    bool InTouch(const EffectorLink& link) const;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    std::optional<RaycastHit> Feel(const EffectorLink& link) const;
    void StartTouch(EffectorLink& link, const RaycastHit& hit);
    void StopTouch(EffectorLink& link);
    void Follow(EffectorLink& link);

    Ref<InteractionSystem> interactionSystem;
};

}  // namespace mirelo
