/*
 * Hops a stamp along a list of pieces, changes the stage of each as it is stamped, then sends the
 * stamp upwards until its owner is switched off. The targets have to be filled before the jumping
 * starts, or nothing plays. A hop ends by itself when its time is up or, at any moment, through
 * Continue.
 */
#include "game/cooking/stations/food_pogo.h"

#include "engine/physics/collider.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/run/food_qte.h"
#include "game/player/use_object.h"
#include "game/presentation/audio/reactive_audio.h"

namespace mirelo {
namespace {

constexpr float kOutOfSightY = 52;

}  // namespace

void FoodPogo::StartPogo() {
    qte->StartQTE();
}

void FoodPogo::SetTargets(SceneObject& parent) {
    for (IngredientObject* piece : parent.GetAllInChildren<IngredientObject>())
        if (piece->Enabled()) targets.emplace_back(piece);
}

void FoodPogo::StartJumping() {
    playback = 0;
    current = 0;
    playing = !targets.empty();
    startPos = pogo->Position();
    springPos = pogoSpring->LocalPosition();
}

void FoodPogo::Continue() {
    if (!playing) return;
    sound->PlayRandom("Spring");
    Stamp();
}

void FoodPogo::OnFrame() {
    if (rocketAway) Leave();
    if (!playing) return;
    playback = Clamp01(playback + Time::Delta() / secondsPerJump);
    if (playback >= 1 && !waitForContinue) Stamp();
    // Tested again because the last Stamp leaves current one past the end of targets, which Hop
    // would index.
    if (playing) Hop();
}

void FoodPogo::Hop() {
    const Vec3 from = current == 0 ? startPos : targets[current - 1]->DecorPosition();
    const Vec3 to = targets[current]->DecorPosition();
    const float height = yCurve.Evaluate(playback) * jumpHeight;
    pogo->SetPosition(Flat(Lerp(from, to, xzCurve.Evaluate(playback))) + kUp * (to.y + heightOffset + height));
    // The spring is pushed in fully at height 0 and not at all from springAmount up: with 0.06, a
    // height of 0.03 pushes it down by 0.03.
    pogoSpring->SetLocalPosition(springPos - kUp * springAmount * (1 - InverseLerp(0, springAmount, height)));
    jumpProgress = InverseLerp(0, jumpHeight, height);
}

void FoodPogo::Stamp() {
    targets[current]->SetStage(setStage);
    playback = 0;
    if (++current < targets.size()) return;
    use->StopEmpty();
    playing = false;
    rocketAway = true;
    for (Collider* collider : pogo->GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void FoodPogo::Leave() {
    pogo->SetPosition(pogo->Position() + kUp * rocketSpeed * Time::Delta());
    pogoSpring->SetLocalPosition(springPos);
    if (pogo->Position().y > kOutOfSightY) Owner().SetActive(false);
}

}  // namespace mirelo
