#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/cooking/ingredients.h"

namespace mirelo {

class FeedbackPopup;
class FoodHint;
class FoodQTE;
class LiquidContainer;
class RecipeManager;
class RecipeRoot;
class TargetMarker;
class UIFollowTransform;

/// One step of a recipe, directly below its `RecipeRoot`. Stations report to it; when its hints and quick-time events
/// are done it wakes the steps that follow, or ends the recipe if there are none.
class FoodStep : public Component {
public:
    // What stations report

    void UpdateProgress(Ingredients ingredient, float amount);
    /// The same, with points for pouring.
    void UpdateProgressPour(Ingredients ingredient, float amount);
    void UpdateProgressSolid(Ingredients ingredient, float amount);
    void SetProgress(Ingredients ingredient, float amount);
    void SetProgress(const std::string& substepName, float amount);
    void AddWrongIngredient(Ingredients ing, float amount);
    void OverFlow(FoodHint& hint);
    void OverfillPenalty(Ingredients ing);
    void Burned();
    void ScorePoints(int pointScore);
    /// Holds the step open, even when it is done, until `StopWaiting`.
    void StartWaiting();
    void StopWaiting();
    void CheckProgress();

    // The graph

    void Activate();
    void PreviousFinished();
    void StartStep() { OnStepStart.Raise(); }
    /// Finishes the step whether or not its requirements are met.
    void FinishStep();
    void ForceFinish() { FinishStep(); }
    void RedoStep();
    void Deactivate();
    /// For hints that were added while it runs.
    void RefreshSubsteps();

    // Helpers for a recipe's wiring

    void SetTarget(SceneObject& newTarget);
    void AddLiquid(LiquidContainer& newLiquid);
    void DisableUseChildren(SceneObject& parent) { ToggleUseChildren(parent, false); }
    void EnableUseChildren(SceneObject& parent) { ToggleUseChildren(parent, true); }
    void SetChildrenStage(int stage);
    void ToggleArrows(bool tog);

    /// Of the first hint of that ingredient; 0 without one.
    float GetProgress(Ingredients ingredient) const;
    std::vector<FoodHint*> HintsOf(Ingredients ingredient) const;
    struct Span {
        float from, to;  ///< game seconds
    };
    /// When it ran on the recipe's clock, if it did: until now while it runs. The clock stops as the work is done, as
    /// the graded time does: the wait after it, while a pan slides out or the next card comes, is no one's time.
    std::optional<Span> ClockSpan() const;
    /// Its hints are listed on the instruction paper instead of over the target.
    bool ListsOnPaper() const { return sharedIngredients || shelfCat; }
    RecipeManager& Manager() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    std::string stepInstructions;    ///< a text field
    bool sharedIngredients = false;  ///< uses the kitchen's pantry
    bool shelfCat = false;
    bool excludeTime = false;
    float delayFinish = 0;  ///< seconds
    Ref<SceneObject> worldTarget;
    bool worldCanvas = false;
    Ref<SceneObject> canvas;
    Ref<SceneObject> substepUI;  ///< shown while the player is near
    float closeDistance = 0.25f;
    bool alwaysShowTarget = false;
    std::vector<Ref<FoodStep>> previousSteps;  ///< none for a first step
    Ref<SceneObject> ingredientsParent;

    Event<> OnActivate;
    Event<FoodStep&> OnActivateOther;
    Event<> OnStepStart;
    Event<> OnStepFinish;   ///< the requirements are met
    Event<> OnDelayFinish;  ///< the step is over

    bool active = false;
    bool requirementsMet = false;
    bool finished = false;
    bool waiting = false;
    /// What the paper says once the work is done while the step still waits, as for a pan coming out; empty for the
    /// usual word that the dish is done.
    std::string waitingInstructions;
    bool close = true;
    float totalProgress = 0;
    float wrongIngredient = 0;
    float startTime = 0;
    float endTime = 0;
    std::vector<Ref<FoodHint>> hints;
    std::vector<Ref<FoodQTE>> qtes;
    std::vector<Ref<TargetMarker>> arrowTargets;
    std::vector<Ref<FoodStep>> nextSteps;
    Ref<LiquidContainer> stepLiquid;  ///< its level shows the progress
    Ref<RecipeRoot> recipe;
    Ref<FeedbackPopup> feedback;
    Ref<UIFollowTransform> follow;

private:
    void Gather();
    void ActivateSubsteps();
    void Report(Ingredients ingredient, const std::function<void(FoodHint&)>& change);
    void ToggleUseChildren(SceneObject& parent, bool tog);
    bool PlayerIsClose() const;
    bool Complete() const;
    Routine DelayedFinish();
};

/// The seconds within any of the spans: spans side by side count once.
float CoveredSeconds(std::vector<FoodStep::Span> spans);

/// The seconds that any of the steps shown in the scene ran on the recipe's clock: branches worked side by side count
/// once, not each.
template <typename Steps>
float CookedSeconds(const Steps& steps) {
    std::vector<FoodStep::Span> spans;
    for (const auto& step : steps)
        if (step && step->Owner().ActiveInHierarchy())
            if (const auto span = step->ClockSpan()) spans.push_back(*span);
    return CoveredSeconds(std::move(spans));
}

}  // namespace mirelo
