/*
 * Keeps count of how much of one ingredient a cooking step has received and draws it as a bar or a
 * count with a tick. The public update calls turn their input into a new total for Accept, which
 * stores it, redraws, raises the collect events and lets Finish decide whether the need is met.
 * Finish then has the step look at all its hints together. A row can instead mirror another: Copy
 * binds it, and UpdateCopy repeats the other's numbers.
 */
#include "game/cooking/run/food_hint.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/slider.h"
#include "game/cooking/pieces/ingredient_spawner.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/stations/food_collect.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

constexpr float kAmountPerPourPoint = 2;
constexpr float kOverfillShift = 25;  // canvas units
// Until a row is done its bar stops visibly short of the end, so that a full bar always comes with its tick.
constexpr float kBarShareBeforeDone = 0.9f;

void Show(const Component& part, bool shown = true) {
    part.Owner().SetActive(shown);
}

}  // namespace

void FoodHint::Activate() {
    // Null keeps the target and only binds it again, which reads step->closeDistance, so step must
    // be set before this.
    if (target) SetupTarget(nullptr);
    ShowAmount();
    Show(useBar ? static_cast<Component&>(*slider) : *countLabel);
    if (useBar && overfillable) Show(*overfill), overfill->SetValue(0);
    if (labelOnly) {
        Show(*slider, false);
        label->Box().anchoredPosition.x = 0;
        label->align = Anchor::Center;
        finishIcon->Owner().SetLocalScale({0.5f, 1, 1});
    }
    ShowIcon();
    inactive = false;
    active = true;
    ShowFinished(false);

    // A test is judged by the step through its own finished flag, so the hint that labels it must
    // not hold the step back.
    if (qte) finished = true;
    ShowLabel();
    // A test's label names the input, which changes with the device.
    Use<Input>().OnDeviceChanged.Remove(*this);
    if (qte) Use<Input>().OnDeviceChanged.Listen(*this, &FoodHint::ShowLabel);
    // Removing first keeps a second activation, as after RedoStep or RefreshSubsteps, from
    // registering ShowLabel twice.
    Use<Localization>().OnLanguageChanged.Remove(*this);
    Use<Localization>().OnLanguageChanged.Listen(*this, &FoodHint::ShowLabel);
}

void FoodHint::ShowLabel() {
    label->text = LabelText();
}

std::string FoodHint::LabelText() const {
    // A mirror asks its source, so an override name or a test's label carries over without being
    // copied.
    if (copyHint) return copyHint->LabelText();
    return qte ? TranslateForDevice(qte->buttonLabel)
               : Translate(overrideName.empty() ? IngredientField(ingredient) : overrideName);
}

void FoodHint::ShowIcon() {
    // A forced icon wins over both hideIcon and an override name. Without an icon the amount moves
    // to the middle of the row.
    Sprite icon = forceIcon;
    if (!icon && (hideIcon || !overrideName.empty())) {
        slider->Box().anchoredPosition.x = countLabel->Box().anchoredPosition.x = 0;
        overfill->Box().anchoredPosition.x = kOverfillShift;
    } else if (!icon) {
        if (const IngredientStock* stock = step->Manager().ingredientSpawner->GetIngredient(ingredient))
            icon = stock->icon;
    }
    ingIcon->sprite = icon;
    Show(*ingIcon, bool(icon));
}

void FoodHint::LayOutCompactly() {
    label->align = label->Box().pivot = Anchor::Left;
    label->Box().anchoredPosition = {-55, 0};
    countLabel->Box().anchoredPosition = {-110, 0};
    slider->Box().Sized(55, 50).anchoredPosition = {-110, 0};
    ingIcon->Box().anchoredPosition = {-175, 0};
    // There is no room beside the amount, so the tick takes its place.
    finishIcon->Box().pivot = Anchor::Center;
    finishIcon->Box().anchoredPosition = {-110, 0};
    compact = true;
}

void FoodHint::ShowFinished(bool done) {
    Show(*finishIcon, done);
    if (compact) Show(useBar ? static_cast<Component&>(*slider) : *countLabel, !done);
}

