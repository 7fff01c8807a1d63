/*
 * One class carries the behaviour of several toys: thrown ones that animals fetch, a
 * remote-controlled one, a crawler that curls into a ball, a broom and things held overhead.
 * Initiate has to come first, since it sets the control through which the player, the hand and the
 * prompts are reached. Animals join through Enlist and leave through Dismiss, either as a group in
 * playingAnimals or singly as closestAnimal. A fetch runs from StartThrow through Release and
 * PickUpAnimal to TakeFromAnimal, and ResetFetch brings the toy back to the hand. StopPlay lets
 * both the group and the single follower go.
 */
#include "game/animals/toys/toy.h"

#include <algorithm>

#include "engine/animation/look_at.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/animals/toys/toy_control.h"
#include "game/animals/toys/toy_props.h"
#include "game/layers.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kJoinDelaySeconds = 1;
constexpr float kJoinMetres = 5;
constexpr float kTakeDegrees = 30;
constexpr float kTakeMetres = 1.5f;
constexpr float kBringMetres = 1;
constexpr float kBiteMetres = 0.02f;
constexpr float kWallMarginMetres = 0.3f;
constexpr float kQuietImpact = 0.5f;  // a squared speed
constexpr float kSmallChaserPace = 0.05f;
constexpr float kBigChaserPace = 0.1f;
constexpr float kWalkSeconds = 5;
constexpr float kCurlSeconds = 0.5f;
// Places are in the player's own space, with y up and z ahead. The views below are camera offsets
// from whatever is watched.
const Vec3 kRemoteStart{0, 1, 0.5f};
const Vec3 kBroomStart{0, 1, 1};
const Vec3 kRemoteView{0, 0.25f, 0};
const Vec3 kPlayerView{0, 1.15f, 0};

void Watch(SceneObject& object, Vec3 offset) {
    my_Cam* camera = MireloGlobal::cam();
    if (!camera) return;
    camera->SetTarget(&object);
    camera->offset = offset;
    // The automatic camera keeps an offset of its own, so both are set, or the view would shift
    // when one takes over from the other.
    if (camera->autoCam) camera->autoCam->offset = offset;
}

}  // namespace

char_controller& Toy::Player() const {
    return *control->player;
}

void Toy::Initiate(ToyControl& holder) {
    control = holder;
    playerLookAt = Player().RigRoot->Require("Head");
    rigidbody = Owner().Get<Rigidbody>();
    // Inactive children are included, because parts such as a curled-up shape may be switched on
    // later and must spare the player too.
    const auto found = Owner().GetAllInChildren<Collider>(Inactive::Include);
    colliders.assign(found.begin(), found.end());
    for (Collider* collider : found) Use<Physics>().IgnoreCollision(*collider, *Player().playerCapsule);
    sound = Owner().GetInChildren<ReactiveAudio>(Inactive::Include);
    // A toy without a separate lure is its own target, so later code can use target without
    // checking it.
    if (!target) target = Owner();
    // A fetch toy starts out in the hand, where solid colliders would knock against things.
    // Release turns them on.
    if (fetch) ToggleColliders(false);
    pangolinCapsule = Owner().Get<CapsuleCollider>();
    pangolinSphere = Owner().Get<SphereCollider>();
    initiated = true;
}

void Toy::StartPlay() {
    // Starting from zero makes animals wait the join delay again each time a continuous toy is
    // brought out.
    secondsOut = 0;
    OnStartPlay.Raise();
}

void Toy::StopPlay() {
    StopAllRoutines();
    OnStopPlay.Raise();
    ResetClosestAnimal();
    StopClosestFollow();
}

void Toy::StopToy() {
    control->toyOff();
}

void Toy::SetPrompt(std::string text) {
    control->SetPrompt(std::move(text));
}

void Toy::ToggleColliders(bool on) {
    for (Collider* collider : colliders) collider->SetEnabled(on);
}

void Toy::PutInHand() {
    Owner().SetParent(control->hand);
    Owner().SetLocalPose({}, Euler(startAngle));
    Owner().SetLocalScale(1);
}

