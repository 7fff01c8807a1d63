#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "game/people/biome.h"
#include "game/player/control_mode.h"

namespace mirelo {

class AnimalManager;
class Animator;
class BoxCollider;
class CapsuleCollider;
class CharInput;
class ContextPrompt;
class Footsteps;
class FullBodyIK;
class GrabKitty;
class GrabObject;
class InteractionObject;
class InteractionSystem;
class kitty_AI;
class LookAt;
class MThirdPersonCharacter;
class Petbutton;
class PickupObject;
class PickupOverhead;
class PushObject;
class Renderer;
class Rider;
class Rigidbody;
class ShoulderRotator;
class Toy;
class ToyControl;
class UseObject;
struct Image;
struct Item;

/// The player's avatar: what it is doing and holding, and the one way to take control from it and give it back.
class char_controller : public Component, public PhysicsListener {
public:
    static constexpr int kPriority = -900;
    static constexpr float kFurnitureModeRestSeconds = 3;

    // Pausing and hiding

    /// Freezes the player and the clock, but not the time scale. Pauses do not count: one `UnPause` ends them all.
    void Pause();
    /// Refused while the inventory or the furniture cursor is open, or a toy has the controls.
    void UnPause();
    void HidePlayer();
    void ShowPlayer();
    void ToggleMeshes(bool toggle);
    /// Her body is not drawn, nor what she wears or carries (in a shop, placing furniture, in the opening).
    bool MeshesHidden() const { return !meshes.empty(); }
    /// Free, at full size and in no screen: a moment to point the way somewhere.
    bool Roaming() const;
    /// Within someone's talk trigger, where the grab button only greets. Shrunk on the counter she talks to nobody,
    /// so those about the kitchen take nothing from her hands.
    bool BesideSomeone() const { return inNPCTrigger && !tiny; }
    /// The talk trigger of the one she is beside, while BesideSomeone.
    const Collider* TalkTriggerBeside() const { return talkTrigger.Get(); }
    /// Forgets the talk trigger in a moment, so that the press which ended a talk starts nothing.
    void PauseJump();
    void SetName(std::string newName) { playerName = std::move(newName); }
    /// Stands upright again, and at full size unless something carries the player.
    void FixAngle();
    void CheckMode();
    /// What she can do as things stand this moment, as a jar let go of in this very frame.
    ControlMode ModeNow() const;
    void CheckBiome();
    void LookAtClosest();
    /// Turns her on the spot, held meanwhile, to face someone or something; then `then`, if it is still there.
    void TurnToFace(SceneObject& thing, std::function<void(SceneObject&)> then);
    bool Turning() const { return turning; }

    // Carrying and using

    void GrabButton();
    /// Holding a jar to pour, the vessel waiting for it that a pour begun now would miss; null when it would land.
    const SceneObject* VesselPourMisses() const;
    void UnGrabButton();
    void StoreButton();
    /// Picks up or uses whatever the context prompt offers.
    void TryGrab();
    void Grab_Overhead(PickupObject& pickup);
    void Drop_Object();
    void Drop_Immediate();
    void Throw_Overhead();
    /// Something she throws ahead of her: the follow camera looks after it.
    void WatchThrow(SceneObject& thrown) const;
    void Stop_Overhead();
    void Stop_Front();
    /// Ends the use of the last thing the player used.
    void ClearUseObject();
    bool HoldsFrontPickup() const;

    // Poses

    void Crouch();
    void Uncrouch();
    void BendElbows(float weight);
    void ResetElbows() { BendElbows(0); }

    // Animals and toys

    /// Picks up the animal that the object is part of: a small one in the arms, a big one overhead.
    void Grab_Object(SceneObject& m_Object);
    /// Hands the animal in the arms over, still limp, to a seat.
    void UseAnimalFlopped();
    /// From the arms to the player's head, and back.
    void Store_Object();
    void Unstore_Object();
    void Unstore_Immediate();
    /// From the player's head to the ground.
    void ForceUnstore();
    /// Sets whatever animal she wears or carries down on the floor there, curled up for a nap, as she lies down.
    void SetDownAnimalsAt(Vec3 spot);
    void Store_Mount(kitty_AI& mount);
    void Unstore_Mount(kitty_AI& mount);
    void FreezeOnMount() { SetMountFreeze(true); }
    void UnfreezeOnMount() { SetMountFreeze(false); }
    void UnhideHeld();
    void SetDynamicColliders();
    /// Opens or closes the ring of teams for the animal that is held.
    void AnimalMenu();
    void AssignTeam(int team);
    /// Gives the animal that is held, or else the one on the head, a home for good.
    void TurnInAnimal(SceneObject& newOwner);
    void StartPetting();
    void StopPetting();
    void Mount();
    void Dismount() { mountKitty = nullptr; }
    /// "Use Toy" pressed, and released.
    void ToyOn();
    void ToyOff();
    void ToyStopAll();

