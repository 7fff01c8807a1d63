#include "game/animals/movement/animal_motor.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace mirelo {
namespace {

constexpr float kStepMetres = 0.36f;      // the highest step up or down
constexpr float kNoseMetres = 0.42f;      // how far ahead the ground is felt, at scale 1
constexpr float kBellyMetres = 0.08f;     // a rise ahead beyond this is climbed early, at scale 1
constexpr float kRidingUpMetres = 0.05f;  // above its footing, and rising, it is riding up what it pushes into
constexpr float kBlockedSeconds = 0.5f;
constexpr float kSteepestPitch = 22;
constexpr float kHeightResponse = 22;   // per second
constexpr float kLevelEnough = 0.002f;  // metres
constexpr float kSwimPace = 0.6f;
constexpr float kFlyPace = 1.5f;
constexpr float kLeapClearance = 0.25f;  // metres
constexpr float kAirControl = 1.2f;      // metres a second, each second
constexpr float kStandingSpeed = 0.05f;
constexpr float kPoseFadeSeconds = 0.22f;
constexpr float kSitFadeSeconds = 0.45f;
/// The gait changes when its clip would have to play about this much too fast.
constexpr float kComfortablePace = 1.35f;
// A scramble is quick but slow enough to be seen crossing the gap, and rises more the farther it goes.
constexpr float kScrambleSeconds = 0.3f;
constexpr float kScrambleSecondsPerMetre = 0.3f;
constexpr float kScrambleRiseMetres = 0.1f;
constexpr float kScrambleRisePerMetre = 0.25f;
constexpr float kScrambleTurnResponse = 14;  // per second

/// By the right side, which is level even when the nose points at the sky.
float HeadingOf(Quat rotation) {
    return YawOf(Cross(rotation * kRight, kUp));
}

float Gravity() {
    return std::abs(Use<Physics>().gravity.y);
}

}  // namespace

void AnimalMotor::OnCreate() {
    body = Owner().Require<Rigidbody>();
    animator = Owner().Get<Animator>();
}

void AnimalMotor::OnEnable() {
    restSeconds = 0;
}

void AnimalMotor::OnDisable() {
    EndScramble();
    input = {};
    speed = turning = 0;
    lookHeading.reset();
    InterruptAction();
}

void AnimalMotor::LookAlong(Vec3 direction, float seconds) {
    if (SqrLength(Flat(direction)) == 0) return;
    lookHeading = YawOf(direction);
    lookSpeed = seconds > 0 ? std::abs(DeltaAngle(HeadingOf(Owner().Rotation()), *lookHeading)) / seconds : 0;
}

void AnimalMotor::Teleport(Vec3 position) {
    Owner().SetPosition(position);
    if (body) body->velocity = {};
    speed = 0;
}

void AnimalMotor::Activate(State next) {
    if (next == State::Jump) {
        if (!Grounded() && state != State::Swim) return;
        body->velocity.y = std::sqrt(2 * Gravity() * jumpHeight * std::sqrt(Scale()));
    }
    if (next == State::Fly && !canFly) return;
    if (next != state) stateSeconds = perchedSeconds = 0;
    state = next;
}

void AnimalMotor::Leap(Vec3 direction, float reachMetres, float riseMetres) {
    if (!Grounded()) return;
    Activate(State::Jump);
    // It covers the reach just as it comes down to the height of the end, so that it lands there and slides no further.
    const float apex = riseMetres + kLeapClearance;
    const float descent = std::max(apex - direction.y, kLeapClearance);
    const float upward = std::sqrt(2 * Gravity() * apex);
    const float seconds = upward / Gravity() + std::sqrt(2 * descent / Gravity());
    body->velocity = Normalized(Flat(direction)) * (reachMetres / seconds) + kUp * upward;
    input = {};
}

void AnimalMotor::ScrambleTo(Vec3 spot) {
    if (!Enabled()) return Teleport(spot);
    const float metres = Length(spot - Owner().Position());
    scramble = Scramble{Owner().Position(), spot, kScrambleSeconds + kScrambleSecondsPerMetre * metres};
    // It goes through what shut it in, which a body that collides would catch on.
    body->isKinematic = true;
    body->velocity = {};
    input = {};
    speed = 0;
    InterruptAction();
    state = State::Jump;
    stateSeconds = 0;
}

