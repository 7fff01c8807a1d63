#include "content/audio/emitters.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/recipes/stations.h"
#include "content/things/fixtures.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/stations/food_collect.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/split_controller.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/magic_poofer.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// As high as a throw goes, so that whatever passes over the vessel drops in.
constexpr float kCatchHeight = 3.4f;
constexpr float kRejectMetresPerSecond = 0.28f;
constexpr float kRayUnitsPerFrame = 5.0f / Time::kFramesPerSecond;

/// Makes the vessel a neck that rays can pour into, at the pace of a stream of particles.
void ReceiveRays(const Vessel& vessel, SplitController& source) {
    auto& neck = vessel.object.Add<SplitController>();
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

}  // namespace

void AddPouring(FoodStep& step, const Vessel& vessel, Ingredients kind, float amount, Vec3 jarPlace, Stream stream) {
    IngredientObject& piece = AddJar(*step.Owner().Parent(), kind, jarPlace);
    SceneObject& jar = piece.Owner();
    FoodHint& hint = AddHint(step, kind, amount);
    hint.overrideName = piece.niceName;
    hint.forceIcon = IngredientIcon(kind);

    auto& spout = jar.Require<SplitController>();
    spout.useRay = stream == Stream::Ray;
    if (spout.useRay) ReceiveRays(vessel, spout);
    vessel.liquid.step = step;
    vessel.liquid.particleCollision = true;

    if (!step.previousSteps.empty()) PoofInOnStart(step, jar);
    PointTo(step, jar, 0.5f, IngredientIcon(kind), [&hint] { return !hint.finished && !Carried(); });
    PointTo(step, vessel.object, vessel.kind.height, "icons/pour",
            [&jar] { return Carried() == &jar && !jar.Require<SplitController>().IsSpliting(); });
    // A jar that has done its job leaves the player's hands by itself.
    hint.OnFinish.Wire(jar, [&jar, &piece] {
        MireloGlobal::poofer()->PoofOutSmall(jar);
        piece.pickup->ForceDrop();
        piece.pickup->TogglePickup(false);
        jar.SetActive(false);
    });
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
