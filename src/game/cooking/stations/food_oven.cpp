/*
 * Carries one pan at a time along a belt, heats it slice by slice and hands it out at the far end.
 * A pan has to be set before it can be taken in; from then on the starting, baking and finishing
 * flags pass it from stage to stage. The wheel's motor target chooses the belt's direction, the
 * pan's place on the belt chooses which slices heat, and their amounts feed the display, the burns
 * and the substep's progress. Once the substep is finished, the pan rides out whatever the wheel
 * does.
 */
#include "game/cooking/stations/food_oven.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/bake_display.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/lock_to_box.h"
#include "game/cooking/stations/split_controller.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/magic_poofer.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// From where it was set down to the belt's start, however far along the belt that was: seen to ride there, not leap.
constexpr float kSlideSeconds = 0.5f;
constexpr float kTurnDegreesPerSecond = 90;
constexpr float kArrivedMetres = 0.01f;
constexpr float kTurningWheel = 0.1f;  // radians a second
constexpr float kExitSpeedUp = 5;
constexpr int kPointsForPerfectBake = 74;
constexpr float kPopUpDepth = 0.2f;
const Vec2 kPanelPlace{50, 270};
// Below the pan, so that they fade before they rise into the instructions. They all come from one spot, where
// the numbers of slices done together stand on one another and read as one.
constexpr float kPopUpDrop = 3;
// What the paper says while the baked pan rides out, before the results.
constexpr const char* kComingOutField = "Dish Coming Out";

}  // namespace

// The slice amounts are sized here and nowhere else, while the heating loop counts up to
// coverageResolution, so that number must not grow afterwards.
void FoodOven::OnCreate() {
    canvas->SetActive(false);
    coverageProgress.assign(coverageResolution, 0);
    audioOven->StartLoop("oven_hum");
}

void FoodOven::SetSubstep(FoodHint& newsubstep) {
    if (!Owner().ActiveSelf()) MireloGlobal::poofer()->PoofInRadius(Owner());
    substep = newsubstep;
    step = substep->step;
    step->StartWaiting();
    step->waitingInstructions = kComingOutField;
    step->follow->SetEnabled(false);
    auto& panel = step->follow->Owner().Require<UiRect>();
    panel.screenPosition.reset();
    panel.anchoredPosition = kPanelPlace;
}

// Comes before SetEndTarget, whose place would otherwise be overwritten by endPos. The scale is
// read while the pan still has its own size, as Finishing brings it back to that.
void FoodOven::SetBakeTarget(SceneObject& newtarget) {
    tempEnd = endPos;
    ResetProg();
    bakeTarget = newtarget;
    defaultScale = newtarget.LocalScale();
    pickup = newtarget.Get<PickupObject>();
    if (pickup) pickup->TogglePickup(true);
}

void FoodOven::ResetProg() {
    burnCount = 0;
    progress = 0;
    std::ranges::fill(coverageProgress, 0);
    coverageMat->progress = coverageProgress;
}

void FoodOven::StartBaking(SceneObject& target) {
    if (Busy() || !bakeTarget || !target.IsWithin(*bakeTarget)) return;
    pickup->ForceDrop();
    pickup->TogglePickup(false);
    pickup->rb->isKinematic = true;
    if (auto* marker = bakeTarget->Get<TargetMarker>()) marker->SetEnabled(false);
    liquid = bakeTarget->GetInChildren<LiquidContainer>();
    if (SplitController* spout = liquid ? liquid->GetSplitController() : nullptr) spout->SetEnabled(false);
    bakeTarget->SetParent(conveyorStart->Parent());
    // The speed follows the distance, so the slide takes half a second: from 2 metres off, 4
    // metres a second.
    slideSpeed = Distance(bakeTarget->Position(), conveyorStart->Position()) / kSlideSeconds;
    conveyorProgress = endProgress = 0;
    starting = true;
}

// A dir of 0 switches the motor off, and Baking reads it as a belt at rest. The lock is set again
// on each call because Starting and StopBaking change the flags without touching the lockbox.
void FoodOven::Spin(float dir) {
    hamsterWheel->useMotor = dir != 0;
    hamsterWheel->motorTargetVelocity = dir;
    LockPlayerInWheel();
}

// She stays in the wheel until the pan is out and the step may go on: let go as the bar filled, a player still
// running ran out of it and off along the counter.
void FoodOven::LockPlayerInWheel() {
    lockbox->Toggle(baking || finishing);
}

// These are separate tests, not a chain: a stage that ends sets the next flag, and the next stage
// already runs in the same frame.
void FoodOven::OnFrame() {
    if (starting) Starting();
    if (baking) Baking();
    if (finishing) Finishing();
}

// Going in

void FoodOven::Starting() {
    SettlePan();
    const Vec3 start = conveyorStart->Position();
    bakeTarget->SetPosition(MoveTowards(bakeTarget->Position(), start, slideSpeed * Time::Delta()));
    if (Distance(bakeTarget->Position(), start) > kArrivedMetres) return;
    starting = false;
    baking = true;
    canvas->SetActive(true);
}

Quat FoodOven::BakingRotation() const {
    return Euler(pickup->localEuler + Vec3(90, 0, 0));
}

void FoodOven::SettlePan() {
    SceneObject& pan = *bakeTarget;
    if (scaleObject) pan.SetLocalScale(MoveTowards(pan.LocalScale(), bakingScale, shrinkSpeed * Time::Delta()));
    pan.SetLocalRotation(TurnTowards(pan.LocalRotation(), BakingRotation(), kTurnDegreesPerSecond * Time::Delta()));
}

