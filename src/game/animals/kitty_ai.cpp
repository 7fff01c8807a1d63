/*
 * Switches an animal's parts on and off as it is approached, resized, carried, hidden or ridden.
 * Each frame sorts it into a far, middle or close band by its distance to the player, and
 * inRangeFar and inRangeClose remember the last band so that most of the work happens on a
 * crossing. Holding, storing and riding drive the same ragdoll, petting and mount triggers, so the
 * methods check those states before switching them. SetUp must come first: the bands wait for
 * started.
 */
#include "game/animals/kitty_ai.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/look_at.h"
#include "engine/animation/spring_bones.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/animals/animal_manager.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/behaviour_pickup.h"
#include "game/animals/ragdoll/muscle_properties.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/items/house/enter_house.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// A name's index is cast straight to Animal_Type, so the order here must match that enum.
constexpr std::array<std::string_view, 20> kTypeNames{
    "Cat",      "Dog",   "Raccoon", "RedPanda", "Deer",     "Fox",    "Bunny", "Bear",  "Pig",    "Dragon",
    "Capybara", "Horse", "Bird",    "Ferret",   "Elephant", "Lizard", "Goat",  "Sheep", "Possum", "Cow"};

constexpr float kFullExcitement = 3;
constexpr float kExcitementRise = 0.75f;  // per second
constexpr float kExcitementFall = 0.3f;
constexpr float kAttentionDegrees = 30;
constexpr float kLookingWeight = 0.1f;
constexpr float kRiddenAlignSpeed = 5;
constexpr float kFreeAlignSpeed = 15;
constexpr float kRestAfterRideSeconds = 1;
constexpr float kSpringSettleSeconds = 1;
constexpr float kLandSettleSeconds = 0.25f;
constexpr float kAgentRestSeconds = 3;
constexpr int kFarFramesPerPose = 2;

}  // namespace

std::optional<kitty_AI::Animal_Type> kitty_AI::ParseType(std::string_view name) {
    const auto found = std::ranges::find(kTypeNames, name);
    return found == kTypeNames.end() ? std::nullopt : std::optional(Animal_Type(found - kTypeNames.begin()));
}

std::string_view kitty_AI::TypeName(Animal_Type type) {
    // A value outside the table throws, where ParseType returns nothing for an unknown name.
    return kTypeNames.at(static_cast<std::size_t>(type));
}

void kitty_AI::SetUp() {
    if (animalName.empty()) animalName = Owner().name;
    // A repeated call just hands the team to the AI again; the one-time work below isn't redone.
    if (started) return ResetTeam();
    FindParts();
    if (!disablePuppet) MuscleProperties->InitProps();
    wagLayer = Anim->LayerIndex("Tail Wag");
    // The negated, scaled position cancels the grab point's offset at small size: a local height
    // of 0.4 at scale 0.5 gives -0.2.
    hold_offset = grabObj->Owner().LocalPosition() * -smolScale;
    Anim->keepStateWhenInactive = true;
    SetSize(sizeClass);
    if (pelvisFix) pelvisPos = pelvis->LocalPosition();
    // SetSize returns early for an animal of fixed size, so the triggers and the team are settled
    // here as well.
    if (!isMount) mountTriggers->SetActive(false);
    ResetTeam();
    After(kSpringSettleSeconds, [this] { d_Bone->SetEnabled(false); });
    started = true;
}

void kitty_AI::FindParts() {
    charplayer = MireloGlobal::player();
    // Inactive objects are searched too, since the ragdoll's object is often switched off. Parts
    // that are already assigned are kept.
    if (!puppet) puppet = Owner().GetInChildren<Ragdoll>(Inactive::Include);
    if (!mount) mount = Owner().GetInChildren<Mount>(Inactive::Include);
    if (!headBone) headBone = m_Head->Parent();
    headScale = headBone->LocalScale().x;
    const auto skins = Owner().GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
    meshes.assign(skins.begin(), skins.end());
}

