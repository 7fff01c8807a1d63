#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "game/cooking/ingredients.h"

namespace mirelo {

class IngredientManager;
class IngredientPlant;
class Material;
class MeshRenderer;
class PickupObject;
class ReactiveAudio;
class Rigidbody;
class TargetMarker;

enum class PourType { Liquid, Powder, Coarse, LiquidThick };

/// One look of a piece, such as whole or cracked.
struct IngredientStage {
    std::string name;
    Event<> OnEnterStage;
    Event<> OnExitStage;
};

/// A piece of an ingredient, or a container of one: carried in the kitchen, gathered in the world.
class IngredientObject : public Component, public PhysicsListener {
public:
    /// Safe to call again, and on a piece that has never been active.
    void Initialize();

    void SetStage(int newStage);
    void AdvanceStage();
    void ResetStage();
    /// Puts it back as it first lay.
    void ResetIngredient();
    void ResetMat();

    void Spawn();
    /// Shows it; after a moment it flies to `target` once that is near.
    void WildSpawn(SceneObject& target);
    /// Shows it for `despawnTime`.
    void CookSpawn();
    void StartDespawn();

    void StartPour();
    void StopPour();
    void GrabSound() { PlaySound("Grab"); }
    void ThrowSound() { PlaySound("Throw"); }
    /// Shows a decoration by growing it from nothing.
    void PogoScaleIn(SceneObject& target);
    void SetGlobalScale(float worldScale);
    Vec3 DecorPosition() const { return (decorPoint ? *decorPoint : Owner()).Position(); }
    /// From where it lies to the top of its shape, where a bubble marking it points.
    Vec3 TopOffset() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ingredients ingredient = Ingredients::Flour;
    std::string niceName;  ///< a text field; the kind's when empty
    bool hideName = false;
    bool canPickUp = true;        ///< false while a bowl keeps it
    Ref<SceneObject> decorPoint;  ///< where a stamper lands
    std::vector<IngredientStage> stages;
    float despawnTime = 10;  ///< seconds
    PourType pourType = PourType::Liquid;
    bool useTag = false;  ///< impacts sound only against `tagMask`
    std::vector<std::string> tagMask;
    std::string impactSoft = "Impact Soft";
    std::string impactHard = "Impact Hard";
    float softThreshold = 0.1f;  ///< squared speeds
    float hardThreshold = 0.5f;
    bool debug = false;

    bool collected = false;
    bool canCollect = false;      ///< flies to `player`
    bool cookingCollect = false;  ///< its time in a recipe is running out
    bool stopDespawn = false;
    bool freezeOnSleep = false;
    bool pour = false;
    int currentStage = 0;
    float spawnTime = 0;
    Vec3 scale{1};  ///< its own, when it was made
    Ref<SceneObject> player;
    /// Set by the animal that dropped it, to get it back if nobody gathers it.
    std::function<void(Ingredients)> spawnerAnimal;
    Ref<IngredientPlant> spawnerPlant;
    Ref<IngredientManager> manager;
    Ref<Rigidbody> rb;
    Ref<ReactiveAudio> audio;
    Ref<PickupObject> pickup;
    Ref<TargetMarker> arrow;  ///< of a piece in the pantry
    /// Raised when a thrown piece comes down outside every vessel: once it has landed and stayed out for a moment,
    /// so that one that bounces off a rim and falls in is not.
    Event<> OnMissedThrow;

private:
    bool HasAudio() const;
    void PlaySound(std::string_view list);
    void GrowIn();
    void DespawnWhenDue();
    void FlyToPlayer();
    void FreezeWhenAtRest();
    void WatchLanding() { flying = true; }
    void TellIfMissed();

    Vec3 spawnPos;
    Quat spawnRot;
    Ref<SceneObject> spawnParent;
    std::vector<Ref<MeshRenderer>> rend;
    std::vector<std::shared_ptr<Material>> defaultMat;
    bool scalingIn = false;
    Ref<SceneObject> pogoTarget;
    Vec3 pogoScale;
    float scaleTime = 0;
    bool flying = false;  ///< thrown, and not yet down
};

}  // namespace mirelo
