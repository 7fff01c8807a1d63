/*
 * Runs one node in a graph of cooking steps: it gathers the hints and tests below it, hands
 * ingredient reports to the hints and opens the next steps when all is met. A step with no
 * previous steps activates on the first frame; the others wait until all of theirs are finished.
 * Reports end in CheckProgress, which starts DelayedFinish once the step is complete, and that
 * leads to FinishStep. requirementsMet marks a step whose needs are met, finished one that has
 * also been closed, and RedoStep clears both.
 */
#include "game/cooking/run/food_step.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/slider.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/run/recipe_root.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/player/char_controller.h"
#include "game/player/parts/target_marker.h"
#include "game/player/use_object.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kWorldCanvasScale = 0.001f;
constexpr float kForgivingSeconds = 5;
constexpr float kWrongDecayPerSecond = 0.1f;
constexpr float kMostWrong = 1.25f;
constexpr float kTooMuchProgress = 1.4f;
constexpr float kDrainPerSecond = 0.1f;
// The overfill bar's green, over full red: orange just past the tick, deep orange short of too much.
constexpr float kOverfillGreen = 0.75f;
constexpr float kDeepOrangeGreen = 0.4f;

template <class T>
std::vector<Ref<T>> AllBelow(SceneObject& object) {
    const auto found = object.GetAllInChildren<T>();
    return {found.begin(), found.end()};
}

}  // namespace

void FoodStep::OnCreate() {
    recipe = Owner().Parent()->Require<RecipeRoot>();
    feedback = recipe->Manager().Owner().GetInChildren<FeedbackPopup>(Inactive::Include);
    Gather();
    if (!previousSteps.empty())
        for (FoodQTE* qte : qtes) qte->Initiate(), qte->Owner().SetActive(false);
    if (worldCanvas) {
        canvas->Require<Canvas>().mode = Canvas::Mode::World;
        canvas->SetLocalScale(kWorldCanvasScale);
    }
    follow = canvas->GetInChildren<UIFollowTransform>(Inactive::Include);
    follow->worldCanvas = worldCanvas;
    if (ListsOnPaper()) {
        follow->SetEnabled(false);
        follow->Owner().Require<UiRect>().screenPosition.reset();
    } else {
        follow->SetTransform(worldTarget);
    }
}

// The lists are a snapshot, so hints or tests added later need RefreshSubsteps.
void FoodStep::Gather() {
    hints = AllBelow<FoodHint>(Owner());
    qtes = AllBelow<FoodQTE>(Owner());
    arrowTargets = AllBelow<TargetMarker>(Owner());
    // Hints reach the manager and closeDistance through step, so this has to happen before they
    // are activated.
    for (FoodHint* hint : hints) hint->step = this;
}

void FoodStep::OnFirstFrame() {
    if (previousSteps.empty()) return Activate();
    canvas->SetActive(false);
    ToggleArrows(false);
    // Links are given only as previousSteps; the forward list that FinishStep walks is built from
    // them here.
    for (FoodStep* previous : previousSteps) previous->nextSteps.emplace_back(this);
}

RecipeManager& FoodStep::Manager() const {
    return recipe->Manager();
}

// The graph

void FoodStep::Activate() {
    if (active) return;
    substepUI->SetActive(true);
    active = true;
    ActivateSubsteps();
    // Earlier canvases stay up until this moment. They are hidden before the own one is shown, so
    // that a canvas shared with an earlier step would end up visible.
    for (FoodStep* previous : previousSteps) previous->canvas->SetActive(false);
    canvas->SetActive(true);
    // OnFrame acts only when closeness changes, so the arrows need their starting state here.
    close = PlayerIsClose();
    ToggleArrows(!close || alwaysShowTarget);
    startTime = Time::Now();
    OnActivate.Raise();
    OnActivateOther.Raise(*this);
    // Must follow ActivateSubsteps, which can move the amounts and would undo the compact layout.
    if (ListsOnPaper())
        for (FoodHint* hint : hints) hint->LayOutCompactly();
    recipe->SetStep(*this);
}

void FoodStep::ActivateSubsteps() {
    for (FoodHint* hint : hints) hint->Activate();
    for (FoodQTE* qte : qtes) qte->Activate();
}

void FoodStep::RefreshSubsteps() {
    Gather();
    ActivateSubsteps();
}

void FoodStep::PreviousFinished() {
    // With two previous steps this is asked as each one finishes, and only the later call
    // activates the step.
    if (std::ranges::all_of(previousSteps, [](const FoodStep* previous) { return previous->finished; })) Activate();
}

void FoodStep::CheckProgress() {
    Manager().UpdateHints();
    totalProgress = 0;
    // The mean over the hints: 1 and 0.5 give 0.75. Overfilled hints can push it past 1, and a
    // step without hints stays at 0.
    for (const FoodHint* hint : hints) totalProgress += hint->progress / hints.size();
    if (stepLiquid) stepLiquid->SetFillAmountPercent(totalProgress);
    // Once DelayedFinish has set requirementsMet, further reports do not start it again.
    if (Complete() && !finished && !requirementsMet) StartRoutine(DelayedFinish());
}

