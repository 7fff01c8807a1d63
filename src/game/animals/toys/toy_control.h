#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class FixedJoint;
class Inventory;
class kitty_AI;
class Toy;
struct Item;

/// The player's toy holder, by the right hand. Its object is active while the toy is out.
class ToyControl : public Component {
public:
    /// Puts the old toy away and destroys it.
    void EquipToy(const Item& item);
    /// A toy that comes into the Bag while none is chosen is the one to play with, so that it is ready at once.
    void ChooseIfNone(int itemID);
    /// So too in a game continued with toys in the Bag: the first of them.
    void ChooseFirstIfNone(const Inventory& toys);
    /// Takes the toy out, or puts away one that toggles.
    void toyOn();
    void toyOff();
    bool Shown() const { return Owner().ActiveSelf(); }
    /// The toy has the movement keys, so the player must stay paused.
    bool HoldsPlayer() const;
    void SetPrompt(std::string text) { promptLabel = std::move(text); }

    void StartIK();
    void StopIK();

    /// Of those on their own feet. A null `target` is the holder.
    std::vector<Ref<kitty_AI>> AnimalsInRange(const SceneObject* target, float range) const;
    kitty_AI* FindClosestAnimal(float minRange, const SceneObject* target = nullptr) const;

    /// With the animal that has the toy in its mouth.
    void StartTugOfWar();
    void StopTugOfWar();
    void ReachedToy();
    Routine ReachDelay();

    void OnFrame() override;
    void OnPhysicsStep() override;

    // Set by the scene
    Ref<char_controller> player;
    Ref<SceneObject> hand;         ///< where a toy that is not aimed sits
    Ref<SceneObject> rangeSphere;  ///< shows how far a remote toy can go
    Vec3 restPos;                  ///< local
    Vec3 handOffset;               ///< of the toy in a tug of war
    float tugReach = 0.5f;         ///< metres ahead of the player
    float rotSpeed = 1;            ///< degrees a physics step
    float posSpeed = 1;            ///< metres a second
    float minPositionMove = 1;
    float mouseSpeedMultiplier = 1;

    std::string promptLabel;  ///< of the "Grab" prompt; empty for none
    Ref<Toy> toy;
    Ref<SceneObject> equippedObject;
    Vec3 tempRot;  ///< what `pitch` and `yaw` are added to
    Vec3 tempPos;
    float pitch = 0;
    float yaw = 0;
    float h = 0;
    float v = 0;
    bool tugowar = false;

private:
    void PlaceToy();
    void Shift(Vec2 aim, float speed);
    void Tug();
    void ReleasePlayer();

    Ref<FixedJoint> bite;
};

}  // namespace mirelo
