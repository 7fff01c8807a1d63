#pragma once

#include "game/animals/ragdoll/muscle_properties.h"

namespace mirelo {

class LookAt;
class SpringBones;

/// While enabled, pulls the Rigidbody of its object towards a target.
class ForceTowards : public Component {
public:
    bool findToy = false;  ///< takes the object tagged "ToyTarget" when it is turned on
    Ref<SceneObject> target;
    float force = 0;
    float m_MaxAngularVelocity = 500;
    /// Optional: a ragdoll whose bodies are let spin freely while it pulls.
    Ref<Ragdoll> puppetMaster;
    /// The one on its own object unless given.
    Ref<Rigidbody> rb;

    void TurnOn();
    void TurnOff();

    void OnPhysicsStep() override;
};

/// A mood of the ragdoll it sits under that lasts while this is enabled, with a pull on the hips.
class Behaviour_Pickup : public Component {
public:
    /// Only its duration, mode, switches and weights count.
    ScriptableMuscleProps props;
    Ref<SpringBones> springBones;
    float springStiffness = 1;
    /// Keeps the character under its hips while they are loose.
    bool FixRootPosition = false;
    bool EnableLookAt = true;
    MuscleBlend blend;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void FixRoot();

    Ref<Ragdoll> puppetMaster;
    Ref<ForceTowards> Force;
    Ref<LookAt> Looky;
};

}  // namespace mirelo