void kitty_AI::OnFrame() {
    if (autoLOD && !isStored) LOD();
    const bool inFlight = InFlight();
    // True for the single frame in which flight ends: it was in flight last frame and isn't now.
    const bool landed = std::exchange(wasInFlight, inFlight) && !inFlight;
    // These states force the triggers off on every frame, whatever else switched them on.
    if (isMount && (isStored || is_Held || !mAI->Enabled() || inFlight)) {
        DisableMountTriggers();
    } else if (landed && inRangeClose) {
        TryMountTriggers();
    }
    if (m_Type == Animal_Type::Raccoon) Anim->SetInteger("Stance", Stance);
    // The passenger's pose is set again each frame, so it stays at its own centerMass offset on
    // the carrier.
    if (m_Stored) m_Stored->Owner().SetLocalPose(m_Stored->centerMass, Euler(0, -90, 0));

    // One in her arms or on her head goes where she goes, and is seen with her: halfway up the stairs it is already
    // higher than the upper floor that is hidden from below.
    const EnterHouse* house = MireloGlobal::house();
    const bool outOfSight = house && !is_Held && !isStored && house->AnimalUpstairs(Owner());
    if (outOfSight != hidden) SetHidden(outOfSight);
}

// Excitement

float kitty_AI::ExcitementTarget() const {
    // The result is 0 while it hardly looks at anything, 3 when the player faces it to within 30
    // degrees, and 1.5 otherwise.
    if (Look->CurrentWeight() <= kLookingWeight) return 0;
    const SceneObject& player = charplayer->Owner();
    const bool noticed = Angle(player.Forward(), Owner().Position() - player.Position()) < kAttentionDegrees;
    return noticed ? kFullExcitement : kFullExcitement / 2;
}

void kitty_AI::OnLateFrame() {
    if (wagLayer < 0 || !Look || !Look->Enabled()) return;
    const float target = ExcitementTarget();
    // Excitement builds faster than it fades: 0 to 3 takes 4 seconds, and back to 0 takes 10. The
    // layer weight is the share of 3, so 1.5 wags at half weight.
    const float rate = target >= e_Excitement ? kExcitementRise : kExcitementFall;
    e_Excitement = MoveTowards(e_Excitement, target, rate * Time::Delta());
    Anim->SetFloat("Excitement", e_Excitement);
    Anim->SetLayerWeight(wagLayer, e_Excitement / kFullExcitement);
}

// Distance bands

void kitty_AI::LOD() {
    if (!started) return;
    const float distance = Distance(Owner().Position(), charplayer->Owner().Position());
    if (distance >= DisableDistanceFar) return EnterFarBand();
    // A tiny player gets no ragdoll inside the far distance, and the close band, which could wake
    // it, isn't entered for her.
    if (charplayer->tiny) SetRagdollActive(false);
    if (distance >= DisableDistanceClose) return EnterMiddleBand();
    if (!charplayer->tiny) EnterCloseBand();
}

void kitty_AI::EnterFarBand() {
    // Each flag is cleared and tested on its own, so a jump straight from close to far runs both
    // blocks, and staying far runs neither.
    if (std::exchange(inRangeFar, false)) {
        SetLooking(false);
        SetRagdollActive(false);
        Anim->SetEnabled(true);
        Anim->framesPerPose = kFarFramesPerPose;
        d_Bone->SetEnabled(false);
    }
    if (std::exchange(inRangeClose, false)) {
        SetPetterActive(false);
        DisableMountTriggers();
    }
}

void kitty_AI::EnterMiddleBand() {
    if (!std::exchange(inRangeFar, true)) {
        SetLooking(true);
        Anim->framesPerPose = 1;
        DisableMountTriggers();
        // An animal under another preset, such as the one for being picked up, keeps the ragdoll
        // that preset relies on.
        if (HasProps(preset::kDefault)) SetRagdollActive(false);
        d_Bone->SetEnabled(false);
    }
    if (std::exchange(inRangeClose, false)) {
        // A player who is on the way to pet it must still get there.
        SetPetterActive(Petter && Petter->Busy());
        DisableMountTriggers();
        if (!isStored) d_Bone->SetEnabled(false);
    }
}

