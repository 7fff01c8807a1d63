#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/pose_modifier.h"
#include "engine/core/log.h"

namespace mirelo {
namespace {

/// Root motion must reach the bodies before they are simulated, and IK the bones before a ragdoll reads them.
constexpr int kEarly = -100;

/// One character's error, or its listener's, must not freeze the others.
template <class T, class Work>
void ForEachRunning(const std::vector<Ref<T>>& components, Work work) {
    for (const Ref<T>& component : components) {
        if (!component || !component->ActiveAndEnabled()) continue;
        try {
            work(*component);
        } catch (const std::exception& error) {
            LogError("animating {}: {}", component->Owner().Path(), error.what());
        }
    }
}

}  // namespace

Animation::Animation() {
    RunEvery(
        Phase::Physics, [this] { StepAnimators(); }, kEarly);
    RunEvery(Phase::Animation, [this] { RunAnimators(); });
    RunEvery(
        Phase::AfterAnimation, [this] { ApplyModifiers(); }, kEarly);
}

void Animation::StepAnimators() {
    ForEachRunning(animators.Present(), [](Animator& animator) {
        if (animator.updateMode == AnimatorUpdate::PhysicsStep) animator.Advance(Time::Delta());
    });
}

void Animation::RunAnimators() {
    for (; !applied.empty(); applied.pop_back())
        if (applied.back()) applied.back()->Revert();

    std::int64_t turn = Time::Frame();
    ForEachRunning(animators.Present(), [&turn](Animator& animator) {
        const bool stepped = animator.updateMode == AnimatorUpdate::PhysicsStep;
        if (!stepped)
            animator.Advance(animator.updateMode == AnimatorUpdate::RealTime ? Time::RealDelta() : Time::Delta());
        if (++turn % std::max(animator.framesPerPose, 1) != 0) return;
        // Bodies are drawn between their last two steps, so the pose is too.
        animator.WritePose(stepped ? (Time::PhysicsBlend() - 1) * Time::PhysicsStep() : 0);
    });
}

void Animation::ApplyModifiers() {
    applied = modifiers.Present();
    std::ranges::stable_sort(applied, {}, [](const Ref<PoseModifier>& modifier) { return modifier->stage; });
    ForEachRunning(applied, [](PoseModifier& modifier) { modifier.Apply(); });
}

}  // namespace mirelo