bool FoodStep::Complete() const {
    // Optional hints never hold the step back, but every test must be finished. An empty list
    // counts as met.
    return std::ranges::all_of(hints, [](const FoodHint* hint) { return hint->finished || !hint->required; }) &&
           std::ranges::all_of(qtes, [](const FoodQTE* qte) { return qte->finished; });
}

Routine FoodStep::DelayedFinish() {
    // Taken before the delay, so neither it nor any waiting counts towards the step's time.
    endTime = Time::Now();
    requirementsMet = true;
    OnStepFinish.Raise();
    Manager().ShowInstructionsAsAsked();
    co_await Seconds(delayFinish);
    // StartWaiting holds the step open here, however long ago the delay ran out, until
    // StopWaiting.
    co_await Until([this] { return !waiting; });
    if (!requirementsMet) co_return;  // redone meanwhile
    FinishStep();
    OnDelayFinish.Raise();
}

void FoodStep::FinishStep() {
    // A direct call on an unmet step forces it: DelayedFinish sets requirementsMet without asking
    // Complete, waits, and comes back here.
    if (!requirementsMet) return void(StartRoutine(DelayedFinish()));
    if (finished) return;
    active = false;
    // Set before the loop, because the next steps look at this flag to see whether all their
    // previous steps are finished.
    finished = true;
    ToggleArrows(false);
    for (FoodStep* next : nextSteps)
        if (!next->active) next->PreviousFinished();
    // With steps to follow, the canvas is left for the next one to hide; without any, the recipe
    // ends here.
    if (!nextSteps.empty()) return;
    canvas->SetActive(false);
    Manager().FinishRecipe();
}

void FoodStep::RedoStep() {
    for (FoodHint* hint : hints) hint->Reset();
    // Cleared before Activate, which does nothing on an active step. A DelayedFinish still waiting
    // sees requirementsMet gone and stops.
    requirementsMet = active = finished = false;
    Activate();
    // FinishStep passes over next steps that are active, so they must be inactive to be opened
    // again.
    for (FoodStep* next : nextSteps) next->Deactivate();
}

void FoodStep::Deactivate() {
    active = false;
    for (FoodHint* hint : hints) hint->Reset();
    canvas->SetActive(false);
}

void FoodStep::StartWaiting() {
    waiting = true;
    LogDebug("{} start wait", Owner().name);
}

void FoodStep::StopWaiting() {
    waiting = false;
    LogDebug("{} stop wait", Owner().name);
}

std::optional<FoodStep::Span> FoodStep::ClockSpan() const {
    if (excludeTime) return {};
    // Asked first because during the finishing delay the step is still active although its end
    // time is fixed.
    if (requirementsMet || (finished && !active)) return Span{startTime, endTime};
    if (active) return Span{startTime, Time::Now()};
    return {};
}

// Counts time shared by several spans once. Spans 0 to 10, 5 to 12 and 20 to 25 add 10, 2 and 5,
// so 17 seconds. Sorting by start is what lets one running end suffice, and a span lying inside an
// earlier one adds 0.
float CoveredSeconds(std::vector<FoodStep::Span> spans) {
    std::ranges::sort(spans, {}, &FoodStep::Span::from);
    float seconds = 0;
    float reached = -kInfinity;
    for (const FoodStep::Span& span : spans) {
        seconds += std::max(span.to - std::max(span.from, reached), 0.0f);
        reached = std::max(reached, span.to);
    }
    return seconds;
}

// Each frame

void FoodStep::OnFrame() {
    // With the canvas hidden, overfill does not drain and wrongIngredient does not fade.
    if (!canvas->ActiveInHierarchy()) return;
    if (close != PlayerIsClose()) {
        close = !close;
        if (!alwaysShowTarget) ToggleArrows(!close);
        substepUI->SetActive(close);
    }
    // Listed on the paper, the hints are part of it: hidden with it, they would float over the kitchen on their own.
    if (ListsOnPaper()) substepUI->SetActive(close && Manager().showInstructions);
    for (FoodHint* hint : hints) OverFlow(*hint);
    wrongIngredient = Clamp(wrongIngredient - kWrongDecayPerSecond * Time::Delta(), 0, kMostWrong);
    if (sharedIngredients) Manager().UpdateHints();
}

bool FoodStep::PlayerIsClose() const {
    return Distance(worldTarget->Position(), MireloGlobal::player()->Owner().Position()) <= closeDistance;
}

void FoodStep::ToggleArrows(bool tog) {
    for (TargetMarker* arrow : arrowTargets)
        if (arrow) arrow->SetEnabled(tog);
}