void AnimalMotor::FollowScramble() {
    const float seconds = Time::Delta();
    scramble->elapsed += seconds;
    const float share = Clamp01(scramble->elapsed / scramble->seconds);
    const Vec3 way = scramble->to - scramble->from;
    const float rise = kScrambleRiseMetres + kScrambleRisePerMetre * Length(Flat(way));
    body->MovePosition(Lerp(scramble->from, scramble->to, share) + kUp * (4 * rise * share * (1 - share)));
    if (SqrLength(Flat(way)) > 0) {
        const Quat facing = Euler(0, YawOf(way), 0);
        body->MoveRotation(Slerp(Owner().Rotation(), facing, Clamp01(kScrambleTurnResponse * seconds)));
    }
    Animate();
    if (share >= 1) EndScramble();
}

void AnimalMotor::EndScramble() {
    if (!scramble) return;
    scramble.reset();
    body->isKinematic = false;
    body->velocity = {};
    Activate(State::Fall);
}

void AnimalMotor::PlayAction(std::string_view pose, float seconds) {
    actionPose = pose;
    actionSeconds = seconds;
}

void AnimalMotor::OnPhysicsStep() {
    if (scramble) return FollowScramble();
    if (body->isKinematic) return;
    // Physics runs slower than the frames, so without this every walk would judder.
    body->interpolate = true;
    const float seconds = Time::Delta();
    stateSeconds += seconds;
    actionSeconds = std::max(0.0f, actionSeconds - seconds);

    const float fall = std::max(0.0f, -body->velocity.y * seconds);
    const auto footing = FindFooting(Grounded() ? kStepMetres : state == State::Swim ? swimDepth * Scale() : fall);
    ChooseState(footing);
    body->useGravity = state == State::Jump || state == State::Fall;

    const float heading = Turn(Grounded() ? footing->pitch : 0);
    if (Grounded()) NoteRidingUp(footing->height, heading);
    if (Grounded() || state == State::Swim) {
        Drive(heading);
        HoldHeight(Grounded() ? footing->height : waterSurface.y - swimDepth * Scale());
    } else if (body->useGravity) {
        Fall(heading);
    } else {
        Soar();
    }
    Animate();
}

