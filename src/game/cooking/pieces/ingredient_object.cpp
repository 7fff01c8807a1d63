/*
 * Follows one piece from where it first lay, through its stages, to being used, gathered, timed
 * out or put back. Initialize records the home pose, parent and materials that ResetIngredient
 * later restores. OnFrame runs separate jobs, each switched by its own flag. The cooking countdown
 * and the flight to the player both measure from spawnTime, while throws and impacts come in
 * through pickup events and collisions.
 */
#include "game/cooking/pieces/ingredient_object.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"
#include "game/presentation/audio/reactive_audio.h"

namespace mirelo {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kTumbleSeconds = 2;  // before a piece in the world looks for the player
constexpr float kAttractMetres = 3;
constexpr float kGatherMetres = 0.5f;
constexpr float kFlightRate = 8;             // of the distance, a second
constexpr float kMissedThrowSeconds = 0.5f;  // after landing, for one that hit a rim to fall in
constexpr float kOverAnyPieceMetres = 0.5f;  // above its middle, higher than any piece is tall

}  // namespace

void IngredientObject::OnCreate() {
    scale = Owner().LocalScale();
    Initialize();
}

Vec3 IngredientObject::TopOffset() const {
    const Vec3 centre = Owner().Position();
    const auto* shape = Owner().GetInChildren<Collider>(Inactive::Include);
    // The probe starts above the shape, so the closest point on it is the top: a ball of radius
    // 0.1 around the centre gives an offset of 0.1 upwards. Without a collider the offset is zero.
    return shape ? shape->ClosestPoint(centre + kUp * kOverAnyPieceMetres) - centre : Vec3();
}

void IngredientObject::Initialize() {
    // A set rb marks the work as done. Running on would add the listeners twice and record the
    // present pose as home.
    if (rb) return;
    SceneObject& self = Owner();
    rb = self.Get<Rigidbody>();
    audio = self.Get<ReactiveAudio>();
    pickup = self.Get<PickupObject>();
    spawnPos = self.Position();
    spawnRot = self.Rotation();
    spawnParent = self.Parent();
    for (MeshRenderer* mesh : self.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // Both lists grow together, because ResetMat pairs them by index.
        rend.emplace_back(mesh);
        defaultMat.push_back(mesh->material);
    }
    if (niceName.empty()) niceName = IngredientField(ingredient);
    if (!pickup) return;
    pour = pickup->pour;
    pickup->OnPickUp.Listen(*this, &IngredientObject::GrabSound);
    pickup->OnThrow.Listen(*this, &IngredientObject::ThrowSound);
    pickup->OnThrow.Listen(*this, &IngredientObject::WatchLanding);
    pickup->OnStartPour.Listen(*this, &IngredientObject::StartPour);
    pickup->OnStopPour.Listen(*this, &IngredientObject::StopPour);
}

// Stages

void IngredientObject::SetStage(int newStage) {
    // A bad index throws here, before any event is raised or the stage changes. An empty list
    // throws too, so the unchecked access below is not reached.
    const IngredientStage& next = stages.at(newStage);
    stages[currentStage].OnExitStage.Raise();
    currentStage = newStage;
    next.OnEnterStage.Raise();
}

void IngredientObject::AdvanceStage() {
    // The last stage stays put: of three stages, index 2 advances no further. An empty list does
    // nothing.
    if (currentStage + 1 < std::ssize(stages)) SetStage(currentStage + 1);
}

void IngredientObject::ResetStage() {
    if (stages.empty()) return;
    currentStage = 0;
    // The enter event is raised even if the first stage was already current, and no exit event
    // precedes it.
    stages.front().OnEnterStage.Raise();
}

// Coming and going

void IngredientObject::ResetIngredient() {
    // Without Initialize there is no recorded home to return to.
    if (!rb) return;
    collected = stopDespawn = freezeOnSleep = false;
    canPickUp = true;
    Owner().SetParent(spawnParent);
    // The pose follows the change of parent, so that change cannot leave the piece displaced.
    Owner().SetPose(spawnPos, spawnRot);
    Owner().SetActive(true);
    rb->isKinematic = false;
    rb->velocity = rb->angularVelocity = {};
    rb->useGravity = true;
    Owner().layer = layer::kIngredient;
    ResetMat();
    ResetStage();
}

void IngredientObject::ResetMat() {
    for (std::size_t index = 0; index < rend.size(); ++index) rend[index]->material = defaultMat[index];
}

void IngredientObject::Spawn() {
    collected = false;
    Owner().SetActive(true);
    spawnTime = Time::Now();
}

void IngredientObject::WildSpawn(SceneObject& target) {
    player = target;
    canCollect = true;
    Spawn();
}

void IngredientObject::CookSpawn() {
    Spawn();
    cookingCollect = true;
}

void IngredientObject::StartDespawn() {
    // Restarts the clock for a piece already in play, without showing it or clearing collected as
    // CookSpawn does.
    spawnTime = Time::Now();
    cookingCollect = true;
}

