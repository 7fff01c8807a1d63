/*
 * Blends a ragdoll to its own muscle preset while enabled, and pulls one body towards a target
 * meanwhile. Behaviour_Pickup hands its ragdoll to the ForceTowards on the same object, then turns
 * it on and off with itself, so creation has to come before enabling.
 */
#include "game/animals/ragdoll/behaviour_pickup.h"

#include "engine/animation/look_at.h"
#include "engine/animation/spring_bones.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/layers.h"

namespace mirelo {
namespace {

constexpr float kLoosePin = 0.5f;
constexpr float kUsualMaxSpin = 7;
constexpr float kUsualAngularDrag = 0.05f;

}  // namespace

void ForceTowards::TurnOn() {
    if (findToy) target = Use<Scenes>().Search([](SceneObject& object) { return object.tag == tag::kToyTarget; });
    if (puppetMaster)
        for (Muscle& muscle : puppetMaster->Muscles()) muscle.body->maxAngularVelocity = m_MaxAngularVelocity;
    SetEnabled(true);
}

void ForceTowards::TurnOff() {
    SetEnabled(false);
    if (!puppetMaster) return;
    // Every body gets the same fixed values, not the ones it had before, so drag, constraints or
    // kinematic flags set elsewhere are overwritten too.
    for (Muscle& muscle : puppetMaster->Muscles()) {
        if (!muscle.body) continue;
        muscle.body->maxAngularVelocity = kUsualMaxSpin;
        muscle.body->drag = 0;
        muscle.body->angularDrag = kUsualAngularDrag;
        muscle.body->constraints = freeze::kNone;
        muscle.body->isKinematic = false;
    }
}

void ForceTowards::OnPhysicsStep() {
    if (!rb) rb = Owner().Get<Rigidbody>();
    // The pull grows with distance: a target twice as far away is pulled at twice as hard.
    if (rb && target) rb->AddForce(force * (target->Position() - rb->Owner().Position()) * Time::kFrameSeconds);
}

void Behaviour_Pickup::OnCreate() {
    puppetMaster = Owner().GetInParents<Ragdoll>();
    Looky = Owner().GetInParents<LookAt>();
    Force = Owner().Get<ForceTowards>();
    if (!Force) return;
    Force->puppetMaster = puppetMaster;
    // Given here, or the first physics step would look for a body on this object instead of the
    // ragdoll's first muscle.
    if (!Force->rb) Force->rb = puppetMaster->Muscles().front().body;
}

void Behaviour_Pickup::OnEnable() {
    blend.Restart(*puppetMaster, props.m_Mode);
    if (Force) Force->TurnOn();
}

void Behaviour_Pickup::OnDisable() {
    blend.b_active = false;
    if (Force) Force->TurnOff();
}

void Behaviour_Pickup::OnFrame() {
    if (FixRootPosition) FixRoot();
    if (Looky) Looky->SetEnabled(EnableLookAt);
}

void Behaviour_Pickup::OnLateFrame() {
    if (!blend.Running()) return;
    blend.Advance(*puppetMaster, props, Time::Delta());
    if (!springBones) return;
    springBones->stiffness = springStiffness;
    springBones->SetEnabled(props.springBones);
}

void Behaviour_Pickup::FixRoot() {
    // A first muscle pinned at 0.6 leaves the character where it is; at 0.5 or less the character
    // follows.
    if (puppetMaster->Muscles().front().weights.pin <= kLoosePin) puppetMaster->BringCharacterUnderHips();
}

}  // namespace mirelo