    /// Null when there is none.
    kitty_AI* HeldAnimal() const;
    kitty_AI* StoredAnimal() const;
    /// The animal that her hands could reach, to pet, lift or spray: the one the prompt names while it stays about her,
    /// else the nearest.
    kitty_AI* AnimalInReach() const;
    /// The animal in reach that she faces, which waits for her as she comes up to it.
    kitty_AI* AnimalComingUpTo() const;
    /// The one in reach while her hands are free to pet it, near enough for her hand: what the pet hint names and the
    /// pet button strokes.
    kitty_AI* AnimalToPet() const;
    /// The one her free hands would pet were she a little nearer: the pet button says to step up to it.
    kitty_AI* AnimalShortOfPetting() const;
    /// Near enough to pet: a small one by its middle, a big one by its flank, as her hand meets its side.
    bool InPetReach(const kitty_AI& animal) const;
    /// No wall or shut door stands between her, `fromMetres` over her feet, and that point.
    bool NothingBetween(Vec3 there, float fromMetres) const;
    /// ...from her waist to the animal's middle.
    bool NothingBetween(const kitty_AI& animal) const;
    /// She sees some of it from her eyes: no furniture, planter or wall hides all of it, as under a table.
    bool Sees(const kitty_AI& animal) const;
    Toy* EquippedToy() const;
    bool Riding() const;
    bool Mounted() const;
    bool MountingOrDismounting() const;
    /// The ride button would climb on now.
    bool RideOffered() const;
    /// The animal it would climb on, while it would; null else.
    kitty_AI* AnimalToRide() const;
    /// The offer to ride, at the animal it is for.
    void ShowRideOffer();
    bool HoldsAnimalInArms() const;
    /// Has an animal in hand that is still being lifted into her arms.
    bool LiftingAnimal() const { return HeldAnimal() && !HoldsAnimalInArms(); }
    bool ToyShown() const;
    bool TeamMenuShown() const { return TeamUI && TeamUI->ActiveInHierarchy(); }

    // Potions, the inventory and furniture

    /// Closes the inventory. Returns the animal that was held and takes the potion at once; with empty hands the bottle
    /// comes out, to be sprayed with "Grab".
    SceneObject* TryPotion(const Item& item);
    void PotionSpawn(const Item& m_target);
    void UsePotion(SceneObject& target);
    void UsePotionImmediate(const Item& m_target);
    void EndPotion();
    void ToggleInventory();
    bool InventoryOpen() const;
    bool FurnitureCursorOn() const;
    /// Within 3 s of entering furniture mode, or a double press of leaving it.
    bool CantFurnitureTransition() const;
    /// Within 3 s of entering furniture mode.
    bool RestsFromFurnitureEntry() const;
    bool LeftFurnitureJustNow() const;
    /// Enters furniture mode; false when it is refused.
    bool FurnitureMode();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // State
    std::string playerName;
    bool paused = true;
    bool tiny = false;
    bool sitting = false;
    bool holdingOverhead = false;
    bool inNPCTrigger = false;
    bool birdHat = false;
    bool bunnyHat = false;
    bool mountFreeze = false;
    ControlMode controlMode = ControlMode::Default;
    Biome biome = Biome::Heart;
    Ref<SceneObject> m_Holding;   ///< in the arms or overhead
    Ref<SceneObject> m_Current;   ///< of the last grab attempt
    Ref<SceneObject> m_Stored_1;  ///< the animal on the head
    Ref<PickupObject> pickupObj;  ///< of what is held; none for an animal in the arms
    Ref<UseObject> lastUse;
    Ref<SceneObject> NPCLook;  ///< the head of whoever the player stands by
    Ref<SceneObject> m_House;  ///< none outside the house and its yard
    Ref<SceneObject> furnitureParent;
    Ref<SceneObject> potionObject;  ///< the bottle in the hands
    Ref<SceneObject> potionTarget;
    std::shared_ptr<const Item> potionItem;
    Ref<kitty_AI> birdAnim;
    Ref<kitty_AI> mountKitty;
    Ref<Petbutton> currentPetting;
    float lastFurnitureTransition = 0;  ///< real seconds

