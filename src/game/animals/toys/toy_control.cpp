/*
 * Takes the player's chosen toy out and puts it away, aims it, and runs the tug of war with an
 * animal that has it in its mouth. Equipping makes an inactive copy under the holder, which toyOn
 * places, shows and sets playing. Each frame turns input into `h` and `v`; the physics step uses
 * them to aim around `tempRot` and `tempPos` or, while `tugowar` is set, to pull. Both share
 * `tempPos`, so the end of a tug puts the rest position back.
 */
#include "game/animals/toys/toy_control.h"

#include <algorithm>
#include <optional>

#include "engine/animation/full_body_ik.h"
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/ragdoll.h"
#include "game/animals/animal_manager.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/animals/ragdoll/muscle_properties.h"
#include "game/animals/toys/toy.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/items/item.h"
#include "game/items/item_database.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

const Vec3 kBeforeThePlayer{0, 0.7f, 0.3f};
const Vec3 kTugEuler{98, 10, -90};
constexpr float kPitchLimit = 90;
constexpr float kYawLimit = 60;
constexpr float kShiftMetres = 0.1f;  // for each unit of aiming input
constexpr float kTugHaste = 1.5f;
constexpr float kTugGazeMetres = 0.5f;
constexpr float kTugSlackMetres = 0.03f;  // the neck's give, before the feet slide
constexpr float kReachSeconds = 0.2f;

bool OnItsOwnFeet(const kitty_AI& animal) {
    return animal.Owner().ActiveInHierarchy() && !animal.isStored && !animal.is_Held && !animal.Mounted();
}

}  // namespace

// The old toy is put away while it still exists, so that its play is stopped before it is
// destroyed.
void ToyControl::EquipToy(const Item& item) {
    if (Shown()) toyOff();
    if (equippedObject) Destroy(*equippedObject);
    equippedObject = item.itemModel.Instantiate(&Owner());
    equippedObject->SetLocalPose({}, {});
    equippedObject->SetActive(false);
    toy = equippedObject->Require<Toy>();
    toy->Initiate(*this);
}

void ToyControl::ChooseIfNone(int itemID) {
    if (toy) return;
    const std::optional<Item> item = ItemDatabase().getItemByID(itemID);
    if (item && item->itemType == ItemType::Toy) EquipToy(*item);
}

void ToyControl::ChooseFirstIfNone(const Inventory& toys) {
    const auto stacks = toys.getItemList();
    if (!stacks.empty()) ChooseIfNone(stacks.front()->itemID);
}

void ToyControl::toyOn() {
    if (!toy) return;
    if (toy->toggle && Shown()) return toyOff();
    if (!toy->initiated) toy->Initiate(*this);
    PlaceToy();
    Owner().SetActive(true);
    equippedObject->SetActive(true);
    if (toy->useIK) StartIK();
    toy->StartPlay();
}

// Aiming comes first, so `noparent` counts only without `useIK`. Clearing the angles and inputs
// keeps earlier aiming out of this outing.
void ToyControl::PlaceToy() {
    if (toy->useIK) {
        tempRot = toy->startAngle;
        tempPos = restPos;
        pitch = yaw = h = v = 0;
        Owner().SetLocalPose(restPos, Euler(tempRot));
    } else if (toy->noparent) {
        toy->PlaceByPlayer(kBeforeThePlayer, Euler(toy->startAngle));
    } else {
        toy->PutInHand();
    }
}

void ToyControl::toyOff() {
    // Read before anything is switched off: HoldsPlayer is false once the holder is inactive, and
    // the player would stay paused.
    const bool held = HoldsPlayer();
    if (toy) toy->StopPlay();
    if (equippedObject) equippedObject->SetActive(false);
    Owner().SetActive(false);
    promptLabel.clear();
    StopIK();
    if (held) ReleasePlayer();
}

bool ToyControl::HoldsPlayer() const {
    return Shown() && toy && (toy->pausePlayer || toy->remoteControl || tugowar);
}

void ToyControl::ReleasePlayer() {
    if (Time::Scale() != 0) return player->UnPause();
    // Under the pause menu game time stands still, so this waits for the menu to close.
    player->After(Time::kFrameSeconds, [freed = player] { freed->UnPause(); });
}

void ToyControl::StartIK() {
    IKEffector& effector = player->body_IK->At(Effector::RightHand);
    effector.target = toy->handTarget ? toy->handTarget.Get() : &Owner();
    effector.positionWeight = effector.rotationWeight = effector.bendWeight = 1;
}

void ToyControl::StopIK() {
    player->body_IK->At(Effector::RightHand) = {};
}

// Aiming

void ToyControl::OnFrame() {
    const Input& input = Use<Input>();
    const auto pointing = [&](const char* axis) { return !input.IsAbsolute(axis) && input.Axis(axis) != 0; };
    // Outside a tug, movement on either relative axis makes the pointer replace the movement keys
    // for both directions in this frame.
    const bool pointer =
        !tugowar && (pointing(InputAction::MoveObjectHorizontal) || pointing(InputAction::MoveObjectVertical));
    const float speed = rotSpeed * (pointer ? mouseSpeedMultiplier : 1);
    h = speed * input.Axis(pointer ? InputAction::MoveObjectHorizontal : InputAction::MoveHorizontal);
    // Negated so that pushing up lowers the pitch; Shift negates it again, so the same push raises
    // the holder.
    v = -speed * input.Axis(pointer ? InputAction::MoveObjectVertical : InputAction::MoveVertical);
}

