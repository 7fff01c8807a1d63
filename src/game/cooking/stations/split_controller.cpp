/*
 * Pours liquid out of a tilted container, frame by frame. OnFrame takes the neck's direction from
 * the container's pose, and CheckSpliting asks SpillPoint whether the surface reaches the neck. If
 * so, SplitLogic lowers the fill, finds where the stream lands and places the particles. With
 * useRay, casts follow the liquid down and the receiver is filled here; otherwise the particles'
 * path is traced just to tell a landing from a miss. Either answer feeds CountStray, which raises
 * OnSpill after an unbroken time astray.
 */
#include "game/cooking/stations/split_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/player/carry/pickup_object.h"

namespace mirelo {
namespace {

constexpr float kSplashMetres = 0.025f;
constexpr float kNearBodyMetres = 0.01f;
constexpr float kUnderSurfaceMetres = 0.0001f;
constexpr float kUpsideDownFlow = 1.2f;
constexpr float kKillSpeed = 0.1f;
constexpr float kStreamSeconds = 6;
constexpr float kGreyBlend = 0.25f;
constexpr float kVividBlend = 4;
constexpr float kTraceSeconds = 2;  // of a stream's flight; it lands long before
constexpr float kTraceStep = 1.0f / Time::kFramesPerSecond;

}  // namespace

void SplitController::OnCreate() {
    pickup = Owner().Get<PickupObject>();
    // OnFrame reads pickup->held whenever onlyHeld is set, so an object without a PickupObject has
    // to drop that condition.
    if (!pickup) onlyHeld = false;
}

void SplitController::OnFrame() {
    // Cleared ahead of the early return, or IsSpliting would stay true after the jar is put down
    // in mid-pour.
    spilling = false;
    if ((onlyHeld && !pickup->held) || !liquidContainer) return;
    const SceneObject& vessel = liquidContainer->Owner();
    // Each column of the rotation matrix is a local axis as it points in the world: customUp 2
    // takes column 1, the container's own up. Other values leave upDirection as it was set.
    if (customUp >= 1 && customUp <= 3) upDirection = glm::mat3_cast(vessel.Rotation())[customUp - 1];
    currentDrop = 0;
    CheckSpliting();
    if (!spilling) straySeconds = 0;
}

// The neck

LocalPlane SplitController::GenerateBottleneckPlane() const {
    const Mesh* mesh = liquidContainer ? liquidContainer->LiquidMesh() : nullptr;
    if (!mesh) return {};
    return {Normalized(upDirection), NeckHeight()};
}

// Distance from the container's origin to the neck. A mesh top of 0.2 at scale 2 with a topOffset
// of 0.05 gives 0.45, as the offset is not scaled. The mesh is read unchecked, so callers must
// first make sure there is one.
float SplitController::NeckHeight() const {
    const float top = liquidContainer->LiquidMesh()->bounds.max[customUp == 1 ? 0 : customUp == 3 ? 2 : 1];
    return topOffset + top * liquidContainer->Owner().WorldScale().y;
}

Vec3 SplitController::GenerateBottleneckPos() const {
    return liquidContainer ? liquidContainer->Owner().Position() + GenerateBottleneckPlane().Point() : Vec3(0);
}

Vec3 SplitController::GenerateBottleneckLowesPoint() const {
    return GenerateBottleneckPos() + GetSlopeDirection(kUp, GenerateBottleneckPlane().normal) * BottleneckRadiusWorld();
}

// Place and direction come from the pose, but the neck's height and radius use the container's
// present scale. Normalizing the column takes out any scale that the pose carries.
Vec3 SplitController::RimBottomAt(const Mat4& pose) const {
    if (!liquidContainer || !liquidContainer->LiquidMesh()) return Vec3(pose[3]);
    const Vec3 up = customUp >= 1 && customUp <= 3 ? Normalized(Vec3(pose[customUp - 1])) : Normalized(upDirection);
    return Vec3(pose[3]) + up * NeckHeight() + GetSlopeDirection(kUp, up) * BottleneckRadiusWorld();
}

float SplitController::TiltScale(Vec3 up) {
    return kUpsideDownFlow - (up.y + 1) / 2;
}

// The first cross product is level and lies in the plane; the second turns it downhill. For a
// normal of (0.6, 0.8, 0) they give (0, 0, -0.6) and then (0.48, -0.36, 0), which normalizes to
// (0.8, -0.6, 0). A level plane has no downhill, the case TryGetSlopeEdge tests for as zero.
Vec3 SplitController::GetSlopeDirection(Vec3 up, Vec3 normal) {
    return Normalized(Cross(Cross(up, normal), normal));
}

// Spilling

void SplitController::CheckSpliting() {
    spilling = false;
    if (noSpill || !liquidContainer || !liquidContainer->LiquidMesh()) return;
    if (liquidContainer->FillAmountPercent() <= 0 || !liquidContainer->isOpen) return;
    if (const auto from = SpillPoint()) SplitLogic(*from);
}

// Compares the plane across the neck with the liquid's surface. Both are relative to the
// container's position, which is added back to get a world point. Parallel planes have no line in
// common, so the container's position itself stands in for the meeting point.
std::optional<Vec3> SplitController::SpillPoint() const {
    const LocalPlane neck = GenerateBottleneckPlane();
    const LocalPlane surface = liquidContainer->GenerateSurfacePlane();
    const auto line = GeomUtils::PlanePlaneIntersection(neck, surface);
    const Vec3 meeting = liquidContainer->Owner().Position() + (line ? line->origin : Vec3(0));
    const Vec3 centre = GenerateBottleneckPos();

    // The surface cuts through the opening itself, so liquid leaves at the lowest point of the
    // rim.
    if (line && Distance(meeting, centre) < BottleneckRadiusWorld()) return GenerateBottleneckLowesPoint();
    if (meeting.y <= centre.y) return {};
    // Normals that oppose each other mean the neck points below the surface's horizon, so the
    // liquid falls from the middle of the opening and not from its rim.
    if (Dot(neck.normal, surface.normal) < 0) return centre;
    const Vec3 onBody = liquidContainer->liquidRender->WorldBounds().ClosestPoint(meeting);
    if (Distance(onBody, meeting) < kNearBodyMetres) return GenerateBottleneckLowesPoint();
    return {};
}

void SplitController::SplitLogic(Vec3 splitPos) {
    spilling = true;
    const float scale = TiltScale(upDirection);
    const float fill = liquidContainer->FillAmountPercent();
    // With the default radius and speed at unit scale, the world radius is 0.1 * sqrt(3), about
    // 0.173, so a jar on its side loses 0.173 * 2 * 0.7, about 0.24, a second. The minimum keeps
    // the fill from going below zero.
    const float lost = std::min(fill, BottleneckRadiusWorld() * splitSpeed * Time::Delta() * scale);
    liquidContainer->SetFillAmountPercent(fill - lost);
    // What a ray reports counts by the frame, so it has to stand still with the game.
    if (Time::Delta() > 0) CountStray(!(useRay ? PourRay(splitPos, lost, scale) : ParticlesLand(splitPos)));
    StartEffect(splitPos);
}

// The jar's fill has already been lowered by now, so whatever misses the neck is gone and counts
// as stray.
bool SplitController::PourRay(Vec3 splitPos, float lost, float scale) {
    const auto hit = FindLiquidContainer(splitPos, Owner());
    if (!hit || !FallsIntoNeck(*hit, scale)) return false;
    TransferLiquid(*hit, lost, scale);
    return true;
}

bool SplitController::ParticlesLand(Vec3 splitPos) {
    const ParticleSystem* stream = Particles();
    if (!stream) return true;  // nothing to be seen spilling
    const SceneObject* met = ParticlesMeet(splitPos, stream->Owner().Rotation());
    const auto* vessel = met ? met->GetInParents<LiquidContainer>() : nullptr;
    return vessel && vessel != liquidContainer.Get() && vessel->particleCollision;
}

void SplitController::CountStray(bool stray) {
    // Comparing the time before and after this frame raises the event just on the frame that
    // crosses the limit: with 0.3, going from 0.29 to 0.31 raises it, and the next frame starts
    // from 0.31 and stays silent. A landing sets the time back to 0 and so arms it again.
    const float before = std::exchange(straySeconds, stray ? straySeconds + Time::Delta() : 0);
    if (before < spillGraceSeconds && straySeconds >= spillGraceSeconds) OnSpill.Raise();
}

// Takes the first hit that is neither this controller's object nor the one just left. Another
// SplitController ends the search, even if its neck is missed; callers check that. Any other
// object is followed to its downhill edge, where the search starts again. currentDrop counts those
// edges across the recursion, so it must be 0 at the start, and at maxEdgeDrops the stream ends.
std::optional<RaycastHit> SplitController::FindLiquidContainer(Vec3 splitPos, const SceneObject& ignoreCollision) {
    for (const RaycastHit& hit : Use<Physics>().SphereCastAll(splitPos, kSplashMetres, -kUp)) {
        const SceneObject& met = hit.collider->Owner();
        const auto* controller = met.Get<SplitController>();
        if (&met == &ignoreCollision || controller == this) continue;
        if (controller) return hit;
        if (currentDrop >= maxEdgeDrops) return {};
        const auto edge = TryGetSlopeEdge(hit, GetSlopeDirection(kUp, hit.normal));
        if (!edge) return {};
        ++currentDrop;
        return FindLiquidContainer(*edge, met);
    }
    return {};
}

std::optional<Vec3> SplitController::TryGetSlopeEdge(const RaycastHit& hit, Vec3 slope) {
    if (slope == Vec3(0)) return {};
    const float reach = GetIdealRayCastDist(hit.collider->WorldBounds(), hit.point, slope);
    // Casts back from beyond the object, slightly under the surface so that the ray strikes its
    // side. The hit on that same object is the edge where the liquid drops off.
    for (const RaycastHit& back :
         Use<Physics>().RaycastAll(hit.point + slope * reach - kUp * kUnderSurfaceMetres, -slope))
        if (&back.collider->Owner() == &hit.collider->Owner()) return back.point;
    return {};
}

float SplitController::GetIdealRayCastDist(const Bounds& bounds, Vec3 point, Vec3 slope) {
    // Picks the corner of the box that lies furthest along the slope on each axis. From (0.5, 1,
    // 0.5) in a unit box with slope (1, 0, 0) that is (1, 0, 0), about 1.22 away, which is never
    // short of the box's side.
    return Distance(point, glm::mix(bounds.min, bounds.max, glm::greaterThan(slope, Vec3(0))));
}

void SplitController::TransferLiquid(const RaycastHit& hit, float lostPercentAmount, float scale) {
    if (!FallsIntoNeck(hit, scale)) return;
    LiquidContainer& receiver = *hit.collider->Owner().Require<SplitController>().liquidContainer;
    // The loss is a share of this jar, so its volume turns it into an amount: 0.01 of a volume of
    // 2 adds 0.02.
    receiver.SetFillAmount(receiver.FillAmount() + liquidContainer->volume * lostPercentAmount);
    SendLiquidContainer(receiver);
}

// The object hit must have a SplitController, as those that FindLiquidContainer returns do. A
// steeper pour is allowed a wider miss: at scale 0.7 with a radius of 0.1, the limit is 0.7 *
// 0.025 + 0.1 = 0.1175.
bool SplitController::FallsIntoNeck(const RaycastHit& hit, float scale) {
    const auto& below = hit.collider->Owner().Require<SplitController>();
    return Distance(hit.point, below.GenerateBottleneckPos()) < scale * kSplashMetres + below.BottleneckRadiusWorld();
}

float SplitController::FlowInto(const LiquidContainer& container) const {
    return container.volume > 0 ? splitSpeed / (container.volume * 1000) : 0;
}

void SplitController::SendLiquidContainer(LiquidContainer& receiver) {
    FoodStep* step = receiver.step;
    // The liquid has been added already; without an active step it brings neither progress nor a
    // change of colour.
    if (!step || !step->active) return;
    const Ingredients poured = liquidContainer->sourceIngredient;
    const float rate = FlowInto(receiver);
    // One update for each hint that the poured ingredients match, counted once before the first
    // update. With a rate of 0.004, a mixingSpeed of 1 and three hints in the step, each update is
    // 0.012.
    for (std::size_t left = step->HintsOf(poured).size(); left > 0; --left)
        step->UpdateProgress(poured, rate * mixingSpeed * step->hints.size());

    const Color color = liquidContainer->liquidColor;
    const float saturation = color.Hsv().y;
    // Squaring the saturation lets vivid colours tint far more strongly than grey ones: the factor
    // is 0.25 for grey, about 1.19 at half saturation and 4 at full.
    const float blend =
        receiver.FillAmountPercent() < kNearlyEmpty ? 1 : rate * Lerp(kGreyBlend, kVividBlend, saturation * saturation);
    receiver.SetLiquidColor(Lerp(receiver.liquidColor, color, mixingSpeed * blend));
}

// The stream

// Follows the middle of the stream as its particles fly, from where it leaves the jar to the first thing it meets.
const SceneObject* SplitController::ParticlesMeet(Vec3 from, Quat heading) {
    const ParticleSystem* stream = Particles();
    const auto& probe = Use<ParticleColliders>().probe;
    if (!stream || !probe) return nullptr;
    const float speed = (stream->startSpeed.low + stream->startSpeed.high) / 2;
    // The stream's object sits under this one with StreamScale as its local scale, so its launch
    // speed is scaled by both to match what is drawn.
    Vec3 velocity = Normalized(heading * kForward) * speed * std::abs(Owner().WorldScale().x) * StreamScale();
    const float kept = std::exp(-stream->drag * kTraceStep);
    for (float flown = 0; flown < kTraceSeconds; flown += kTraceStep) {
        // Velocity is updated before position, with drag applied as a decay over the step, and
        // each short segment is probed in turn so that the path can curve.
        velocity = (velocity + stream->acceleration * kTraceStep) * kept;
        const Vec3 to = from + velocity * kTraceStep;
        if (const auto hit = probe(from, to, stream->collision.layers)) return hit->object;
        from = to;
    }
    return nullptr;
}

ParticleSystem* SplitController::Particles() {
    if (particles || !particlesPrefab) return particles;
    particles = particlesPrefab.Instantiate(&Owner()).Require<ParticleSystem>();
    if (particleMaterial) particles->material = particleMaterial;
    return particles;
}

// Called on each spilling frame, so the stream follows the rim and takes on the liquid's colour as
// it changes.
void SplitController::StartEffect(Vec3 splitPos) {
    ParticleSystem* stream = Particles();
    if (!stream) return;
    if (!useRay) {
        stream->collision.report = true;
        if (killOnCollide) stream->collision.minKillSpeed = kKillSpeed;
        stream->startLifetime = kStreamSeconds;
    }
    if (texture) stream->OwnMaterial().SetMainTexture(texture);
    stream->startColor = liquidContainer->liquidColor;
    stream->Owner().SetLocalScale(StreamScale());
    stream->Owner().SetPosition(splitPos);
    stream->Play();
}

}  // namespace mirelo
