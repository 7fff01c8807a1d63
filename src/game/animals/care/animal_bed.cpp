/*
 * Takes the limp animal out of the player's arms, lays it on the bed and holds it in the sleep
 * pose until napSeconds have passed or something disturbs it. Use starts Nap, which glides the
 * body into place with LieDown, lets Settle turn it from limp to lying, polls Disturbed between
 * frames and ends in Wake. The sleeper reference also marks a nap in progress: Wake clears it, so
 * that a second call does nothing.
 */
#include "game/animals/care/animal_bed.h"

#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kLieDownSeconds = 0.35f;
constexpr float kOutOfBedMetres = 0.6f;

}  // namespace

void AnimalBed::Use(SceneObject& user) {
    char_controller& player = *MireloGlobal::player();
    if (inUse || &user != player.m_Holding || !player.HoldsAnimalInArms()) return;
    UseObject::Use(user);
    sleeper = player.HeldAnimal();
    lying = false;
    player.UseAnimalFlopped();
    StartRoutine(Nap());
}

Routine AnimalBed::Nap() {
    co_await LieDown();
    for (float seconds = 0; seconds < napSeconds && !Disturbed(); seconds += Time::Delta()) {
        // Being petted takes the pose away, after which it dozes off again.
        if (sleeper->m_Animal->restPose.empty()) sleeper->m_Animal->restPose = animal_pose::kSleep;
        co_await NextFrame();
    }
    Wake();
}

Routine AnimalBed::LieDown() {
    SceneObject& body = sleeper->Owner();
    const Vec3 from = body.Position();
    const Quat turnedFrom = body.Rotation();
    sleeper->DisablePickup = true;
    for (float seconds = 0; seconds < kLieDownSeconds;) {
        // Time is added before the blend, so the last pass has reached 0.35 s or more and the
        // clamped smoothstep gives exactly 1: the body ends on the bed's pose at any frame rate.
        seconds += Time::Delta();
        const float share = glm::smoothstep(0.0f, kLieDownSeconds, seconds);
        body.SetPose(Lerp(from, Owner().Position(), share), Slerp(turnedFrom, Owner().Rotation(), share));
        co_await NextFrame();
    }
    Settle();
}

void AnimalBed::Settle() {
    lying = true;
    sleeper->DisablePickup = false;
    sleeper->Unfreeze();
    sleeper->SetRagdollActive(false);
    sleeper->mAI->SetEnabled(false);
}

bool AnimalBed::Disturbed() const {
    return sleeper->is_Held || sleeper->mAI->toyActive || sleeper->sizeClass != kitty_AI::kSmall ||
           sleeper->m_Animal->Scrambling() ||
           Distance(sleeper->Owner().Position(), Owner().Position()) > kOutOfBedMetres;
}

void AnimalBed::Wake() {
    if (!sleeper) return;
    // A bed disabled during LieDown has not settled its animal yet, which would otherwise stay
    // frozen and impossible to pick up.
    if (!lying) Settle();
    kitty_AI* animal = std::exchange(sleeper, nullptr);
    Stop(animal->Owner());
    if (animal->m_Animal->restPose == animal_pose::kSleep) animal->m_Animal->restPose.clear();
    // Lifted out of the bed, it keeps its AI off while it is in the arms.
    if (animal->is_Held) return;
    animal->mAI->SetEnabled(true);
    animal->mAI->UnpauseAnimal();
    if (!animal->mAI->toyActive) animal->ResetTeam();
}

}  // namespace mirelo