void kitty_AI::EnterCloseBand() {
    // An animal can come here straight from far, for example after a teleport, so the middle
    // band's waking steps are repeated.
    if (!std::exchange(inRangeFar, true)) {
        SetLooking(true);
        Anim->framesPerPose = 1;
    }
    // Everything below runs once per approach, until another band clears the flag.
    if (std::exchange(inRangeClose, true)) return;
    SetPetterActive(!is_Held && !isStored);
    if (is_Held || isStored) return DisableMountTriggers();

    // Without a ragdoll it has no presets, and nothing ever unsettles it.
    const bool atEase = disablePuppet || HasProps(preset::kDefault);
    if (isMount && atEase) mountTriggers->SetActive(true);
    // A small animal at ease goes without a ragdoll, unless the player has set out to pet it.
    if (sizeClass <= kSmall && atEase && !(Petter && Petter->pettingTarget)) return SetRagdollActive(false);
    if (Mounted() || disablePuppet) return;
    SetRagdollActive(true);
    MuscleProperties->OnChange();
}

void kitty_AI::SetLooking(bool on) {
    if (Look) Look->SetEnabled(on);
}

void kitty_AI::SetPetterActive(bool active) {
    if (Petter) Petter->Owner().SetActive(active);
}

// Teams and size

void kitty_AI::Join(Animal_Team team) {
    m_Team = team;
    mAI->SetTeam(team);
}

void kitty_AI::ResetTeam() {
    Join(m_Team);
}

void kitty_AI::MeetAnimal() {
    // Later calls stop here, so an animal is announced as new at most once.
    if (std::exchange(hasBeenMet, true)) return;
    if (AnimalManager* manager = MireloGlobal::animals()) manager->MeetNew(*this);
}

void kitty_AI::SetSize(int size) {
    // Resizing is refused while anyone is riding, getting on or getting off, since it would switch
    // the mount under them.
    if (noSizeChange || Mounted() || (charplayer && charplayer->MountingOrDismounting())) return;
    if (size == kSmall) BecomeSmall();
    if (size == kBig) BecomeBig();
    ResetTeam();
}

void kitty_AI::BecomeSmall() {
    if (kitty_AI* passenger = std::exchange(m_Stored, nullptr)) {
        // The passenger is detached before this animal shrinks, so it doesn't shrink along with
        // it, and before Unfreeze, which restores the scale of an unparented animal alone.
        passenger->Owner().SetParent(nullptr);
        passenger->isStored = false;
        passenger->Unfreeze();
    }
    DisableMountTriggers();
    agent->areaMask = kAllAreas;
    sizeClass = kSmall;
    isMount = false;
    Owner().SetLocalScale(smolScale);
    Owner().layer = layer::kSmallAnimal;
    mount->SetEnabled(false);
    SetRagdollActive(false);
    UsePetter(smallPet, bigPet);
}

void kitty_AI::BecomeBig() {
    agent->areaMask = nav_area::kBigAnimalMask;
    sizeClass = kBig;
    isMount = true;
    Owner().SetLocalScale(bigScale);
    Owner().layer = layer::kBigAnimal;
    mount->SetEnabled(true);
    UsePetter(bigPet, smallPet);
    // This comes last because it tests isMount and sizeClass, both set above.
    TryMountTriggers();
}

void kitty_AI::UsePetter(Petbutton* used, Petbutton* other) {
    if (!smallPet) return;
    other->Owner().SetActive(false);
    // SetPetterActive works on Petter, so the new one must be assigned before it is switched on.
    Petter = used;
    SetPetterActive(true);
}

// The body