void Toy::PlaceByPlayer(Vec3 offset, Quat rotation) {
    const SceneObject& player = Player().Owner();
    // The ray starts at least 0.3 m up, even for a toy set down at foot height, so that it does
    // not run along the floor.
    const Vec3 from = player.Position() + kUp * std::max(offset.y, kWallMarginMetres);
    // The look ahead includes the margin, so a wall just behind the chosen place counts too. For a
    // toy 1 m ahead the ray is 1.3 m long, and a wall found at 0.8 m brings the toy back to 0.5 m.
    if (const auto wall = Use<Physics>().Raycast(from, player.Forward(), offset.z + kWallMarginMetres, layer::kScenery))
        offset.z = wall->distance - kWallMarginMetres;
    Owner().SetParent(nullptr);
    Owner().SetPose(player.LocalToWorld(offset), player.Rotation() * rotation);
    // Speed left from earlier play would carry the toy off from its new place.
    if (rigidbody) rigidbody->velocity = rigidbody->angularVelocity = {};
}

void Toy::OnFrame() {
    if (!initiated) return;
    secondsOut += Time::Delta();
    if (groupPlay && ToyRange > 0) UpdateGroup();
    // Once the delay is over this runs every frame, so animals that come within 5 m later join as
    // well. Gather passes over those already playing.
    if (continuous && secondsOut >= kJoinDelaySeconds) Gather(kJoinMetres);
    if (fetch && heldByAnimal && !control->tugowar) SetPrompt(WithinTaking() ? "Take Toy" : "");
    // The crawler walks wherever it faces. Curl hides this part, which ends the walking.
    if (crawling && crawling->ActiveSelf()) Owner().Require<AnimalMotor>().Move(Normalized(Flat(Owner().Forward())));
}

void Toy::OnCollisionEnter(const Collision& collision) {
    // Squared speeds spare a square root: 0.5 stands for about 0.7 metres a second, and gentler
    // touches stay silent.
    if (bounceSound && sound && SqrLength(collision.relativeVelocity) > kQuietImpact) sound->PlayRandom("Ball Bounce");
}

// The animals

void Toy::Enlist(kitty_AI& animal) {
    animal.mAI->StartToy(*this, target);
    animal.m_Animal->restPose = animal_pose::kPlay;
    if (animal.Look) animal.Look->target = target;
    // A big one would bowl the player over on its way to the toy.
    Use<Physics>().IgnoreCollision(animal.Owner().Require<Collider>(), *Player().playerCapsule);
}

void Toy::Dismiss(kitty_AI* animal) {
    // Null is accepted, so callers can hand over a follower that may not exist.
    if (!animal) return;
    animal->mAI->StopToy();
    animal->m_Animal->restPose.clear();
    // Collision with the player comes back unless the animal is being ridden. Its rider has to go
    // on passing through it until the ride ends.
    Use<Physics>().IgnoreCollision(animal->Owner().Require<Collider>(), *Player().playerCapsule, animal->Mounted());
    if (animal->Look) animal->Look->target = playerLookAt;
    // Only the presets that play gives are undone, so one set for another reason, such as a
    // freeze, survives.
    if (animal->HasProps(preset::kPlay) || animal->HasProps(preset::kTugOfWar)) animal->SetProps(preset::kDefault);
}

std::vector<Ref<kitty_AI>> Toy::Gather(float range) {
    auto joined = control->AnimalsInRange(target, range);
    // Only newcomers are left to enlist and to return. An animal already in the group is not
    // started afresh or listed twice.
    std::erase_if(joined, [this](const auto& animal) { return std::ranges::count(playingAnimals, animal) > 0; });
    for (kitty_AI* animal : joined) {
        Enlist(*animal);
        animal->m_Animal->gear = AnimalMotor::kFastestGear;
        playingAnimals.push_back(animal);
    }
    return joined;
}

void Toy::PlayClosestAnimal() {
    groupPlay = true;
    // Gather returns just the newcomers, so the play preset is set once for each animal that joins
    // and not on every frame.
    for (kitty_AI* animal : Gather(ToyRange)) animal->SetProps(preset::kPlay, target);
}

void Toy::UpdateGroup() {
    const auto near = control->AnimalsInRange(target, ToyRange);
    // The test runs exactly once for each animal, so letting one go inside it happens once, just
    // before it drops out of the list.
    std::erase_if(playingAnimals, [&](const Ref<kitty_AI>& animal) {
        const bool left = std::ranges::count(near, animal) == 0;
        if (left) Dismiss(animal);
        return left;
    });
    // Those who left are removed first, and then whoever has come into range is taken in.
    PlayClosestAnimal();
}

