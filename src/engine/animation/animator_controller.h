#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

struct Clip;

/// What a state plays: a clip by name, or a blend of motions along a parameter. Blends nest, and their clips keep in
/// step. With neither, the layers below show through.
struct Motion {
    std::string clip{};
    /// Where it lies along its parent's parameter.
    float threshold = 0;
    float speed = 1;
    /// When set, the clip runs at its own pace, times this parameter, and not in step with the blend: an idle.
    std::string ownPace{};
    std::string parameter{};
    /// In rising order of threshold.
    std::vector<Motion> children{};
};

inline Motion BlendTree(std::string parameter, std::vector<Motion> children, float threshold = 0) {
    return {.threshold = threshold, .parameter = std::move(parameter), .children = std::move(children)};
}

/// A test of one parameter. Flags are stored as 0 and 1.
struct Condition {
    enum class Test { Above, Equals, Differs, Trigger };

    static Condition IsSet(std::string name) { return {std::move(name), Test::Differs}; }
    static Condition IsClear(std::string name) { return {std::move(name), Test::Equals}; }
    static Condition Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
    static Condition Equals(std::string name, float value) { return {std::move(name), Test::Equals, value}; }
    /// Taking the transition clears the trigger.
    static Condition Triggered(std::string name) { return {std::move(name), Test::Trigger}; }

    std::string parameter;
    Test test = Test::Differs;
    float value = 0;
};

struct Transition {
    std::string to;
    std::vector<Condition> conditions{};
    float fadeSeconds = 0.15f;
    /// How many times through the state must have played first.
    float exitTime = 0;
};

struct AnimatorState {
    std::string name;
    Motion motion{};
    /// The first that applies is taken.
    std::vector<Transition> transitions{};
    /// Multiplies the state's speed when set.
    std::string speedParameter{};
    /// `Animator::Play` enters the state at once, but eases the pose over this long.
    float easeInSeconds = 0;
};

/// A state machine whose pose covers the layers before it.
struct AnimatorLayer {
    std::string name;
    /// It starts in the first.
    std::vector<AnimatorState> states{};
    float weight = 1;
    /// When not empty, it moves only these bones and those below them.
    std::vector<std::string> mask{};
    /// Tried before the current state's own; never into the current state.
    std::vector<Transition> fromAnyState{};

    const AnimatorState* Find(std::string_view state) const;
};

struct AnimatorParameter {
    std::string name;
    float value = 0;
};

/// State machines and their clips: plain data that any number of animators share.
struct AnimatorController {
    std::vector<std::shared_ptr<const Clip>> clips;
    std::vector<AnimatorLayer> layers{};
    /// Starting values; any other parameter starts at 0.
    std::vector<AnimatorParameter> parameters{};

    /// One layer with a state for each clip, resting in an empty state unless `first` names one: for props.
    static std::shared_ptr<const AnimatorController> ForClips(std::vector<std::shared_ptr<const Clip>> clips,
                                                              std::string_view first = {});

    /// Null when there is none.
    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    /// Throws when a state names a clip, or a transition a state, that is not there.
    void Validate() const;
};

}  // namespace mirelo