// Reports

std::vector<FoodHint*> FoodStep::HintsOf(Ingredients ingredient) const {
    std::vector<FoodHint*> found;
    for (FoodHint* hint : hints)
        if (hint->ingredient == ingredient) found.push_back(hint);
    return found;
}

void FoodStep::Report(Ingredients ingredient, const std::function<void(FoodHint&)>& change) {
    // HintsOf returns its own list, so the loop does not depend on hints staying unchanged. Each
    // match gets the full amount, and progress is checked even when no hint finishes, which keeps
    // stepLiquid level with it.
    for (FoodHint* hint : HintsOf(ingredient)) change(*hint), CheckProgress();
}

void FoodStep::UpdateProgress(Ingredients ingredient, float amount) {
    Report(ingredient, [amount](FoodHint& hint) { hint.UpdateProgress(amount); });
}

void FoodStep::UpdateProgressPour(Ingredients ingredient, float amount) {
    Report(ingredient, [amount](FoodHint& hint) { hint.UpdateProgressPour(amount); });
}

void FoodStep::UpdateProgressSolid(Ingredients ingredient, float amount) {
    // amount is captured by reference: once one hint is found full, later hints of the same
    // ingredient get kFarTooMuch as well.
    Report(ingredient, [&amount](FoodHint& hint) {
        if (hint.progress >= 1) amount = FoodHint::kFarTooMuch;
        hint.UpdateProgress(amount);
    });
}

void FoodStep::SetProgress(Ingredients ingredient, float amount) {
    Report(ingredient, [amount](FoodHint& hint) { hint.SetProgress(amount); });
}

void FoodStep::SetProgress(const std::string& substepName, float amount) {
    for (FoodHint* hint : hints)
        if (hint->overrideName == substepName) hint->SetProgress(amount), CheckProgress();
}

float FoodStep::GetProgress(Ingredients ingredient) const {
    const auto found = HintsOf(ingredient);
    // With several hints of one ingredient, the first alone answers.
    return found.empty() ? 0 : found.front()->progress;
}

void FoodStep::AddWrongIngredient(Ingredients ing, float amount) {
    // Mistakes in the first five seconds are dropped, not saved up.
    if (Time::Now() - startTime < kForgivingSeconds) return;
    wrongIngredient += amount;
    // Small amounts add up: three quick reports of 0.4 make 1.2, so the third brings the message
    // and the count starts again from 0.
    if (wrongIngredient < 1) return;
    wrongIngredient = 0;
    feedback->WrongIngredient(ing, amount);
}

void FoodStep::OverFlow(FoodHint& hint) {
    if (!hint.overfillable || hint.progress <= 1) return;
    if (hint.progress >= kTooMuchProgress) OverfillPenalty(hint.ingredient);
    hint.overfill->SetValue(hint.progress);
    // Orange deepening past the tick, and red only where the too-much word comes: a red bar that said nothing would
    // read as a pour forgiven.
    const float past = Clamp01((hint.progress - 1) / (kTooMuchProgress - 1));
    // At progress 1.2, past is 0.5 and green is 0.575, half way between 0.75 and 0.4.
    const float green = hint.progress >= kTooMuchProgress ? 0 : Lerp(kOverfillGreen, kDeepOrangeGreen, past);
    hint.overfillColor->color = {1, green, 0, 1};
    const float drained = hint.overfill->Value() - kDrainPerSecond * Time::Delta();
    // SetProgress takes an amount, not a share: 1.2 of a needed 2 is passed as 2.4. A value under
    // 1 is not written back, so draining never takes a finished hint below its need.
    if (drained >= 1) hint.SetProgress(drained * hint.amountNeeded);
}

void FoodStep::OverfillPenalty(Ingredients ing) {
    feedback->TooMuchIngredient(ing);
}

void FoodStep::Burned() {
    feedback->Burned();
}

void FoodStep::ScorePoints(int pointScore) {
    feedback->ScorePoints(pointScore, nullptr);
}

// Helpers

void FoodStep::SetTarget(SceneObject& newTarget) {
    worldTarget = newTarget;
    // On the paper the follower stays off, but worldTarget still decides whether the player is
    // close.
    if (!ListsOnPaper()) follow->SetTransform(&newTarget);
}

void FoodStep::AddLiquid(LiquidContainer& newLiquid) {
    // Replaces any earlier liquid; its fill level is set at the next CheckProgress.
    stepLiquid = newLiquid;
}

void FoodStep::ToggleUseChildren(SceneObject& parent, bool tog) {
    for (UseObject* usable : parent.GetAllInChildren<UseObject>()) usable->ToggleUse(tog);
}

void FoodStep::SetChildrenStage(int stage) {
    for (IngredientObject* piece : ingredientsParent->GetAllInChildren<IngredientObject>()) piece->SetStage(stage);
}

}  // namespace mirelo
