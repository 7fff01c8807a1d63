/*
 * Moves a ragdoll's muscles from their present weights to those of a named preset. SetProps picks
 * the preset and restarts the blend, and OnLateFrame then advances it and writes the body flags
 * until it has run out. The same name also selects the force animation.
 */
#include "game/animals/ragdoll/muscle_properties.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/ragdoll/muscle_animator.h"

namespace mirelo {

void MuscleBlend::Restart(Ragdoll& ragdoll, Ragdoll::Mode mode) {
    b_active = true;
    t = pinned = 0;
    ragdoll.mode = mode;
    start.clear();
    for (const Muscle& muscle : ragdoll.Muscles()) start.push_back(muscle.weights);
}

// The pinned value is t from before this step, so Running ends one call after t reaches 1. With a
// duration of 1 and steps of 0.5, pinned goes 0, 0.5, 1.
void MuscleBlend::Advance(Ragdoll& ragdoll, const ScriptableMuscleProps& preset, float seconds) {
    pinned = Clamp01(t);
    if (t <= 1) t += seconds / preset.duration;
    ragdoll.angularLimits = preset.AngularLimits;
    ragdoll.SetInternalCollisions(preset.InternalCollisions);
    std::vector<Muscle>& muscles = ragdoll.Muscles();
    // Weights are worked out from the snapshot taken in Restart, matched by index, so the muscles
    // must keep their order while a blend runs.
    for (std::size_t i = 0; i < start.size(); ++i)
        muscles[i].weights = Lerp(start[i], preset.For(muscles[i].group).weights, t);
}

void MuscleProperties::InitProps() {
    if (!m_Anim) m_Anim = Owner().Get<MuscleAnimator>();
    if (!puppetMaster) puppetMaster = Owner().GetInParents<Ragdoll>();
    current = StrProp(preset::kDefault);
    OnChange();
}

const ScriptableMuscleProps* MuscleProperties::StrProp(std::string_view name) const {
    const auto found = library->presets.find(name);
    return found == library->presets.end() ? nullptr : &found->second;
}

void MuscleProperties::SetProps(std::string_view name) {
    const ScriptableMuscleProps* named = StrProp(name);
    if (!named || named == current) return;
    // Finds the ragdoll and the animator first, as a caller may get here before anything else has
    // set them up.
    if (!current) InitProps();
    current = named;
    if (m_Anim) m_Anim->SetAnim(name);
    OnChange();
}

void MuscleProperties::SetTarget(SceneObject* target) {
    if (m_Anim) m_Anim->target = target;
}

void MuscleProperties::OnChange() {
    if (current) blend.Restart(*puppetMaster, current->m_Mode);
}

Muscle* MuscleProperties::GetMuscle(BodyPart part) {
    for (Muscle& muscle : puppetMaster->Muscles())
        if (muscle.part == part) return &muscle;
    return nullptr;
}

void MuscleProperties::OnLateFrame() {
    // While refix is off the trigger is left set, so switching refix on later still brings one
    // fix.
    const bool fix = refix && std::exchange(triggerfix, false);
    if (fix && !current) InitProps();
    if (!blend.Running() && !fix) return;
    if (blend.Running()) blend.Advance(*puppetMaster, *current, Time::Delta());
    SetBodyFlags();
    // A fix is for the flags: a running blend ends after this one step.
    if (fix) blend.b_active = false;
}

// A blend that is cut short is finished here, or the ragdoll would wake up in the mood before.
void MuscleProperties::OnDisable() {
    if (blend.Running() && puppetMaster && puppetMaster->Muscles().front().body) {
        blend.Advance(*puppetMaster, *current, current->duration);
        SetBodyFlags();
    }
    blend.b_active = false;
}

// Flags switch at once instead of blending, and a kinematic muscle loses its collider. It needs a
// current preset.
void MuscleProperties::SetBodyFlags() {
    for (Muscle& muscle : puppetMaster->Muscles()) {
        const MuscleProps& props = current->For(muscle.group);
        Rigidbody& body = *muscle.body;
        body.useGravity = props.Gravity;
        body.isKinematic = props.Kinematic;
        body.drag = props.rbDrag;
        body.constraints = props.FreezeRotation ? freeze::kRotation : freeze::kNone;
        muscle.collider->SetEnabled(!props.Kinematic);
    }
}

}  // namespace mirelo
