/*
 * Binds the player's parts together and keeps the state that they share. Creation looks up the
 * components, and the first frame leaves her paused until UnPause or ShowPlayer releases her. From
 * then on trigger callbacks note whom she could talk to, while each late frame derives the rest
 * afresh from that and from what she holds or rides: gaze, control mode, arm pose and biome.
 * Pausing and hiding share SetPaused, and hiding adds the inputs, meshes and physics body on top.
 */
#include "game/player/char_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/full_body_ik.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/look_at.h"
#include "engine/assets/image.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/switches.h"
#include "game/animals/care/grab_kitty.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/animals/toys/toy_control.h"
#include "game/layers.h"
#include "game/player/carry/grab_object.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_input.h"
#include "game/player/context_prompt.h"
#include "game/player/movement/push_object.h"
#include "game/player/movement/third_person_character.h"
#include "game/presentation/audio/footsteps.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kTalkForgetSeconds = 0.2f;
const Rect kBiomeMapArea{{-99, -344}, {651, 629}};  // x and z, in metres

}  // namespace

void char_controller::OnCreate() {
    SceneObject& self = Owner();
    inputs = self.Require<CharInput>();
    thirp = self.Require<MThirdPersonCharacter>();
    rigidbody = self.Require<Rigidbody>();
    playerCapsule = self.Require<CapsuleCollider>();
    m_Animator = self.Require<Animator>();
    GrabScript = self.Require<GrabKitty>();
    m_Rider = self.Get<Rider>();
    grabPickup = self.Require<GrabObject>();
    pickupOverHead = self.Require<PickupOverhead>();
    footsteps = self.Get<Footsteps>();
    lookIK = self.GetInChildren<LookAt>();
    body_IK = self.GetInChildren<FullBodyIK>();
    shoulderIK = self.GetInChildren<ShoulderRotator>();
    int_sys = self.GetInChildren<InteractionSystem>();
    prompt = self.GetInChildren<ContextPrompt>();
    doorPusher = self.GetInChildren<PushObject>();
    for (CapsuleCollider* capsule : RigRoot->GetAllInChildren<CapsuleCollider>()) bodyCollide.push_back(capsule);
    mountLayer = m_Animator->LayerIndex("Mounted");
    lastFurnitureTransition = Time::RealNow();
}

// The constraints are read before Pause calls SetStatic, so what is kept is the body as it was set
// up, whatever that call does to it.
void char_controller::OnFirstFrame() {
    tempConstraints = rigidbody->constraints;
    Pause();
}

// ForgetLostLoad comes before the hurt box and CheckMode because both read m_Holding. The hurt box
// is set again here each frame, so it comes back by itself once she is neither paused nor
// carrying.
void char_controller::OnLateFrame() {
    SetEnabledIfAny(minput, !sitting && !paused && !tiny && m_Rider && m_Rider->Enabled());
    ForgetLostLoad();
    m_HurtBox->SetEnabled(!paused && !m_Holding);
    KeepUpMount();
    ShowRideOffer();
    if (!tiny) LookAtClosest();
    CheckMode();
    UpdateArmPose();
    UpdateIKWeight();
    CheckBiome();
}

// Pausing and hiding

void char_controller::Pause() {
    SetPaused(true);
    m_HurtBox->SetEnabled(false);
    SetEnabledIfAny(proximitySelector, false);
    thirp->StandStill();
    thirp->SetStatic();
    rigidbody->velocity = {};
}

// Pauses are not counted: one call ends however many came before. While the inventory, the
// furniture cursor or a toy holds her the call does nothing and is not remembered, so it has to be
// made again afterwards.
void char_controller::UnPause() {
    if (InventoryOpen() || FurnitureCursorOn() || (toyControl && toyControl->HoldsPlayer())) return;
    SetPaused(false);
    if (!tiny && inputs->Enabled()) SetEnabledIfAny(proximitySelector, true);
    PauseJump();
}

void char_controller::SetPaused(bool on) {
    paused = on;
    MireloGlobal::SetPaused(on);
    if (TimeDateManager* clock = MireloGlobal::timeDate()) clock->timeMoving = !on;
    if (Riding()) m_Rider->Montura->SetFrozen(on);
    // While she is mounted, or getting on or off, the listed components stay as they are, so
    // unpausing then does not switch them on.
    if (!Mounted() && !MountingOrDismounting())
        for (Component* component : disableWhilePaused) SetEnabledIfAny(component, !on);
    SetEnabledIfAny(footsteps, !on);
}

bool char_controller::Roaming() const {
    return !paused && !tiny && Time::Scale() == 1;
}

// Drops the talk flag 0.2 seconds after unpausing, even if she still stands in the trigger; the
// next trigger enter sets it again.
void char_controller::PauseJump() {
    After(kTalkForgetSeconds, [this] { inNPCTrigger = false; });
}

void char_controller::HidePlayer() {
    inputs->SetEnabled(false);
    Pause();
    ToggleMeshes(false);
    SetSolid(false);
}