void Toy::ResetClosestAnimal() {
    groupPlay = false;
    // The list is emptied before the animals are let go, so none of them still counts as playing
    // while it is being dismissed.
    for (kitty_AI* animal : std::exchange(playingAnimals, {})) Dismiss(animal);
}

void Toy::FollowInRange(float range) {
    // The animals are looked for when the delay ends, so the range is measured from where the
    // target is by then.
    After(kJoinDelaySeconds, [this, range] { Gather(range); });
}

void Toy::ClosestFollow() {
    // The former follower is let go first, or it would stay enlisted with nothing left to dismiss
    // it.
    StopClosestFollow();
    closestAnimal = control->FindClosestAnimal(ToyRange);
    if (closestAnimal) Enlist(*closestAnimal);
}

void Toy::StopClosestFollow() {
    Dismiss(std::exchange(closestAnimal, nullptr));
}

// Fetch

void Toy::StartThrow() {
    // One button does three things: it gives up a tug of war, takes the toy from an animal that
    // holds it, or else throws it.
    if (control->tugowar) return control->StopTugOfWar();
    if (heldByAnimal) return TakeFromAnimal();
    StopAllRoutines();
    // The toy returns to the hand from wherever the last throw left it, and its follower is
    // dismissed. The prompt that this puts up is cleared again below.
    ResetFetch();
    Player().Owner().Require<SimpleAnim>().PlayOnce("Throw");
    Player().WatchThrow(Owner());
    SetPrompt("");
    After(throwDelay, [this] { Release(); });
}

// The chase starts only now, or an animal at the player's feet would snatch the toy from the hand.
void Toy::Release() {
    ClosestFollow();
    Owner().SetParent(nullptr);
    ToggleColliders(true);
    // A kinematic body does not answer to forces, so this has to come before the impulse. Old
    // speed is cleared as well, so that each throw depends on throwForce alone.
    rigidbody->isKinematic = false;
    // Continuous collision keeps a fast toy from passing through thin walls between two physics
    // steps.
    rigidbody->continuous = rigidbody->interpolate = true;
    rigidbody->velocity = rigidbody->angularVelocity = {};
    rigidbody->AddForce(Player().Owner().Forward() * throwForce, ForceMode::Impulse);
    if (sound) sound->PlayRandom("Throw");
    OnThrown.Raise();
}

void Toy::PickUpAnimal(kitty_AI& animal) {
    dynamicSpeed = true;
    heldByAnimal = animal;
    animal.mAI->StopDistance(kBringMetres);
    // The mouth carries the toy from here on. Left to physics, it would fall out or push against
    // the animal's own body.
    rigidbody->isKinematic = true;
    rigidbody->interpolate = false;
    ToggleColliders(false);
    Owner().SetParent(animal.mouthParent);
    Owner().SetLocalPose({}, Euler(mouthAngle));
    // The shift comes after the turn and follows the mouth's own forward, so it is 2 cm outward
    // whatever mouthAngle is.
    Owner().SetPosition(Owner().Position() + animal.mouthParent->Forward() * kBiteMetres);
    animal.mouthObject = Owner();
    if (animal.Look) animal.Look->target = playerLookAt;
    SetPrompt("");
    if (!fetchChew) return;
    animal.SetProps(preset::kPlay, target);
    if (auto* squeaker = Owner().Get<ToySounds>()) squeaker->PlaySound();
}

// On the level: a big animal's mouth is far above the player's feet.
bool Toy::WithinTaking() const {
    const SceneObject& player = Player().Owner();
    const Vec3 way = Owner().Position() - player.Position();
    return Length(way) <= kTakeMetres && Angle(player.Forward(), Flat(way)) <= kTakeDegrees;
}

