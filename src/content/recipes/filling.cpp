#include "content/audio/emitters.h"
#include "content/kit/kit.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/recipes/stations.h"
#include "content/things/fixtures.h"
#include "engine/ui/ui_image.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/run/feedback_popup.h"
#include "game/cooking/run/multi_collect.h"
#include "game/cooking/stations/food_collect.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/split_controller.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/magic_poofer.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kRejectMetresPerSecond = 0.28f;
constexpr float kTipBackSeconds = 0.3f;
constexpr float kOverfillSeconds = 1.5f;     // that a full step still takes more
constexpr float kFloatingHintHeight = 0.3f;  // half a cup
const Vec2 kBesideCup{260, 0};               // canvas units, from the cup's middle to the bar's
constexpr float kRayUnitsPerFrame = 5.0f / Time::kFramesPerSecond;

/// Makes the vessel a neck that rays can pour into, at the pace of a stream of particles.
void ReceiveRays(const Vessel& vessel, SplitController& source) {
    auto& neck = vessel.object.Add<SplitController>();
    source.useRay = true;
    neck.liquidContainer = vessel.liquid;
    neck.noSpill = true;
    neck.bottleneckRadius = vessel.kind.radius / Length(Vec3(1));
    vessel.liquid.customVolume = true;
    source.mixingSpeed = kRayUnitsPerFrame / source.FlowInto(vessel.liquid);
}

void ShowTopping(SceneObject& vessel, Ingredients kind) {
    for (SceneObject* topping : Toppings(vessel))
        if (topping->name == IngredientName(kind) && !topping->ActiveSelf()) return topping->SetActive(true);
}

/// An arrow shows it for as long as it is `wanted`.
SplitController& AddStepJar(FoodStep& step, Ingredients kind, Vec3 place, std::function<bool()> wanted) {
    SceneObject& jar = AddJar(*step.Owner().Parent(), kind, place).Owner();
    if (!step.previousSteps.empty()) PoofInOnStart(step, jar);
    PointTo(step, jar, 0.5f, IngredientIcon(kind), [wanted] { return wanted() && !Carried(); });
    return jar.Require<SplitController>();
}

/// A jar that has done its job leaves the player's hands by itself. One she has already set down stays on the counter:
/// the last of a stream still falling as she put it down would otherwise whisk it away from under her eyes.
void Dismiss(SceneObject& jar) {
    if (!jar.ActiveSelf() || Carried() != &jar) return;
    MireloGlobal::poofer()->PoofOutSmall(jar);
    auto& pickup = jar.Require<PickupObject>();
    pickup.ForceDrop();
    pickup.TogglePickup(false);
    jar.SetActive(false);
}

bool AboutToPour(const SplitController& spout) {
    return Carried() == &spout.Owner() && !spout.IsSpliting();
}

struct Pour {
    FoodHint& hint;
    SplitController& spout;
};

Pour AddPour(FoodStep& step, const Vessel& vessel, Ingredients kind, float amount, Vec3 jarPlace) {
    FoodHint& hint = AddHint(step, kind, amount);
    SplitController& spout = AddStepJar(step, kind, jarPlace, [&hint] { return !hint.finished; });
    hint.overrideName = spout.Owner().Require<IngredientObject>().niceName;
    hint.forceIcon = IngredientIcon(kind);
    spout.useRay = false;
    vessel.liquid.step = step;
    vessel.liquid.particleCollision = true;
    // Milk poured first looks like milk, until the coffee goes in.
    vessel.liquid.mixByVolume = true;
    PointTo(step, vessel.object, vessel.kind.height, "icons/pour", [&spout] { return AboutToPour(spout); });
    return {hint, spout};
}

void BuildFloatingHint(SceneObject& row) {
    BuildHintRow(row);
    UiImage& card = kit::Shape(row, "Card", kit::kPaper, 30);
    card.Box().Fill(-8).Owner().SetSiblingIndex(0);
    row.Add<UIFollowTransform>().worldOffset = kUp * kFloatingHintHeight * kKitchenScale;
    // Beside its cup rather than over it, as a station's widget stands: its paper, rim and all, kept off the cup,
    // which it would hide as the tea goes in.
    KeepInView(row, card.Box(), kBesideCup);
}

// Whether the bar's end lies under the tick that marks it full, as the player sees them: under the mark itself, the
// middle half of its icon.
bool UnderTheTick(const FoodHint& hint) {
    const float fullPixels = hint.slider->Box().sizeDelta.x / hint.slider->maxValue;
    const float markHalfPixels = hint.finishIcon->Box().sizeDelta.x / 4;
    return hint.progress >= 1 - markHalfPixels / fullPixels;
}

}  // namespace

void AddPouring(FoodStep& step, const Vessel& vessel, Ingredients kind, float amount, Vec3 jarPlace, Stream stream) {
    const Pour pour = AddPour(step, vessel, kind, amount, jarPlace);
    MarkWhereFull(pour.hint);
    if (stream == Stream::Ray) ReceiveRays(vessel, pour.spout);
    pour.spout.OnSpill.Wire(step, [&step] {
        if (step.feedback) step.feedback->Spilled();
    });
    pour.hint.OnFinish.Wire(pour.spout, [&jar = pour.spout.Owner()] { Dismiss(jar); });
}