void kitty_AI::SetProps(std::string_view name) {
    const ScriptableMuscleProps* named = MuscleProperties->StrProp(name);
    // An unknown name leaves the ragdoll, the spring bones and the current preset as they were.
    if (!named) return;
    if (inArms) inArms->SetEnabled(name == preset::kPickup);
    // Every other preset needs the ragdoll awake; the default one leaves it as it is, on or off.
    if (name != preset::kDefault) SetRagdollActive(true);
    d_Bone->SetEnabled(named->springBones);
    MuscleProperties->SetProps(name);
}

void kitty_AI::SetProps(std::string_view name, SceneObject* forceTarget) {
    SetProps(name);
    MuscleProperties->SetTarget(forceTarget);
}

bool kitty_AI::HasProps(std::string_view name) const {
    return MuscleProperties->GetProps(name);
}

void kitty_AI::SetRagdollActive(bool active) {
    if (puppet) puppet->Owner().SetActive(active);
}

void kitty_AI::Freeze() {
    // The flag goes up first, as the frame and band checks use it to keep petting and mounting
    // off. The body turns kinematic so that physics no longer moves it, and the motor, AI and
    // agent stop steering it. Unfreeze turns these back.
    is_Held = true;
    SetPetterActive(false);
    m_Animal->SetEnabled(false);
    m_Animal->Activate(AnimalMotor::State::Idle);
    m_Body->isKinematic = true;
    m_Body->interpolate = false;
    mAI->SetEnabled(false);
    agent->SetEnabled(false);
    Anim->SetFloat("Vertical", 0);
    Anim->SetFloat("Horizontal", 0);
}

void kitty_AI::Unfreeze() {
    is_Held = false;
    // The freeze preset covers the restart, and the default one is applied at the very end, once
    // body and animator are running again.
    SetProps(preset::kFreeze);
    // The motor is moved to where the animal was let go before it is enabled, and then starts in
    // Fall so that it can drop to the ground from there.
    m_Animal->Teleport(Owner().Position());
    m_Animal->SetEnabled(true);
    m_Animal->Activate(AnimalMotor::State::Fall);
    agent->SetEnabled(true);
    mAI->SetEnabled(true);
    SetLooking(true);
    m_Body->isKinematic = false;
    // What carried it may have left it a hair off its size.
    if (!noSizeChange && !Owner().Parent()) Owner().SetLocalScale(sizeClass == kBig ? bigScale : smolScale);
    Anim->SetEnabled(true);
    AnimatePhysics(false);
    SetProps(preset::kDefault);
}

void kitty_AI::HoldPose(std::string_view pose) {
    m_Animal->Show(pose);
    Anim->Play(pose);
    // With the animator stopped the pose can't play on, so it is written to the bones once by
    // hand. An active ragdoll then snaps to it rather than pulling away from it. Unfreeze starts
    // the animator again.
    Anim->SetEnabled(false);
    Anim->WritePose();
    if (puppet->ActiveAndEnabled()) puppet->SnapToPose();
}

void kitty_AI::SetHidden(bool on) {
    hidden = on;
    // One in her arms or on her head stays out of sight while she is hidden, whatever floor it is found on.
    const bool drawn = !on && !WithHiddenPlayer();
    for (SkinnedMeshRenderer* mesh : meshes)
        if (mesh) mesh->SetEnabled(drawn && !(tempMesh && mesh == mainMesh));
    if (tempMesh) tempMesh->SetEnabled(drawn);
    if (item && item->equippedItem) item->equippedItem->SetActive(!on);
}

bool kitty_AI::WithHiddenPlayer() const {
    return (is_Held || isStored) && charplayer && charplayer->MeshesHidden();
}

void kitty_AI::Move(Vec3 direction) {
    m_Animal->Move(direction);
}

void kitty_AI::TurnAnimal(Vec3 direction) {
    m_Animal->LookAlong(direction);
}

void kitty_AI::AnimatePhysics(bool on) {
    Anim->updateMode = on ? AnimatorUpdate::PhysicsStep : AnimatorUpdate::Frame;
}

