#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class AnimationProp;
class char_controller;
class NPCLocation;
class Rigidbody;
class SimpleAnim;
class TargetMarker;

/// Anything that a character uses in place: a seat, a counter, a plant, the way into an activity. The player finds it
/// by its object's tag ("UseObject", "TinyUseObject", "Furniture" or "UseAnimal").
class UseObject : public Component {
public:
    virtual void Use(SceneObject& user);
    virtual void Stop(SceneObject& user);
    /// Ends the use when no user is known: the player counts as the user.
    virtual void StopEmpty();
    /// Lets the user play a closing animation, then stops.
    virtual void StopAnim(const std::string& animName);
    /// For callers that tear a use down. With no user, the last one.
    virtual void StopImmediate(SceneObject* user);
    /// Where townsfolk walk to use it; zero when there is no ground near.
    virtual Vec3 ValidNavPos();
    /// Where this user will stand once done here, if not where they are now. A save keeps that place, so that a game
    /// continues with the user free.
    virtual std::optional<Vec3> PlaceOnLeaving(const SceneObject&) const { return std::nullopt; }
    /// The way the player walks from `from` to where she uses it, the last point being that place: empty when she
    /// uses it from where she stands, none when it cannot be used from there.
    virtual std::optional<std::vector<Vec3>> WayToUse(Vec3) const { return std::vector<Vec3>{}; }

    /// Puts it in or out of the player's reach, by its tag.
    void ToggleUse(bool tog);
    void Reserve();
    void Unreserve();
    /// Sends the user on to the next thing to do.
    void DoNextImmediate();
    void UseProp(SceneObject& user);
    void StopProp();
    void ToggleTarget(bool tog);

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool active = true;
    std::string promptLabel;    ///< empty for no prompt
    bool localizeLabel = true;  ///< the label is a field of the text tables
    bool NPCUseable = true;
    bool multipleUsers = false;
    bool pausePlayer = false;
    bool lockOnUse = true;  ///< off: a one-shot that never stays in use
    bool startDisabled = false;
    bool holdUse = false;  ///< repeats while the grab button is held, and stops with it
    /// Its area is the piece itself, as big as a bed: it is as near as its nearest edge, not its middle, so that from
    /// its side it is nearer than a cat at her heels.
    bool nearAtItsEdge = false;
    /// Metres from which one using it is talked to, as a keeper over her counter; 0 for the usual step.
    float talkOverMetres = 0;
    float holdCooldown = 0;  ///< seconds
    bool cancelButton = false;
    std::string DoAnimation;  ///< a state for the user to play
    bool doNextActivity = false;
    bool moveToPosition = false;
    bool movePhys = false;          ///< move the user's body, in physics steps
    Ref<SceneObject> moveToTarget;  ///< none: this object
    float posSpeed = 1;             ///< metres a second
    float turnSpeed = 5;            ///< share of the remaining turn a second
    Ref<AnimationProp> prop;
    Ref<NPCLocation> npcLocation;  ///< the place that lists this as an activity

    Event<SceneObject&> OnUse;
    Event<> OnStop;
    /// The user is done here. The place that lists this activity listens, and sends townsfolk on.
    Event<SceneObject&> OnNextActivity;

    bool inUse = false;
    bool reserved = false;
    bool moving = false;
    float lastHold = 0;
    float doNextDelay = 0;  ///< seconds
    Ref<SceneObject> savedUser;
    Ref<Rigidbody> userRB;
    Ref<char_controller> charplayer;  ///< none while townsfolk use it
    std::string useTag;
    Ref<TargetMarker> uiTarget;

protected:
    static constexpr int kNavTries = 30;

    static SimpleAnim* AnimOf(SceneObject* user);
    static std::optional<Vec3> NavPosNear(Vec3 point, float reach);
    /// A place on the navigation mesh close to the object, tried at random; zero when every try misses.
    Vec3 RandomNavPos(int tries) const;

private:
    void EndUse(SceneObject* user);
    void MoveUser();
    void RepeatHeldUse();
    Routine WaitForAnimation();
    Routine FollowUp();
    Routine StopAfterAnimation();
};

}  // namespace mirelo
