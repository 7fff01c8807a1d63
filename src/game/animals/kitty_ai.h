#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/people/biome.h"

namespace mirelo {

class AnimalAI;
class AnimalIngredients;
class AnimalItem;
class AnimalMotor;
class AnimalSounds;
class Animator;
class Behaviour_Pickup;
class char_controller;
class InteractionObject;
class LookAt;
class MireloSwim;
class Mount;
class MuscleAnimator;
class MuscleProperties;
class NavAgent;
class Petbutton;
class Ragdoll;
class Rigidbody;
class SkinnedMeshRenderer;
class SpringBones;

/// One animal: what it is, and the way to every part of it. It keeps the costly parts off until the player is near.
class kitty_AI : public Component {
public:
    enum class Animal_Type : int {
        Cat,
        Dog,
        Raccoon,
        RedPanda,
        Deer,
        Fox,
        Bunny,
        Bear,
        Pig,
        Dragon,
        Capybara,
        Horse,
        Bird,
        Ferret,
        Elephant,
        Lizard,
        Goat,
        Sheep,
        Possum,
        Cow,
    };
    enum class Animal_Team : int { Party, Cafe, Free };

    static constexpr int kSmall = 1;  ///< carried in the arms
    static constexpr int kBig = 2;    ///< carried overhead, and ridden

    /// By its exact name in the enumeration.
    static std::optional<Animal_Type> ParseType(std::string_view name);
    static std::string_view TypeName(Animal_Type type);

    /// Runs on the first frame unless a saved game needs it sooner; after that it only re-applies the team.
    void SetUp();

    // Teams and size

    void ResetTeam();
    void JoinParty() { Join(Animal_Team::Party); }
    void JoinCafe() { Join(Animal_Team::Cafe); }
    void JoinFree() { Join(Animal_Team::Free); }
    /// Refused with `noSizeChange`, and while it is ridden or the player hops on or off anything.
    void SetSize(int size);
    void MeetAnimal();

    // The body

    /// Switches the ragdoll to one of the presets of muscle_presets.h.
    void SetProps(std::string_view preset);
    void SetProps(std::string_view preset, SceneObject* forceTarget);
    bool HasProps(std::string_view preset) const;
    void SetRagdollActive(bool active);
    /// Takes it out of its own control, to be carried.
    void Freeze();
    /// Gives it back its own control where it now is.
    void Unfreeze();
    /// Stops the animator, in that state's pose.
    void HoldPose(std::string_view pose);
    void HideAnimal() { SetHidden(true); }
    void ShowAnimal() { SetHidden(false); }
    /// What its legs are asked to do: a direction in the world, of length 1 for full speed.
    void Move(Vec3 direction);
    void TurnAnimal(Vec3 direction);
    void AnimatePhysics(bool on);
    void Interpolate(bool on);
    void TempDisable(bool on) { tempDisable = on; }
    void ForceLand();
    void TryFixPelvis();
    void FixLand();
    void FixAgent();
    /// Updates the distance bands once.
    void LOD();

    // Riding

    bool Mounted() const;
    /// Thrown or dropped from overhead and not yet down: nobody lifts or rides it in the air.
    bool InFlight() const;
    void DisableMountTriggers();
    void TryMountTriggers();
    void ClearMountTrigger();
    void OnMount();
    void OnDismount();

    void OnFirstFrame() override { SetUp(); }
    void OnFrame() override;
    void OnLateFrame() override;

    // What it is
    Animal_Type m_Type = Animal_Type::Cat;
    Animal_Team m_Team = Animal_Team::Free;
    std::string animalName;  ///< its object's name when empty
    Biome biome = Biome::Heart;
    bool unlisted = false;  ///< left out of the journal
    int sizeClass = kSmall;
    float smolScale = 0.5f;
    float bigScale = 1;
    bool isMount = false;
    bool noSizeChange = false;
    bool DisablePickup = false;
    bool disablePuppet = false;
    bool fixOnMount = false;
    bool pelvisFix = false;
    bool autoLOD = true;
    float DisableDistanceClose = 2;  ///< metres
    float DisableDistanceFar = 10;
    int Stance = 0;   ///< a raccoon's
    Vec3 centerMass;  ///< its local position on a head
    Vec3 grabEuler;

    // Its parts
    Ref<AnimalMotor> m_Animal;
    Ref<Rigidbody> m_Body;
    Ref<NavAgent> agent;
    Ref<AnimalAI> mAI;
    Ref<MireloSwim> swimmer;  ///< optional
    Ref<Animator> Anim;
    Ref<LookAt> Look;  ///< optional
    Ref<SpringBones> d_Bone;
    Ref<Ragdoll> puppet;
    Ref<mirelo::MuscleProperties> MuscleProperties;
    Ref<mirelo::MuscleAnimator> MuscleAnimator;
    Ref<Behaviour_Pickup> inArms;  ///< optional: its ragdoll's own behaviour while the "Pickup" preset is current
    Ref<AnimalSounds> animalSounds;
    Ref<AnimalIngredients> ingredients;  ///< optional
    Ref<AnimalItem> item;
    Ref<InteractionObject> grabObj;
    Ref<Petbutton> bigPet, smallPet;
    Ref<Petbutton> Petter;  ///< the one for its present size
    Ref<Mount> mount;
    Ref<SceneObject> mountTriggers;
    Ref<SceneObject> m_Head;  ///< where a small animal sits; its -x is forward
    Ref<SceneObject> headBone;
    Ref<SceneObject> pelvis;
    Ref<SceneObject> mouthParent;
    Ref<SkinnedMeshRenderer> mainMesh;
    Ref<SkinnedMeshRenderer> tempMesh;  ///< made by a potion
    std::vector<Ref<SkinnedMeshRenderer>> meshes;

    // State
    bool started = false;
    bool initiated = false;
    bool hasBeenMet = false;
    bool is_Held = false;
    bool isStored = false;   ///< it sits on a head
    Ref<kitty_AI> m_Stored;  ///< who sits on its own
    Ref<SceneObject> mouthObject;
    bool upstairs = false;
    bool hidden = false;
    bool tempDisable = false;  ///< out of the world
    bool inRangeClose = true;
    bool inRangeFar = true;
    bool wasInFlight = false;
    float e_Excitement = 0;  ///< 0 to 3
    Vec3 hold_offset;
    float headScale = 1;

private:
    void Join(Animal_Team team);
    void FindParts();
    void BecomeSmall();
    void BecomeBig();
    void UsePetter(Petbutton* used, Petbutton* other);
    void SetPetterActive(bool active);
    void SetLooking(bool on);
    void SetHidden(bool on);
    bool WithHiddenPlayer() const;
    void EnterFarBand();
    void EnterMiddleBand();
    void EnterCloseBand();
    void ResumeAfterRide();
    float ExcitementTarget() const;

    Ref<char_controller> charplayer;
    int wagLayer = -1;
    Vec3 pelvisPos;
};

}  // namespace mirelo