// If UnPause refuses, she is visible and solid again but still paused.
void char_controller::ShowPlayer() {
    inputs->SetEnabled(true);
    SetEnabledIfAny(proximitySelector, true);
    UnPause();
    ToggleMeshes(true);
    SetSolid(true);
}

void char_controller::SetSolid(bool solid) {
    if (Riding()) return;
    rigidbody->interpolate = solid;
    rigidbody->isKinematic = !solid;
    Owner().layer = solid ? layer::kPlayer : layer::kHiddenPlayer;
    SetEnabledIfAny(doorPusher, solid);
}

// Hiding remembers just the meshes that were on, and showing turns on exactly those. A second hide
// in a row finds them off and adds nothing, so one show still restores them all.
void char_controller::ToggleMeshes(bool toggle) {
    if (!toggle) {
        // A rider is its mount's child. What is off already, such as a coat that a potion replaced, must stay off.
        SceneObject& whole = Riding() ? m_Rider->Montura->Owner() : Owner();
        for (Renderer* mesh : whole.GetAllInChildren<Renderer>(Inactive::Include))
            if (mesh->Enabled()) meshes.push_back(mesh);
    }
    for (Renderer* mesh : meshes) SetEnabledIfAny(mesh, toggle);
    if (toggle) meshes.clear();
}

// Keeps only the turn about the vertical. The scale is reset only without a parent, since under
// one the local scale is relative to it.
void char_controller::FixAngle() {
    Owner().SetRotation(AngleAxis(EulerAngles(Owner().Rotation()).y, kUp));
    if (!Owner().Parent()) Owner().SetLocalScale(1);
}

// Townsfolk

void char_controller::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != tag::kNpc) return;
    inNPCTrigger = true;
    talkTrigger = other;
    if (const LookAt* gaze = other.Owner().GetInParents<LookAt>()) NPCLook = gaze->head;
}

void char_controller::OnTriggerExit(Collider& other) {
    if (other.Owner().tag != tag::kNpc) return;
    inNPCTrigger = false;
    NPCLook = nullptr;
}

// The line starts `fromMetres` above her position, and only the default and door layers block it.
bool char_controller::NothingBetween(Vec3 there, float fromMetres) const {
    const Vec3 from = Owner().Position() + kUp * fromMetres;
    return !Use<Physics>().Linecast(from, there, MaskOf(layer::kDefault, layer::kDoor));
}

// Emptying talkTrigger as the exit is made means that it runs once, not every frame.
void char_controller::LookAtClosest() {
    // Someone who falls asleep or is hidden leaves without a trigger exit.
    if (talkTrigger && !talkTrigger->ActiveAndEnabled()) OnTriggerExit(*std::exchange(talkTrigger, nullptr));
    if (lookIK) lookIK->target = inNPCTrigger ? NPCLook : nullptr;
    AttendToAnimals();
}

// What follows from the rest, each frame

void char_controller::CheckMode() {
    controlMode = ModeNow();
}

// The modes are flags that add up: indoors on a flying mount with empty hands gives Default,
// Mounted, Fly and InCafe together.
ControlMode char_controller::ModeNow() const {
    ControlMode mode = ControlMode::Default | HoldMode();
    if (tiny) mode |= ControlMode::Tiny;
    if (Mounted()) mode |= ControlMode::Mounted;
    if (Mounted() && m_Rider->Montura->animal && m_Rider->Montura->animal->canFly) mode |= ControlMode::Fly;
    if (m_House) mode |= ControlMode::InCafe;
    if (FurnitureCursorOn()) mode |= ControlMode::Furniture;
    if (ToyShown()) mode |= ControlMode::Toy;
    return mode;
}

// Gives at most one hold mode, and the order decides: a load that both pours and is a front pickup
// counts as HoldPour.
ControlMode char_controller::HoldMode() const {
    if (!m_Holding || ToyShown()) return ControlMode::None;  // a toy has its own prompts
    if (!pickupObj) return holdingOverhead ? ControlMode::HoldBig : ControlMode::HoldSmall;
    if (pickupObj->pour) return ControlMode::HoldPour;
    return pickupObj->frontPickup ? ControlMode::HoldUse : ControlMode::HoldThrow;
}

// Her place within the map area, as a share of its size, picks the pixel, whose red holds the
// biome in tenths, counted from one. A red of 0.302 gives 2.02, rounded to biome 2; no red at all
// gives -1.
void char_controller::CheckBiome() {
    if (!biomeMap) return;
    const Vec3 position = Owner().Position();
    const Vec2 share = (Vec2(position.x, position.z) - kBiomeMapArea.min) / kBiomeMapArea.size;
    const Color pixel = biomeMap->Pixel(int(share.x * biomeMap->width), int(share.y * biomeMap->height));
    biome = Biome(RoundToInt(pixel.r * 10 - 1));
}

}  // namespace mirelo
