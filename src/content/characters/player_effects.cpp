/*
 * Builds the visual effects that accompany a body: a spot on the ground, water rings with a
 * splash, the line of a throw and a puff. The functions add components to the object they are
 * given, or to new children of it, and set them up once. The spot and the throw line are returned
 * inactive, so whoever holds them decides when they show. The rings follow the animator through an
 * event wired here, while the puff waits to be played. Splash and puff share one helper for their
 * particle bursts.
 */
#include "content/characters/player_effects.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/particles/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/layers.h"
#include "game/player/carry/throw_aim.h"
#include "game/player/carry/throw_arc.h"
#include "game/player/parts/blob_shadow.h"

namespace mirelo {
namespace {

// Gives the settings that one-shot bursts share: `count` particles at time 0, without looping or
// starting by itself. Particles swell from 40% to full size in the first quarter of their life and
// shrink to nothing, so none vanishes abruptly. Callers set speed, size, lifetime and palette
// afterwards, and may override what is set here.
ParticleSystem& AddBurst(SceneObject& object, ParticleSprite sprite, int count) {
    auto& particles = object.Add<ParticleSystem>();
    particles.material = ParticleMaterial(sprite);
    particles.playOnEnable = particles.loop = false;
    particles.duration = 0.1f;
    particles.bursts = {{0, count}};
    particles.drag = 3;
    particles.sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {0.6f, 0.9f}, {1, 0}};
    return particles;
}

}  // namespace

SceneObject& AddBlobShadow(SceneObject& body) {
    SceneObject& holder = body.AddChild("Blob Shadow");
    auto& shadow = holder.Add<BlobShadow>();
    shadow.ground = layer::kGround;
    shadow.spot = holder.AddChild("Spot");
    shadow.spot->SetLocalScale(0.55f);
    // The tint below goes to a clone, so the Dot material that the bursts ask for keeps its own
    // colour.
    auto& spot = shadow.spot->Add<MeshRenderer>(PlaneMesh(), ParticleMaterial(ParticleSprite::Dot)->Clone());
    spot.material->SetMainColor(Color::Hex(0x5b4a86, 0.25f));
    spot.shadows = ShadowCasting::Off;
    holder.SetActive(false);
    return holder;
}

void AddRipples(SceneObject& body, Animator& animator, float waterline) {
    constexpr float kOverWater = 0.04f;
    SceneObject& surface = body.AddChild("Ripples", kUp * (waterline + kOverWater));
    auto& rings = surface.Add<ParticleSystem>();
    rings.material = ParticleMaterial(ParticleSprite::Ring);
    rings.playOnEnable = false;
    rings.facing = ParticleSystem::Facing::Up;
    rings.shape.kind = EmitterShape::Kind::Point;
    rings.rate = 1.2f;
    rings.ratePerMetre = 1.5f;
    // With no speed a ring stays where it was born and spreads by size alone, from 1.7 * 0.3 =
    // 0.51 to 1.7, fading out as it grows.
    rings.startSpeed = 0;
    rings.startSize = 1.7f;
    rings.startLifetime = 1.2f;
    rings.sizeOverLife = {{0, 0.3f}, {1, 1}};
    rings.colorOverLife = {{0, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}};

    // Turned so that forward points up, which sends the cone of drops out of the water. `kForward`
    // serves as the up hint because `kUp` is already the direction.
    ParticleSystem& drops =
        AddBurst(surface.AddChild("Splash", {}, LookRotation(kUp, kForward)), ParticleSprite::Dot, 24);
    drops.shape.kind = EmitterShape::Kind::Cone;
    drops.shape.radius = 0.3f;
    drops.startSpeed = {2, 3.5f};
    drops.startSize = {0.05f, 0.12f};
    drops.startLifetime = 0.6f;
    // Replaces the burst's drag of 3, leaving the drops to gravity.
    drops.drag = 0;
    drops.acceleration = Physics::kEarthGravity;
    drops.palette = {kWhite, Color::Hex(0xcdf0fb)};

    // Runs on every state entry but acts only when swimming and emitting disagree, so entering
    // Swim again does not restart the rings.
    animator.OnStateEnter.Wire(rings, [&rings, &animator] {
        if (animator.IsInState("Swim") != rings.IsEmitting()) rings.IsEmitting() ? rings.Stop() : rings.Play();
    });
}

SceneObject& AddThrowArc(SceneObject& body, Vec3 start, float bodyScale, float gravity) {
    SceneObject& arc = body.AddChild("Throw Arc");
    auto& line = arc.Add<LineRenderer>();
    line.worldSpace = false;
    auto& flight = arc.Add<ThrowArc>();
    flight.start = start;
    // The line lives in the body's space, where a small body's gravity is as much stronger as the body is smaller.
    flight.gravity = kUp * (gravity / bodyScale);
    // A new cook lines up by eye and by the keys' eighths: a bowl well to one side, a step or two off, is still the
    // one she means.
    auto& aim = arc.Add<ThrowAim>();
    aim.widestTurn = 50;
    aim.closeBy = 4;
    line.material = Material::Unlit();
    // Thickness is multiplied by the scale where gravity is divided by it: at 0.5 the line widens
    // from 0.009 to 0.045. `bodyScale` must not be zero.
    line.width = 0.09f * bodyScale;
    line.widthCurve = {{0, 0.2f}, {1, 1}};
    line.colors = {{0.05f, kWhite.WithAlpha(0)}, {0.35f, kWhite.WithAlpha(0.75f)}, {1, Color::Hex(0xe97f98, 0.9f)}};
    line.shadows = ShadowCasting::Off;
    arc.SetActive(false);
    return arc;
}

void BuildPuff(SceneObject& puff) {
    puff.SetLocalRotation(LookRotation(kUp, kForward));
    ParticleSystem& cloud = AddBurst(puff, ParticleSprite::Dot, 22);
    cloud.startLifetime = {0.45f, 0.7f};
    cloud.startSpeed = {0.05f, 0.2f};
    cloud.startSize = {0.04f, 0.075f};
    cloud.palette = {kWhite, Color::Hex(0xfff0dc), Color::Hex(0xffd6e6), Color::Hex(0xe3d6fa)};

    ParticleSystem& sparkles = AddBurst(puff.AddChild("Sparkles"), ParticleSprite::Sparkle, 12);
    sparkles.startLifetime = {0.5f, 0.9f};
    sparkles.startSpeed = {0.25f, 0.45f};
    sparkles.startSize = {0.015f, 0.035f};
    sparkles.startSpin = {-180, 180};
    sparkles.palette = {Color::Hex(0xffe27a), kWhite, Color::Hex(0x86d5c5)};
    // Draws the sparkles over the cloud, whose particles share their space.
    sparkles.sortingOrder = 1;
}

}  // namespace mirelo
