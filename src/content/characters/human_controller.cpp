/*
 * Builds the one animation state machine that people share, from the clips of one motion model.
 * Its base layer holds moving states that follow the parameters by themselves, beside postures,
 * gestures and stages for the game to play, most of which find their own way back to Locomotion. A
 * separate layer poses the arms for a load. States refer to each other by name, so a rename must
 * reach each transition to that state.
 */
#include "content/characters/human_controller.h"

#include "engine/animation/animator_controller.h"
#include "engine/assets/model.h"

namespace mirelo {
namespace {

constexpr const char* kLocomotion = "Locomotion";
constexpr float kEaseSeconds = 0.22f;
/// "Horizontal" at which a turn shows fully.
constexpr float kFullTurnRadians = 1.2f;
/// "Vertical" above which someone is clearly walking off.
constexpr float kWalkingOff = 0.3f;

Motion OnFoot() {
    const Motion idle{.clip = "Idle Arm", .ownPace = "IdleSpeed"};
    // The numbers are where each clip shows fully: Vertical 0.75 lies midway between Walk at 0.5
    // and the run at 1.
    return BlendTree(
        "Vertical",
        {BlendTree("Horizontal", {{"Turn Left", -kFullTurnRadians}, idle, {"Turn Right", kFullTurnRadians}}),
         {"Walk", 0.5f},
         BlendTree("Horizontal", {{"Run Left", -kFullTurnRadians}, {"SillyRun"}, {"Run Right", kFullTurnRadians}}, 1),
         {"Sprint", 2}});
}

Motion InTheAir() {
    return BlendTree("JumpHeight",
                     {{"Fall", -4}, BlendTree("JumpLeg", {{"Jump Left", -0.7f}, {"Jump"}, {"Jump Right", 0.7f}}, 1)});
}

std::vector<AnimatorState> MovingStates() {
    const Transition swim{"Swim", {Condition::IsSet("Swim")}, 0.3f};
    const Transition takeOff{"Airborne", {Condition::IsClear("Grounded")}, 0.12f};
    // Touching down at Vertical 0.5 meets both this and land, at 0.2 only land. It is the narrower
    // of the two and is listed first wherever both appear.
    const Transition runOn{
        kLocomotion, {Condition::IsSet("Grounded"), Condition::Above("Vertical", kWalkingOff)}, 0.1f};
    const Transition land{"Land", {Condition::IsSet("Grounded")}, 0.05f};
    // Land has a way out with no condition at 0.75 of its clip, so that someone standing still
    // gets back to Locomotion too; runOn cuts it short for a walker.
    return {
        {kLocomotion, OnFoot(), {swim, takeOff}, {}, kEaseSeconds},
        {"Airborne", InTheAir(), {swim, runOn, land, {"Glide", {Condition::IsSet("Glide")}, 0.3f}}, {}, kEaseSeconds},
        {"Glide", {"Glide"}, {swim, runOn, land, {"Airborne", {Condition::IsClear("Glide")}, 0.3f}}},
        {"Land", {"Land"}, {swim, takeOff, runOn, {kLocomotion, {}, 0.15f, 0.75f}}},
        {"Swim",
         BlendTree("Vertical", {{"Tread Water"}, {"Swim", 0.7f}}),
         {{kLocomotion, {Condition::IsClear("Swim"), Condition::IsSet("Grounded")}, 0.25f},
          {"Airborne", {Condition::IsClear("Swim")}, 0.25f}}},
    };
}

/// Lasts exactly as long as "LoopAction" is set.
AnimatorState Posture(std::string name, Motion motion) {
    return {std::move(name), std::move(motion), {{kLocomotion, {Condition::IsClear("LoopAction")}, 0.3f}}, {}, 0.35f};
}

/// Repeats while "LoopAction" is set; otherwise it plays through once, unless the person walks off or jumps.
AnimatorState Gesture(const std::string& name) {
    // Every way out needs LoopAction clear. A full play ends at 0.95 of the clip; walking off or
    // leaving the ground cuts it short, but not before 0.3.
    const Condition free = Condition::IsClear("LoopAction");
    return {name,
            {name},
            {{kLocomotion, {free}, kEaseSeconds, 0.95f},
             {kLocomotion, {free, Condition::Above("Vertical", kWalkingOff)}, kEaseSeconds, 0.3f},
             {kLocomotion, {free, Condition::IsClear("Grounded")}, kEaseSeconds, 0.3f}},
            "ActionSpeed",
            0.12f};
}

/// Plays into `next`, or stays until the game plays another state.
AnimatorState Stage(const std::string& name, const std::string& next = {}) {
    AnimatorState state{.name = name, .motion = {name}, .easeInSeconds = 0.1f};
    // With no condition and an exit at 1, the whole clip plays first. FishCast thus runs into
    // FishLoop, a posture, which ends once LoopAction is clear.
    if (!next.empty()) state.transitions.push_back({next, {}, 0.1f, 1});
    return state;
}

AnimatorLayer BaseLayer() {
    std::vector<AnimatorState> states = MovingStates();
    for (const char* name : {"SitDown", "OnsenSit", "LieDownL", "LieDownR", "Crouch", "Idle Arm", "Idle Shy",
                             "Idle Proud", "HandsOut", "FishIdle", "FishLoop"}) {
        states.push_back(Posture(name, {name}));
    }
    states.push_back(
        Posture("TestRoll", BlendTree("Vertical", {{"Balance Back", -1}, {"Balance"}, {"Balance Forward", 1}})));
    for (const char* name : {"Throw", "Pet", "Drink", "Work", "Strum", "Wave", "Talk", "Cheer", "HappyJump",
                             "Surprised", "Dance", "TwirlDance", "RobotDance"}) {
        states.push_back(Gesture(name));
    }
    states.insert(states.end(), {Stage("FishCast", "FishLoop"), Stage("FishPullStart", "FishIdle"),
                                 Stage("Sword_Ready"), Stage("Sword_Strike"), Stage("Sword_Sheath", kLocomotion)});
    return {"Base", std::move(states)};
}

/// The arms alone, by the integer "Carry": 0 free, 1 in front, 2 overhead, 3 pouring.
AnimatorLayer CarryLayer() {
    AnimatorLayer layer{.name = "Carry", .mask = {"ShoulderL", "ShoulderR"}};
    layer.states = {
        {"Hands Free"}, {"Carry Front", {"Carry Front"}}, {"Carry Overhead", {"Carry Overhead"}}, {"Pour", {"Pour"}}};
    for (const AnimatorState& state : layer.states) {
        // The count so far is the state's place in the list, so Hands Free gets 0 and Pour 3.
        // Reordering the states would change what each value of Carry means.
        const auto number = static_cast<float>(layer.fromAnyState.size());
        layer.fromAnyState.push_back({state.name, {Condition::Equals("Carry", number)}, kEaseSeconds});
    }
    return layer;
}

}  // namespace

std::shared_ptr<const AnimatorController> HumanController() {
    // Built on the first call and shared from then on, so it can hold nothing of one person.
    // Grounded starts at 1, or everyone would begin by going Airborne; the speeds start at 1 so
    // that idles and gestures run at their normal pace.
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        LoadModel(kHumanMotions)->clips,
        {BaseLayer(), {"Mounted", {{"Ride", {"Ride"}}}, 0}, CarryLayer()},
        {{"Grounded", 1}, {"IdleSpeed", 1}, {"ActionSpeed", 1}},
    });
    return controller;
}

}  // namespace mirelo
