#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

class AnimalMotor;
class char_controller;
class kitty_AI;
class ReactiveAudio;
class Rigidbody;
class ToyControl;

/// What the grab button does to a toy in hand that is thrown.
inline constexpr const char* kThrowPrompt = "Throw";

/// Something that animals play with. Its flags, and the operations wired to its three events, say what kind of toy.
class Toy : public Component, public PhysicsListener {
public:
    void Initiate(ToyControl& holder);
    void StartPlay();
    /// Sends every animal that played with it back to its team, whatever the event is wired to.
    void StopPlay();
    void UseToyFunction() { OnUse.Raise(); }
    void StopToy();
    void SetPrompt(std::string text);
    void ToggleColliders(bool on);
    void PutInHand();
    /// Leaves it free and at rest, at a pose in the player's space, or short of a wall on the way there.
    void PlaceByPlayer(Vec3 offset, Quat rotation = {});

    // Playing in a group

    /// From now on, the animals within `ToyRange` of the target bat at it.
    void PlayClosestAnimal();
    void ResetClosestAnimal();
    /// In a moment, the animals within that range start to follow.
    void FollowInRange(float range);
    void StopFollow() { ResetClosestAnimal(); }
    void ClosestFollow();
    void StopClosestFollow();

    // Fetch

    /// Throws it; in an animal's mouth it starts a tug of war, and it ends one.
    void StartThrow();
    void ResetFetch();
    /// The animal takes it in its mouth.
    void PickUpAnimal(kitty_AI& animal);
    void TakeFromAnimal();

    // Toys that move by themselves

    void StartRemote();
    void StopRemote();
    void StartPangolin();
    void PangolinBall();
    void ResetPangolin();
    void SpawnBroom();

    void PickUpOverhead();
    void ThrowOverhead();
    void ClearTargetParent() { target->SetParent(nullptr); }
    void ReparentTarget();

    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool toggle = false;  ///< stays out until "Use Toy" is pressed again
    bool pausePlayer = true;
    bool useIK = true;      ///< aimed with the holder
    bool noparent = false;  ///< left in front of the player, not in the hand
    Vec3 startAngle;
    Vec3 mouthAngle;
    Ref<SceneObject> target;      ///< what animals chase; by default the toy
    Ref<SceneObject> handTarget;  ///< optional
    float ToyRange = 0;           ///< metres
    bool dynamicSpeed = false;    ///< chasers choose their gear by distance
    int staticSpeed = 3;
    float stopDistance = -1;   ///< -1 keeps the animal's own
    bool pauseAnimal = false;  ///< animals stand still while they play
    bool continuous = false;   ///< animals that it passes keep joining
    bool fetch = false;
    bool fetchReturn = false;
    bool fetchAvoid = false;
    bool fetchChew = false;
    bool remoteControl = false;
    bool randomChase = false;
    bool isMouse = false;
    bool bounceSound = false;
    float throwForce = 1;       ///< a throw's impulse, or the force of the pangolin's hop
    float throwDelay = 0.4f;    ///< seconds until the release, or the spin of the pangolin's hop
    Ref<SceneObject> crawling;  ///< the pangolin's two looks
    Ref<SceneObject> crawlBall;

    Event<> OnStartPlay;
    Event<> OnStopPlay;
    Event<> OnUse;
    /// It left the hand.
    Event<> OnThrown;

    bool initiated = false;
    Ref<ToyControl> control;
    Ref<Rigidbody> rigidbody;
    std::vector<Ref<Collider>> colliders;
    Ref<Collider> pangolinCapsule, pangolinSphere;
    Ref<ReactiveAudio> sound;
    Ref<SceneObject> playerLookAt;
    Ref<kitty_AI> closestAnimal;
    Ref<kitty_AI> heldByAnimal;
    std::vector<Ref<kitty_AI>> playingAnimals;

private:
    char_controller& Player() const;
    void Enlist(kitty_AI& animal);
    void Dismiss(kitty_AI* animal);
    /// Returns those that were not playing yet.
    std::vector<Ref<kitty_AI>> Gather(float range);
    void UpdateGroup();
    bool WithinTaking() const;
    void Release();
    void Curl(bool curled);
    Routine WalkThenRoll();

    bool groupPlay = false;
    float secondsOut = 0;
};

}  // namespace mirelo
