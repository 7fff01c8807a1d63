/*
 * Simulates a second body of capsules for a character and blends its motion back into the bones.
 * Each physics step collects the last result, carries the muscles along with the character, pins
 * them towards the animation and sets the joints' drives. Each frame, Modify reads the animated
 * bones as new targets and then maps the simulated poses onto them. Muscle poses are stored
 * relative to the character, and `frame` holds the character pose that the last step used. Modify
 * does nothing until SnapToPose has run, which `snapped` records.
 */
#include "engine/ragdoll/ragdoll.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

using Pose = Muscle::Pose;

/// A character that moves further in one step, in metres, was teleported.
constexpr float kTeleportMetres = 1;
/// The share of the way to the simulated pose that bones go each frame, which hides the solver's noise.
constexpr float kShownSmoothing = 0.45f;
/// How far the first muscle may take the body from its animated place, at scale 1.
constexpr float kLongestStrayMetres = 0.3f;
constexpr float kHardestJolt = 70;          // metres per second squared
constexpr float kCarrySmoothing = 0.45f;    // share per step
constexpr float kPinnedGapPerStep = 0.45f;  // share of the gap that a full pin closes
constexpr float kMuscleFrequency = 32;      // radians per second, at full weight
constexpr float kMuscleDampingRatio = 0.5f;
constexpr float kJointFriction = 5;  // per second, at full damper
constexpr float kFastestSpin = 30;   // radians per second

// Normalizing keeps rounding errors from growing in poses that are composed again and again.
Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, glm::normalize(outer.rotation * inner.rotation)};
}

// The inverse of Compose: composing `outer` with the result gives the object's world pose.
Pose Within(const Pose& outer, const SceneObject& object) {
    const Quat back = Inverse(outer.rotation);
    return {back * (object.Position() - outer.position), glm::normalize(back * object.Rotation())};
}

Pose Between(const Pose& a, const Pose& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.rotation, b.rotation, t)};
}

/// The axis, times the angle in radians, of the shortest turn between two rotations.
Vec3 TurnBetween(Quat from, Quat to) {
    Quat turn = to * Inverse(from);
    // A quaternion and its negative are the same rotation. A positive w picks the turn of at most
    // 180 degrees; without this, 10 degrees could come out as 350 the other way.
    if (turn.w < 0) turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    // The vector part's length is the sine of half the angle and w its cosine. For 90 degrees,
    // atan2(0.707, 0.707) is 0.785, doubled to 1.571.
    return Normalized(axis) * 2.0f * std::atan2(Length(axis), turn.w);
}

}  // namespace

std::vector<Muscle>& Ragdoll::Muscles() {
    // Muscles are built on the first call that finds shapes; once there is a holder, later changes
    // to `shapes` have no effect here.
    if (holder || shapes.empty()) return muscles;
    holder = Owner().GetScene().Add(character->name + " Ragdoll");
    holder->layer = Owner().layer;
    holder->SetActive(false);
    for (const MuscleShape& shape : shapes) BuildMuscle(shape);
    return muscles;
}

void Ragdoll::BuildMuscle(const MuscleShape& shape) {
    Muscle muscle;
    static_cast<MuscleShape&>(muscle) = shape;
    SceneObject& object = holder->AddChild(shape.bone->name + " Muscle");
    muscle.body = object.Add<Rigidbody>();
    muscle.body->mass = shape.mass;
    muscle.body->useGravity = false;
    muscle.body->maxAngularVelocity = kFastestSpin;

    // The capsule sits halfway along the bone and looks towards its tip, which puts its long axis
    // on local z.
    auto& capsule = object.AddChild("Flesh", shape.tip / 2.0f, LookRotation(shape.tip)).Add<CapsuleCollider>();
    capsule.direction = 2;
    capsule.radius = shape.radius;
    // The caps overhang the bone by half a radius at each end: a 0.4 long tip with radius 0.1
    // gives 0.5, from -0.05 to 0.45.
    capsule.height = Length(shape.tip) + shape.radius;
    // Minimum wins over the default Average, so contacts with ordinary surfaces are frictionless;
    // only a Maximum material can bring friction back.
    capsule.material = {.friction = 0, .frictionCombine = Combine::Minimum};
    muscle.collider = capsule;
    muscle.body->centerOfMass = shape.tip / 2.0f;

    if (shape.parent >= 0) {
        muscle.joint = object.Add<ConfigurableJoint>();
        // A parent must come before its children in `shapes`, or `at` throws.
        muscle.joint->connectedBody = muscles.at(shape.parent).body;
        // Flex sets the anchor itself at every step.
        muscle.joint->autoConfigureConnectedAnchor = false;
        muscle.joint->restRotation = Quat();
        muscle.joint->angularLimits = shape.limits;
    }
    muscles.push_back(muscle);
}

