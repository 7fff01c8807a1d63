#include "game/player/movement/third_person_character.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/layers.h"
#include "game/opening_lead.h"
#include "game/player/camera/doorway.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_input.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/presentation/world/water.h"

namespace mirelo {
namespace {

// Lengths are metres at full size.
constexpr float kProbeRadius = 0.15f;
constexpr float kProbeHeight = 0.4f;
constexpr float kTakeOffProbe = 0.1f;
constexpr float kRisingProbe = 0.01f;
constexpr float kFallingProbe = 0.5f;
constexpr float kRisingSpeed = 0.01f;
constexpr float kLeastGroundNormalY = 0.55f;
constexpr float kForwardProbeHeight = 0.1f;
constexpr float kForwardProbeLength = 0.5f;

// Kerbs, doorsteps and the lips of floors are walked up, lifted before the capsule's round bottom can catch on their
// edge, which would throw the body up or aside.
constexpr float kStepHeight = 0.25f;         ///< the highest ledge walked up without a jump
constexpr float kLeastStep = 0.004f;         ///< lower ones are the ground's own unevenness
constexpr float kRiserProbeHeight = 0.012f;  ///< a riser is sought this high above the feet
/// and then this high, for furniture, whose box stands clear of the floor: under a step high, as a dish, it was met
/// by neither the riser's probe nor the one she goes round things by, and held her against its edge
constexpr float kRaisedRiserHeight = 0.12f;
constexpr float kStepInset = 0.05f;  ///< how far past the riser its top is sought
constexpr float kStepClearance = 0.005f;
constexpr float kLeastStepSpeed = 0.2f;  ///< metres a second
constexpr float kHeadroomShrink = 0.9f;  ///< of the capsule's radius, so that the sides may brush a wall
constexpr float kLongestStepSeconds = 0.3f;

// Posts, bushes, crates and a chair are walked round, not pushed against: where the thing ends within reach to one
// side, her walk turns along its face at full speed, even when she meets it square. Walls, and things that stand in a
// wall's line, still slide as they do.
constexpr float kRoundReach = 0.8f;       ///< metres to one side within which the thing must end,
constexpr float kWidestRound = 1.2f;      ///< or else within this, clear of what stands beyond it
constexpr float kRoundClearance = 0.02f;  ///< metres, past its side
constexpr float kLookAhead = 0.06f;       ///< metres past her front at which she starts to turn
constexpr float kProbeDepth = 0.01f;      ///< half, of the thin box swept ahead of her
constexpr float kSquareOn = 0.05f;        ///< of her speed along the face, below which she meets it square
constexpr float kNearlySquare = 0.5f;     ///< of it, over which the face slides her of itself: 30 degrees off square
constexpr float kUpright = 0.999f;        ///< the cosine of a thing's tilt, over which it stands straight up
// A fence's end, as by a gate, is gone round from a little further off than a post's side: she who walks at the fence
// a step beside the gate is led through it.
constexpr float kThinWallMetres = 0.75f;  ///< through, at most: a fence or a hedge, not a building's side or a plinth
constexpr float kFenceEndReach = 1.0f;    ///< metres from her middle to the fence's end
constexpr float kFlushMetres = 0.01f;     ///< by which a post within a fence's end may stand past it
/// The unseen slopes that lead her into a doorway from beside it.
constexpr LayerMask kGuides = MaskOf(layer::kPlayerBlocker);

// Pushed at a wall beside a doorway in it, or at the hedge before it, as by the café's door when she heads for the
// yard from anywhere in the room, she is led along it to the opening rather than held there.
constexpr float kDoorwayReach = 5;      ///< metres along the wall from the jamb: the café's front either side
constexpr float kBeforeTheWall = 1.2f;  ///< metres from the wall's face, to her middle: the hedge, with her width
constexpr float kWallsOwnFace = 0.95f;  ///< cosine between the face she meets and the wall's
constexpr float kSameFloor = 1;         ///< metres above or below the doorway's sill
constexpr float kSlantAway = 0.26f;     ///< sine of how far aside of square, away from the opening, she may head

/// Where she stands by the wall either side of a doorway, at `at` in the jamb's space.
BesideOpening BesideDoorway(const Doorway& doorway, Vec3 at) {
    const bool onTheLeft = at.x < 0;  // the opening runs along its right
    return {.besideMetres = onTheLeft ? -at.x : at.x - doorway.size.x,
            .outMetres = std::abs(at.z) - doorway.wallDepth / 2,
            .towardsOpening = Normalized(Flat(doorway.Owner().Right())) * (onTheLeft ? 1.0f : -1.0f)};
}

constexpr float kLeastMove = 0.1f;
constexpr float kRunMultiplier = 2;
constexpr float kAutoRunBonus = 0.25f;
constexpr float kStoppedSeconds = 0.25f;
constexpr float kLeastMomentum = 0.25f;
constexpr float kSlowSlopeForward = 0.5f;
constexpr float kFullTurnSeconds = 0.5f;
constexpr float kAirTurnBonus = 1000;
constexpr float kAnimatorDampSeconds = 0.1f;

constexpr float kGraceSeconds = 0.5f;
constexpr float kGraceSpent = 0.6f;
constexpr float kJumpBufferSeconds = 0.25f;
constexpr float kHopBoost = 1.25f;
constexpr float kRunningHopBoost = 1.1f;
constexpr float kSteeringCeiling = 2;
constexpr float kBalloonFallMult = -7;
constexpr float kBalloonHoldMult = -9;

constexpr float kSwimSlack = 0.2f;
constexpr float kStrokeMetres = 0.05f;
constexpr float kWaterJumpBoost = 1.5f;
constexpr float kNoSwimSeconds = 0.5f;
constexpr float kBigSplashSpeed = 4;
constexpr float kSmallSplashSpeed = 1;

}  // namespace

void MThirdPersonCharacter::OnCreate() {
    m_Rigidbody = Owner().Require<Rigidbody>();
    m_Animator = Owner().Require<Animator>();
    controlCollider = Owner().Require<CapsuleCollider>();
    inputs = Owner().Require<MThirdPersonInput>();
    player = Owner().Require<char_controller>();
    m_Animator->OnAnimatorMove.Listen(*this, &MThirdPersonCharacter::OnAnimatorMove);
    // Not left to the first frame, which a paused player does not get.
    m_Rigidbody->constraints = freeze::kRotation;
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void MThirdPersonCharacter::OnPhysicsStep() {
    scaler = Owner().WorldScale().x;
    Move(m_Move, m_Jump, sprintButton ? kRunMultiplier : 1);
    if (swimming) {
        const float depth = _waterSurfacePosY - (Owner().Position().y + swimHeight * scaler);
        m_Rigidbody->AddForce(kUp * FloatSpeed * depth, floatForceMode);
    }
    inWater = false;
}

void MThirdPersonCharacter::Move(Vec3 move, bool jump, float speed) {
    SpeedMult = speed;
    _waterSurfacePosY = GetWaterHeight();
    CheckGroundStatus();
    UpdateFriction(move);
    UpdateSwimming(move);

    move = ScaleMove(move);
    if (noAnimMove) SetHorizontalVelocity(SlideRound(move * m_MoveSpeedMultiplier / Time::Delta()));
    TurnTowardsMove(move);

    if (m_IsGrounded) {
        if (jump && m_Animator->GetBool("Grounded"))
            DoJump();
        else
            StepUp();
    } else if (swimming) {
        HandleSwimMovement(jump);
    } else {
        HandleAirborneMovement(jump);
    }
    UpdateAnimator(move);
    inputs->m_Jump = m_Jump = false;
}

// On the ground

void MThirdPersonCharacter::CheckGroundStatus() {
    const Vec3 from = Owner().Position() + kUp * kProbeHeight * scaler;
    const auto hit =
        Use<Physics>().SphereCast(from, kProbeRadius * scaler, -kUp, m_GroundCheckDistance * scaler, m_Mask);
    if (!hit || hit->normal.y <= kLeastGroundNormalY) return LeaveGround();
    if (!m_IsGrounded && !swimming && Land()) return;

    SetGrounded(true);
    m_GroundNormal = hit->normal;
    m_GroundCheckDistance = m_OrigGroundCheckDistance;
    lastGroundY = Owner().Position().y;
}

bool MThirdPersonCharacter::Land() {
    Play("Land");
    flung = false;
    if (!holdingJump || !(bunnyHop || player->bunnyHat || jumpHeld < kJumpBufferSeconds)) return false;
    lastGroundY = Owner().Position().y;
    m_Rigidbody->velocity *= SpeedMult > 1.5f || AutoRunning() ? kRunningHopBoost : kHopBoost;
    DoJump();
    return true;
}

void MThirdPersonCharacter::LeaveGround() {
    stepSeconds = 0;
    if (m_IsGrounded) {
        airTime = 0;
        lastGroundSpeed = Length(Flat(m_Rigidbody->velocity));
    }
    SetGrounded(false);
    m_GroundNormal = kUp;
}

void MThirdPersonCharacter::SetGrounded(bool grounded) {
    m_IsGrounded = grounded;
    m_Animator->applyRootMotion = grounded;
    if (shadow) shadow->SetActive(!grounded);
    kitty_AI* bird = player->birdAnim;
    if (bird && grounded) {
        bird->Anim->SetEnabled(true);
        bird->m_Animal->Show(animal_pose::kDraped);
    } else if (bird && bird->Anim->Enabled()) {
        bird->HoldPose(animal_pose::kFly);
    }
}

void MThirdPersonCharacter::UpdateFriction(Vec3 move) {
    if (m_IsGrounded && Length(move) < kLeastMove) {
        SetStatic();
        stoppedTime += Time::PhysicsStep();
        if (stoppedTime > kStoppedSeconds) movingTime = 0;
        return;
    }
    controlCollider->material = moveMat;
    if (!m_IsGrounded) return;
    movingTime += Time::PhysicsStep();
    stoppedTime = 0;
}

void MThirdPersonCharacter::SetStatic() {
    controlCollider->material = staticMat;
}

Vec3 MThirdPersonCharacter::ScaleMove(Vec3 move) {
    if (momentum) move *= Lerp(kLeastMomentum, 1, movingTime / momentumDelay);
    if (AutoRunning()) SpeedMult = kRunMultiplier;
    move *= SpeedMult;
    return SpeedMult <= 1 ? ClampLength(move, 1) : move;
}

void MThirdPersonCharacter::TurnTowardsMove(Vec3 move) {
    const Quat toLocal = Inverse(Owner().Rotation());
    const Vec3 alongGround = toLocal * ProjectOnPlane(move, m_GroundNormal);
    const bool project = !tiny && (projectMovement || (SlowSlopes && alongGround.z >= kSlowSlopeForward));
    const Vec3 local = project ? alongGround : toLocal * move;
    // Without the test, a move of minus zero would turn the player right round.
    m_TurnAmount = (SqrLength(Flat(local)) > 0 ? std::atan2(local.x, local.z) : 0) + manualTurn;
    m_ForwardAmount = local.z + manualForward;

    const float rate = m_IsGrounded ? Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, movingTime / kFullTurnSeconds)
                                    : m_MovingTurnSpeed + kAirTurnBonus;
    const Quat turn = AngleAxis(m_TurnAmount * rate * Time::Delta(), kUp);
    if (m_TurnAmount != 0) m_Rigidbody->MoveRotation(glm::normalize(Owner().Rotation() * turn));
}

void MThirdPersonCharacter::OnAnimatorMove() {
    const float seconds = m_Animator->updateMode == AnimatorUpdate::PhysicsStep ? Time::PhysicsStep() : Time::Delta();
    if (!m_IsGrounded || noAnimMove || !Enabled() || seconds <= 0) return;
    SetHorizontalVelocity(SlideRound(m_Animator->DeltaPosition() * m_MoveSpeedMultiplier / seconds));
}

Vec3 MThirdPersonCharacter::SlideRound(Vec3 velocity) {
    ledVelocity = {};
    const Vec3 flat = Flat(velocity);
    const float speed = Length(flat);
    if (!m_IsGrounded || speed < kLeastStepSpeed * scaler) return velocity;
    const Probe probe = ProbeAhead(flat / speed, speed);
    const auto hit = Use<Physics>().BoxCast(probe.middle, probe.half, probe.facing, probe.along, probe.reach,
                                            m_Mask | roundMask | kGuides);
    if (!hit || std::abs(hit->normal.y) > kLeastGroundNormalY) return NotRounding(velocity);
    const Vec3 face = Normalized(Flat(hit->normal));
    // What she carries before her is no thing to go round.
    const bool own = hit->collider->Owner().IsWithin(Owner());
    if (own || Dot(probe.along, face) >= 0 || StepBefore(probe.along, hit->distance) || Ramp(*hit->collider))
        return NotRounding(velocity);
    std::optional<Vec3> round = WayRound(probe, *hit, face);
    if (!round) round = TowardsDoorway(probe, face);
    if (!round) return NotRounding(velocity);
    ledVelocity = *round * speed;
    return Vec3{0, velocity.y, 0} + ledVelocity;
}

std::optional<Vec3> MThirdPersonCharacter::TowardsDoorway(const Probe& probe, Vec3 face) {
    if (!doorwaysSought) {
        for (Doorway* doorway : FindComponents<Doorway>()) doorways.emplace_back(doorway);
        doorwaysSought = true;
    }
    // What she carries overhead meets the wall before her: she is led in only while she stands partly before the
    // opening, and further along the wall it stops her there.
    const float reach = carriedAhead > 0 ? probe.radius : kDoorwayReach * scaler;
    const OpeningLead lead{.reachMetres = reach, .beforeMetres = kBeforeTheWall * scaler, .slantAway = kSlantAway};
    for (const Ref<Doorway>& doorway : doorways) {
        if (!doorway) continue;
        const SceneObject& jamb = doorway->Owner();
        if (std::abs(Dot(face, Normalized(Flat(jamb.Forward())))) < kWallsOwnFace) continue;
        const Vec3 at = jamb.WorldToLocal(Owner().Position());
        if (std::abs(at.y) > kSameFloor * scaler) continue;
        const BesideOpening byDoorway = BesideDoorway(*doorway, at);
        const std::optional<Vec3> way = LedAlongToOpening(lead, byDoorway, probe.along);
        if (!way) continue;
        // ...where nothing stands in the way along the wall.
        const auto inTheWay = Use<Physics>().BoxCast(probe.middle, probe.half, LookRotation(*way), *way,
                                                     byDoorway.besideMetres, m_Mask | roundMask);
        if (inTheWay && Dot(Flat(inTheWay->normal), *way) < -kLeastGroundNormalY) continue;
        roundingCollider = nullptr;
        roundingSide = 0;
        return way;
    }
    return std::nullopt;
}

MThirdPersonCharacter::Probe MThirdPersonCharacter::ProbeAhead(Vec3 along, float speed) const {
    const float radius = controlCollider->radius * scaler;
    // From above a step, which is walked up instead, to her head.
    const float bottom = (kStepHeight + kStepClearance) * scaler, top = controlCollider->height * scaler;
    return {.middle = Owner().Position() + kUp * ((bottom + top) / 2),
            .half = {radius, (top - bottom) / 2, kProbeDepth * scaler},
            .facing = LookRotation(along),
            .along = along,
            .right = Cross(kUp, along),
            .radius = radius,
            .reach = radius + carriedAhead + speed * Time::PhysicsStep() + kLookAhead * scaler};
}

std::optional<Vec3> MThirdPersonCharacter::WayRound(const Probe& probe, const RaycastHit& hit, Vec3 face) {
    // The way the face leads her, or square on, away from the side she meets it on, else the other way, out of a
    // corner. Met well aside of square, the face slides her of itself, as along a door's jamb into the doorway. `lean`
    // is the sine of how far off square she meets it, signed by the way the face leads her.
    const float lean = -Dot(probe.along, Cross(kUp, face));
    if (std::abs(lean) > kNearlySquare) return std::nullopt;
    const bool square = std::abs(lean) <= kSquareOn;
    // To each side, within reach, what stands beside her line: nothing where the thing ends.
    Physics& physics = Use<Physics>();
    const auto aside = [&](float way, float metres) {
        return physics.BoxCast(probe.middle + probe.right * way * metres, probe.half, probe.facing, probe.along,
                               hit.distance + 2 * probe.radius, m_Mask | roundMask | kGuides);
    };
    const auto toRight = aside(1, kRoundReach * scaler), toLeft = aside(-1, kRoundReach * scaler);
    Collider& met = WallItEnds(probe, *hit.collider, toRight, toLeft);
    const auto* roundThing = dynamic_cast<const CapsuleCollider*>(&met);
    const bool fence = !roundThing && DepthAlong(met, face) <= kThinWallMetres * scaler;
    // A post within its end, or a next piece or a corner post in line with a fence, its face just as far off, is of
    // the same fence.
    const auto partOf = [&](const auto& beside) {
        const bool inLine = fence && std::abs(Dot(beside->point - hit.point, face)) <= kFlushMetres * scaler &&
                            DepthAlong(*beside->collider, face) <= kThinWallMetres * scaler;
        return beside->collider == &met || (!roundThing && Within(probe, *beside->collider, met)) || inLine;
    };
    // Met square on, she keeps to the way she took round the same thing, or she would turn back and forth before it.
    const bool same = roundingSide != 0 && roundingCollider.Get() == &met;
    // Something else in line beside it, as the hedge that the potted shrub ends, makes one wall of them, slid along;
    // but not where there is room for her between them, as between a planter and the lamp a step beyond it.
    const auto walled = [&](const auto& beside) {
        return beside && !partOf(beside) && GapAcross(probe, met, *beside->collider) < 2 * probe.radius;
    };
    // Someone standing by a wall or a stall is still gone round on the open side, not pressed against; and so is the
    // unseen slope beside a doorway, met square on where she heads a little aside of the door at the wall she sees, as
    // by the potted tree inside the café's: it leads her on to the open side, the doorway.
    const bool openSide = (LayerBit(met.Owner().layer) & (roundMask | kGuides)) != 0;
    if (!same && !openSide && (walled(toRight) || walled(toLeft))) return std::nullopt;
    // How far she goes along the face to that side, if the way is open: a round thing wider than that reach, as a
    // planter, is gone round where nothing stands just past its side, and where the way along it to there is clear
    // too; and so is the end of a fence a little further off, as by a gate. A wide box's corner, as a plinth's, is no
    // way round: she would be led along it into the next.
    const auto openFor = [&](float way) -> std::optional<float> {
        const auto& near = way > 0 ? toRight : toLeft;
        if (!near) return probe.reach;
        if (!partOf(near) || !(roundThing || fence)) return std::nullopt;
        const float past = roundThing ? PastItsSide(probe, *roundThing, way) : PastItsEnd(probe, met, way);
        const float farthest = roundThing ? kWidestRound : kFenceEndReach + probe.radius / scaler + kRoundClearance;
        if (past > farthest * scaler || aside(way, past)) return std::nullopt;
        return std::max(probe.reach, past);
    };
    const auto wayOpen = [&](float way) -> std::optional<Vec3> {
        const std::optional<float> along = openFor(way);
        if (!along) return std::nullopt;
        // ...and nothing stands in the way along its face.
        const Vec3 round = Cross(kUp, face) * -way;
        const auto beside =
            physics.BoxCast(probe.middle, probe.half, LookRotation(round), round, *along, m_Mask | roundMask);
        if (beside && Dot(Flat(beside->normal), round) < -kLeastGroundNormalY) return std::nullopt;
        return round;
    };
    float side = !square ? std::copysign(1.0f, lean)
                 : same  ? roundingSide
                         : (Dot(hit.point - probe.middle, probe.right) > 0 ? -1.0f : 1.0f);
    // Met square on afresh, the short way round, where it ends within reach, before the long way past a wide side.
    if (square && !same) {
        const std::optional<float> there = openFor(side), back = openFor(-side);
        if (back && (!there || *back < *there)) side = -side;
    }
    std::optional<Vec3> way = wayOpen(side);
    if (!way && square) way = wayOpen(side = -side);
    if (!way) return std::nullopt;
    roundingCollider = met;
    roundingSide = side;
    return way;
}

// How far to that side her middle would be, just clear of a round thing's side: a planter wider than her reach round
// would otherwise be found beside her line and not gone round.
float MThirdPersonCharacter::PastItsSide(const Probe& probe, const CapsuleCollider& thing, float way) const {
    const float radius = thing.radius * thing.Owner().WorldScale().x;
    return way * Dot(thing.WorldBounds().Center() - probe.middle, probe.right) + radius + probe.radius +
           kRoundClearance * scaler;
}

// Where a thing's box in the world starts and ends across her way, from her middle to her right.
Vec2 MThirdPersonCharacter::SpanAcross(const Probe& probe, const Collider& thing) {
    const Bounds box = thing.WorldBounds();
    const Vec3 half = box.Size() / 2.0f;
    const float across = std::abs(half.x * probe.right.x) + std::abs(half.z * probe.right.z);
    const float middle = Dot(box.Center() - probe.middle, probe.right);
    return {middle - across, middle + across};
}

// The room between two things across her way.
float MThirdPersonCharacter::GapAcross(const Probe& probe, const Collider& one, const Collider& other) {
    const Vec2 a = SpanAcross(probe, one), b = SpanAcross(probe, other);
    return std::max(b.x - a.y, a.x - b.y);
}

// How far to that side her middle would be, just clear of a fence's end: the end is the fence's nearest to a point
// well past it, as its box in the world stands out a little past its shape.
float MThirdPersonCharacter::PastItsEnd(const Probe& probe, const Collider& fence, float way) const {
    const Vec3 farOff = probe.middle + probe.right * (way * 2 * kFenceEndReach * scaler);
    const float end = way * Dot(fence.ClosestPoint(farOff) - probe.middle, probe.right);
    return end + probe.radius + kRoundClearance * scaler;
}

// How thick a thing's box in the world is through its face.
float MThirdPersonCharacter::DepthAlong(const Collider& thing, Vec3 face) {
    const Vec3 size = thing.WorldBounds().Size();
    return std::abs(size.x * face.x) + std::abs(size.z * face.z);
}

// Whether one thing stands within another's ends across her way, as a gate's post within the fence's end.
bool MThirdPersonCharacter::Within(const Probe& probe, const Collider& post, const Collider& fence) {
    const Vec2 inner = SpanAcross(probe, post), outer = SpanAcross(probe, fence);
    return inner.x >= outer.x - kFlushMetres && inner.y <= outer.y + kFlushMetres;
}

// A square post that stands within a fence's end beside her, as a gate's does, is met as the fence: the two are no
// wall of things in line, but one fence that ends there. A round one is gone round as itself.
Collider& MThirdPersonCharacter::WallItEnds(const Probe& probe, Collider& met, const std::optional<RaycastHit>& right,
                                            const std::optional<RaycastHit>& left) {
    if (dynamic_cast<const CapsuleCollider*>(&met)) return met;
    for (const auto& beside : {right, left}) {
        if (beside && beside->collider != &met && Within(probe, met, *beside->collider)) return *beside->collider;
    }
    return met;
}

Vec3 MThirdPersonCharacter::NotRounding(Vec3 velocity) {
    roundingCollider = nullptr;
    roundingSide = 0;
    return velocity;
}

// The side of a slope that is walked on, as the stairs', is stepped onto where it is low, not gone round.
bool MThirdPersonCharacter::Ramp(const Collider& collider) {
    const float up = Dot(collider.Owner().Up(), kUp);
    return up < kUpright && up > kLeastGroundNormalY;
}

// A stair's riser is met above a step: the flight is walked up, not round.
bool MThirdPersonCharacter::StepBefore(Vec3 along, float distance) const {
    const Vec3 feet = Owner().Position();
    const float highest = (kStepHeight + kStepClearance) * scaler;
    const Vec3 before = feet + along * (distance - kStepInset * scaler) + kUp * highest;
    const auto tread = Use<Physics>().Raycast(before, -kUp, highest, m_Mask);
    return tread && tread->normal.y > kLeastGroundNormalY && tread->point.y - feet.y > kLeastStep * scaler;
}

float MThirdPersonCharacter::Cadence() const {
    // The extra speed of running on comes from quicker steps, so that the feet keep their grip.
    const float bonus =
        AutoRunning() && m_MoveSpeedMultiplier > 0 ? SpeedMult * kAutoRunBonus / m_MoveSpeedMultiplier : 0;
    return m_AnimSpeedMultiplier * (1 + bonus);
}

void MThirdPersonCharacter::SetHorizontalVelocity(Vec3 velocity) {
    m_Rigidbody->velocity = {velocity.x, m_Rigidbody->velocity.y, velocity.z};
}

void MThirdPersonCharacter::StepUp() {
    if (stepSeconds > 0) return HoldStepHeight();
    // Led along a face, she seeks the step the way she is led: pressed at a corner, the face knocks her body aside
    // of it, away from the low piece that she would step up onto.
    const Vec3 flat = SqrLength(ledVelocity) > 0 ? ledVelocity : Flat(m_Rigidbody->velocity);
    const float speed = Length(flat);
    if (speed < kLeastStepSpeed * scaler) return;
    const Vec3 along = flat / speed;
    const Vec3 feet = Owner().Position();
    const float radius = controlCollider->radius * scaler;
    const float reach = radius + speed * Time::PhysicsStep();
    Physics& physics = Use<Physics>();

    // A face too steep to walk on, just ahead of the feet...
    auto riser = physics.Raycast(feet + kUp * kRiserProbeHeight * scaler, along, reach, m_Mask);
    // A raised box's edge is met anywhere across her, not just before her middle.
    if (!riser)
        riser = physics.BoxCast(feet + kUp * kRaisedRiserHeight * scaler,
                                {radius, kProbeDepth * scaler, kProbeDepth * scaler}, LookRotation(along), along, reach,
                                m_Mask);
    if (!riser || riser->normal.y > kLeastGroundNormalY) return;
    // ...with ground to stand on at most a step above them...
    const float highest = (kStepHeight + kStepClearance) * scaler;
    Vec3 above = riser->point + along * kStepInset * scaler;
    above.y = feet.y + highest;
    const auto top = physics.Raycast(above, -kUp, highest, m_Mask);
    if (!top || top->normal.y <= kLeastGroundNormalY) return;
    const float rise = top->point.y - feet.y;
    if (rise < kLeastStep * scaler) return;
    // ...and room there for the body.
    const Vec3 lifted = feet + kUp * (rise + kStepClearance * scaler);
    const float height = controlCollider->height * scaler;
    for (const float middle : {radius, height - radius}) {
        if (physics.SphereCast(lifted + kUp * middle, radius * kHeadroomShrink, along, reach, m_Mask)) return;
    }
    // Held at that height until the body is over the step, since its round bottom would slide down the edge.
    stepHeight = lifted.y;
    stepSeconds = std::min((Length(Flat(riser->point - feet)) + kStepInset * scaler) / speed, kLongestStepSeconds);
    HoldStepHeight();
}

void MThirdPersonCharacter::HoldStepHeight() {
    stepSeconds -= Time::PhysicsStep();
    const Vec3 at = Owner().Position();
    if (at.y < stepHeight) m_Rigidbody->MovePosition({at.x, stepHeight, at.z});
    m_Rigidbody->velocity.y = std::max(m_Rigidbody->velocity.y, 0.0f);
}

void MThirdPersonCharacter::CheckForward() {
    const Vec3 from = Owner().Position() + kUp * kForwardProbeHeight * scaler;
    blocked = Use<Physics>().Raycast(from, Owner().Forward(), kForwardProbeLength * scaler, m_Mask).has_value();
}

// In the air

void MThirdPersonCharacter::DoJump() {
    Play("Jump");
    stepSeconds = 0;
    m_Rigidbody->velocity.y = m_JumpPower;
    lastGroundSpeed = Length(Flat(m_Rigidbody->velocity));
    SetGrounded(false);
    m_GroundCheckDistance = kTakeOffProbe;
    airTime = kGraceSpent;  // the grace is for walking off an edge, not for a second jump
}

void MThirdPersonCharacter::HandleAirborneMovement(bool jump) {
    airTime += Time::Delta();
    if (jump && airTime < kGraceSeconds) DoJump();
    if (!flung) {
        if (balloon || Owner().Position().y - lastGroundY < kSteeringCeiling) SteerInAir();
        AddExtraGravity();
        if (player->birdHat && m_Rigidbody->velocity.y < birdSpeed) Glide();
    }
    m_GroundCheckDistance = m_Rigidbody->velocity.y < kRisingSpeed ? kFallingProbe : kRisingProbe;
}

void MThirdPersonCharacter::SteerInAir() {
    const Vec3 velocity = m_Rigidbody->velocity;
    const float acceleration = velocity.y > 0 ? velocity.y * airAccel : airAccel;
    const float speed = Length(Flat(velocity) * airDrag) + acceleration * m_ForwardAmount * Time::Delta();
    SetHorizontalVelocity(Owner().Forward() * Clamp(speed, 0, std::max(MaxSpeed * scaler, lastGroundSpeed)));
}

void MThirdPersonCharacter::AddExtraGravity() {
    float& rise = m_Rigidbody->velocity.y;
    if (rise == 0) return;
    const float falling = balloon ? kBalloonFallMult : fallMult;
    const float held = balloon ? kBalloonHoldMult : holdJumpMult;
    const float multiplier = rise < 0 ? falling : holdingJump ? held : lowFallMult;
    rise += Use<Physics>().gravity.y * multiplier * m_GravityMultiplier * Time::Delta();
}

void MThirdPersonCharacter::Glide() {
    const float fastest = 2 * MaxSpeed * scaler * SpeedMult;
    SetHorizontalVelocity(Owner().Forward() * Clamp(Length(m_Rigidbody->velocity) + m_ForwardAmount, 0, fastest));
    m_Rigidbody->velocity.y = birdSpeed;
}

void MThirdPersonCharacter::Fling(Vec3 velocity) {
    flung = true;
    Launch(velocity);
}

void MThirdPersonCharacter::LaunchAirControl(Vec3 velocity) {
    flung = false;
    lastGroundY = Owner().Position().y + velocity.y;
    Launch(velocity);
}

void MThirdPersonCharacter::Launch(Vec3 velocity) {
    m_Rigidbody->velocity = velocity;
    SetGrounded(false);
    m_GroundCheckDistance = 0;
    m_Animator->SetFloat("JumpLeg", 0);
    m_Animator->SetBool("Grounded", false);
}

// In water

void MThirdPersonCharacter::OnTriggerEnter(Collider& other) {
    if (other.Owner().layer != layer::kWater) return;
    CurrentWater = other.Owner();
}

void MThirdPersonCharacter::OnTriggerStay(Collider& other) {
    if (Enabled() && other.Owner().layer == layer::kWater) inWater = true;
}

float MThirdPersonCharacter::GetWaterHeight() const {
    if (!inWater || !CurrentWater) return 0;
    return WaterHeight(*CurrentWater, Owner().Position());
}

void MThirdPersonCharacter::UpdateSwimming(Vec3 move) {
    const float floatLine = Owner().Position().y + (swimming ? swimHeight - kSwimSlack : swimHeight) * scaler;
    const bool afloat = inWater && !noSwim && _waterSurfacePosY > floatLine;
    if (afloat && !swimming) OnEnterWater();
    swimming = afloat;
    m_Rigidbody->useGravity = !afloat;
    if (!afloat) return;
    swimVector = move;
    SetGrounded(false);
}

void MThirdPersonCharacter::OnEnterWater() {
    const float fall = -m_Rigidbody->velocity.y;
    if (fall > kSmallSplashSpeed) Play(fall > kBigSplashSpeed ? "Splash Big" : "Splash Small");
}

void MThirdPersonCharacter::HandleSwimMovement(bool jump) {
    Vec3& velocity = m_Rigidbody->velocity;
    if (const float seconds = std::min(Time::Delta(), Time::kFrameSeconds); seconds > 0) {
        velocity = swimVector * kStrokeMetres * scaler / seconds;
        if (sound && Length(swimVector) > kLeastMove) sound->Fade(1);
    }
    if (!jump) return;
    PauseSwim();
    velocity = Vec3(velocity.x, m_JumpPower, velocity.z) * kWaterJumpBoost;
    SetGrounded(false);
    m_GroundCheckDistance = m_OrigGroundCheckDistance;
    airTime = kGraceSpent;
}

void MThirdPersonCharacter::PauseSwim() {
    noSwim = true;
    swimming = false;
    After(kNoSwimSeconds, [this] { noSwim = false; });
}

// Showing it

void MThirdPersonCharacter::UpdateAnimator(Vec3 move) {
    Animator& animator = *m_Animator;
    if (!animator.ActiveAndEnabled()) return;
    animator.SetBool("Swim", swimming);
    animator.SetBool("Grounded", m_IsGrounded);
    animator.SetBool("Glide", player->birdHat && !m_IsGrounded && !swimming && m_Rigidbody->velocity.y <= birdSpeed);
    animator.SetFloat("Vertical", m_ForwardAmount, kAnimatorDampSeconds, Time::Delta());
    animator.SetFloat("Horizontal", m_TurnAmount, kAnimatorDampSeconds, Time::Delta());
    animator.speed = m_IsGrounded && SqrLength(move) > 0 ? Cadence() : 1;
    if (m_IsGrounded) {
        const float cycle = Repeat(animator.CurrentState(0).normalizedTime + m_RunCycleLegOffset, 1);
        animator.SetFloat("JumpLeg", cycle < 0.5f ? m_ForwardAmount : -m_ForwardAmount);
    } else {
        animator.SetFloat("JumpHeight", m_Rigidbody->velocity.y / scaler);
    }
}

void MThirdPersonCharacter::StandStill() {
    m_Animator->SetBool("Grounded", true);
    m_Animator->SetFloat("Vertical", 0);
    m_Animator->SetFloat("Horizontal", 0);
}

void MThirdPersonCharacter::Play(const char* clip) {
    if (sound) sound->PlayClip(clip);
}

void MThirdPersonCharacter::TempDisable() {
    SetEnabled(false);
    inputs->SetEnabled(false);
    inputs->waitFrame = true;
    holdingJump = false;
    StandStill();
    m_Rigidbody->isKinematic = true;
}

void MThirdPersonCharacter::TempEnable() {
    m_Rigidbody->isKinematic = false;
    inputs->waitFrame = true;
    SetEnabled(true);
    inputs->SetEnabled(true);
}

}  // namespace mirelo
