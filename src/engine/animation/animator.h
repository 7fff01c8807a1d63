#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Which clock an animator's states and root motion follow. The pose is written smoothly every frame in all three.
enum class AnimatorUpdate { Frame, PhysicsStep, RealTime };

struct AnimatorStateInfo {
    std::string name;
    /// How many times through it has played.
    float normalizedTime = 0;
    /// Seconds.
    float length = 0;
};

/// Runs a controller's state machines and poses the bones below its object.
class Animator : public Component {
public:
    float speed = 1;
    AnimatorUpdate updateMode = AnimatorUpdate::Frame;
    /// Moves the object by the clips' root motion, unless something listens to `OnAnimatorMove` and does so itself.
    bool applyRootMotion = false;
    /// For a mover that multiplies root motion again: the inverse of its factor keeps the feet from sliding.
    float rootMotionScale = 1;
    /// Otherwise deactivating the object resets its states and parameters.
    bool keepStateWhenInactive = false;
    /// Far characters may be posed only every so many frames; states, events and root motion are the same.
    int framesPerPose = 1;

    /// After each advance, when `DeltaPosition` and `DeltaRotation` are fresh.
    Event<> OnAnimatorMove;
    Event<const std::string&> OnClipEvent;
    /// With the state's name.
    Event<const std::string&> OnStateEnter;

    /// Binds the clips by name to what is now at or below `rig` (this object unless given), and takes up the first
    /// pose.
    void SetController(std::shared_ptr<const AnimatorController> newController, SceneObject* rig = nullptr);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }
    /// Plays `clip` wherever the controller has the clip `name` (null restores it). False when it has none of that
    /// name.
    bool OverrideClip(std::string_view name, std::shared_ptr<const Clip> clip);

    void SetFloat(std::string_view name, float value);
    /// Approaches `value`, closing most of the gap in about `dampSeconds`.
    void SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Enters the state at once, on the first layer that has it. An unknown name is a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float fadeSeconds, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    /// During a transition, the state being entered.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    bool InTransition(int layer = 0) const { return HasLayer(layer) && layers[layer].playing.size() > 1; }

    /// -1 when there is none; the other layer calls ignore such an index.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const { return HasLayer(layer) ? layers[layer].weight : 0; }
    void SetLayerWeight(int layer, float weight);

    /// The root motion of the last advance, in the world.
    Vec3 DeltaPosition() const { return deltaPosition; }
    Quat DeltaRotation() const { return AngleAxis(deltaYaw, kUp); }
    /// Where that motion would put the object.
    Vec3 RootPosition() const { return Owner().Position() + deltaPosition; }
    Quat RootRotation() const { return Owner().Rotation() * DeltaRotation(); }

    /// The engine calls these two; call them yourself only on a disabled animator.
    void Advance(float seconds);
    /// Poses the bones as they will be `secondsAhead` from the last advance.
    void WritePose(float secondsAhead = 0);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// One clip's part in a state.
    struct Leaf {
        const Motion* motion;
        std::size_t clip;
        float weight;
    };

    /// A state that is playing or fading out.
    struct Playing {
        const AnimatorState* state;
        float weight = 1;
        float phase = 0;
        float phasePerSecond = 0;
        float ownSeconds = 0;
        float ownSpeed = 1;
        std::vector<Leaf> leaves{};
    };

    struct Layer {
        const AnimatorLayer* machine;
        float weight;
        PoseMixer::Mask mask;
        std::vector<Playing> playing{};  // the current state is last
        float fadeSeconds = 0;
    };

    bool HasLayer(int layer) const { return layer >= 0 && layer < static_cast<int>(layers.size()); }
    void Reset();
    void Enter(Layer& layer, const AnimatorState& state, float fadeSeconds, float phase);
    bool Holds(const Condition& condition) const;
    bool TakeTransition(Layer& layer, const std::vector<Transition>& transitions, bool mayRepeat);
    static void Fade(Layer& layer, float seconds);
    void Weigh(Playing& playing) const;
    void CollectLeaves(const Motion& motion, float weight, std::vector<Leaf>& leaves) const;
    void FindClipsOf(const Motion& motion);
    /// How many times through the leaf's clip is, `seconds` from now.
    float PhaseOf(const Playing& playing, const Leaf& leaf, float seconds) const;
    void GatherRootMotion(const Playing& playing, float seconds);
    void GatherEvents(const Playing& playing, float seconds);
    void MoveRoot();

    std::shared_ptr<const AnimatorController> controller;
    std::unique_ptr<PoseMixer> mixer;
    std::vector<PoseMixer::BoundClip> clips;                      // in the controller's order
    std::unordered_map<const Motion*, std::size_t> clipOfMotion;  // the controller's, found once by name
    std::vector<Layer> layers;
    std::vector<AnimatorParameter> parameters;
    std::vector<std::string> dueEvents;
    std::vector<std::string> enteredStates;
    Vec3 deltaPosition;
    float deltaYaw = 0;
};

}  // namespace mirelo