void FoodHint::SetupTarget(SceneObject* newTarget) {
    if (newTarget) target = newTarget;
    if (auto* follow = Owner().GetInChildren<UIFollowTransform>(Inactive::Include)) {
        follow->SetTransform(target);
        follow->maxDistance = step->closeDistance;
        follow->SetEnabled(true);
    }
    // The collector must sit on the target itself, while a liquid container may also be among its
    // children.
    if (auto* collect = target->Get<FoodCollect>()) collect->substep = this;
    if (auto* liquid = target->GetInChildren<LiquidContainer>()) liquid->substep = this;
}

// Nothing is redrawn here; the next Activate does that.
void FoodHint::Reset() {
    amountCurrent = progress = 0;
    finished = false;
}

void FoodHint::Accept(float amount, bool scoresPour) {
    // A finished hint ignores further amounts unless it is overfillable.
    if ((inactive || finished) && !overfillable) return;
    // Compared before amountCurrent is overwritten. Going from 2.9 to 3.1 moves 1.45 to 1.55,
    // which rounds from 1 up to 2 and earns a point; going on to 4.9 gives 2.45 and earns none.
    const bool earnsPoint = Round(amount / kAmountPerPourPoint) > Round(amountCurrent / kAmountPerPourPoint);
    amountCurrent = amount;
    // Needing nothing counts as full at the first report, which also avoids dividing by zero.
    progress = amountNeeded > 0 ? amountCurrent / amountNeeded : 1;
    ShowAmount();
    OnCollect.Raise();
    OnCollectNum.Raise(progress);
    // Must come before Finish, or the pour that completes the row would find it finished and lose
    // its point.
    if (scoresPour && earnsPoint && !finished) step->feedback->AddIngredientPour(step->worldTarget);
    Finish();
}

void FoodHint::ShowAmount() {
    // A bar that may overfill is read against its faint tick, so it shows the amount as it is.
    slider->SetValue(overfillable || finished ? progress : progress * kBarShareBeforeDone);
    // Whole ones only: a count that has gone half way to the next still reads as the last one done.
    countLabel->text = fmt::format("{}/{}", std::floor(amountCurrent), amountNeeded);
}

void FoodHint::Finish() {
    if (progress < 1 || finished || !autoFinish) return;
    active = false;
    // Set before ShowAmount, so the bar goes from nine tenths to its full length, and before
    // CheckProgress, which reads it.
    finished = true;
    ShowAmount();
    ShowFinished(true);
    if (step) step->CheckProgress();
    CheckoffSound();
    OnFinish.Raise();
    if (hideAfterFinish) Show(*this, false);
}

void FoodHint::CheckoffSound() {
    if (step) step->Manager().uiAudio->PlayClip("checkoff");
}

// Copies

void FoodHint::Copy(FoodHint& hint) {
    copyHint = hint;
    ingredient = hint.ingredient;
    overfillable = hint.overfillable;
    useBar = hint.useBar;
    ShowLabel();
    Use<Localization>().OnLanguageChanged.Remove(*this);
    Use<Localization>().OnLanguageChanged.Listen(*this, &FoodHint::ShowLabel);
    Show(*countLabel, !useBar);
    if (useBar) {
        Show(*slider);
        Show(*overfill, overfillable);
    }
    // Comes after the bar and count are shown, because a finished compact row has to hide them
    // again.
    TakeProgressOf(hint);
    if (useBar) overfill->SetValue(progress);
}

void FoodHint::UpdateCopy() {
    // The update that brings over the source's cleared active flag also brings its finished state,
    // and the mirror then stands still.
    if (copyHint && active) TakeProgressOf(*copyHint);
}

void FoodHint::TakeProgressOf(const FoodHint& other) {
    progress = other.progress;
    amountNeeded = other.amountNeeded;
    amountCurrent = other.amountCurrent;
    active = other.active;
    finished = other.finished;
    ShowAmount();
    ShowFinished(finished);
}

void FoodHint::CopySettings(const FoodHint& other) {
    // std::tie gives references, so assigning one tuple to the other writes every listed member.
    // One list serves both sides; a new setting that should carry over belongs in it.
    const auto settings = [](auto& hint) {
        return std::tie(hint.ingredient, hint.amountNeeded, hint.required, hint.autoFinish, hint.overfillable,
                        hint.pourPoints, hint.overrideName, hint.forceIcon, hint.hideAfterFinish, hint.useBar,
                        hint.labelOnly, hint.hideIcon, hint.step, hint.OnCollect, hint.OnCollectNum, hint.OnFinish);
    };
    settings(*this) = settings(other);
}

}  // namespace mirelo