std::optional<float> AnimalMotor::GroundAt(Vec3 point, float depth) const {
    const auto hit =
        Use<Physics>().Raycast(point + kUp * kStepMetres, -kUp, kStepMetres + depth, {groundLayers, false, body});
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

std::optional<AnimalMotor::Footing> AnimalMotor::FindFooting(float depth) const {
    const Vec3 position = Owner().Position();
    const auto below = GroundAt(position, depth);
    if (!below) return {};
    const float nose = kNoseMetres * Scale();
    const Vec3 forward = AngleAxis(HeadingOf(Owner().Rotation()), kUp) * kForward;
    const float ahead = GroundAt(position + forward * nose, kStepMetres).value_or(*below);
    const float pitch = Clamp(-Degrees(std::atan2(ahead - *below, nose)), -kSteepestPitch, kSteepestPitch);
    const float reachable = kBellyMetres * Scale() + nose * std::tan(Radians(kSteepestPitch)) / 2;
    return Footing{Moving() ? std::max(*below, ahead - reachable) : *below, pitch};
}

bool AnimalMotor::Afloat(const std::optional<Footing>& footing) const {
    if (!inWater) return false;
    const float floatingHeight = waterSurface.y - swimDepth * Scale();
    if (footing) return footing->height < floatingHeight;
    return state == State::Swim || Owner().Position().y < floatingHeight;
}

void AnimalMotor::ChooseState(const std::optional<Footing>& footing) {
    constexpr float kTakeOffSeconds = 0.4f;
    if (neverLands) return Activate(State::Fly);
    if (state == State::Climb) return;
    if (state == State::Fly && (!footing || stateSeconds < kTakeOffSeconds)) return;
    if (!Grounded() && state != State::Swim && state != State::Fly && body->velocity.y > 0) return;

    if (Afloat(footing)) return Activate(State::Swim);
    if (!footing) return Activate(State::Fall);
    Activate((Moving() && !InAction()) || std::abs(speed) > kStandingSpeed ? State::Locomotion : State::Idle);
}

/// Returns the new heading.
float AnimalMotor::Turn(float pitch) {
    constexpr float kAlignedDegrees = 0.3f;
    const float seconds = Time::Delta();
    const Quat rotation = Owner().Rotation();
    const float heading = HeadingOf(rotation);
    const bool steering = Flat(input) != Vec3() && !InAction();
    if (steering) lookHeading.reset();

    const float gap = DeltaAngle(heading, steering ? YawOf(input) : lookHeading.value_or(heading));
    const float top = CurrentGear().turnSpeed / std::sqrt(Scale());
    turning = lookHeading && lookSpeed > 0 ? Clamp(gap / seconds, -lookSpeed, lookSpeed)
                                           : Clamp(gap * CurrentGear().turnResponse, -top, top);
    if (std::abs(gap) < kAlignedDegrees) {
        turning = 0;
        lookHeading.reset();
    }
    const float next = heading + turning * seconds;
    const Quat upright = Euler(pitch, next, 0);
    if (Angle(rotation, upright) > kAlignedDegrees)
        body->MoveRotation(Slerp(AngleAxis(turning * seconds, kUp) * rotation, upright, alignSpeed * seconds));
    return next;
}

// Pushed on against something higher than a step, as a crate or a counter, the body rode up its edge a little each
// step, higher than any footing, until it stood on top, among the pots on the crate: rising so while it stands on
// level ground, it stops pushing into what it met for a moment, and slides along it instead.
void AnimalMotor::NoteRidingUp(float footingHeight, float heading) {
    blockedSeconds = std::max(0.0f, blockedSeconds - Time::Delta());
    if (Owner().Position().y - footingHeight <= kRidingUpMetres || body->velocity.y <= 0) return;
    const Vec3 forward = AngleAxis(heading, kUp) * kForward;
    const float reach = kNoseMetres * Scale() + kStepMetres;
    const auto face = Use<Physics>().Raycast(Owner().Position() + kUp * (kStepMetres + kRidingUpMetres), forward, reach,
                                             {groundLayers, false, body});
    const Vec3 away = face ? Flat(face->normal) : Vec3{};
    blockedFace = SqrLength(away) > 0 ? Normalized(away) : -forward;
    blockedSeconds = kBlockedSeconds;
}

Vec3 AnimalMotor::AlongWhatBlocks(Vec3 velocity) const {
    if (blockedSeconds <= 0 || Dot(velocity, blockedFace) >= 0) return velocity;
    return ProjectOnPlane(velocity, blockedFace);
}

void AnimalMotor::Drive(float heading) {
    const Gear& current = CurrentGear();
    const float seconds = Time::Delta();
    const Vec3 forward = AngleAxis(heading, kUp) * kForward;
    // It slows for a sharp turn, and so never circles what it is running to.
    const float effort = InAction() ? 0 : std::max(0.0f, Dot(Flat(input), forward));
    const float wanted =
        effort * current.speed * speedMultiplier * std::sqrt(Scale()) * (state == State::Swim ? kSwimPace : 1);
    speed = Lerp(speed, wanted, current.response * seconds * (wanted == 0 ? 2.0f : 1.0f));
    if (wanted == 0 && std::abs(speed) < kStandingSpeed) speed = 0;
    const Vec3 slide = ProjectOnPlane(Flat(body->velocity), forward) * (1 - Clamp01(current.grip * seconds));
    body->velocity = AlongWhatBlocks(forward * speed + slide);
}

void AnimalMotor::HoldHeight(float height) {
    const float gap = height - Owner().Position().y;
    body->velocity.y = std::abs(gap) < kLevelEnough ? 0 : gap * kHeightResponse * (state == State::Swim ? 0.3f : 1.0f);
}

void AnimalMotor::Fall(float heading) {
    constexpr float kPerchedSeconds = 0.3f;
    constexpr float kWriggleSpeed = 1.5f;
    // Wriggling away from the edge does not free one lying across a fence's rail, which holds it fast that way.
    constexpr float kOffEdgeSeconds = 1;
    const Vec3 forward = AngleAxis(heading, kUp) * kForward;
    body->velocity += Flat(input) * (kAirControl * Time::Delta());
    // Caught by the belly on a fence or on someone's head, or hung on a crate's edge that its feet miss while pushed
    // along it, it stops sinking; it wriggles off, away from the edge. At the top of a throw it hangs still for a
    // moment too, but falls ever faster: a wriggle there sent it off sideways, along its own nose.
    const bool freeFalling = lastRise - body->velocity.y > Gravity() * Time::Delta() / 2;
    lastRise = body->velocity.y;
    const bool heldUp = std::abs(body->velocity.y) < kWriggleSpeed / 2 && !freeFalling;
    perchedSeconds = heldUp ? perchedSeconds + Time::Delta() : 0;
    if (state == State::Fall && stateSeconds > kPerchedSeconds && heldUp) {
        const Vec3 off = stateSeconds < kOffEdgeSeconds ? OffPerch(forward) : forward;
        if (Dot(body->velocity, off) < kWriggleSpeed / 2) body->velocity += off * kWriggleSpeed;
    }
    speed = Dot(body->velocity, forward);
}

// Long after wriggling should have freed it: one lying along a fence's rail, as a throw straight at the fence leaves
// it, slides along the rail however it wriggles.
bool AnimalMotor::Perched() const {
    constexpr float kStuckPerchedSeconds = 1.5f;
    return state == State::Fall && perchedSeconds > kStuckPerchedSeconds;
}

// The way off what holds it up: away from the ground felt around it above its feet, else on ahead.
Vec3 AnimalMotor::OffPerch(Vec3 forward) const {
    constexpr int kFeltWays = 8;
    const Vec3 position = Owner().Position();
    Vec3 held{};
    for (int way = 0; way < kFeltWays; ++way) {
        const Vec3 around = AngleAxis(360.0f * way / kFeltWays, kUp) * kForward;
        const auto ground = GroundAt(position + around * (kNoseMetres * Scale()), 0);
        if (ground && *ground > position.y) held += around;
    }
    return SqrLength(held) > 0 ? -Normalized(held) : forward;
}

void AnimalMotor::Soar() {
    const Gear& current = CurrentGear();
    const float top = current.speed * speedMultiplier * std::sqrt(Scale()) * (state == State::Fly ? kFlyPace : 1);
    body->velocity = Lerp(body->velocity, input * top, current.response * Time::Delta());
    if (inWater && Owner().Position().y < waterSurface.y && input.y <= 0) HoldHeight(waterSurface.y);
    speed = Length(body->velocity);
}

void AnimalMotor::Show(std::string_view pose) {
    if (!animator || pose == shownPose) return;
    shownPose = pose;
    const bool settling = pose == animal_pose::kSit || pose == animal_pose::kSleep;
    if (animator->HasState(pose)) animator->CrossFade(pose, settling ? kSitFadeSeconds : kPoseFadeSeconds);
}

std::string_view AnimalMotor::PoseOnFoot() const {
    if (InAction()) return actionPose;
    if (restSeconds <= 0) return animal_pose::kLocomotion;
    if (!restPose.empty()) return restPose;
    return restSeconds > sitAfter ? animal_pose::kSit : animal_pose::kLocomotion;
}

void AnimalMotor::Animate() {
    constexpr float kShuffleMetresPerDegree = 0.002f;  // feet keep stepping through a turn on the spot
    constexpr float kSlightTurn = 25;                  // degrees a second
    constexpr float kGaitDampSeconds = 0.1f;
    const float seconds = Time::Delta();
    restSeconds = state == State::Idle && std::abs(turning) < kSlightTurn ? restSeconds + seconds : 0;
    if (!animator) return;

    switch (state) {
        case State::Jump: Show(animal_pose::kJump); break;
        case State::Fall: Show(animal_pose::kFall); break;
        case State::Swim: Show(animal_pose::kSwim); break;
        case State::Fly: Show(animal_pose::kFly); break;
        default: Show(PoseOnFoot()); break;
    }

    // "Vertical" picks the gait, 0 standing to 3 running; "Pace" plays it at the rate that keeps the feet planted.
    const float stride = std::max(std::abs(speed) / Scale(), std::abs(turning) * kShuffleMetresPerDegree);
    float gait = 0, natural = 0;
    for (const float clipSpeed : clipSpeeds) {
        const float share = InverseLerp(natural, clipSpeed, stride / kComfortablePace);
        gait += share;
        natural = Lerp(natural, clipSpeed, share);
        if (share < 1) break;
    }
    animator->SetFloat("Vertical", gait, kGaitDampSeconds, seconds);
    animator->SetFloat("Horizontal", turning / CurrentGear().turnSpeed, kGaitDampSeconds, seconds);
    animator->SetFloat("Pace", natural > 0 ? stride / natural : kComfortablePace);
    animator->SetBool("Movement", Moving());
}

}  // namespace mirelo
