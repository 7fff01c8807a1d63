/*
 * Builds and checks the data that animators run on. States, clips and transitions refer to each
 * other by name, and a lookup takes the first match. Validation walks the layers and throws at the
 * first name that leads nowhere, so that an animator can follow transitions without checking.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/model.h"

namespace mirelo {
namespace {

// An empty clip name passes, since blends and empty states have none.
void RequireClips(const AnimatorController& controller, const Motion& motion) {
    if (!motion.clip.empty() && !controller.FindClip(motion.clip)) {
        throw std::runtime_error("there is no clip \"" + motion.clip + "\"");
    }
    for (const Motion& child : motion.children) RequireClips(controller, child);
}

void RequireStates(const AnimatorLayer& layer, const std::vector<Transition>& transitions) {
    for (const Transition& transition : transitions)
        if (!layer.Find(transition.to)) throw std::runtime_error("there is no state \"" + transition.to + "\"");
}

}  // namespace

const AnimatorState* AnimatorLayer::Find(std::string_view state) const {
    // The pointer leads into `states`, so it holds only while that vector is left unchanged.
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

std::shared_ptr<const AnimatorController> AnimatorController::ForClips(std::vector<std::shared_ptr<const Clip>> clips,
                                                                       std::string_view first) {
    AnimatorLayer layer{"Base"};
    if (first.empty()) layer.states.push_back({"Rest"});
    for (const auto& clip : clips) {
        // A state is named after its clip. The one called `first` goes to the front, where playing
        // starts: clips `a` and `b` with `b` as first give `b`, `a`.
        layer.states.insert(clip->name == first ? layer.states.begin() : layer.states.end(),
                            {clip->name, {clip->name}});
    }
    return std::make_shared<AnimatorController>(AnimatorController{std::move(clips), {std::move(layer)}});
}

std::shared_ptr<const Clip> AnimatorController::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : *found;
}

void AnimatorController::Validate() const {
    for (const AnimatorLayer& layer : layers) {
        // Animators start in `states.front()`, which needs one to be there.
        if (layer.states.empty()) throw std::runtime_error("the layer \"" + layer.name + "\" has no state");
        RequireStates(layer, layer.fromAnyState);
        for (const AnimatorState& state : layer.states) {
            RequireClips(*this, state.motion);
            RequireStates(layer, state.transitions);
        }
    }
}

}  // namespace mirelo
