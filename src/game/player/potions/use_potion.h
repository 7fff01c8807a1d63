#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/creator/colors/mirelo_gradient.h"
#include "game/items/item.h"

namespace mirelo {

class AudioSource;
class char_controller;
class ClothesManager;
class Footsteps;
class InflateDeformer;
class kitty_AI;
class ParticleSystem;
class PPComputeMultipass;
class RainCloud;
class SimpleAnim;
class SkinnedMeshRenderer;
class TextureCombine;
class TimeDateManager;
struct MuscleLibrary;

/// What potions do, on the player's object. Most are undone by taking them again, and none is saved.
class UsePotion : public Component {
public:
    /// For conversations: by the item's name.
    void TriggerPotion(const std::string& potionName);
    /// Takes a potion, or readies one that is meant for an animal.
    void use(const Item& item);
    /// The target is an animal's object, or null.
    void ApplyPotion(const Item& item, SceneObject* target);
    /// To the café's door, with whatever the player rides.
    void TeleportPlayer();
    /// For as long as the player is tiny.
    void HideFloaty();
    void UnhideFloaty();

    void InvertColors();
    void OutlineOnly();
    void WiggleLines();
    void MagicHair() { HairMaterial(magicHairMaterial); }
    void SpawnObject(const Item& item);
    void WorldTex() {}

    void OnCreate() override;

    Ref<ParticleSystem> playerPoof;
    Ref<AudioSource> poofSound;
    Ref<TimeDateManager> timeDateManager;
    Ref<PPComputeMultipass> newPostProcess;
    Ref<RainCloud> rainCloud;
    Ref<Footsteps> footsteps;
    Ref<SceneObject> broomStick;

    // The player's looks
    Ref<SceneObject> playerMesh;
    Ref<SkinnedMeshRenderer> eyeMesh;  ///< the head, on which the eyes are painted
    Ref<SceneObject> catPlayerMesh;    ///< bound to the player's bones
    Ref<InflateDeformer> catDeform;
    Ref<TextureCombine> faceBake;
    MaterialPtr magicHairMaterial;
    MaterialPtr makeoverHairMaterial;
    MaterialPtr defaultEyeMaterial;
    MaterialPtr glowEyeMaterial;
    bool hasPower = false;

    // Animals
    MaterialPtr purpleMaterial;
    MaterialPtr dreamerMaterial;
    Template dreamerParticles;
    Ref<SceneObject> spawnedDreamerParticles;
    Ref<SceneObject> griffin;  ///< holds a skinned mesh for a bird's bones
    Ref<SceneObject> floatTarget;
    /// The animals' presets, with a default one for floating.
    std::shared_ptr<const MuscleLibrary> floatMuscles;
    Ref<kitty_AI> currentFloaty;

    /// A potion has been used on this animal, whatever came of it.
    Event<const Item&, kitty_AI&> OnAnimalDosed;

private:
    /// What was worn before a piece of the sundae outfit.
    struct Worn {
        int itemID = -1;
        GradientPtr colors = std::make_shared<MireloGradient>();
    };

    /// What floating changes in an animal.
    struct Grounded {
        bool autoLOD = true, DisablePickup = false, isMount = false;
        bool aiEnabled = true, playWithToys = true, motorEnabled = true;
        bool useGravity = false;
        float drag = 0;
        Vec3 capsuleCentre;
        std::shared_ptr<const MuscleLibrary> muscles;
    };

    /// Both say whether the potion is one of theirs.
    bool ApplyToPlayerOrWorld(int id);
    bool ApplyToAnimal(int id, kitty_AI* animal);

    void Rain();
    void StopTime();
    void FastTime();
    void BroomStick();
    void HairMaterial(const MaterialPtr& material);
    void PowerMakeover();
    void CatPlayer();
    void DancePotion();
    void Sundae();
    void SwapForSundae(const char* itemName, Worn& before, const GradientPtr& colors);

    void Dreamer(kitty_AI& animal);
    void Griffin(kitty_AI& animal);
    void FloatyAnimal(kitty_AI& animal);
    void StoreOriginal(kitty_AI& animal);
    void StartFloat(kitty_AI& animal);
    void UndoFloat();

    Ref<char_controller> player;
    Ref<ClothesManager> clothes;
    Ref<SimpleAnim> playerAnim;
    MaterialPtr tempGlowEyes;
    Worn tempHat, tempTop;
    Grounded storeOriginal;
};

}  // namespace mirelo
