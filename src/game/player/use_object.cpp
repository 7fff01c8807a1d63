/*
 * Carries one use of an object from start to end. Use claims it, remembers the user and starts
 * whatever is set up: a pause, an animation, a prop, a move into place. The frame and physics
 * callbacks then handle the move, the cancel button and held repeats, until one of the stop
 * methods reaches EndUse, which undoes these and raises OnStop. `inUse` guards both ends: it turns
 * away a second user unless several are allowed, and makes a stop without a use do nothing.
 * `savedUser` is kept after the end, so that delayed steps can still find the user.
 */
#include "game/player/use_object.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/input_action.h"
#include "game/people/npcs/npc_character.h"
#include "game/player/char_controller.h"
#include "game/player/parts/animation_prop.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kAnimationStartSeconds = 0.15f;
constexpr float kNavScatterMetres = 0.5f;
constexpr float kNavReachMetres = 1;

}  // namespace

SimpleAnim* UseObject::AnimOf(SceneObject* user) {
    return user ? user->GetInChildren<SimpleAnim>() : nullptr;
}

void UseObject::OnFirstFrame() {
    ToggleUse(active && !startDisabled);
    uiTarget = Owner().Get<TargetMarker>();
    if (!uiTarget) return;
    // The marker is hidden while the object is used and shown again afterwards.
    OnUse.Listen(*this, &UseObject::ToggleTarget, false);
    OnStop.Listen(*this, &UseObject::ToggleTarget, true);
}

void UseObject::OnFrame() {
    if (cancelButton && inUse && mirelo::Use<Input>().Pressed(InputAction::UICancel)) StopEmpty();
    if (moving && !movePhys) MoveUser();
    if (holdUse && inUse) RepeatHeldUse();
}

void UseObject::OnPhysicsStep() {
    // With `movePhys` the user is moved here only, and a user without a rigidbody is not moved at
    // all.
    if (moving && movePhys && userRB) MoveUser();
}

void UseObject::Use(SceneObject& user) {
    if (inUse && !multipleUsers) return;
    inUse = true;
    savedUser = user;
    if (movePhys) userRB = user.Get<Rigidbody>();
    charplayer = user.Get<char_controller>();
    if (pausePlayer && charplayer) charplayer->Pause();
    OnUse.Raise(user);

    if (SimpleAnim* anim = DoAnimation.empty() ? nullptr : AnimOf(&user)) {
        anim->PlayState(DoAnimation, !doNextActivity);
        doNextDelay = anim->GetAnimationLength();
        if (doNextActivity) StartRoutine(FollowUp());
    } else if (doNextActivity) {
        // Also reached when an animation is named but the user has no SimpleAnim, so that the next
        // activity is not lost.
        DoNextImmediate();
    }
    if (moveToPosition) moving = true;
    UseProp(user);
    // A one-shot is free again at once, so a later stop finds nothing in use and OnStop is not
    // raised by it.
    if (!lockOnUse) inUse = false;
}

void UseObject::Stop(SceneObject& user) {
    EndUse(&user);
}

void UseObject::StopEmpty() {
    if (!inUse) return;
    charplayer = MireloGlobal::player();
    EndUse(charplayer ? &charplayer->Owner() : nullptr);
}

void UseObject::StopImmediate(SceneObject* user) {
    if (!user) user = savedUser;
    // Goes through the virtual Stop where there is a user, so that a subclass's own clean-up runs.
    if (inUse) user ? Stop(*user) : EndUse(nullptr);
}

void UseObject::EndUse(SceneObject* user) {
    if (!inUse) return;
    StopProp();
    moving = false;
    if (SimpleAnim* anim = DoAnimation.empty() ? nullptr : AnimOf(user)) anim->StopLoop();
    // Cleared before OnStop is raised, so listeners find the object free.
    inUse = false;
    Unreserve();
    if (pausePlayer && charplayer) charplayer->UnPause();
    OnStop.Raise();
    userRB = nullptr;
}

void UseObject::StopAnim(const std::string& animName) {
    if (SimpleAnim* anim = AnimOf(savedUser)) anim->PlayOnce(animName);
    StartRoutine(StopAfterAnimation());
}

