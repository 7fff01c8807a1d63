// The player with animals: carrying them, wearing them, petting them and choosing their teams.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/look_at.h"
#include "engine/animation/spring_bones.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/animals/animal_manager.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/care/animal_sounds.h"
#include "game/animals/care/grab_kitty.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/rider.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/items/house/cutaway/cut_door.h"
#include "game/items/house/cutaway/cutaway_part.h"
#include "game/items/house/enter_house.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"
#include "game/player/carry/grab_object.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/movement/third_person_character.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/radial_menu.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/screen_time.h"

namespace mirelo {
namespace {

constexpr float kPettingReachMetres = 5;
// A step off, from her middle: to a small one's middle, and to a big one's flank, which keeps her further off.
constexpr float kPetSmallMetres = 1.5f;
constexpr float kPetBigFlankMetres = 1.2f;
constexpr float kSameStoreyMetres = 2;
constexpr float kGreetMetres = 1;
// A big one greets her this far from its flank to her middle: a step or two off, with her own body's breadth, where a
// player who walked up to it stops.
constexpr float kGreetFlankMetres = 2.3f;
// A small one out roaming greets her this far from its middle: a player who sees the pet hint stops a few steps off
// to press, and one that wandered on meanwhile would never be caught.
constexpr float kGreetRoamingMetres = 3;
constexpr float kPartMetres = 2;
constexpr float kMountReachMetres = 3;
constexpr float kLookingWeight = 0.5f;
// Over an animal's feet, its middle, which must be in the picture for the player to see it.
constexpr float kAnimalMiddleMetres = 0.2f;
// Her waist, from which the way to an animal is looked along.
constexpr float kWaistMetres = 0.6f;
// Her eyes, from which she looks for an animal hidden behind or under something.
constexpr float kEyesMetres = 1.2f;
// What an animal may be hidden behind or under: scenery, furniture and planters, and doors. Not a post, such as a
// lamp's: thinner than any animal, it hides one only from her eyes, and her hand reaches round it.
constexpr LayerMask kHidesAnimals = (layer::kScenery & ~MaskOf(layer::kTerrain, layer::kPole)) | MaskOf(layer::kDoor);
// Within this of straight ahead her arms reach an animal as they are.
constexpr float kLiftAheadDegrees = 25;
// Within this of straight ahead, she is taken to be coming up to an animal that the pet hint names.
constexpr float kComingUpDegrees = 35;
constexpr float kTurnDegreesPerSecond = 900;
// A turn that has not come round by then acts from where she stands.
constexpr float kLongestTurnSeconds = 0.4f;
// Long enough to sleep through the night beside her bed and be seen there in the morning.
constexpr float kNapSeconds = 8;
// Between two animals set down together, so that they do not land in each other.
constexpr Vec3 kSecondNapSpot{0.35f, 0, 0};

// How near she is to an animal, as the greeting counts it. A big one's body keeps her as far off as its middle is from
// its flank: counted from its middle, she could never come near enough, and it would walk off as she came up to it.
// A small one roaming the village waits for her from a few steps off. One in her party comes to her by itself, to
// stand where she sees it, and is not stopped on its way; a café one keeps to its rounds of the room.
float GreetingMetres(const kitty_AI& animal, Vec3 feet, float fromMiddle) {
    const bool roams = animal.m_Team == kitty_AI::Animal_Team::Free;
    if (roams && animal.sizeClass == kitty_AI::kSmall) return fromMiddle - kGreetRoamingMetres + kGreetMetres;
    const bool wanders = animal.sizeClass == kitty_AI::kBig && animal.m_Team != kitty_AI::Animal_Team::Party;
    const auto* body = wanders ? animal.Owner().Get<Collider>() : nullptr;
    if (!body) return fromMiddle;
    return Length(Flat(body->ClosestPoint(feet) - feet)) - kGreetFlankMetres + kGreetMetres;
}

// Degrees from her heading to the animal, about the vertical.
float TurnTo(const SceneObject& player, const SceneObject& animal) {
    const Vec3 way = Flat(animal.Position() - player.Position());
    if (way == Vec3()) return 0;
    return DeltaAngle(YawOf(Flat(player.Forward())), YawOf(way));
}

void StandDown(kitty_AI& animal) {
    if (animal.HasProps(preset::kHindLegs)) animal.SetProps(preset::kDefault);
}

// Its middle, and the top of its back, which shows over a low thing.
std::array<Vec3, 2> SightPoints(const kitty_AI& animal) {
    const auto* body = animal.Owner().Get<Collider>();
    const Vec3 middle = animal.Owner().Position() + kUp * kAnimalMiddleMetres;
    return {middle, body ? Vec3(middle.x, body->WorldBounds().max.y, middle.z) : middle};
}

// A building or a wall keeps it from the camera. The house's walls, floors and front door are drawn cut away where
// they stand in the way, and the house says itself what it hides: the other floor, or the inside from out.
bool SeenByCamera(const Camera& camera, const kitty_AI& animal) {
    const EnterHouse* house = MireloGlobal::house().Get();
    if (house && house->HidesFromView(animal.Owner())) return false;
    const Vec3 lens = camera.Owner().Position();
    const auto hides = [](const RaycastHit& hit) {
        const SceneObject& solid = hit.collider->Owner();
        return !solid.GetInParents<CutawayPart>() && !solid.GetInParents<CutDoor>();
    };
    return std::ranges::any_of(SightPoints(animal), [&](Vec3 point) {
        const Vec3 way = point - lens;
        return std::ranges::none_of(Use<Physics>().RaycastAll(lens, way, Length(way), layer::kHidesFromCamera), hides);
    });
}

// Her hand meets a big one at its flank, a small one at its middle.
const Collider* FlankOf(const kitty_AI& animal) {
    return animal.sizeClass == kitty_AI::kBig ? animal.Owner().Get<Collider>() : nullptr;
}

/// Only an animal that the player can see is offered for petting: one beside, under or behind the camera is not, nor
/// one farther off that a building hides on the screen, though she could see it from where she stands. One within a
/// step of her is hers to lift or pet whatever stands between it and the camera, as a table she stands beside.
bool InView(const kitty_AI& animal, float metres) {
    constexpr float kAtHandMetres = 2;
    const Camera* camera = Camera::Main();
    if (!camera) return true;
    const Vec3 seen = camera->WorldToViewport(animal.Owner().Position() + kUp * kAnimalMiddleMetres);
    if (seen.z <= 0 || !Rect{{}, Vec2(1)}.Contains(Vec2(seen))) return false;
    return metres <= kAtHandMetres || SeenByCamera(*camera, animal);
}

/// An animal on the player's head takes the place of the hat, and puts on one like it if it has none.
void ShareHat(const SceneObject& player, kitty_AI& animal, bool onHead) {
    auto* clothes = player.Get<ClothesManager>();
    if (!clothes) return;
    clothes->HideHat(onHead);
    const SceneObject* hat = clothes->CheckEquipped(ItemSubType::Head);
    if (hat && onHead && animal.item && !animal.item->currentItem)
        animal.item->EquipItem(hat->Require<PickUpItem>().item, *clothes->GetColor(ItemSubType::Head));
}

}  // namespace

bool char_controller::HoldsAnimalInArms() const {
    return m_Holding && GrabScript->heldInPlace;
}

kitty_AI* char_controller::HeldAnimal() const {
    return m_Holding ? m_Holding->Get<kitty_AI>() : nullptr;
}

kitty_AI* char_controller::StoredAnimal() const {
    return m_Stored_1 ? m_Stored_1->Get<kitty_AI>() : nullptr;
}

// Picking up and letting go

void char_controller::Grab_Object(SceneObject& m_Object) {
    kitty_AI* animal = m_Object.GetInParents<kitty_AI>();
    if (!animal) return;
    animal->MeetAnimal();
    if (animal->DisablePickup || animal->Mounted()) return;
    if (animal->isStored) {
        kitty_AI* carrier = animal->Owner().Parent() ? animal->Owner().Parent()->GetInParents<kitty_AI>() : nullptr;
        if (!carrier) return;
        carrier->m_Stored = nullptr;
        animal->isStored = false;
        animal->Owner().SetParent(nullptr);
    }
    FreeHandsForLifting();
    m_Holding = animal->Owner();
    Story().SetVariable("heldName", animal->Owner().name);
    animal->mAI->PauseAnimal();
    animal->Anim->SetEnabled(true);
    animal->AnimatePhysics(true);
    if (animal->sizeClass == kitty_AI::kSmall) {
        GrabScript->DoGrab(*animal);
    } else {
        LiftBigAnimal(*animal);
    }
    OnPickup.Raise();
}

void char_controller::TurnAndLift(SceneObject& animal) {
    if (turning) return;
    if (std::abs(TurnTo(Owner(), animal)) <= kLiftAheadDegrees) return Grab_Object(animal);
    TurnToFace(animal, [this](SceneObject& turnedTo) {
        // It may have been lifted by someone else, or have gone, while she turned.
        const kitty_AI* kitty = turnedTo.Get<kitty_AI>();
        if (kitty && !m_Holding && !kitty->is_Held && !kitty->isStored) Grab_Object(turnedTo);
    });
}

void char_controller::TurnToFace(SceneObject& thing, std::function<void(SceneObject&)> then) {
    if (std::exchange(turning, true)) return;
    Pause();
    StartRoutine(TurnThen(thing, std::move(then)));
}

Routine char_controller::TurnThen(Ref<SceneObject> thing, std::function<void(SceneObject&)> then) {
    for (float time = 0; thing && time < kLongestTurnSeconds; time += Time::PhysicsStep()) {
        const float turn = TurnTo(Owner(), *thing);
        if (std::abs(turn) <= 1) break;
        const Quat facing = AngleAxis(YawOf(Flat(Owner().Forward())) + turn, kUp);
        rigidbody->MoveRotation(TurnTowards(Owner().Rotation(), facing, kTurnDegreesPerSecond * Time::PhysicsStep()));
        co_await NextPhysicsStep();
    }
    turning = false;
    UnPause();
    if (thing) then(*thing);
}

void char_controller::FreeHandsForLifting() {
    StopPetting();
    grabPickup->FinishDrop();
    pickupOverHead->FinishRelease();
    int_sys->StopAll();
}

void char_controller::LiftBigAnimal(kitty_AI& animal) {
    animal.DisableMountTriggers();
    if (animal.animalSounds) animal.animalSounds->Meow();
    animal.mount->canBeMounted = false;
    GrabScript->FreezeCat(animal);
    pickupOverHead->DoPickup(animal.Owner().Require<PickupObject>());
    animal.SetProps(preset::kFlop);
    animal.m_Animal->Show(animal_pose::kDraped);
    holdingOverhead = true;
    GrabScript->KinematicSpine(animal);
}

void char_controller::ReleaseSmallAnimal(kitty_AI& animal, bool atOnce) {
    if (animal.m_Team == kitty_AI::Animal_Team::Cafe) animal.mAI->ResetWaypoint();
    animal.mAI->UnpauseAnimal();
    atOnce ? GrabScript->DropImmediate() : GrabScript->DoDrop();
}

void char_controller::ReleaseBigAnimal(kitty_AI& animal) {
    GrabScript->UnfreezeCat(animal);
    animal.mount->canBeMounted = true;
    animal.mAI->UnpauseAnimal();
    animal.mAI->LetFall();
}

void char_controller::LetGoOfAnimal() {
    holdingOverhead ? Throw_Overhead() : Drop_Object();
}

void char_controller::UseAnimalFlopped() {
    GrabScript->DropFlopped();
    m_Holding = nullptr;
    pickupObj = nullptr;
    ShowThrowLine(false);
}

// On a head

void char_controller::Perch(kitty_AI& animal, SceneObject& head) {
    m_Holding = nullptr;
    GrabScript->DoStore();
    animal.isStored = true;
    animal.SetProps(preset::kFreeze);
    animal.Owner().SetParent(&head);
    animal.Owner().SetLocalPose(animal.centerMass, Euler(0, -90, 0));
    animal.SetProps(preset::kStored);
    animal.HoldPose(animal_pose::kDraped);
    animal.d_Bone->colliders = {head.Get<SpringCollider>()};
}

void char_controller::Store_Object() {
    kitty_AI* animal = HeldAnimal();
    if (!animal) return;
    m_Stored_1 = animal->Owner();
    Perch(*animal, *m_Head);
    birdHat = animal->m_Type == kitty_AI::Animal_Type::Bird;
    bunnyHat = animal->m_Type == kitty_AI::Animal_Type::Bunny;
    birdAnim = birdHat ? animal : nullptr;
    ShareHat(Owner(), *animal, true);
    OnHeadAnimalChanged.Raise(animal);
}

kitty_AI& char_controller::TakeOffHead() {
    kitty_AI& animal = *StoredAnimal();
    animal.Anim->SetEnabled(true);
    animal.Owner().SetParent(nullptr);
    animal.isStored = false;
    animal.SetProps(preset::kFreeze);
    birdHat = bunnyHat = false;
    birdAnim = nullptr;
    m_Stored_1 = nullptr;
    ShareHat(Owner(), animal, false);
    OnHeadAnimalChanged.Raise(nullptr);
    return animal;
}

void char_controller::Unstore_Object() {
    if (!StoredAnimal()) return;
    kitty_AI& animal = TakeOffHead();
    // Under the player, it keeps up until the hands have it.
    animal.Owner().SetParent(&Owner());
    Grab_Object(animal.Owner());
    animal.SetProps(mountFreeze ? preset::kStored : preset::kPickup);
}

void char_controller::Unstore_Immediate() {
    Unstore_Object();
    GrabScript->heldInPlace = HeldAnimal() != nullptr;
}

void char_controller::ForceUnstore() {
    if (!StoredAnimal()) return;
    kitty_AI& animal = TakeOffHead();
    GrabScript->UnfreezeCat(animal);
    animal.mAI->UnpauseAnimal();
    if (auto* pickup = animal.Owner().Get<PickupObject>()) pickup->EnableColliders(*playerCapsule);
}

void char_controller::SetDownAnimalsAt(Vec3 spot) {
    std::vector<kitty_AI*> setDown;
    if (kitty_AI* worn = StoredAnimal()) {
        ForceUnstore();
        setDown.push_back(worn);
    }
    if (kitty_AI* carried = HeldAnimal()) {
        holdingOverhead ? Stop_Overhead() : Drop_Immediate();
        setDown.push_back(carried);
    }
    for (kitty_AI* animal : setDown) {
        animal->m_Animal->Teleport(spot);
        spot += kSecondNapSpot;
        // Kept from wandering, or following her, while it sleeps.
        animal->mAI->PauseAnimal();
        animal->m_Animal->restPose = animal_pose::kSleep;
        StartRoutine(WakeFromNap(*animal));
    }
}

Routine char_controller::WakeFromNap(Ref<kitty_AI> animal) {
    co_await Seconds(kNapSeconds);
    if (!animal) co_return;
    // A basket it was tucked into meanwhile keeps it asleep by itself.
    if (animal->m_Animal->restPose == animal_pose::kSleep) animal->m_Animal->restPose.clear();
    // Picked up again meanwhile, it is the hands' to let go.
    if (!animal->is_Held && !animal->isStored) animal->mAI->UnpauseAnimal();
}

void char_controller::Store_Mount(kitty_AI& mount) {
    kitty_AI* animal = HeldAnimal();
    if (!animal) return;
    mount.m_Stored = animal;
    Perch(*animal, *mount.m_Head);
}

void char_controller::Unstore_Mount(kitty_AI& mount) {
    kitty_AI* animal = mount.m_Stored;
    if (!animal) return;
    animal->SetProps(preset::kFreeze);
    Grab_Object(animal->Owner());
    animal->SetProps(preset::kPickup);
}

void char_controller::UnhideHeld() {
    for (kitty_AI* animal : {HeldAnimal(), StoredAnimal()}) {
        if (!animal) continue;
        animal->upstairs = false;
        animal->ShowAnimal();
    }
}

void char_controller::SetDynamicColliders() {
    std::vector<Ref<SpringCollider>> heads{m_Head->Get<SpringCollider>()};
    for (const kitty_AI* animal : animals->kits)
        if (animal->isMount) heads.push_back(animal->m_Head->Get<SpringCollider>());
    for (const kitty_AI* animal : animals->kits)
        if (!animal->isMount) animal->d_Bone->colliders = heads;
}

// Riding

bool char_controller::Riding() const {
    return m_Rider && m_Rider->IsRiding();
}

bool char_controller::Mounted() const {
    return m_Rider && m_Rider->Mounted();
}

// As the rider's input reads the button, and as climbing on allows: no press counts while a menu or notice holds time.
bool char_controller::RideOffered() const {
    return minput && minput->Enabled() && m_Rider && m_Rider->CanMount() && !holdingOverhead && Time::Scale() == 1;
}

kitty_AI* char_controller::AnimalToRide() const {
    return RideOffered() && m_Rider->Montura ? m_Rider->Montura->Owner().GetInParents<kitty_AI>() : nullptr;
}

void char_controller::ShowRideOffer() {
    if (!mountText) return;
    const bool offered = RideOffered();
    mountText->SetActive(offered);
    auto* follow = mountText->Get<UIFollowTransform>();
    if (!offered || !follow) return;
    kitty_AI* animal = AnimalToRide();
    follow->SetTransform(animal ? &animal->Owner() : &m_Rider->Montura->Owner());
}

bool char_controller::MountingOrDismounting() const {
    return m_Rider && m_Rider->IsMountingDismounting();
}

void char_controller::Mount() {
    mountKitty = m_Rider->Montura->Owner().GetInParents<kitty_AI>();
}

void char_controller::SetMountFreeze(bool on) {
    mountFreeze = on;
    if (kitty_AI* animal = HeldAnimal()) animal->SetProps(on ? preset::kStored : preset::kPickup);
}

void char_controller::GrabWhileRiding() {
    if (!mountKitty) return;
    if (HoldsAnimalInArms() && !mountKitty->m_Stored) {
        Store_Mount(*mountKitty);
    } else if (!m_Holding) {
        Unstore_Mount(*mountKitty);
    }
}

void char_controller::KeepUpMount() {
    if (!m_Rider || !m_Rider->Montura || MountingOrDismounting()) return;
    mirelo::Mount& mount = *m_Rider->Montura;
    if (Riding()) {
        if (mount.input) mount.input->jumpEnabled = !inNPCTrigger;
    } else if (!m_Rider->CanMount() || Distance(Owner().Position(), mount.Owner().Position()) > kMountReachMetres) {
        m_Rider->MountTriggerExit();
    }
}

// Teams and homes

void char_controller::AnimalMenu() {
    if (!HeldAnimal() || !TeamUI) return;
    if (TeamMenuShown()) return CloseTeamMenu();
    if (paused) return;
    Pause();
    TeamUI->SetActive(true);
    Time::SetScale(screen_time::kMenu);
    TeamUI->GetInChildren<RadialMenu>()->Open();
}

void char_controller::CloseTeamMenu() {
    UnPause();
    Time::SetScale(1);
    if (TeamUI) TeamUI->SetActive(false);
}

void char_controller::AssignTeam(int team) {
    kitty_AI* animal = HeldAnimal();
    if (!animal || animals->RefuseIfFull(static_cast<kitty_AI::Animal_Team>(team))) return;
    CloseTeamMenu();
    animals->AssignTeam(*animal, team);
    LetGoOfAnimal();
}

// It is let go first: an animal that is sent home while still held would be placed in the holder's space.
void char_controller::TurnInAnimal(SceneObject& newOwner) {
    kitty_AI* animal = m_Holding ? HeldAnimal() : StoredAnimal();
    if (!animal) return;
    m_Holding ? LetGoOfAnimal() : ForceUnstore();
    animal->mAI->SetHomePermanent(newOwner);
}

// Petting

// Both hands hold a potion bottle as much as a load: it is sprayed or put away before she can pet.
kitty_AI* char_controller::AnimalToPet() const {
    kitty_AI* animal = potionObject ? nullptr : AnimalInReach();
    return animal && InPetReach(*animal) ? animal : nullptr;
}

kitty_AI* char_controller::AnimalShortOfPetting() const {
    kitty_AI* animal = potionObject ? nullptr : AnimalInReach();
    return animal && !InPetReach(*animal) ? animal : nullptr;
}

bool char_controller::InPetReach(const kitty_AI& animal) const {
    return HandToAnimalMetres(animal) <= (FlankOf(animal) ? kPetBigFlankMetres : kPetSmallMetres);
}

float char_controller::HandToAnimalMetres(const kitty_AI& animal) const {
    const Vec3 feet = Owner().Position();
    const Collider* flank = FlankOf(animal);
    return Length(Flat((flank ? flank->ClosestPoint(feet) : animal.Owner().Position()) - feet));
}

// Of the animals about her, the one her hand is nearest, counted as the prompt counts what it offers: one she would
// turn round to as if further off. Not the one with the nearest middle: beside a capybara's flank, a cat a step behind
// her is nearer by that, and would take the pet hint and the grab button from the animal she stands at. But the one
// the prompt names keeps it while it stays about her: another trotting up closer between her look and her press would
// get the spray or the lift that the prompt promised the first.
kitty_AI* char_controller::AnimalInReach() const {
    if (m_Holding || ToyShown() || TeamMenuShown() || Mounted() || InventoryOpen() || paused || tiny || sitting ||
        !animals)
        return nullptr;
    std::vector<std::pair<float, kitty_AI*>> near;
    for (kitty_AI* animal : animals->kits) {
        if (!animal || animal->isStored || animal->is_Held || animal->Mounted() || animal->tempDisable ||
            !animal->Owner().ActiveInHierarchy())
            continue;
        if (Distance(Owner().Position(), animal->Owner().Position()) < kPettingReachMetres)
            near.emplace_back(ReachCostOf(*animal), animal);
    }
    std::ranges::sort(near, {}, &std::pair<float, kitty_AI*>::first);
    const SceneObject* named = prompt ? prompt->SettledOffer() : nullptr;
    for (const auto& [cost, animal] : near)
        if (&animal->Owner() == named && Reachable(*animal)) return animal;
    for (const auto& [cost, animal] : near)
        if (Reachable(*animal)) return animal;
    return nullptr;
}

float char_controller::ReachCostOf(const kitty_AI& animal) const {
    const Vec3 way = Flat(animal.Owner().Position() - Owner().Position());
    const float facing = Length(way) > 0 ? Dot(Normalized(way), Normalized(Flat(Owner().Forward()))) : 1;
    const float turnCost = prompt ? prompt->turnCost : 0;
    return HandToAnimalMetres(animal) * (1 + turnCost * (1 - facing) / 2);
}

bool char_controller::Reachable(const kitty_AI& animal) const {
    const float metres = Distance(Owner().Position(), animal.Owner().Position());
    if (!animal.Petter || animal.InFlight() || !InView(animal, metres)) return false;
    const bool sameStorey = std::abs(animal.Owner().Position().y - Owner().Position().y) < kSameStoreyMetres;
    return sameStorey && NothingBetween(animal) && Sees(animal);
}

bool char_controller::Sees(const kitty_AI& animal) const {
    const Vec3 eyes = Owner().Position() + kUp * kEyesMetres * Owner().WorldScale().y;
    return std::ranges::any_of(SightPoints(animal),
                               [&](Vec3 point) { return !Use<Physics>().Linecast(eyes, point, kHidesAnimals); });
}

// A wall or a shut door between them would leave her pressed against it, her hand out to an animal beyond.
bool char_controller::NothingBetween(const kitty_AI& animal) const {
    return NothingBetween(animal.Owner().Position() + kUp * kAnimalMiddleMetres, kWaistMetres);
}

void char_controller::StartPetting() {
    kitty_AI* animal = AnimalToPet();
    if (currentPetting || !animal) return;
    animal->MeetAnimal();
    currentPetting = animal->Petter;
    currentPetting->Owner().SetActive(true);
    currentPetting->StartPetting();
}

void char_controller::StopPetting() {
    if (Petbutton* petting = std::exchange(currentPetting, nullptr)) {
        petting->StopPetting();
        FixAngle();
    }
    for (const int motor : {0, 1}) Use<Input>().SetRumble(motor, 0);
}

// One roaming the village that the pet hint names, which she faces, she means to reach: it waits for her, or she would
// chase it round the trees it wanders among. Her party comes to her of itself; a café one keeps to its rounds.
// Heading for it counts from the push towards it, before she has turned round to it: a roaming one went on by a
// metre or more while she turned.
kitty_AI* char_controller::AnimalComingUpTo() const {
    kitty_AI* animal = AnimalInReach();
    if (!animal || animal->is_Held || animal->m_Team != kitty_AI::Animal_Team::Free) return nullptr;
    const Vec3 way = Flat(animal->Owner().Position() - Owner().Position());
    const Vec3 push = thirp ? Flat(thirp->m_Move) : Vec3();
    const bool headsFor =
        push != Vec3() && way != Vec3() && std::abs(DeltaAngle(YawOf(push), YawOf(way))) <= kComingUpDegrees;
    return headsFor || std::abs(TurnTo(Owner(), animal->Owner())) <= kComingUpDegrees ? animal : nullptr;
}

/// Animals stop to greet a player who comes close, and go about their business again when left.
void char_controller::AttendToAnimals() {
    // In furniture mode she is hidden at the cursor, where no animal should stop to greet her.
    kitty_AI* closest = animals && !FurnitureCursorOn() ? animals->closestAnimal.Get() : nullptr;
    kitty_AI* petted = currentPetting ? currentPetting->kittyAI.Get() : nullptr;
    // One that the prompt offers waits for her too, nearest or not: a big one's body keeps her further off than the
    // greeting reach, and it would walk off under her hands.
    kitty_AI* offered = prompt && prompt->currentTarget ? prompt->currentTarget->GetInParents<kitty_AI>() : nullptr;
    if (offered && (offered->is_Held || FurnitureCursorOn())) offered = nullptr;
    if (!offered) offered = AnimalComingUpTo();
    const float metres = closest ? GreetingMetres(*closest, Owner().Position(), animals->closestDistance) : kInfinity;
    // Remembered, and not read off the manager's last frame, so that none is left waiting by a frame spent otherwise.
    const bool stillBy = greeted && greeted == closest && metres <= kPartMetres && !offered;
    if (greeted && greeted != petted && greeted != offered && !stillBy) {
        StandDown(*greeted);
        if (!ToyShown() || !greeted->mAI->toyActive) greeted->mAI->UnpauseAnimal();
        greeted = nullptr;
    }
    if (petted) {
        if (lookIK && !currentPetting->tList.empty()) lookIK->target = currentPetting->tList.front().targetTransform;
        greeted = petted;
        return petted->mAI->PauseAnimal();
    }
    if (inNPCTrigger) return;
    if (offered && !ToyShown()) {
        greeted = offered;
        return offered->mAI->PauseAnimal();
    }
    if (!closest) return;
    if (metres < kGreetMetres && !ToyShown()) {
        greeted = closest;
        closest->mAI->PauseAnimal();
    } else if (!closest->is_Held && lookIK && lookIK->CurrentWeight() < kLookingWeight) {
        StandDown(*closest);
    }
}

}  // namespace mirelo
