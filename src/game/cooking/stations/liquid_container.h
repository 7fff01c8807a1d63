#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/scene/component.h"
#include "game/cooking/ingredients.h"
#include "game/cooking/stations/geom_utils.h"

namespace mirelo {

class FoodHint;
class FoodStep;
class MeshRenderer;
class SplitController;

/// A jar, bowl or pan with a liquid or powder in it, whose surface stays level and sloshes. It is both ends of a pour:
/// its `SplitController` drains it, and streams that hit it fill it or count towards its step.
class LiquidContainer : public Component, public ParticleReceiver {
public:
    float FillAmountPercent() const { return fillAmountPercent; }
    void SetFillAmountPercent(float value);
    /// In litres.
    float FillAmount() const { return fillAmountPercent * volume; }
    void SetFillAmount(float litres) { fillAmountPercent = volume > 0 ? Clamp01(litres / volume) : 0; }
    /// How high the surface stands in the body, as a share of its height.
    float MappedFillAmount() const;
    void SetOpen(bool open);
    void SetLiquidColor(Color color);
    Vec3 SurfaceLevel() const { return surfaceLevel; }
    Vec3 GravityDirection() const { return gravityDirection; }
    /// Its own copy of `liquidMaterial`; null while it is disabled.
    Material* MaterialInstance();
    Material* MaterialInstancePowder();
    const Mesh* LiquidMesh() const;
    SplitController* GetSplitController() const;

    float CalculateVolume() const;
    Vec3 CalculateWoldSurfaceLevel() const;
    LocalPlane GenerateSurfacePlane() const;
    void UpdateSurfacePos();
    void UpdateWoble();
    /// Adds light, or takes it away for a black stream.
    Color MixColor(const LiquidContainer& source, Color color, float t);
    /// Tints it by what was just poured in, by that pour's share of what it now holds.
    Color MixByVolume(Color poured, float fillBefore, float fillAfter);
    void CollectEvents(const LiquidContainer& source);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnParticleCollision(ParticleSystem& system, std::span<const ParticleHit> hits) override;

    Ingredients sourceIngredient = Ingredients::Flour;
    Ref<FoodStep> step;     ///< its level shows this step's progress
    Ref<FoodHint> substep;  ///< or else this hint's
    bool wrongPenalty = true;
    bool particleCollision = false;  ///< streams of particles count
    float fillPerParticle = 0.1f;    ///< litres a frame, with neither step nor hint
    Ref<MeshRenderer> liquidRender;
    Ref<MeshRenderer> powderRender;
    MaterialPtr liquidMaterial;
    MaterialPtr powderMaterial;
    Ref<SceneObject> cap;
    bool isOpen = true;
    float inertness = 50;
    bool changeColor = true;
    bool forceChangeColor = false;  ///< streams of particles mix their colour in
    bool mixByVolume = false;       ///< streams of particles tint it as paint would
    Color liquidColor{0, 1, 0, 1};
    float fillAmountPercent = 0.5f;
    bool customVolume = false;
    float volume = 1;

    Event<Ingredients> OnCollect;
    Event<> OnCollectLiquid;
    Event<> OnCollectPowder;

private:
    void SetSurfaceLevel(Vec3 level);
    void PourIntoStep(Ingredients poured);
    void PourIntoHint(Ingredients poured);

    bool frameFilled = false;
    Vec3 surfaceLevel;
    Vec3 gravityDirection{0, -1, 0};
    MaterialPtr materialInstance;
    MaterialPtr materialInstancePowder;
    Vec3 lastPos, lastUp, wobbleAcm;
};

/// Keeps the container beside it full.
class EndlessContainer : public Component {
public:
    void Endless(bool toggle) { active = toggle; }

    void OnFrame() override;

    bool active = true;
};

}  // namespace mirelo
