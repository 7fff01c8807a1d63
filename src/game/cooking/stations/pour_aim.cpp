/*
 * Finds, each physics step, the vessel that a jar held overhead would pour into, and turns the
 * player towards it while aiming. `Catches` picks out vessels that want the stream, `TurnTo`
 * measures the turn, and `LandsIn` tries the stream from the jar's future pose; the smallest turn
 * that passes becomes `landing`. Only when none passes does `NearestWanting` search twice as far,
 * without trying the stream, for `missed`. The turn reaches the character through `manualTurn`.
 */
#include "game/cooking/stations/pour_aim.h"

#include <cmath>

#include "engine/dialogue/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/split_controller.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kSteering = 0.1f;  // of the stick
constexpr float kSquareDegrees = 1;
// As far again from a vessel's edge as the stream reaches is a step short of it: she means to pour there.
constexpr float kStepShort = 2;

bool Counts(const LiquidContainer& vessel) {
    // A vessel with neither an active step nor an active hint is passed over, though it may still
    // fill when a stream hits it.
    return (vessel.step && vessel.step->active) || (vessel.substep && vessel.substep->active);
}
Quat RotationOf(const Mat4& pose) {
    // The axes are normalized to strip the scale, since `quat_cast` expects a pure rotation.
    return glm::quat_cast(glm::mat3(Normalized(Vec3(pose[0])), Normalized(Vec3(pose[1])), Normalized(Vec3(pose[2]))));
}

Mat4 TurnedAbout(Vec3 centre, float degrees) {
    return glm::translate(Mat4(1), centre) * glm::mat4_cast(AngleAxis(degrees, kUp)) * glm::translate(Mat4(1), -centre);
}

}  // namespace

void PourAim::StopAiming() {
    aiming = false;
    // Once `aiming` is off, `OnPhysicsStep` returns before it writes a turn, so the last one must
    // be zeroed here.
    Turn(0);
}

void PourAim::OnDisable() {
    StopAiming();
    // No physics step refreshes it while disabled, and `HasTarget` would go on reporting the old
    // vessel.
    landing = nullptr;
}

const SceneObject* PourAim::Target() const {
    return landing ? &landing->Owner() : nullptr;
}

const SceneObject* PourAim::Missed() const {
    return missed ? &missed->Owner() : nullptr;
}

std::string PourAim::NameOf(const SceneObject& vessel) {
    const PickupObject* named = vessel.GetInParents<PickupObject>();
    return named && !named->niceName.empty() ? Translate(named->niceName) : std::string();
}

void PourAim::OnPhysicsStep() {
    const bool held = HeldOverhead();
    // Refreshed even when not aiming, so that `HasTarget` can answer before a pour begins.
    landing = held ? FindLanding() : nullptr;
    missed = held && !landing ? NearestWanting() : nullptr;
    if (!aiming) return;
    const char_controller& player = *MireloGlobal::player();
    if (Length(player.thirp->m_Move) > kSteering) return Turn(0);
    const float degrees = landing ? TurnTo(*landing, reach).value_or(0) : 0;
    // Within a degree counts as facing the vessel; 45 degrees is passed on as about 0.785 radians.
    Turn(std::abs(degrees) < kSquareDegrees ? 0 : glm::radians(degrees));
}

bool PourAim::HeldOverhead() const {
    // The searches run only after this has found a player with an overhead carry, so `TurnTo` and
    // `LandsIn` use both without checking.
    const char_controller* player = MireloGlobal::player();
    return player && player->pickupOverHead && player->pickupOverHead->heldInPlace &&
           player->pickupObj.Get() == Owner().Get<PickupObject>();
}

LiquidContainer* PourAim::FindLanding() {
    if (!surroundings || !spout) return nullptr;
    LiquidContainer* best = nullptr;
    float least = kInfinity;
    for (LiquidContainer* vessel : surroundings->GetAllInChildren<LiquidContainer>()) {
        if (!Catches(*vessel)) continue;
        const std::optional<float> turn = TurnTo(*vessel, reach);
        // The stream is tried last, and only for a vessel that beats the best so far. Turns
        // compare by size, so -20 degrees wins over 35.
        if (turn && std::abs(*turn) < least && LandsIn(*vessel, *turn)) least = std::abs(*turn), best = vessel;
    }
    return best;
}

