#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

namespace mirelo {

class MeshRenderer;
class ParticleSystem;

/// One value, or any between two.
struct FloatRange {
    FloatRange(float value = 0) : low(value), high(value) {}
    FloatRange(float low, float high) : low(low), high(high) {}

    float low, high;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;      // metres across
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
    float age = 0;
    float lifetime = 0;
};

/// Where particles start. Cones, hemispheres and boxes send them along the object's forward axis.
struct EmitterShape {
    enum class Kind { Point, Sphere, Hemisphere, Cone, Circle, Box, Mesh };

    Kind kind = Kind::Sphere;
    float radius = 0.1f;
    float angle = 25;        // of a cone, from its axis
    Vec3 size{1};            // of a box
    Ref<MeshRenderer> mesh;  // plain or skinned
};

/// Replaces the system's own start values for one call of `Emit`.
struct EmitParams {
    std::optional<Vec3> position;  // in the world; the shape is applied around it
    std::optional<Vec3> velocity;
    std::optional<Color> color;
    std::optional<float> size;
    std::optional<float> lifetime;
};

struct ParticleHit {
    Ref<SceneObject> object;
    Vec3 point;
    Vec3 normal;
    Vec3 velocity;  // of the particle, before the hit
};

/// For a component that wants to know of particles that hit its object: called once a frame for each system.
class ParticleReceiver {
public:
    virtual void OnParticleCollision(ParticleSystem& system, std::span<const ParticleHit> hits) = 0;

protected:
    ~ParticleReceiver() = default;
};

/// How particles find what they hit. Physics sets the probe; until then they hit nothing.
class ParticleColliders : public Service {
public:
    std::function<std::optional<ParticleHit>(Vec3 from, Vec3 to, LayerMask layers)> probe;
};

/// White shapes for particles.
enum class ParticleSprite { Dot, Glow, Sparkle, Heart, Petal, Ring };
MaterialPtr ParticleMaterial(ParticleSprite sprite, Blend blend = Blend::Alpha);

/// Emits, moves and draws particles. They move in logic frames, by a random stream of the system's own.
class ParticleSystem : public Renderer {
public:
    /// After everything that moves things late in the frame.
    static constexpr int kPriority = 10000;

    enum class Facing { Camera, Velocity, Up };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    struct Collision {
        bool enabled = false;
        LayerMask layers = kAllLayers;
        float bounce = 0;
        float dampen = 0;        // the share of speed lost at a hit
        float lifetimeLoss = 0;  // the share of the lifetime lost at a hit
        float minKillSpeed = 0;  // slower than this after a hit, a particle dies
        bool report = false;     // tells the `ParticleReceiver`s of what was hit
    };

    /// These three reach the systems below this object too. Playing starts again from the beginning unless it is
    /// emitting; stopping lets the live particles run out.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count, const EmitParams& params = {});

    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// A live particle as it is drawn for an eye there: in the world, with the size and colour of its age, faded near
    /// the eye, and clear before a box of `hiddenBefore`.
    Particle Drawn(const Particle& particle, Vec3 eye) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;  // seconds
    bool unscaledTime = false;
    bool destroyWhenDone = false;  // the whole object
    int maxParticles = 500;
    float rate = 0;  // particles a second
    float ratePerMetre = 0;
    std::vector<Burst> bursts;
    EmitterShape shape;

    /// Sizes and speeds are multiplied by the object's scale.
    FloatRange startLifetime = 1;
    FloatRange startSpeed = 1;
    FloatRange startSize = 0.1f;
    FloatRange startRotation;
    FloatRange startSpin;
    Color startColor = kWhite;
    /// When there are any, each particle takes one of these, times `startColor`.
    std::vector<Color> palette;

    /// When clear, the particles move with the object.
    bool worldSpace = true;
    Vec3 acceleration;     // such as gravity, metres a second squared
    float drag = 0;        // the share of speed lost in a second
    float turbulence = 0;  // metres a second of wandering, times the object's scale
    /// Nearer the eye than this, times the object's scale, a particle fades away, so that none passes the lens as a
    /// blot; 0 leaves them all whole.
    float nearFadeMetres = 0;
    /// World boxes that a particle dies on coming into, or is never made in, as rain under a roof; with `worldSpace`.
    std::vector<Bounds> keepOut;
    /// World boxes before which, seen from the eye, a particle is not drawn: as rain before a room whose walls and
    /// roof are cut away for the view, which would seem to fall in it.
    std::vector<Bounds> hiddenBefore;
    /// Over the life from 0 to 1; without keys they change nothing.
    Curve sizeOverLife;
    Gradient colorOverLife;
    Collision collision;

    Facing facing = Facing::Camera;
    float stretchSeconds = 0.05f;  // with Facing::Velocity, a particle is as long as it travels in this time
    /// When set, each particle is this mesh instead of a flat sprite.
    MeshPtr mesh;

    Event<const ParticleHit&> OnHit;

private:
    float Pick(FloatRange range) { return random.Range(range.low, range.high); }
    Ray StartOnShape();
    void Restart();
    void EmitDue(float seconds);
    void Advance(float seconds);
    void Collide(Particle& particle, Vec3 from, std::vector<ParticleHit>& hits) const;
    bool KeptOut(Vec3 place) const;
    bool SeenBeforeHidden(Vec3 place, Vec3 eye) const;
    void Report(std::vector<ParticleHit> hits);
    /// The particle as it is drawn: in the world, with the size and colour of its age.
    Particle Shown(Particle particle) const;
    Mat4 Placement(const Particle& shown, const DrawList& list) const;

    std::vector<Particle> particles;
    Random random{Rng().Next()};
    bool emitting = false;
    float time = 0;
    float owed = 0;  // the fraction of a particle not yet emitted
    Vec3 lastPosition;
    std::shared_ptr<Mesh> drawn;
    std::uint32_t revision = 0;
};

}  // namespace mirelo
