/*
 * Starts animator states by name and keeps the idle and run clip swaps in two fixed slots of
 * `overrides`. Changing a style fills its slot and applies every recorded swap again. The animator
 * is looked up on first need through Driven, so states can be played before OnCreate has run.
 */
#include "game/presentation/animation/simple_anim.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/full_body_ik.h"
#include "engine/core/index.h"
#include "engine/core/log.h"

namespace mirelo {
namespace {

constexpr std::size_t kIdleSlot = 0, kRunSlot = 1, kStyleSlots = 2;
/// By then the animator has surely entered the state whose length is wanted.
constexpr float kSettleSeconds = 0.3f;

/// A limb that follows a target object belongs to whoever set that target, and stays.
void ClearLimbPlacements(FullBodyIK& ik) {
    for (Effector limb : {Effector::LeftFoot, Effector::RightFoot, Effector::LeftHand, Effector::RightHand})
        if (!ik.At(limb).target) ik.At(limb).positionWeight = 0;
}

bool HasStyle(const std::vector<AnimOverride>& styles, int index) {
    if (HasIndex(styles, index)) return true;
    LogError("there is no animation style {}", index);
    return false;
}

}  // namespace

Animator& SimpleAnim::Driven() {
    if (!m_Animator) m_Animator = Owner().Require<Animator>();
    return *m_Animator;
}

void SimpleAnim::OnCreate() {
    if (!m_Animator) m_Animator = Owner().Get<Animator>();
}

void SimpleAnim::OnEnable() {
    if (applyOnEnable && !stateName.empty()) PlayState();
}

void SimpleAnim::OnFirstFrame() {
    if (!stateName.empty()) PlayState();
    if (saveAnimState) Driven().keepStateWhenInactive = true;
    // Styles set before the first frame are kept; otherwise two empty slots are made, which
    // ApplyOverrides passes over.
    if (overrides.empty()) overrides.resize(kStyleSlots);
    ApplyOverrides();
}

void SimpleAnim::PlayState(std::string_view name, bool looping) {
    Animator& animator = Driven();
    animator.SetBool("LoopAction", looping);
    animator.Play(name);
    // A hand or foot still held in place for the previous state would be pulled away from the new
    // one's pose.
    if (auto* ik = animator.Owner().GetInChildren<FullBodyIK>()) ClearLimbPlacements(*ik);
}

void SimpleAnim::StopLoop() {
    Driven().SetBool("LoopAction", false);
}

void SimpleAnim::PlaySequence(std::string anim1, std::string anim2) {
    StartRoutine(PlayInTurn(std::move(anim1), std::move(anim2)));
}

// The names are taken by value because the routine outlives the call that started it; views could
// dangle across the waits.
Routine SimpleAnim::PlayInTurn(std::string first, std::string second) {
    PlayOnce(first);
    co_await Seconds(kSettleSeconds);
    // The length is read only after the first wait, when the first state is current. For a state
    // of 1.5 s this waits another 1.2 s, so the second starts 1.5 s after the first.
    co_await Seconds(GetAnimationLength() - kSettleSeconds);
    PlayOnce(second);
}

float SimpleAnim::GetAnimationLength() {
    return Driven().CurrentState().length;
}

void SimpleAnim::SetIdle(AnimOverride newOverride, int index) {
    // The slot decides which clip is replaced, whatever `oldClip` the caller passed in. `index` is
    // only recorded and does not select the style.
    newOverride.oldClip = "Idle Arm";
    playerIdle = index;
    SetStyle(kIdleSlot, std::move(newOverride));
}

void SimpleAnim::SetRun(AnimOverride newOverride, int index) {
    newOverride.oldClip = "SillyRun";
    playerRun = index;
    SetStyle(kRunSlot, std::move(newOverride));
}

void SimpleAnim::SetStyle(std::size_t slot, AnimOverride style) {
    if (overrides.size() < kStyleSlots) overrides.resize(kStyleSlots);
    overrides[slot] = std::move(style);
    ApplyOverrides();
}

void SimpleAnim::ApplyOverrides() {
    // Swaps run in order and share one "IdleSpeed", so the last successful one with a speed above
    // 0 sets it. A run style with speed 0 leaves the idle style's speed in place.
    for (const AnimOverride& swap : overrides)
        if (!swap.oldClip.empty()) ChangeClip(swap.oldClip, swap.newClip, swap.speed);
}

void SimpleAnim::ChangeClip(std::string_view oldClip, std::shared_ptr<const Clip> newClip, float speed) {
    if (Driven().OverrideClip(oldClip, std::move(newClip)) && speed > 0) Driven().SetFloat("IdleSpeed", speed);
}

void SimpleAnim::Load(int idle, int run, const AnimStyles& styles) {
    if (!HasStyle(styles.idles, idle)) return;
    SetIdle(styles.idles[idle], idle);
    // The idle style is already applied by now, so a bad run index leaves the new idle with the
    // old run.
    if (!HasStyle(styles.runs, run)) return;
    SetRun(styles.runs[run], run);
}

}  // namespace mirelo