void Toy::TakeFromAnimal() {
    // Out of reach, or while the player is paused, the press does nothing and the animal keeps the
    // toy.
    if (!heldByAnimal || !WithinTaking() || Player().paused) return;
    SetPrompt("Take It Back");
    heldByAnimal->mAI->PauseAnimal();
    Player().Pause();
    SceneObject& player = Player().Owner();
    // Only the level direction is used, so the player turns to the toy without tipping toward a
    // high or low mouth.
    player.SetRotation(LookRotation(Flat(Owner().Position() - player.Position())));
    control->StartTugOfWar();
}

void Toy::ResetFetch() {
    // A tug of war is ended through the control, and nothing below runs in this call.
    if (control->tugowar) return control->StopTugOfWar();
    dynamicSpeed = false;
    StopClosestFollow();
    rigidbody->isKinematic = true;
    rigidbody->interpolate = false;
    ToggleColliders(false);
    PutInHand();
    SetPrompt(kThrowPrompt);
    // The carrier need not be the follower dismissed above, so it is let go by itself. Clearing
    // the field first also stops OnFrame from offering the toy for taking.
    if (kitty_AI* animal = std::exchange(heldByAnimal, nullptr)) {
        Dismiss(animal);
        animal->mouthObject = nullptr;
    }
}

// Toys that move by themselves

void Toy::StartRemote() {
    PlaceByPlayer(kRemoteStart);
    Watch(Owner(), kRemoteView);
    ClosestFollow();
    // This needs the follower that ClosestFollow has just chosen. A small one gets the slower toy,
    // and with no follower the faster pace applies.
    const bool small = closestAnimal && closestAnimal->sizeClass == kitty_AI::kSmall;
    Owner().Require<RemoteControl>().moveSpeed = small ? kSmallChaserPace : kBigChaserPace;
    control->rangeSphere->SetActive(true);
    rigidbody->isKinematic = false;
    // Pausing the player leaves the controls to the toy while it is being driven.
    Player().Pause();
}

void Toy::StopRemote() {
    Watch(Player().Owner(), kPlayerView);
    StopClosestFollow();
    control->rangeSphere->SetActive(false);
}

void Toy::StartPangolin() {
    PlaceByPlayer(kForward);
    Curl(false);
    StartRoutine(WalkThenRoll());
    ClosestFollow();
}

Routine Toy::WalkThenRoll() {
    co_await Seconds(kWalkSeconds);
    // It walks for five seconds, curls up, and lies still for half a second before it is thrown
    // upward and spun. Here throwForce is the lift and throwDelay the strength of the spin, not a
    // time.
    PangolinBall();
    co_await Seconds(kCurlSeconds);
    rigidbody->AddForce(kUp * throwForce);
    rigidbody->AddRelativeTorque(Owner().Forward() * throwDelay);
    if (sound) sound->PlayOneShot("Boing");
}

void Toy::Curl(bool curled) {
    // Walking and curled forms share one body, so collider, drawn shape, legs, gravity and
    // constraints have to change together. Curled, it is a free sphere that gravity can roll;
    // uncurled, its rotation is held and the legs move it.
    pangolinCapsule->SetEnabled(!curled);
    pangolinSphere->SetEnabled(curled);
    crawling->SetActive(!curled);
    crawlBall->SetActive(curled);
    auto& legs = Owner().Require<AnimalMotor>();
    legs.SetEnabled(!curled);
    legs.InterruptAction();
    legs.Activate(AnimalMotor::State::Idle);
    rigidbody->useGravity = curled;
    rigidbody->constraints = curled ? freeze::kNone : freeze::kRotation;
}

void Toy::PangolinBall() {
    Curl(true);
}

void Toy::ResetPangolin() {
    // The routine goes first, or a pending WalkThenRoll would curl the toy up again after it has
    // been reset.
    StopAllRoutines();
    Curl(false);
    StopClosestFollow();
}

void Toy::SpawnBroom() {
    PlaceByPlayer(kBroomStart);
}

// Others

void Toy::PickUpOverhead() {
    Player().pickupObj = Owner().Require<PickupObject>();
    Player().Grab_Overhead(*Player().pickupObj);
}

void Toy::ThrowOverhead() {
    // The player may have put the load down already, in which case there is nothing to throw.
    if (Player().m_Holding) Player().Throw_Overhead();
}

void Toy::ReparentTarget() {
    // A toy that is its own target cannot become its own child.
    if (target != &Owner()) target->SetParent(&Owner());
}

}  // namespace mirelo
