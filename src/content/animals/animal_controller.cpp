/*
 * Builds one base layer of pose states over the model's clips, and adds a tail layer only for a
 * model that has a "Wag" clip.
 */
#include "content/animals/animal_controller.h"

#include "engine/animation/animator_controller.h"
#include "engine/assets/model.h"
#include "game/animals/movement/animal_motor.h"

namespace mirelo {

std::shared_ptr<const AnimatorController> AnimalController(const Model& model) {
    using namespace animal_pose;
    auto controller = std::make_shared<AnimatorController>();
    // The clips come first, because the lambda below looks names up through the controller.
    controller->clips = model.clips;
    controller->parameters = {{"Pace", 1}, {"IdleSpeed", 1}};
    const auto clip = [&](const char* name, float threshold = 0) {
        return Motion{controller->FindClip(name) ? name : "Idle", threshold};
    };

    const Motion idle{.clip = "Idle", .ownPace = "IdleSpeed"};
    // "Vertical" blends the gaits: 1.5 lies midway between Walk at 1 and Trot at 2. A missing gait
    // keeps its threshold but plays Idle there.
    AnimatorLayer base{
        "Base",
        {
            {kLocomotion, BlendTree("Vertical", {idle, clip("Walk", 1), clip("Trot", 2), clip("Run", 3)}), {}, "Pace"},
            {kSit, clip(kSit), {{"HindLegs", {Condition::Equals("Stance", 1)}, 0.5f}}},
            {kHeld, clip(kHeld), {{"BellyUp", {Condition::Equals("IDAction", kBellyUpAction)}}}},
            {"BellyUp", clip("BellyUp"), {{kHeld, {Condition::IsClear("IDAction")}}}},
        }};
    for (const char* name : {kJump, kFall, kSwim, kFly, kSleep, kPetted, kPlay, kDraped, "HindLegs"})
        base.states.push_back({name, clip(name)});
    controller->layers = {base};
    if (controller->FindClip("Wag")) controller->layers.push_back({"Tail Wag", {{"Wag", {"Wag"}}}, 0, {"Tail1"}});
    // Comes last, once both layers are in place.
    controller->Validate();
    return controller;
}

}  // namespace mirelo
