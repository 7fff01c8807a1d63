/*
 * Moves effectors out to objects and back by driving their IK weights. Calls such as
 * `StartInteraction` set the phase and raise events; once a frame `Modify` advances `reach` and
 * writes the result into the solver's effector, ahead of the stage in which `FullBodyIK` uses it.
 * Reaching becomes Paused on arrival and waits there for a resume, which makes it Returning. A
 * stop goes straight to Idle but leaves `reach` as it is, so that the limb can still ease back.
 */
#include "engine/animation/interaction_system.h"

#include <algorithm>

#include "engine/animation/animation.h"

namespace mirelo {
namespace {

constexpr float kEaseBackSeconds = 0.2f;

}  // namespace

SceneObject& InteractionObject::AddTarget(Effector effector, Vec3 localPosition) {
    SceneObject& at = Owner().AddChild("Reach Target", localPosition);
    // The entry keeps a rotation weight of 0, so the effector takes only the child's position
    // until `targets` is given another weight.
    targets.push_back({effector, at});
    return at;
}

InteractionObject::Target InteractionObject::TargetOf(Effector effector) const {
    const auto found = std::ranges::find(targets, effector, &Target::effector);
    // A target whose object is gone counts as missing. The fallback to the owner has a rotation
    // weight of 0.
    return found != targets.end() && found->at ? *found : Target{effector, Owner()};
}

bool InteractionTrigger::Accepts(const SceneObject& character) const {
    if (!interactionObject) return false;
    if (Length(Flat(character.Position() - Owner().Position())) > radius * Owner().WorldScale().x) return false;
    // The angle is measured to the interaction object, while the distance above is to the trigger.
    // Both ignore height.
    return Angle(Flat(character.Forward()), Flat(interactionObject->Owner().Position() - character.Position())) <=
           maxAngle;
}

void InteractionTrigger::OnEnable() {
    Use<Animation>().triggers.Add(*this);
}

void InteractionTrigger::OnDisable() {
    Use<Animation>().triggers.Remove(*this);
}

bool InteractionSystem::StartInteraction(Effector effector, InteractionObject& object, bool interrupt) {
    Interaction& interaction = Of(effector);
    if (interaction.phase != Phase::Idle) {
        // An effector on its way back may be sent to the same object again, but only with
        // `interrupt`.
        const bool underWay = interaction.object.Get() == &object && interaction.phase != Phase::Returning;
        if (underWay || !interrupt) return false;
        StopInteraction(effector);
    }
    // `reach` is not reset: an effector caught halfway back goes on from 0.5.
    interaction.phase = Phase::Reaching;
    interaction.object = object;
    OnStart.Raise(effector, &object);
    return true;
}

void InteractionSystem::ResumeInteraction(Effector effector) {
    Interaction& interaction = Of(effector);
    if (interaction.phase != Phase::Paused && interaction.phase != Phase::Reaching) return;
    // The object stays set on the way back; `Progress` stops the interaction when `reach` gets to
    // 0, and only then is `OnStop` raised.
    interaction.phase = Phase::Returning;
    OnResume.Raise(effector, interaction.object);
}

void InteractionSystem::ResumeAll() {
    for (Effector effector : kEffectors) ResumeInteraction(effector);
}

void InteractionSystem::StopInteraction(Effector effector) {
    Interaction& interaction = Of(effector);
    if (interaction.phase == Phase::Idle) return;
    InteractionObject* object = interaction.object;
    // Cleared before the event is raised, so a listener already finds the effector idle.
    interaction.phase = Phase::Idle;
    interaction.object = nullptr;
    OnStop.Raise(effector, object);
}

void InteractionSystem::StopAll() {
    for (Effector effector : kEffectors) StopInteraction(effector);
}

float InteractionSystem::MinActiveProgress() const {
    float least = 1;
    for (const Interaction& interaction : interactions) {
        if (interaction.phase == Phase::Idle) continue;
        const float half = interaction.reach / 2;
        // A `reach` of 0.4 counts as 0.2 on the way out and as 0.8 on the way back.
        least = std::min(least, interaction.phase == Phase::Returning ? 1 - half : half);
    }
    return least;
}

InteractionTrigger* InteractionSystem::ClosestTrigger() const {
    InteractionTrigger* closest = nullptr;
    float least = kInfinity;
    for (InteractionTrigger* trigger : Use<Animation>().triggers.Present()) {
        const float distance = Distance(trigger->Owner().Position(), Owner().Position());
        if (distance < least && trigger->Accepts(Owner())) closest = trigger, least = distance;
    }
    return closest;
}

void InteractionSystem::Trigger(const InteractionTrigger& trigger, bool interrupt) {
    // The trigger must have an interaction object, as any trigger from `ClosestTrigger` does. A
    // busy effector does not keep the others from starting.
    for (Effector effector : trigger.effectors) StartInteraction(effector, *trigger.interactionObject, interrupt);
}

void InteractionSystem::Modify() {
    for (Effector effector : kEffectors) {
        // An effector at rest is left to whoever else wants to place it.
        if (Of(effector).phase == Phase::Idle && Of(effector).reach == 0) continue;
        Progress(effector);
        Drive(effector);
    }
}

void InteractionSystem::Progress(Effector effector) {
    Interaction& interaction = Of(effector);
    // Ends an interaction whose object was destroyed; for an idle effector this does nothing.
    if (!interaction.object) StopInteraction(effector);
    if (interaction.phase == Phase::Idle) {
        interaction.reach = MoveTowards(interaction.reach, 0, Time::Delta() / kEaseBackSeconds);
        return;
    }
    // At speed 1 and a `reachSeconds` of 0.3, a frame of 0.03 s adds 0.1. The lower bound of one
    // frame avoids a division by zero.
    const float step = Time::Delta() * speed / std::max(interaction.object->reachSeconds, Time::kFrameSeconds);
    interaction.reach = MoveTowards(interaction.reach, interaction.phase == Phase::Returning ? 0 : 1, step);
    if (interaction.phase == Phase::Returning && interaction.reach == 0) {
        // `Drive` still runs after this and writes a weight of 0, so the effector is not left with
        // a remnant when `Modify` begins to skip it.
        StopInteraction(effector);
    } else if (interaction.phase == Phase::Reaching && interaction.reach == 1) {
        interaction.phase = Phase::Paused;
        OnPause.Raise(effector, interaction.object);
    }
}

void InteractionSystem::Drive(Effector effector) {
    Interaction& interaction = Of(effector);
    IKEffector& driven = Solver().At(effector);
    // Something else has taken over a limb that was only easing back.
    if (interaction.phase == Phase::Idle && driven.target) {
        interaction.reach = 0;
        return;
    }
    if (interaction.object && interaction.phase != Phase::Returning) {
        const InteractionObject::Target target = interaction.object->TargetOf(effector);
        // Refreshed while reaching or holding, so a moving target is followed. Afterwards the last
        // place stays fixed relative to the character and moves along with it.
        interaction.lastPlace = Owner().WorldToLocal(target.at->Position());
        interaction.rotationWeight = target.rotationWeight;
        driven.rotation = target.at->Rotation();
    }
    driven.position = Owner().LocalToWorld(interaction.lastPlace);
    // Eases both ends of the motion: a `reach` of 0.25 gives a weight of about 0.16.
    driven.positionWeight = SmoothStep(0, 1, interaction.reach);
    driven.rotationWeight = driven.positionWeight * interaction.rotationWeight;
}

}  // namespace mirelo