void IngredientObject::PogoScaleIn(SceneObject& target) {
    pogoTarget = target;
    // The full size must be read before the scale is set to zero, or there would be nothing to
    // grow to.
    pogoScale = target.LocalScale();
    scaleTime = 0;
    scalingIn = true;
    target.SetLocalScale(0);
    target.SetActive(true);
}

void IngredientObject::SetGlobalScale(float worldScale) {
    // Dividing by the parent's scale cancels it: a world scale of 1 under a parent at 0.5 needs a
    // local scale of 2.
    Owner().SetLocalScale(worldScale / (Owner().Parent() ? Owner().Parent()->WorldScale() : Vec3(1)));
}

void IngredientObject::OnFrame() {
    if (scalingIn) GrowIn();
    if (cookingCollect) DespawnWhenDue();
    if (canCollect) FlyToPlayer();
    if (freezeOnSleep) FreezeWhenAtRest();
}

void IngredientObject::GrowIn() {
    // Counts the share of the growth done: a frame of 0.05 seconds adds 0.2, so five such frames
    // finish it. The clamp stops a long last frame from overshooting full size.
    scaleTime += Time::Delta() / kGrowSeconds;
    scalingIn = scaleTime < 1;
    pogoTarget->SetLocalScale(pogoScale * Clamp01(scaleTime));
}

void IngredientObject::DespawnWhenDue() {
    // stopDespawn holds back the hiding but not the clock, so a piece released after its time has
    // passed disappears on the next frame.
    if (stopDespawn || Time::Now() - spawnTime <= despawnTime) return;
    // A held piece is dropped first, so that the player is not left holding something hidden.
    if (pickup && pickup->held) pickup->ForceDrop();
    Owner().SetActive(false);
}

void IngredientObject::FlyToPlayer() {
    const float age = Time::Now() - spawnTime;
    if (age < kTumbleSeconds) return;
    if (age > despawnTime) {
        canCollect = false;
        // The callback is cleared before it runs, so the animal gets the piece back only once, and
        // a new callback set during the call is kept.
        if (spawnerAnimal) std::exchange(spawnerAnimal, nullptr)(ingredient);
        spawnerPlant = nullptr;
        return Owner().SetActive(false);
    }
    const Vec3 toPlayer = player->Position() + kUp - Owner().Position();
    if (Length(toPlayer) > kAttractMetres) return;
    // Speed follows distance, 16 at two metres and 8 at one, so the piece slows as it arrives.
    // Setting it each frame overrides gravity and bounces.
    rb->velocity = toPlayer * kFlightRate;
    // Without a manager nothing can count the piece, so it keeps following until its time runs
    // out.
    if (Length(toPlayer) >= kGatherMetres || !manager) return;
    canCollect = false;
    // A gathered piece must not be handed back to the animal.
    spawnerAnimal = nullptr;
    manager->AddIngredient(ingredient, Owner());
}

void IngredientObject::FreezeWhenAtRest() {
    // freezeOnSleep stays set, so the kinematic check keeps this from repeating each frame.
    if (rb->isKinematic || !rb->IsSleeping()) return;
    rb->isKinematic = true;
    if (pickup) pickup->TogglePickup(false);
}

// Sounds

bool IngredientObject::HasAudio() const {
    if (!audio) LogInfo("{} is missing reactive audio!", Owner().name);
    return audio;
}

void IngredientObject::PlaySound(std::string_view list) {
    if (HasAudio()) audio->PlayRandom(list);
}

void IngredientObject::StartPour() {
    // The order must follow PourType, whose value is the index: Coarse is 2 and gives "Pour
    // Coarse".
    constexpr std::array kLoops{"Pour Liquid", "Pour Powder", "Pour Coarse", "Pour Liquid Thick"};
    if (HasAudio()) audio->StartLoop(kLoops.at(static_cast<std::size_t>(pourType)));
}

void IngredientObject::TellIfMissed() {
    // pickup needs no check, because only its throw event sets flying, which leads here.
    if (!collected && !pickup->held) OnMissedThrow.Raise();
}

void IngredientObject::StopPour() {
    if (HasAudio()) audio->StopLoop();
}

void IngredientObject::OnCollisionEnter(const Collision& collision) {
    // Clearing flying on the first contact means a bouncing throw starts one timer only. collected
    // is tested again when it ends, as the piece may have fallen in meanwhile.
    if (std::exchange(flying, false) && !collected) After(kMissedThrowSeconds, [this] { TellIfMissed(); });
    // HasAudio comes last because it logs when audio is missing, which matters only for an impact
    // that should sound.
    if (collected || (useTag && !std::ranges::count(tagMask, collision.other.Owner().tag)) || !HasAudio()) return;
    const float force = SqrLength(collision.relativeVelocity);
    if (debug) LogDebug("{} impact {}", Owner().name, force);
    // With the defaults, a speed of 0.6 squares to 0.36 and sounds soft, while 0.8 gives 0.64 and
    // sounds hard. The second test lets hard impacts sound even if the soft threshold is set
    // higher.
    if (force > softThreshold || force > hardThreshold) PlaySound(force > hardThreshold ? impactHard : impactSoft);
}

}  // namespace mirelo
