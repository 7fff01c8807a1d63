#pragma once

#include <vector>

#include "engine/scene/runtime.h"

namespace mirelo {

class Animator;
class InteractionTrigger;
class PoseModifier;

/// The enabled components of one kind, in the order they were enabled.
template <class T>
class Roster {
public:
    void Add(T& member) { members.emplace_back(member); }
    void Remove(T& member) {
        std::erase_if(members, [&member](const Ref<T>& other) { return other.Get() == &member; });
    }
    /// A copy, since working on a member may enable or disable others.
    std::vector<Ref<T>> Present() const { return members; }

private:
    std::vector<Ref<T>> members;
};

/// Each frame: takes back what the pose modifiers did, runs the animators, then applies the modifiers again.
class Animation : public Service {
public:
    Animation();

    Roster<Animator> animators;
    Roster<PoseModifier> modifiers;
    Roster<InteractionTrigger> triggers;

private:
    void StepAnimators();
    void RunAnimators();
    void ApplyModifiers();

    std::vector<Ref<PoseModifier>> applied;
};

}  // namespace mirelo