Routine UseObject::WaitForAnimation() {
    // Lets the new animation begin before its length is read. A clip of 2 s makes a wait of 2.15 s
    // in all; without a SimpleAnim only the 0.15 s remain.
    co_await Seconds(kAnimationStartSeconds);
    SimpleAnim* anim = AnimOf(savedUser);
    doNextDelay = anim ? anim->GetAnimationLength() : 0;
    co_await Seconds(doNextDelay);
}

Routine UseObject::FollowUp() {
    co_await WaitForAnimation();
    DoNextImmediate();
}

Routine UseObject::StopAfterAnimation() {
    co_await WaitForAnimation();
    savedUser ? Stop(*savedUser) : EndUse(nullptr);
}

void UseObject::DoNextImmediate() {
    if (savedUser) OnNextActivity.Raise(*savedUser);
}

void UseObject::RepeatHeldUse() {
    if (!charplayer) return;
    if (mirelo::Use<Input>().Released(InputAction::Grab)) return StopEmpty();
    if (Time::Now() - lastHold <= holdCooldown) return;
    lastHold = Time::Now();
    // Repeats the event alone; the animation, prop and pause from Use are not started again.
    OnUse.Raise(charplayer->Owner());
}

void UseObject::MoveUser() {
    if (!savedUser) return;
    const SceneObject& place = moveToTarget ? *moveToTarget : Owner();
    // A conversation suspends the turning, but not the move.
    if (turnSpeed > 0 && !Dialogue().IsConversationActive()) {
        // Turns by a share of what is left, so it slows towards the end: at a `turnSpeed` of 5 and
        // a step of 0.02 s, a tenth of the remaining angle. The position below moves at an even
        // speed and cannot overshoot.
        const Quat rotation = Slerp(savedUser->Rotation(), place.Rotation(), Time::Delta() * turnSpeed);
        movePhys ? userRB->MoveRotation(rotation) : savedUser->SetRotation(rotation);
    }
    if (posSpeed > 0) {
        const Vec3 position = MoveTowards(savedUser->Position(), place.Position(), Time::Delta() * posSpeed);
        movePhys ? userRB->MovePosition(position) : savedUser->SetPosition(position);
    }
}

Vec3 UseObject::ValidNavPos() {
    // A user who will be moved into place is sent to the object itself, without a check against
    // the navigation mesh.
    return moveToPosition ? Owner().Position() : RandomNavPos(kNavTries);
}

Vec3 UseObject::RandomNavPos(int tries) const {
    for (int i = 0; i < tries; ++i) {
        const Vec2 scatter = Rng().InsideCircle() * kNavScatterMetres;
        const Vec3 candidate = Owner().Position() + Vec3(scatter.x, 0, scatter.y);
        if (const auto found = NavPosNear(candidate, kNavReachMetres)) return *found;
    }
    return {};
}

std::optional<Vec3> UseObject::NavPosNear(Vec3 point, float reach) {
    return mirelo::Use<Navigation>().SamplePosition(point, reach);
}

void UseObject::ToggleUse(bool tog) {
    // A cooking step may switch a station off before its first frame.
    if (useTag.empty()) useTag = Owner().tag;
    active = tog;
    Owner().tag = tog ? useTag : kUntagged;
}

void UseObject::Reserve() {
    if (!multipleUsers) reserved = true;
}

void UseObject::Unreserve() {
    if (!multipleUsers) reserved = false;
}

void UseObject::UseProp(SceneObject& user) {
    if (!prop) return;
    const char_controller* player = user.Get<char_controller>();
    const auto* npc = user.GetInChildren<NPC_Character>(Inactive::Include);
    // A user who is neither the player nor a townsperson with a hand goes without the prop.
    if (SceneObject* hand = player ? &player->RightHand->Owner() : npc ? npc->hand.Get() : nullptr) prop->Attach(*hand);
}

void UseObject::StopProp() {
    if (prop) prop->Detach();
}

void UseObject::ToggleTarget(bool tog) {
    if (uiTarget) uiTarget->Toggle(tog);
}

}  // namespace mirelo