void Ragdoll::SetInternalCollisions(bool on) {
    if (std::exchange(internalCollisions, on) == on) return;
    // Each pair comes up once, which is enough because IgnoreCollision works both ways.
    for (std::size_t a = 0; a < Muscles().size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            Use<Physics>().IgnoreCollision(*muscles[a].collider, *muscles[b].collider, !on);
}

void Ragdoll::OnEnable() {
    PoseModifier::OnEnable();
    // Makes the next physics step start from the present animation, not from poses left over from
    // before.
    snapped = false;
}

void Ragdoll::OnDisable() {
    PoseModifier::OnDisable();
    if (holder) holder->SetActive(false);
}

void Ragdoll::OnDestroy() {
    // The holder was added to the scene itself, not below the character, so it has to be destroyed
    // separately.
    if (holder) Destroy(*holder);
}

Pose Ragdoll::CharacterPose() const {
    return {character->Position(), character->Rotation()};
}

// Moves the character to its simulated hips while the bodies stay where they are. The character
// and `frame` take the shift and the stored poses take its inverse, so each simulated pose still
// composes to the same place in the world.
void Ragdoll::BringCharacterUnderHips() {
    if (!snapped) return;
    // A pending result must be read while `frame` is still the one it was simulated in.
    CollectStep();
    const Muscle& hips = muscles.front();
    const Quat turn = AngleAxis(YawOf(hips.current.rotation * kForward) - YawOf(hips.target.rotation * kForward), kUp);
    // The target is turned before it is subtracted, so that after the shift the hips' target lies
    // at their simulated place, height aside.
    const Pose shift{Flat(hips.current.position - turn * hips.target.position), turn};
    const Pose back{Inverse(turn) * -shift.position, Inverse(turn)};
    for (Muscle& muscle : muscles) {
        muscle.previous = Compose(back, muscle.previous);
        muscle.current = Compose(back, muscle.current);
        muscle.shown = Compose(back, muscle.shown);
    }
    // Otherwise the next step would take the shift for movement of the character, and carry the
    // bodies along or snap them.
    frame = Compose(frame, shift);
    const Pose place = Compose(CharacterPose(), shift);
    character->SetPose(place.position, place.rotation);
}

void Ragdoll::ReadTargets() {
    const Pose now = CharacterPose();
    for (Muscle& muscle : Muscles()) muscle.lastAnimated = std::exchange(muscle.animated, Within(now, *muscle.bone));
}

void Ragdoll::SnapToPose() {
    if (Muscles().empty()) return;
    // The bones must show the animation again before they are read, or the ragdoll's own output
    // would become its target.
    Revert();
    ReadTargets();
    frame = CharacterPose();
    scale = character->WorldScale().x;
    for (Muscle& muscle : muscles) {
        // With old and new poses equal, neither Pin nor the smoothing sees the snap as motion.
        muscle.shown = muscle.previous = muscle.current = muscle.lastTarget = muscle.target = muscle.lastAnimated =
            muscle.animated;
        const Pose place = Compose(frame, muscle.target);
        muscle.body->Owner().SetLocalPose(place.position, place.rotation);
        muscle.body->Owner().SetLocalScale(scale);
        muscle.body->velocity = muscle.body->angularVelocity = {};
    }
    snapped = justSnapped = true;
    // A result from before the snap must no longer be collected.
    stepped = false;
}

void Ragdoll::OnPhysicsStep() {
    if (Muscles().empty()) return;
    holder->SetActive(mode != Mode::Disabled);
    if (mode == Mode::Disabled) {
        // Leaving Disabled mode then begins with a snap.
        snapped = false;
        return;
    }
    CollectStep();
    const Pose now = CharacterPose();
    const bool jumped = Distance(now.position, frame.position) > kTeleportMetres;
    const bool resized = std::abs(character->WorldScale().x - scale) > scale * 0.01f;
    // Kinematic mode snaps at every step, so the muscles follow the animation exactly.
    if (!snapped || jumped || resized || mode == Mode::Kinematic) SnapToPose();

    const float seconds = Time::Delta();
    // Steps fall between frames; taking the nearest frame's pose would make every target stutter.
    const float betweenFrames = 1 - Time::PhysicsBlend() * seconds / Time::kFrameSeconds;
    for (Muscle& muscle : muscles) {
        // For steps as long as a frame and a blend of 0.25, the target lies 0.75 of the way from
        // the last animated pose to the newest.
        muscle.target = Between(muscle.lastAnimated, muscle.animated, betweenFrames);
        Carry(muscle, now, seconds);
        Pin(muscle, seconds);
        if (muscle.joint) Flex(muscle);
        muscle.lastTarget = muscle.target;
    }
    // Replaced only after the loop, because Carry measures the character's movement from the old
    // frame.
    frame = now;
    stepped = true;
    justSnapped = false;
}

void Ragdoll::CollectStep() {
    // Whichever of the next step or frame comes first collects the result. Collecting it twice
    // would make `previous` equal `current` and leave nothing to interpolate.
    if (!std::exchange(stepped, false)) return;
    for (Muscle& muscle : muscles) {
        muscle.previous = muscle.current;
        muscle.current = Within(frame, muscle.body->Owner());
    }
}

/// Takes the muscle along to the character's new pose, and gives it the jolt that this would have been.
void Ragdoll::Carry(Muscle& muscle, const Pose& to, float seconds) {
    Rigidbody& body = *muscle.body;
    const Pose place = Compose(to, body.isKinematic ? muscle.target : muscle.current);
    const Vec3 middle = muscle.current.position + muscle.current.rotation * muscle.tip * (scale / 2);
    // The speed the muscle's middle would have if it were fixed to the character, including the
    // sweep from turning.
    const Vec3 velocity = (to.position - frame.position + to.rotation * middle - frame.rotation * middle) / seconds;
    body.Owner().SetLocalPose(place.position, place.rotation);

    // Otherwise the speed from before the snap would be felt as a sudden stop.
    if (justSnapped) muscle.carriedVelocity = {};
    // Only changes in carried speed are felt, and they push the opposite way. Going from rest to 2
    // metres per second gives a change of 0.9 in the first step and 0.495 in the second.
    const Vec3 change = (velocity - muscle.carriedVelocity) * kCarrySmoothing;
    muscle.carriedVelocity += change;
    const Quat turn = to.rotation * Inverse(frame.rotation);
    body.velocity = turn * body.velocity - ClampLength(change, kHardestJolt * seconds) * inertia;
    body.angularVelocity = turn * body.angularVelocity;
}

void Ragdoll::Pin(Muscle& muscle, float seconds) {
    // Squaring softens low weights: a pin of 0.5 grips with only 0.25.
    const float grip = muscle.weights.pin * muscle.weights.pin;
    if (grip <= 0) return;
    // The velocity that keeps pace with the animation and closes some of the gap.
    const Vec3 half = muscle.tip * (scale / 2);
    // Measured at the middle because the body's centre of mass is there.
    const auto middle = [half](const Pose& pose) { return pose.position + pose.rotation * half; };
    // If the target moved 0.01 metres and the muscle was 0.1 behind it, the muscle is to cover
    // 0.055 in this step.
    const Vec3 move = middle(muscle.target) - middle(muscle.lastTarget) +
                      (middle(muscle.lastTarget) - middle(muscle.current)) * kPinnedGapPerStep;
    const Vec3 turn = TurnBetween(muscle.lastTarget.rotation, muscle.target.rotation) +
                      TurnBetween(muscle.current.rotation, muscle.lastTarget.rotation) * kPinnedGapPerStep;
    Rigidbody& body = *muscle.body;
    const Quat toWorld = character->Rotation();
    body.velocity = Lerp(body.velocity, toWorld * move / seconds, grip);
    body.angularVelocity = Lerp(body.angularVelocity, toWorld * turn / seconds, grip);
}

void Ragdoll::Flex(Muscle& muscle) {
    ConfigurableJoint& joint = *muscle.joint;
    const Pose& above = muscles[muscle.parent].target;
    // The anchor follows the animation, so bones that shift against their parent do not strain the
    // joint. Dividing by the scale gives unscaled local space.
    joint.connectedAnchor = Inverse(above.rotation) * (muscle.target.position - above.position) / scale;
    joint.targetRotation = Inverse(above.rotation) * muscle.target.rotation;
    joint.angularXMotion = joint.angularYMotion = joint.angularZMotion =
        angularLimits ? JointMotion::Limited : JointMotion::Free;

    // Stated as a frequency, a weight means the same on every limb and at every size.
    const float swingInertia =
        muscle.mass * (SqrLength(muscle.tip) / 3 + muscle.radius * muscle.radius) * scale * scale;
    // The square root makes stiffness proportional to the weight: 0.25 gives 16 radians per second
    // and a quarter of the full spring. A negative weight counts as zero.
    const float frequency = kMuscleFrequency * std::sqrt(std::max(0.0f, muscle.weights.muscle));
    // A damping ratio of 1 would just prevent overshoot, so 0.5 leaves a little swing. The
    // friction term keeps damping a limb whose muscle weight is zero.
    joint.slerpDrive = {
        .spring = swingInertia * frequency * frequency,
        .damper = swingInertia * (2 * kMuscleDampingRatio * frequency + kJointFriction * muscle.weights.damper)};
}

void Ragdoll::Modify() {
    if (!snapped) return;
    CollectStep();
    // Has to come before Map, which overwrites the bones. It runs in the other modes too, so that
    // targets stay current.
    ReadTargets();
    if (mode != Mode::Active || std::abs(character->WorldScale().x - scale) > scale * 0.01f) return;
    for (Muscle& muscle : muscles) Map(muscle);
}

void Ragdoll::Map(Muscle& muscle) {
    // While time stands still the shown pose must not creep on towards the simulated one.
    if (Time::Delta() > 0)
        muscle.shown =
            Between(muscle.shown, Between(muscle.previous, muscle.current, Time::PhysicsBlend()), kShownSmoothing);
    const float weight = muscle.body->isKinematic ? 0 : muscle.weights.mapping;
    // A kinematic muscle shows the animation even when the one above it has swung away.
    if (weight <= 0 && !muscle.body->isKinematic) return;
    const Pose& animated = muscle.animated;
    // At scale 1 a muscle 0.5 metres off shows as 0.3. Rotation is not limited.
    const Vec3 stray = ClampLength(muscle.shown.position - animated.position, kLongestStrayMetres * scale);
    const Pose place =
        Compose(CharacterPose(), Between(animated, {animated.position + stray, muscle.shown.rotation}, weight));
    Remember(*muscle.bone);
    muscle.bone->SetRotation(place.rotation);
    // Only the root is placed; the other bones hang from their parents, so limbs keep their
    // length.
    if (muscle.parent < 0) muscle.bone->SetPosition(place.position);
}

}  // namespace mirelo
