#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/cooking/stations/geom_utils.h"

namespace mirelo {

class LiquidContainer;
class ParticleSystem;
class PickupObject;

/// Spills the container beside it once the surface reaches its neck. The stream's particles count where they land; or,
/// with `useRay`, the liquid goes straight to the container below.
class SplitController : public Component {
public:
    /// Below this fill, a container takes on a poured colour at once.
    static constexpr float kNearlyEmpty = 0.05f;

    void TogglePour() { noSpill = !noSpill; }
    void TogglePour(bool tog) { noSpill = !tog; }
    bool IsSpliting() const { return spilling; }
    float BottleneckRadiusWorld() const { return bottleneckRadius * Length(Owner().WorldScale()); }
    /// The stream, made on first use; null without a template.
    ParticleSystem* Particles();
    /// A frame's flow, as a share of what that container holds.
    float FlowInto(const LiquidContainer& container) const;

    LocalPlane GenerateBottleneckPlane() const;
    Vec3 GenerateBottleneckPos() const;
    Vec3 GenerateBottleneckLowesPoint() const;
    /// Where the stream would leave the container if it stood at `pose`: the lowest point of its neck's rim.
    Vec3 RimBottomAt(const Mat4& pose) const;
    /// How fast a container with its neck that way pours: 0.2 upright, 0.7 on its side, 1.2 upside down.
    static float TiltScale(Vec3 up);
    /// Of the stream, in the container's measure.
    float StreamScale() const { return BottleneckRadiusWorld() * particleScale; }
    /// The first thing that the middle of a stream of particles meets as they fly, leaving from there with the stream
    /// turned that way; null without a stream or where it meets nothing.
    const SceneObject* ParticlesMeet(Vec3 from, Quat heading);
    /// Downhill, within a plane.
    static Vec3 GetSlopeDirection(Vec3 up, Vec3 normal);
    void CheckSpliting();
    void SplitLogic(Vec3 splitPos);
    /// Follows the stream down, and over the edges of what it meets.
    std::optional<RaycastHit> FindLiquidContainer(Vec3 splitPos, const SceneObject& ignoreCollision);
    /// The same, afresh, as a stream from there would go.
    std::optional<RaycastHit> StreamLandsAt(Vec3 splitPos) {
        currentDrop = 0;
        return FindLiquidContainer(splitPos, Owner());
    }
    static std::optional<Vec3> TryGetSlopeEdge(const RaycastHit& hit, Vec3 slope);
    static float GetIdealRayCastDist(const Bounds& bounds, Vec3 point, Vec3 slope);
    void TransferLiquid(const RaycastHit& hit, float lostPercentAmount, float scale);
    /// Whether a ray's stream, poured at that tilt scale, falls into the neck of the container it met.
    static bool FallsIntoNeck(const RaycastHit& hit, float scale);
    void SendLiquidContainer(LiquidContainer& receiver);
    void StartEffect(Vec3 splitPos);

    void OnCreate() override;
    void OnFrame() override;

    Ref<LiquidContainer> liquidContainer;
    bool noSpill = false;
    bool onlyHeld = true;
    bool useRay = true;
    float bottleneckRadius = 0.1f;
    float topOffset = 0;  ///< metres from the top of the liquid's mesh to the neck
    int customUp = 2;     ///< the neck points right (1), up (2), forward (3), or else along `upDirection`
    Vec3 upDirection{0, 1, 0};
    float splitSpeed = 2;
    float mixingSpeed = 1;
    int maxEdgeDrops = 4;

    Template particlesPrefab;
    float particleScale = 0.25f;
    bool killOnCollide = false;
    MaterialPtr particleMaterial;
    TexturePtr texture;
    /// Seconds that the stream may fall outside every vessel, as it is tipped or swung across a rim, before it is
    /// told as spilt.
    float spillGraceSeconds = 0.3f;
    /// Raised once as the stream has fallen outside every vessel for `spillGraceSeconds`, and again after it lands.
    Event<> OnSpill;

private:
    std::optional<Vec3> SpillPoint() const;
    float NeckHeight() const;
    /// Moves what was lost into the neck that the ray's stream falls into; whether there was one.
    bool PourRay(Vec3 splitPos, float lost, float scale);
    /// Whether the middle of the stream of particles leaving from there falls into a vessel that takes them.
    bool ParticlesLand(Vec3 splitPos);
    /// Counts the time a stream goes astray, and tells it once that has lasted.
    void CountStray(bool stray);

    Ref<PickupObject> pickup;
    Ref<ParticleSystem> particles;
    bool spilling = false;
    int currentDrop = 0;
    float straySeconds = 0;
};

}  // namespace mirelo
