/*
 * Plays layered state machines and blends their clips into one pose. Advancing takes at most one
 * transition per layer, fades, weighs the clips by the current parameters, gathers root motion and
 * events, and only then moves the clocks on; the root move and the listeners come last. Writing
 * the pose reads the weights and phases and changes none of them. `SetController` must come first,
 * since layers and the clip lookup point into the controller it stores.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/assets/model.h"
#include "engine/core/log.h"

namespace mirelo {
namespace {

constexpr float kLeastWeight = 1e-3f;
constexpr float kLeastSeconds = 1e-3f;
/// A state without a clip counts as this long, so that exit times still pass.
constexpr float kEmptyStateSeconds = 1;

/// Whether a clip passes `mark` between two phases.
bool Passes(float mark, float from, float to, bool loops) {
    // A looping mark moves to its first occurrence at or after `from`: mark 0.25 with phases 2.9
    // to 3.3 becomes 3.25 and passes. The end is left out, so a mark exactly on `to` counts in the
    // next step and not twice.
    if (loops) mark += std::ceil(from - mark);
    return from <= mark && mark < to;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> newController, SceneObject* rig) {
    // Throws before anything has changed, so a bad controller leaves the old one playing.
    newController->Validate();
    controller = std::move(newController);
    mixer = std::make_unique<PoseMixer>(rig ? *rig : Owner());
    clips.clear();
    for (const auto& clip : controller->clips) clips.push_back(mixer->Bind(clip));
    clipOfMotion.clear();
    layers.clear();
    for (const AnimatorLayer& layer : controller->layers) {
        layers.push_back({&layer, layer.weight, mixer->MaskOf(layer.mask)});
        for (const AnimatorState& state : layer.states) FindClipsOf(state.motion);
    }
    // Entering a state already weighs its clips, so the clip slots, the lookup and the layers must
    // be filled by now.
    Reset();
    WritePose();
}

bool Animator::OverrideClip(std::string_view name, std::shared_ptr<const Clip> clip) {
    bool found = false;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (controller->clips[i]->name != name) continue;
        // Only the slot changes. Leaves refer to clips by index, so states under way keep their
        // phase and play the new clip.
        clips[i] = mixer->Bind(clip ? clip : controller->clips[i]);
        found = true;
    }
    return found;
}

void Animator::Reset() {
    // Parameters go first, since entering a state picks its blend and speed by them.
    parameters = controller->parameters;
    for (Layer& layer : layers) Enter(layer, layer.machine->states.front(), 0, 0);
}

void Animator::OnEnable() {
    Use<Animation>().animators.Add(*this);
}

void Animator::OnDisable() {
    Use<Animation>().animators.Remove(*this);
    deltaPosition = {};
    deltaYaw = 0;
    if (controller && !keepStateWhenInactive && !Owner().ActiveInHierarchy()) Reset();
}

void Animator::SetFloat(std::string_view name, float value) {
    // A NaN or infinity let in here would spread to blend weights and phases; the old value stays.
    if (!std::isfinite(value)) return;
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (found == parameters.end()) {
        parameters.push_back({std::string(name), value});
    } else {
        found->value = value;
    }
}

// The share of the gap closed is `deltaSeconds / (dampSeconds + deltaSeconds)`: 0.02 with a
// damping of 0.08 closes a fifth, and even a long step does not overshoot.
void Animator::SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
    SetFloat(name, dampSeconds > 0 ? Lerp(GetFloat(name), value, deltaSeconds / (dampSeconds + deltaSeconds)) : value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    for (Layer& layer : layers) {
        if (const auto* found = layer.machine->Find(state))
            return Enter(layer, *found, found->easeInSeconds, normalizedTime);
    }
    LogWarning("{} has no animation state \"{}\"", Owner().Path(), state);
}

void Animator::CrossFade(std::string_view state, float fadeSeconds, float normalizedTime) {
    for (Layer& layer : layers) {
        if (const auto* found = layer.machine->Find(state)) return Enter(layer, *found, fadeSeconds, normalizedTime);
    }
    LogWarning("{} has no animation state \"{}\"", Owner().Path(), state);
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(layers, [state](const Layer& layer) { return layer.machine->Find(state) != nullptr; });
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!HasLayer(layer)) return {};
    const Playing& current = layers[layer].playing.back();
    return {current.state->name, current.phase, current.phasePerSecond > 0 ? 1 / current.phasePerSecond : 0};
}

bool Animator::IsInState(std::string_view state, int layer) const {
    return HasLayer(layer) && layers[layer].playing.back().state->name == state;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int i = 0; HasLayer(i); ++i)
        if (layers[i].machine->name == name) return i;
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

// With no fade the new state stands alone at weight 1. With one it starts at 0 and `Fade` raises
// it, unless the old states were all too faint to keep. A state entered by a fade and replaced
// before the next advance still has weight 0 and is dropped here.
void Animator::Enter(Layer& layer, const AnimatorState& state, float fadeSeconds, float phase) {
    if (fadeSeconds <= 0) layer.playing.clear();
    std::erase_if(layer.playing, [](const Playing& old) { return old.weight < kLeastWeight; });
    layer.fadeSeconds = fadeSeconds;
    layer.playing.push_back({.state = &state, .weight = layer.playing.empty() ? 1.0f : 0.0f, .phase = phase});
    Playing& entered = layer.playing.back();
    Weigh(entered);
    if (entered.phasePerSecond > 0) entered.ownSeconds = phase / entered.phasePerSecond;
    if (OnStateEnter.HasListeners()) enteredStates.push_back(state.name);
}

bool Animator::Holds(const Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case Condition::Test::Above: return value > condition.value;
        case Condition::Test::Equals: return value == condition.value;
        default: return value != condition.value;
    }
}

// The first transition that applies wins, and its triggers are cleared only then, so a trigger set
// early waits for the exit time. With `mayRepeat` false the current state is not entered again
// while the conditions go on holding.
bool Animator::TakeTransition(Layer& layer, const std::vector<Transition>& transitions, bool mayRepeat) {
    const Playing& current = layer.playing.back();
    for (const Transition& transition : transitions) {
        if (current.phase < transition.exitTime || (!mayRepeat && transition.to == current.state->name)) continue;
        if (!std::ranges::all_of(transition.conditions, [this](const Condition& c) { return Holds(c); })) continue;
        for (const Condition& condition : transition.conditions)
            if (condition.test == Condition::Test::Trigger) ResetTrigger(condition.parameter);
        // `Validate` has made sure that `Find` succeeds. Entering may reallocate `playing`, so
        // `current` must not be used past this line.
        Enter(layer, *layer.machine->Find(transition.to), transition.fadeSeconds, 0);
        return true;
    }
    return false;
}

// The older states shrink by a common factor, so that the weights keep their sum: from 0.75 and
// 0.25, a step of a quarter gives 0.5 and 0.5. More than one state means an unfinished fade with a
// length above 0, so neither division is by zero.
void Animator::Fade(Layer& layer, float seconds) {
    if (layer.playing.size() == 1) return;
    const float before = layer.playing.back().weight;
    const float after = std::min(1.0f, before + seconds / layer.fadeSeconds);
    if (after == 1) layer.playing.erase(layer.playing.begin(), layer.playing.end() - 1);
    for (Playing& playing : layer.playing) playing.weight *= (1 - after) / (1 - before);
    layer.playing.back().weight = after;
}

void Animator::FindClipsOf(const Motion& motion) {
    for (const Motion& child : motion.children) FindClipsOf(child);
    if (!motion.children.empty()) return;
    const auto found = std::ranges::find(controller->clips, motion.clip, &Clip::name);
    if (found != controller->clips.end()) clipOfMotion[&motion] = std::size_t(found - controller->clips.begin());
}

void Animator::CollectLeaves(const Motion& motion, float weight, std::vector<Leaf>& leaves) const {
    if (weight < kLeastWeight) return;
    if (motion.children.empty()) {
        if (const auto found = clipOfMotion.find(&motion); found != clipOfMotion.end())
            leaves.push_back({&motion, found->second, weight});
        return;
    }
    const float value = GetFloat(motion.parameter);
    // For thresholds 0, 2 and 6 and the value 3, `low` is at 2, `high` at 6 and the shares are
    // 0.75 and 0.25. Leaving the last child out of the search keeps `high` valid above every
    // threshold; at or below the first, both are the first child.
    const auto high =
        std::ranges::lower_bound(motion.children.begin(), motion.children.end() - 1, value, {}, &Motion::threshold);
    const auto low = high == motion.children.begin() ? high : high - 1;
    const float share = InverseLerp(low->threshold, high->threshold, value);
    CollectLeaves(*low, weight * (1 - share), leaves);
    CollectLeaves(*high, weight * share, leaves);
}

// Clips in step share one phase, so the cycle length is the weighted mean of theirs: 1 second at
// 0.75 and 0.6 at 0.25 give 0.9. Own-pace clips stay out of the mean and set the length only when
// there are no others.
void Animator::Weigh(Playing& playing) const {
    playing.leaves.clear();
    CollectLeaves(playing.state->motion, 1, playing.leaves);
    float seconds = 0, weight = 0, ownPaceSeconds = kEmptyStateSeconds;
    for (const Leaf& leaf : playing.leaves) {
        const float length = clips[leaf.clip].clip->duration / leaf.motion->speed;
        if (leaf.motion->ownPace.empty()) {
            seconds += length * leaf.weight;
            weight += leaf.weight;
        } else {
            playing.ownSpeed = GetFloat(leaf.motion->ownPace);
            ownPaceSeconds = length;
        }
    }
    const std::string& speedParameter = playing.state->speedParameter;
    const float stateSpeed = speedParameter.empty() ? 1 : GetFloat(speedParameter);
    playing.phasePerSecond = stateSpeed / std::max(weight > 0 ? seconds / weight : ownPaceSeconds, kLeastSeconds);
}

float Animator::PhaseOf(const Playing& playing, const Leaf& leaf, float seconds) const {
    if (leaf.motion->ownPace.empty()) return playing.phase + playing.phasePerSecond * seconds;
    const float length = std::max(clips[leaf.clip].clip->duration, kLeastSeconds) / leaf.motion->speed;
    return (playing.ownSeconds + playing.ownSpeed * seconds) / length;
}

void Animator::GatherRootMotion(const Playing& playing, float seconds) {
    for (const Leaf& leaf : playing.leaves) {
        const Clip& clip = *clips[leaf.clip].clip;
        if (!leaf.motion->ownPace.empty() || (!clip.loops && playing.phase >= 1)) continue;
        // The phase gained times the duration is the clip time played, so root motion follows the
        // playing speed and is shared out by weight.
        const float clipSeconds = playing.phasePerSecond * seconds * clip.duration * leaf.weight * playing.weight;
        deltaPosition += clip.velocity * clipSeconds;
        deltaYaw += clip.turnRate * clipSeconds;
    }
}

void Animator::GatherEvents(const Playing& playing, float seconds) {
    if (playing.leaves.empty()) return;
    // Only the heaviest clip gives events; otherwise a blend of two similar clips would raise each
    // event twice.
    const Leaf& strongest = *std::ranges::max_element(playing.leaves, {}, &Leaf::weight);
    const Clip& clip = *clips[strongest.clip].clip;
    for (const ClipEvent& event : clip.events) {
        const float mark = event.time / std::max(clip.duration, kLeastSeconds);
        if (Passes(mark, PhaseOf(playing, strongest, 0), PhaseOf(playing, strongest, seconds), clip.loops)) {
            dueEvents.push_back(event.name);
        }
    }
}

void Animator::Advance(float seconds) {
    seconds *= speed;
    deltaPosition = {};
    deltaYaw = 0;
    for (Layer& layer : layers) {
        if (!TakeTransition(layer, layer.machine->fromAnyState, false)) {
            TakeTransition(layer, layer.playing.back().state->transitions, true);
        }
        // A negative speed plays backwards, but fades still go forward.
        Fade(layer, std::abs(seconds));
        for (Playing& playing : layer.playing) {
            Weigh(playing);
            if (&layer == &layers.front()) GatherRootMotion(playing, seconds);
            if (&playing == &layer.playing.back() && layer.weight > 0) GatherEvents(playing, seconds);
            playing.phase += playing.phasePerSecond * seconds;
            playing.ownSeconds += playing.ownSpeed * seconds;
        }
    }
    MoveRoot();
    // Raised after the loop because a listener may call `Play` and change the layers. The exchange
    // empties the list first, so states entered by a listener are announced on the next advance.
    for (const std::string& state : std::exchange(enteredStates, {})) OnStateEnter.Raise(state);
    for (const std::string& event : std::exchange(dueEvents, {})) OnClipEvent.Raise(event);
}

void Animator::MoveRoot() {
    // Turns the clips' motion from the object's space to the world's, scale included: at half size
    // a character moves half as far. Listeners read the result, so this comes before them.
    deltaPosition = Mat3(Owner().WorldMatrix()) * deltaPosition * rootMotionScale;
    if (OnAnimatorMove.HasListeners()) {
        OnAnimatorMove.Raise();
    } else if (applyRootMotion) {
        Owner().SetPose(RootPosition(), glm::normalize(RootRotation()));
    }
}

void Animator::WritePose(float secondsAhead) {
    if (!mixer) return;
    mixer->BeginPose();
    for (const Layer& layer : layers) {
        if (layer.weight < kLeastWeight) continue;
        for (const Playing& playing : layer.playing) {
            for (const Leaf& leaf : playing.leaves) {
                const PoseMixer::BoundClip& bound = clips[leaf.clip];
                const float phase = PhaseOf(playing, leaf, secondsAhead * speed);
                mixer->Add(bound, bound.clip->loops ? Repeat(phase, 1) : phase,
                           layer.weight * playing.weight * leaf.weight, layer.mask);
            }
        }
        mixer->EndLayer();
    }
    mixer->Write();
}

}  // namespace mirelo
