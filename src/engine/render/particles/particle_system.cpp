/*
 * Keeps a list of live particles, moves them late in each frame and joins the visible ones into a
 * single mesh when drawn. `OnLateFrame` first advances the old particles, then emits those now
 * due, so a new one is first moved a frame later. With `worldSpace` the list holds world
 * positions; otherwise it holds them relative to the object's position and rotation, and `Shown`
 * turns them back. `emitting` and the list together decide whether the system is playing.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"

namespace mirelo {
namespace {

constexpr float kSurfaceGap = 0.002f;  // metres that a particle is left off what it hit

// A sway worked out from age alone, with nothing stored. The lifetime serves as a seed: lifetimes
// of 1 and 1.01 seconds are already 0.91 radians apart in x. Particles with the same lifetime and
// age sway alike.
Vec3 Wander(const Particle& particle) {
    const Vec3 phase = particle.age * Vec3(1.9f, 1.3f, 1.6f) + particle.lifetime * Vec3(91, 57, 133);
    return glm::sin(phase) * Vec3(1, 0.4f, 1);
}

/// An evenly chosen triangle's point, with its normal.
Ray StartOnMesh(const MeshRenderer& renderer, Random& random) {
    const auto& indices = renderer.mesh->indices;
    // Each triangle counts once whatever its area, so finely split parts of a mesh give off more
    // particles. The caller must make sure that there are indices.
    const std::size_t first = 3 * random.Index(indices.size() / 3);
    const Vec3 corner = renderer.VertexPosition(indices[first]);
    const Vec3 side = renderer.VertexPosition(indices[first + 1]) - corner;
    const Vec3 other = renderer.VertexPosition(indices[first + 2]) - corner;
    Vec2 share{random.Value(), random.Value()};
    // A sum above 1 lies in the far half of the parallelogram, and is turned back into the
    // triangle: (0.8, 0.7) becomes (0.2, 0.3).
    if (share.x + share.y > 1) share = 1.0f - share;
    return {corner + side * share.x + other * share.y, Normalized(Cross(Normalized(side), Normalized(other)))};
}

Ray StartInVolume(const EmitterShape& shape, Random& random) {
    using Kind = EmitterShape::Kind;
    Vec3 point = random.InsideSphere();
    const Vec3 onDisc(random.InsideCircle(), 0);
    switch (shape.kind) {
        case Kind::Hemisphere: point.z = std::abs(point.z); [[fallthrough]];
        case Kind::Sphere: return {point * shape.radius, Normalized(point)};
        case Kind::Cone:
            // The tilt grows with the distance from the axis: none in the middle, the full angle
            // at the rim.
            return {onDisc * shape.radius,
                    Normalized(kForward * std::cos(Radians(shape.angle)) + onDisc * std::sin(Radians(shape.angle)))};
        case Kind::Circle: return {Normalized(onDisc) * shape.radius, Normalized(onDisc)};
        case Kind::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.size, kForward};
        default: return {{}, Normalized(point)};
    }
}

}  // namespace

// A system that is already emitting keeps its clock. In the others `Restart` resets only the clock
// and what is owed, so particles still alive stay.
void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(Inactive::Include))
        if (!system->emitting) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(Inactive::Include)) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(Inactive::Include))
        system->particles.clear();
}

void ParticleSystem::Restart() {
    emitting = true;
    time = owed = 0;
    // Otherwise the way moved while stopped would count towards `ratePerMetre`.
    lastPosition = Owner().Position();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

// Points on a mesh come in world space already, while those in a volume still need the object's
// pose. A missing or empty mesh falls through to `StartInVolume`, which then treats it as a point.
Ray ParticleSystem::StartOnShape() {
    if (shape.kind == EmitterShape::Kind::Mesh && shape.mesh && shape.mesh->mesh && !shape.mesh->mesh->indices.empty())
        return StartOnMesh(*shape.mesh, random);
    const Ray local = StartInVolume(shape, random);
    return {Owner().LocalToWorld(local.origin), Owner().Rotation() * local.direction};
}

void ParticleSystem::Emit(int count, const EmitParams& params) {
    const float scale = std::abs(Owner().WorldScale().x);
    // What does not fit under `maxParticles` is dropped, not owed. A particle refused below uses
    // up its turn as well.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const Ray start = StartOnShape();
        const Color tint = palette.empty() ? kWhite : palette[random.Index(palette.size())];
        // `value_or` works out its argument even when it is not needed, so replacing a velocity,
        // size or lifetime does not change how many random numbers are drawn.
        Particle particle{
            .position = start.origin + (params.position ? *params.position - Owner().Position() : Vec3(0)),
            .velocity = params.velocity.value_or(start.direction * Pick(startSpeed) * scale),
            .color = params.color.value_or(startColor * tint),
            .size = params.size.value_or(Pick(startSize)) * scale,
            .rotation = Pick(startRotation),
            .spin = Pick(startSpin),
            .lifetime = params.lifetime.value_or(Pick(startLifetime))};
        // Only position and rotation are undone. The scale stays in the stored values, so `Shown`
        // must not apply it again.
        if (!worldSpace) {
            particle.position = Inverse(Owner().Rotation()) * (particle.position - Owner().Position());
            particle.velocity = Inverse(Owner().Rotation()) * particle.velocity;
        }
        // `Shown` divides by the lifetime, so it must be above 0.
        if (particle.lifetime > 0 && !KeptOut(particle.position)) particles.push_back(particle);
    }
}

void ParticleSystem::OnLateFrame() {
    const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
    if (!IsPlaying() || seconds <= 0) return;
    Advance(seconds);
    if (emitting) EmitDue(seconds);
    if (destroyWhenDone && !IsPlaying()) Destroy(Owner());
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec3 here = Owner().Position();
    // At a rate of 10 and frames of 0.25 seconds, 2.5 are owed: 2 come now, and the half left over
    // makes it 3 in the next frame.
    owed += rate * seconds + ratePerMetre * Distance(here, std::exchange(lastPosition, here));
    int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    // The start of the frame counts and its end does not, so a burst at 0.5 fires in the frame
    // from 0.5 and not also in the one up to it.
    for (const Burst& burst : bursts)
        if (burst.time >= time && burst.time < time + seconds) count += burst.count;
    Emit(count);

    time += seconds;
    if (time < duration) return;
    // The overshoot is dropped, since a loop that began past 0 would miss the bursts set at 0.
    time = 0;
    emitting = loop;
}

void ParticleSystem::Advance(float seconds) {
    const bool collides = collision.enabled && worldSpace && Use<ParticleColliders>().probe;
    // An exponential gives the same slowing however the time is cut into frames: a drag of 0.5
    // keeps 0.61 of the speed after a second.
    const float kept = std::exp(-drag * seconds);
    const float wander = turbulence * std::abs(Owner().WorldScale().x);
    std::vector<ParticleHit> hits;
    for (Particle& particle : particles) {
        const Vec3 from = particle.position;
        particle.age += seconds;
        particle.rotation += particle.spin * seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) * kept;
        // The sway is added to the step and not to the velocity, so it neither builds up nor
        // suffers drag.
        particle.position += (wander > 0 ? particle.velocity + Wander(particle) * wander : particle.velocity) * seconds;
        if (collides) Collide(particle, from, hits);
        if (KeptOut(particle.position)) particle.age = particle.lifetime;
    }
    // Deaths are only marked during the loop, by raising the age to the lifetime, because erasing
    // there would upset the iteration.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Listeners may call `Emit` or `Clear` on this system, so they are told only once the loop
    // over the particles is over.
    if (!hits.empty()) Report(std::move(hits));
}

void ParticleSystem::Collide(Particle& particle, Vec3 from, std::vector<ParticleHit>& hits) const {
    auto hit = Use<ParticleColliders>().probe(from, particle.position, collision.layers);
    if (!hit) return;
    hit->velocity = particle.velocity;
    // Takes away the speed into the surface, and more for the bounce. With a normal straight up
    // and a bounce of 0.5, (3, -4, 0) becomes (3, 2, 0); a bounce of 0 leaves it sliding.
    const Vec3 inward = Project(particle.velocity, hit->normal);
    particle.position = hit->point + hit->normal * kSurfaceGap;
    particle.velocity = (particle.velocity - inward * (1 + collision.bounce)) * (1 - collision.dampen);
    particle.age += particle.lifetime * collision.lifetimeLoss;
    if (Length(particle.velocity) < collision.minKillSpeed) particle.age = particle.lifetime;
    hits.push_back(*hit);
}

bool ParticleSystem::KeptOut(Vec3 place) const {
    return worldSpace && std::ranges::any_of(keepOut, [place](const Bounds& box) { return box.Contains(place); });
}

bool ParticleSystem::SeenBeforeHidden(Vec3 place, Vec3 eye) const {
    constexpr float kSightMetres = 1000;
    if (hiddenBefore.empty() || place == eye) return false;
    // The line runs on from the particle, away from the eye, so boxes nearer to the eye than the
    // particle do not count.
    const Vec3 beyond = place + Normalized(place - eye) * kSightMetres;
    return std::ranges::any_of(hiddenBefore, [&](const Bounds& box) { return SegmentMeetsBox(place, beyond, box); });
}

void ParticleSystem::Report(std::vector<ParticleHit> hits) {
    for (const ParticleHit& hit : hits) OnHit.Raise(hit);
    for (auto first = hits.begin(); collision.report && first != hits.end();) {
        SceneObject* object = first->object;
        // Gathers one object's hits at the front, in their order: A, B, A becomes A, A, B, and the
        // receivers on A get a span of two.
        const auto end =
            std::stable_partition(first, hits.end(), [object](const auto& hit) { return hit.object == object; });
        if (object)
            for (auto* receiver : object->GetAll<ParticleReceiver>())
                receiver->OnParticleCollision(*this, {first, end});
        first = end;
    }
}

Particle ParticleSystem::Shown(Particle particle) const {
    const float life = particle.age / particle.lifetime;
    if (!sizeOverLife.keys.empty()) particle.size *= sizeOverLife.Evaluate(life);
    particle.color = particle.color * colorOverLife.Evaluate(life);
    if (!worldSpace) {
        particle.position = Owner().Position() + Owner().Rotation() * particle.position;
        particle.velocity = Owner().Rotation() * particle.velocity;
    }
    return particle;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        const Particle shown = Shown(particle);
        bounds.Include(Bounds::Around(shown.position, Vec3(shown.size)));
    }
    return bounds;
}

Mat4 ParticleSystem::Placement(const Particle& shown, const DrawList& list) const {
    const Vec3 size(shown.size);
    if (facing == Facing::Velocity) {
        const Vec3 heading = Normalized(shown.velocity);
        // The sprite's up axis follows the motion, and it turns about that axis to face the eye.
        // With a size of 0.1, 4 metres a second and a stretch of 0.05, it is 0.3 long.
        const Quat turn = LookRotation(ProjectOnPlane(shown.position - list.eye, heading), heading);
        return PoseMatrix(shown.position, turn, size + kUp * Length(shown.velocity) * stretchSeconds);
    }
    if (mesh)
        return PoseMatrix(shown.position, Euler(facing == Facing::Up ? kUp * shown.rotation : Vec3(shown.rotation)),
                          size);
    const Quat plane = facing == Facing::Up ? Euler(90, 0, 0) : list.rotation;
    // The turn about the sprite's own forward axis stands on the right, so it comes before the
    // sprite is laid flat or turned to the camera.
    return PoseMatrix(shown.position, plane * AngleAxis(shown.rotation, kForward), size);
}

Particle ParticleSystem::Drawn(const Particle& particle, Vec3 eye) const {
    // Gone by the time it is this share of the way in, so its edge never reaches the lens.
    constexpr float kGoneShare = 0.35f;
    Particle shown = Shown(particle);
    if (SeenBeforeHidden(shown.position, eye)) shown.color.a = 0;
    if (nearFadeMetres <= 0) return shown;
    const float reach = nearFadeMetres * std::abs(Owner().WorldScale().x);
    // With a reach of 1 metre a particle is clear up to 0.35, half faded at 0.675 and whole from 1
    // on.
    shown.color.a *= SmoothStep(0, 1, InverseLerp(reach * kGoneShare, reach, Distance(shown.position, eye)));
    return shown;
}

void ParticleSystem::Submit(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (!list.See(*this, bounds).picture) return;
    if (!material) material = mesh ? Material::Toon() : ParticleMaterial(ParticleSprite::Dot);
    if (!drawn) drawn = std::make_shared<Mesh>();

    *drawn = {};
    const Mesh& piece = mesh ? *mesh : *QuadMesh();
    for (const Particle& particle : particles) {
        const Particle shown = Drawn(particle, list.eye);
        // Wholly clear particles add no triangles, though the bounds still count them.
        if (shown.color.a > 0) AppendMesh(*drawn, piece, Placement(shown, list), shown.color);
    }
    DrawItem item = list.ItemFor(*this, drawn, bounds);
    item.revision = ++revision;
    list.Add(std::move(item), {});
}

}  // namespace mirelo