// Baking

void FoodOven::Baking() {
    const float turning = Length(hamsterWheel->Owner().Require<Rigidbody>().angularVelocity);
    if (turning > kTurningWheel && Time::Delta() > 0)
        MireloGlobal::player()->rigidbody->AddForce(-kUp * turning * downForce);
    const float drive = hamsterWheel->motorTargetVelocity;
    Convey(drive == 0 ? 0 : Sign(drive));
    SettlePan();
    GetCoverage();
}

void FoodOven::Convey(float direction) {
    conveyorProgress = Clamp01(conveyorProgress + direction * wheelMoveSpeed * Time::Delta());
    bakeTarget->SetPosition(Lerp(conveyorStart->Position(), conveyorEnd->Position(), conveyorProgress));
    if (direction != 0 && conveyorProgress > 0 && conveyorProgress < 1) audioConveyor->Fade(1);
}

void FoodOven::GetCoverage() {
    bakeUI->sizeDelta.x = panWidth * uiSize;
    rangeUI->sizeDelta.x = heatingDistance * uiSize;
    bakeUI->anchoredPosition.x = (conveyorProgress - 0.5f) * uiSize;
    // With the default widths of 0.25, pan and heater overlap while the pan is between 0.25 and
    // 0.75 along the belt. Elsewhere nothing heats and no progress is reported, so baking cannot
    // end there.
    if (std::abs(conveyorProgress - 0.5f) - panWidth / 2 <= heatingDistance / 2) {
        for (int index = 0; index < coverageResolution; ++index) HeatSlice(index);
        ReportBake();
        if (changeMat && liquid) liquid->SetLiquidColor(coverageMat->ColorOf(progress + burnt));
    }
    coverageMat->progress = coverageProgress;
}

// Measures in belt lengths from the heater's middle. With the pan at 0.6 and default widths, slice
// 0 lies at 0.1 - 0.125 = -0.025, which is 0.1 inside the heater's edge, and heats; slice 127 lies
// near 0.223, past the edge at 0.125, and does not.
void FoodOven::HeatSlice(int index) {
    const float alongPan = static_cast<float>(index) / coverageResolution - 0.5f;
    const float fromHeater = conveyorProgress - 0.5f + panWidth * alongPan;
    const float inside = heatingDistance / 2 - std::abs(fromHeater);
    if (inside <= 0) return;
    const float heat =
        Lerp(heatFalloff.x, heatFalloff.y, inside) + Lerp(panFalloff.x, panFalloff.y, std::abs(alongPan));
    float& amount = coverageProgress[index];
    const bool wasDone = amount >= 1;
    amount += heat * heatingSpeed * Time::Delta();
    // A slice scores only in the frame that takes it to 1, and only if its index is even, so 128
    // slices give at most 64 points between resets.
    if (wasDone || amount < 1 || index % 2 != 0) return;
    step->feedback->ScoreSmall(1, Owner().LocalToWorld(Vec3(fromHeater, -kPopUpDrop, kPopUpDepth)));
    ++pointsScored;
}

// Both shares are clamped slice by slice, so an overdone slice cannot make up for a raw one.
void FoodOven::ReportBake() {
    progress = burnt = 0;
    for (const float amount : coverageProgress) {
        progress += Clamp01(amount) / coverageResolution;
        burnt += Clamp01(amount - 1) / coverageResolution;
    }
    // With a limit of 0.1, a burnt share of 0.25 stands for 2 mishaps; one is told per call, the
    // next on a later one. This precedes the finish, so that a burn in the last frame still costs
    // the bonus.
    if (static_cast<int>(burnt / burnLimit) > burnCount) {
        step->Burned();
        ++burnCount;
    }
    substep->SetProgress(progress / progressRequired);
    step->CheckProgress();
    if (!substep->finished) return;
    TellBakedThrough();
    StopBaking();
}

// The bonus says it is done; without one, a word says so, and whether a burn cost it.
void FoodOven::TellBakedThrough() {
    const int bonus = kPointsForPerfectBake - pointsScored;
    if (burnCount <= 0 && bonus > 0) return step->feedback->OvenFinish(bonus);
    step->feedback->BakedThrough(burnCount > 0, *bakeTarget);
}

// Coming out

void FoodOven::StopBaking() {
    baking = false;
    finishing = true;
    canvas->SetActive(false);
    // Completes the turn at once, since SettlePan is not called again for this pan.
    bakeTarget->SetLocalRotation(BakingRotation());
    pickup->Reparent();
    if (changeMat && liquid) {
        liquid->SetEnabled(false);
        liquid->liquidRender->material = bakedMat;
    }
    audioOven->StopLoop();
    audioOven->PlayClip("oven_ding");
}

void FoodOven::Finishing() {
    if (conveyorProgress < 1) {
        Convey(1);
        // Blends from the present scale rather than the baking one, and lands exactly on the old
        // size in the frame that brings the belt's place to 1.
        if (scaleObject) bakeTarget->SetLocalScale(Lerp(bakeTarget->LocalScale(), defaultScale, conveyorProgress));
        return;
    }
    endProgress = Clamp01(endProgress + wheelMoveSpeed * kExitSpeedUp * Time::Delta());
    bakeTarget->SetPosition(Lerp(conveyorEnd->Position(), tempEnd->Position(), endProgress));
    if (endProgress >= 1) Finished();
}

void FoodOven::Finished() {
    finishing = false;
    lockbox->Toggle(false);
    pickup->Reparent();
    bakeTarget = nullptr;
    step->StopWaiting();
}

}  // namespace mirelo