    Event<> OnPickup;  ///< of an animal
    Event<> OnDrop;    ///< of anything
    /// With the animal now on the player's head, or null.
    Event<kitty_AI*> OnHeadAnimalChanged;

    // Set by the scene
    Ref<SceneObject> m_Holdpoint;  ///< where a potion bottle goes
    Ref<SceneObject> m_Head;       ///< where a small animal sits
    Ref<SceneObject> RigRoot;
    Ref<InteractionObject> int_self;  ///< the crouch
    Ref<CapsuleCollider> LeftHand;
    Ref<CapsuleCollider> RightHand;
    Ref<AnimalManager> animals;
    Ref<ToyControl> toyControl;  ///< optional
    Ref<SceneObject> TeamUI;
    Ref<SceneObject> defaultCafe;
    Ref<SceneObject> mountText;
    Ref<SceneObject> throwLine;  ///< the arc for the present size
    Ref<SceneObject> throwLineTiny;
    Ref<SceneObject> throwLineBig;
    std::shared_ptr<const Image> biomeMap;  ///< red is a tenth of one more than the biome
    Ref<Component> proximitySelector;       ///< optional: offers conversations
    Ref<Component> minput;                  ///< optional: the rider's input
    /// Switched off while the player is paused on foot.
    std::vector<Ref<Component>> disableWhilePaused;

    // Found when created
    Ref<CharInput> inputs;
    Ref<MThirdPersonCharacter> thirp;
    Ref<Rigidbody> rigidbody;
    Ref<CapsuleCollider> playerCapsule;
    Ref<BoxCollider> m_HurtBox;  ///< on only while the player is free and empty-handed
    Ref<Animator> m_Animator;
    Ref<FullBodyIK> body_IK;
    Ref<InteractionSystem> int_sys;
    Ref<ShoulderRotator> shoulderIK;
    Ref<LookAt> lookIK;
    Ref<GrabKitty> GrabScript;
    Ref<Rider> m_Rider;
    Ref<GrabObject> grabPickup;
    Ref<PickupOverhead> pickupOverHead;
    Ref<ContextPrompt> prompt;
    Ref<Footsteps> footsteps;
    Ref<PushObject> doorPusher;
    std::vector<Ref<CapsuleCollider>> bodyCollide;
    int tempConstraints = 0;  ///< the body's, as the world began
    int mountLayer = -1;

private:
    /// Metres from her middle to where her hand meets the animal.
    float HandToAnimalMetres(const kitty_AI& animal) const;
    /// Those metres, longer the further she would turn to it.
    float ReachCostOf(const kitty_AI& animal) const;
    /// In sight, on her storey and with nothing between: hers to pet, lift or spray.
    bool Reachable(const kitty_AI& animal) const;
    void SetPaused(bool on);
    void SetSolid(bool solid);
    void UpdateArmPose();
    void UpdateIKWeight();
    ControlMode HoldMode() const;

    void GrabOnFoot();
    /// Pressed a step short of the vessel, where the pour would miss: held, she walks up to where it lands.
    void StepUpToPour(const SceneObject& vessel);
    bool PourLands() const;
    void PickUp(SceneObject& target);
    bool MayUse(const SceneObject& target) const;
    void ShowThrowLine(bool shown);
    /// What every way of letting go has in common.
    void EmptyHands();
    /// Frees the arms when what they carried has been destroyed.
    void ForgetLostLoad();

    void FreeHandsForLifting();
    /// Faces an animal beside or behind her before lifting it, so that her arms reach ahead and not round her.
    void TurnAndLift(SceneObject& animal);
    Routine TurnThen(Ref<SceneObject> thing, std::function<void(SceneObject&)> then);
    void LiftBigAnimal(kitty_AI& animal);
    void ReleaseSmallAnimal(kitty_AI& animal, bool atOnce);
    void ReleaseBigAnimal(kitty_AI& animal);
    void LetGoOfAnimal();
    void Perch(kitty_AI& animal, SceneObject& head);
    Routine WakeFromNap(Ref<kitty_AI> animal);
    kitty_AI& TakeOffHead();
    void SetMountFreeze(bool on);
    void GrabWhileRiding();
    void KeepUpMount();
    void CloseTeamMenu();
    SceneObject* ReadyPotion(const Item& item);
    SceneObject& TakeOutBottle(const Item& item);
    void AttendToAnimals();

    Ref<kitty_AI> greeted;  // the animal that has stopped for the player
    bool turning = false;   // on the spot, to face something

    Ref<Collider> talkTrigger;
    std::vector<Ref<Renderer>> meshes;  // those that ToggleMeshes hid
};

}  // namespace mirelo