void kitty_AI::Interpolate(bool on) {
    m_Body->interpolate = on;
}

void kitty_AI::ForceLand() {
    // Just a flying animal is brought down; any other state carries on.
    if (m_Animal->ActiveState() == AnimalMotor::State::Fly) m_Animal->Activate(AnimalMotor::State::Fall);
}

void kitty_AI::TryFixPelvis() {
    // The pelvis is put back just when neither the spring bones nor the ragdoll is moving it. The
    // position comes from SetUp, hence the test of started.
    if (pelvisFix && started && !d_Bone->Enabled() && !puppet->Owner().ActiveSelf())
        pelvis->SetLocalPosition(pelvisPos);
}

void kitty_AI::FixLand() {
    if (sizeClass != kSmall) return;
    After(kLandSettleSeconds, [this] {
        // It may have been picked up during the quarter second's wait, and its bones are then left
        // alone.
        if (is_Held) return;
        d_Bone->ResetPose();
        d_Bone->SetEnabled(false);
    });
}

void kitty_AI::FixAgent() {
    After(kAgentRestSeconds, [this] { agent->SetEnabled(true); });
}

// Riding

bool kitty_AI::Mounted() const {
    return mount && mount->mounted;
}

void kitty_AI::DisableMountTriggers() {
    mountTriggers->SetActive(false);
    // The rider may still have this mount as its choice, so it is told that the trigger is gone.
    ClearMountTrigger();
}

bool kitty_AI::InFlight() const {
    return mAI && mAI->Falling();
}

void kitty_AI::TryMountTriggers() {
    // The parent test also catches an animal that sits somewhere on the player without being held.
    const bool carried = is_Held || (charplayer && Owner().IsWithin(charplayer->Owner()));
    if (isMount && sizeClass == kBig && !carried && !InFlight()) mountTriggers->SetActive(true);
}

void kitty_AI::ClearMountTrigger() {
    Rider* rider = charplayer ? charplayer->m_Rider.Get() : nullptr;
    // Another animal may be the rider's present choice, and that one must not be cleared.
    if (rider && mount && rider->Montura == mount) rider->MountTriggerExit();
}

void kitty_AI::OnMount() {
    MeetAnimal();
    m_Animal->alignSpeed = kRiddenAlignSpeed;
    AnimatePhysics(true);
    Interpolate(true);
    mAI->SetEnabled(false);
    // The ragdoll snaps to the pose while it is still active, just before it is switched off.
    if (fixOnMount) puppet->SnapToPose();
    SetRagdollActive(false);
    // The component is disabled as well as its object, so activating the object during the ride
    // doesn't start the ragdoll; ResumeAfterRide enables it again.
    puppet->SetEnabled(false);
    m_Animal->gear = AnimalMotor::kFastestGear;
    m_Body->continuous = true;
}

void kitty_AI::OnDismount() {
    TryMountTriggers();
    ClearMountTrigger();
    // Mount triggers return at once, but the AI and the ragdoll wait a second.
    After(kRestAfterRideSeconds, [this] { ResumeAfterRide(); });
}

void kitty_AI::ResumeAfterRide() {
    // If someone got back on within that second, the riding settings must stay.
    if (Mounted()) return;
    // These three undo the ride itself, so they come before the held test and apply to a lifted
    // animal too.
    m_Animal->alignSpeed = kFreeAlignSpeed;
    m_Body->continuous = false;
    puppet->SetEnabled(true);
    // It may have been lifted in the meantime, and is then its carrier's to release.
    if (is_Held) return;
    AnimatePhysics(false);
    // An animal left in the air is made to fall before its AI takes over again.
    ForceLand();
    mAI->SetEnabled(true);
    SetRagdollActive(!disablePuppet);
    TryMountTriggers();
    ClearMountTrigger();
    ResetTeam();
}

}  // namespace mirelo
