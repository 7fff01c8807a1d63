#pragma once

#include <array>
#include <vector>

#include "engine/animation/full_body_ik.h"

namespace mirelo {

/// Something that effectors reach for, hold, and let go of.
class InteractionObject : public Component {
public:
    struct Target {
        Effector effector;
        Ref<SceneObject> at;
        /// How far the hand or foot also takes the target's rotation.
        float rotationWeight = 0;
    };

    /// An effector without a target goes to the object itself.
    std::vector<Target> targets;
    /// The time to get there, and again to come back.
    float reachSeconds = 0.3f;

    /// Makes a child for an effector to go to.
    SceneObject& AddTarget(Effector effector, Vec3 localPosition);
    Target TargetOf(Effector effector) const;
};

/// A place from which an interaction can begin.
class InteractionTrigger : public Component {
public:
    Ref<InteractionObject> interactionObject;
    std::vector<Effector> effectors;
    /// Measured on the level from this object, in its scale.
    float radius = 0.6f;
    /// How far the character may face away from the interaction object.
    float maxAngle = 180;

    bool Accepts(const SceneObject& character) const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Runs one interaction for each effector of the `FullBodyIK` beside it: reach, pause, resume, return.
class InteractionSystem : public PoseModifier {
public:
    InteractionSystem() : PoseModifier(Stage::Interactions) {}

    float speed = 1;

    /// The object is null in a stop that its destruction caused.
    using Notice = Event<Effector, InteractionObject*>;
    Notice OnStart;
    /// The effector has arrived.
    Notice OnPause;
    Notice OnResume;
    /// It is back, or was stopped or interrupted.
    Notice OnStop;

    /// False when the effector is busy and `interrupt` is off, or already on its way to that object or holding it.
    bool StartInteraction(Effector effector, InteractionObject& object, bool interrupt = true);
    /// Lets go; an effector still on its way turns back.
    void ResumeInteraction(Effector effector);
    void ResumeAll();
    /// Ends it at once; the limb eases back by itself.
    void StopInteraction(Effector effector);
    void StopAll();

    bool IsInInteraction(Effector effector) const { return Of(effector).phase != Phase::Idle; }
    bool IsPaused(Effector effector) const { return Of(effector).phase == Phase::Paused; }
    InteractionObject* ObjectOf(Effector effector) const { return Of(effector).object; }
    /// Of the running interactions: 0 at the start, 0.5 on arrival, 1 when back or with none running.
    float MinActiveProgress() const;

    /// The nearest trigger that accepts this character, or null.
    InteractionTrigger* ClosestTrigger() const;
    void Trigger(const InteractionTrigger& trigger, bool interrupt);

    FullBodyIK& Solver() const { return Owner().Require<FullBodyIK>(); }

private:
    enum class Phase { Idle, Reaching, Paused, Returning };

    struct Interaction {
        Phase phase = Phase::Idle;
        Ref<InteractionObject> object;
        /// 0 at rest, 1 at the target.
        float reach = 0;
        float rotationWeight = 0;
        /// The last target in the character's space, for easing back after a stop.
        Vec3 lastPlace;
    };

    Interaction& Of(Effector effector) { return interactions[static_cast<std::size_t>(effector)]; }
    const Interaction& Of(Effector effector) const { return interactions[static_cast<std::size_t>(effector)]; }
    void Modify() override;
    void Progress(Effector effector);
    void Drive(Effector effector);

    std::array<Interaction, kEffectors.size()> interactions;
};

}  // namespace mirelo