void ToyControl::OnPhysicsStep() {
    if (tugowar) return Tug();
    if (!toy || !toy->useIK) return;
    // The limits apply before `tempRot` is added: with a start angle of 20, the toy's x angle runs
    // from -70 to 110.
    pitch = Clamp(pitch + v, -kPitchLimit, kPitchLimit);
    yaw = Clamp(yaw + h, -kYawLimit, kYawLimit);
    Owner().SetLocalRotation(Euler(tempRot + Vec3(pitch, yaw, 0)));
    // Weak input turns the toy without shifting it: at the default threshold of 1, an aim of 0.5
    // counts as 0.
    const auto firm = [this](float aim) { return std::abs(aim) < minPositionMove ? 0 : aim; };
    Shift({firm(h), firm(v)}, posSpeed);
}

void ToyControl::Shift(Vec2 aim, float speed) {
    // A flick of the mouse can be many times a full stick, and the arm is only so long.
    aim = glm::clamp(aim, -rotSpeed, rotSpeed);
    // Measured from `tempPos`, not from where the holder is now, so the holder drifts back once
    // input stops. With `rotSpeed` at 1, the goal is at most 0.1 metres off on each axis.
    const Vec3 goal = tempPos + Vec3(aim.x, -aim.y, 0) * kShiftMetres;
    Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), goal, speed * Time::Delta()));
}

// Choosing animals

std::vector<Ref<kitty_AI>> ToyControl::AnimalsInRange(const SceneObject* target, float range) const {
    const Vec3 centre = (target ? *target : Owner()).Position();
    std::vector<Ref<kitty_AI>> near;
    if (!player->animals) return near;
    for (kitty_AI* animal : player->animals->kits)
        if (animal && OnItsOwnFeet(*animal) && animal->mAI->playWithToys &&
            Distance(animal->Owner().Position(), centre) < range)
            near.push_back(animal);
    return near;
}

// `minRange` is the farthest that an animal may be, not the nearest; the result is null if none is
// within it.
kitty_AI* ToyControl::FindClosestAnimal(float minRange, const SceneObject* target) const {
    const Vec3 centre = (target ? *target : Owner()).Position();
    const auto near = AnimalsInRange(target, minRange);
    const auto distance = [centre](const kitty_AI* animal) { return Distance(animal->Owner().Position(), centre); };
    return near.empty() ? nullptr : std::ranges::min(near, {}, distance).Get();
}

// Tug of war

void ToyControl::StartTugOfWar() {
    StartIK();
    ReachedToy();
}

// Holds the animal still with the toy detached for 0.2 seconds before the tug begins. An animal
// must have the toy before the call.
Routine ToyControl::ReachDelay() {
    toy->heldByAnimal->mAI->PauseAnimal();
    equippedObject->SetParent(nullptr);
    co_await Seconds(kReachSeconds);
    ReachedToy();
}

void ToyControl::ReachedToy() {
    kitty_AI& animal = *toy->heldByAnimal;
    animal.SetProps(preset::kTugOfWar, equippedObject);
    equippedObject->SetParent(nullptr);
    equippedObject->LookAt(player->Owner().Position() + kUp * kTugGazeMetres);
    bite = equippedObject->Add<FixedJoint>();
    bite->connectedBody = animal.MuscleProperties->GetMuscle(BodyPart::Head)->body;
    tugowar = true;

    // The hand takes hold where the toy is, and draws it in at that height.
    Owner().SetLocalRotation(Euler(kTugEuler));
    // Tug places the toy by the reverse of this sum, so the toy starts from where it is. The
    // rotation has to be set first, since it turns the offset.
    Owner().SetPosition(equippedObject->Position() - Owner().Rotation() * handOffset);
    tempPos = {restPos.x, Owner().LocalPosition().y, tugReach};
}

void ToyControl::Tug() {
    if (!toy->heldByAnimal || !OnItsOwnFeet(*toy->heldByAnimal)) return StopTugOfWar();
    Shift({h, v}, posSpeed * kTugHaste);
    equippedObject->SetPosition(Owner().Position() + Owner().Rotation() * handOffset);

    kitty_AI& animal = *toy->heldByAnimal;
    const Vec3 place = animal.Owner().Position();
    const Vec3 mouth = animal.mouthParent->Position();
    // How far the feet must go, on the flat, for the mouth to meet the toy. With the toy 0.8
    // metres ahead and the mouth 0.5, the gap is 0.3 and the body moves 0.27; a toy nearer than
    // the mouth pushes the animal back.
    const Vec3 gap = Flat(equippedObject->Position() - place) -
                     Normalized(Flat(animal.Owner().Forward())) * Length(Flat(mouth - place));
    animal.TurnAnimal(player->Owner().Position() - place);
    if (Length(gap) > kTugSlackMetres) animal.m_Body->MovePosition(place + gap - ClampLength(gap, kTugSlackMetres));
}

void ToyControl::StopTugOfWar() {
    // Clearing the flag here makes a second call return before it reaches the joint.
    if (!std::exchange(tugowar, false)) return;
    bite->SetEnabled(false);
    Destroy(*bite);
    if (kitty_AI* animal = toy->heldByAnimal) animal->mAI->UnpauseAnimal();
    toy->ResetFetch();
    StopIK();
    tempPos = restPos;
    Owner().SetLocalPosition(restPos);
    ReleasePlayer();
}

}  // namespace mirelo