void AddMeasuring(FoodStep& step, const Vessel& vessel, Ingredients kind, float amount, Vec3 jarPlace) {
    const Pour pour = AddPour(step, vessel, kind, amount, jarPlace);
    AllowOverfill(pour.hint);
    SceneObject& jar = pour.spout.Owner();
    // The card says to let go at the tick: let go with the bar under the tick as drawn, the measure is full. The jar
    // goes a moment later, as the player is still in the middle of tipping it back.
    jar.Require<PickupObject>().OnStopPour.Wire(step, [&step, &jar, &hint = pour.hint] {
        if (!hint.finished && UnderTheTick(hint)) hint.SetProgress(hint.amountNeeded);
        if (hint.finished) step.After(kTipBackSeconds, [&jar] { Dismiss(jar); });
    });
    step.delayFinish = kOverfillSeconds;
    step.OnDelayFinish.Wire(jar, [&jar] { Dismiss(jar); });
}

void AddServing(FoodStep& step, const Vessel::Kind& cup, std::initializer_list<Vec3> places, Ingredients kind,
                float amount, Vec3 jarPlace) {
    SplitController& spout = AddStepJar(step, kind, jarPlace, [] { return true; });
    spout.useRay = false;
    step.OnStepFinish.Wire(spout, [&spout] { Dismiss(spout.Owner()); });

    auto& share = step.Owner().Add<MultiCollect>();
    share.pourParent = step.Owner().Parent()->AddChild("Cups");
    share.pourParent->SetActive(false);
    step.OnActivate.Wire(*share.pourParent, &SceneObject::SetActive, true);
    for (int number = 0; const Vec3& place : places) {
        const Vessel vessel = AddVessel(*share.pourParent, "Cup " + std::to_string(++number), cup, place);
        vessel.object.Require<PickupObject>().niceName = "Cup";
        vessel.liquid.particleCollision = true;
        step.OnActivate.Wire(vessel.object, [&object = vessel.object] { MireloGlobal::poofer()->PoofInSmall(object); });
        PointTo(step, vessel.object, cup.height, "icons/pour",
                [&spout, &liquid = vessel.liquid] { return AboutToPour(spout) && liquid.FillAmountPercent() < 1; });
    }

    step.substepUI->Require<UiImage>().SetEnabled(false);
    SceneObject& row = step.canvas->AddChild("Cup Hint");
    BuildFloatingHint(row);
    share.hintTemplate = {row.name, BuildFloatingHint};
    share.targetStep = row.Require<FoodHint>();
    share.targetStep->ingredient = kind;
    share.targetStep->amountNeeded = amount;
    step.OnActivate.Wire(share, &MultiCollect::Setup);
}

void AddGathering(FoodStep& step, const Vessel& vessel, std::initializer_list<std::pair<Ingredients, int>> wanted) {
    UsePantry(step);
    SceneObject& mouth = vessel.object.AddChild("Mouth");
    AddTriggerBox(mouth, {1.7f * vessel.kind.radius, kCatchHeight, 1.7f * vessel.kind.radius});
    auto& collect = mouth.Add<FoodCollect>();
    collect.step = step;
    collect.scorePoints = collect.moveToPlace = collect.kinematic = true;
    collect.moveSpeed = 2.6f;
    collect.ignoreCollisions = false;
    collect.curve = {{0, 0, 0, 4}, {0.5f, 1}, {1, 0, -4, 0}};
    collect.curveHeight = 0.6f * kKitchenScale;
    SceneObject& spot = mouth.AddChild("Spot", kUp * vessel.kind.height);
    for (const auto& [kind, count] : wanted) {
        AddHint(step, kind, static_cast<float>(count)).useBar = false;
        collect.moveSpots.insert(collect.moveSpots.end(), count, spot);
    }

    ReactiveAudio& sound = AddEmitter(vessel.object, "Kitchen");
    collect.OnReject.Wire(collect, &FoodCollect::TossClear, kRejectMetresPerSecond);
    collect.OnFinishMove.Wire(sound, [&sound](SceneObject& piece) {
        const Ingredients kind = piece.Require<IngredientObject>().ingredient;
        sound.PlayRandom(kind == Ingredients::Egg ? "Egg" : "Plop");
        MireloGlobal::poofer()->PoofOutSmall(piece);
        piece.SetActive(false);
        ShowTopping(sound.Owner(), kind);
    });

    mouth.SetActive(false);
    step.OnActivate.Wire(mouth, &SceneObject::SetActive, true);
    step.OnDelayFinish.Wire(mouth, &SceneObject::SetActive, false);
    PointTo(step, vessel.object, vessel.kind.height, "icons/throw",
            [] { return Carried() && !Carried()->Require<PickupObject>().pour; });
}

}  // namespace mirelo