// Before her, or where she would turn to it, a step short of where the stream reaches it.
LiquidContainer* PourAim::NearestWanting() const {
    if (!surroundings || !spout) return nullptr;
    LiquidContainer* nearest = nullptr;
    float least = kInfinity;
    for (LiquidContainer* vessel : surroundings->GetAllInChildren<LiquidContainer>()) {
        const std::optional<float> turn = Catches(*vessel) ? TurnTo(*vessel, reach * kStepShort) : std::nullopt;
        if (turn && std::abs(*turn) < least) least = std::abs(*turn), nearest = vessel;
    }
    return nearest;
}

bool PourAim::Catches(const LiquidContainer& vessel) const {
    // Leaves out the jar's own container, and vessels without a renderer, whose bounds `TurnTo`
    // needs.
    if (&vessel == spout->liquidContainer.Get() || !vessel.ActiveAndEnabled() || !vessel.liquidRender) return false;
    const bool reachable = spout->useRay ? vessel.GetSplitController() != nullptr : vessel.particleCollision;
    return reachable && Counts(vessel);
}

std::optional<float> PourAim::TurnTo(const LiquidContainer& vessel, float withinMetres) const {
    const SceneObject& body = MireloGlobal::player()->Owner();
    const Bounds bounds = vessel.liquidRender->WorldBounds();
    const Vec3 offset = Flat(bounds.Center() - body.Position());
    // Half the wider side stands in for the radius. A vessel 0.8 metres wide with its centre 2
    // metres off has its edge at 1.6: beyond a reach of 1.5 at scale 1, within it at scale 1.2.
    const float nearEdge = Length(offset) - std::max(bounds.Size().x, bounds.Size().z) / 2;
    const float degrees = DeltaAngle(YawOf(body.Forward()), YawOf(offset));
    if (nearEdge > withinMetres * body.WorldScale().y) return {};
    return degrees;
}

// The jar as it will hang once she has turned and the carry has tipped it all the way, and the stream it pours then.
bool PourAim::LandsIn(const LiquidContainer& vessel, float degrees) {
    const PickupOverhead& carry = *MireloGlobal::player()->pickupOverHead;
    const SceneObject& jar = spout->Owner();
    const auto& pose = carry.pickup->pourPose;
    // Read from the right: the spout's local pose, the tipped pose, the hold point, then the turn
    // about the player. A pour pose on the pickup itself overrides the carry's.
    const Mat4 tipped =
        TurnedAbout(MireloGlobal::player()->Owner().Position(), degrees) * carry.holdPoint->WorldMatrix() *
        PoseMatrix(pose ? pose->offset : carry.pourOffset, Euler(pose ? pose->euler : carry.pourEuler), Vec3(1)) *
        PoseMatrix(jar.LocalPosition(), jar.LocalRotation(), jar.LocalScale());
    const Vec3 from = spout->RimBottomAt(tipped);
    if (spout->useRay) {
        const auto hit = spout->StreamLandsAt(from);
        // Hitting the vessel isn't enough for a ray: the stream must also fall into its neck,
        // judged by the tilt the jar will have.
        return hit && hit->collider->Owner().IsWithin(vessel.Owner()) &&
               SplitController::FallsIntoNeck(*hit, SplitController::TiltScale(RotationOf(tipped) * kUp));
    }
    const ParticleSystem* stream = spout->Particles();
    if (!stream) return false;
    const SceneObject* met = spout->ParticlesMeet(from, RotationOf(tipped) * stream->Owner().LocalRotation());
    return met && met->IsWithin(vessel.Owner());
}

// The body's own turning carries it round, slowing as it faces the vessel.
void PourAim::Turn(float radians) {
    // The character is fetched at the first real turn, so stopping before then, as `OnDisable`
    // may, needs no player.
    if (!turned && radians != 0) turned = MireloGlobal::player()->thirp;
    if (turned) turned->manualTurn = radians;
}

}  // namespace mirelo
