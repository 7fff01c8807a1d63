/*
 * Implements the number, vector, rotation, colour and box helpers on top of glm. Small templates
 * hold the arithmetic shared by the float, 2D and 3D overloads, which only forward to them. Angles
 * pass between functions in degrees and become radians just around the trigonometric calls.
 * Rotations are limited by measuring the angle between two quaternions and then interpolating by
 * the allowed fraction of it.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace mirelo {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kSameRotationDot = 0.999999f;

template <class V>
V Limited(V v, float maxLength) {
    const float length = glm::length(v);
    // The test for length above zero matters for a negative maxLength, where a zero vector would
    // otherwise cause a division by zero.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V Stepped(V current, V target, float maxStep) {
    const float distance = glm::distance(current, target);
    // A negative maxStep moves away from the target, so equal points need their own test to avoid
    // dividing by zero.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) * (maxStep / distance);
}

// The closed-form step of a critically damped spring, stable for long steps too. From 0 towards 10
// at rest, with smoothSeconds 1 and deltaSeconds 0.5, stiffness is 2, decay 0.368, offset -10 and
// drift -10, so next is 10 - 20 * 0.368 = 2.64 and velocity becomes 7.36.
template <class V>
V Damped(V current, V target, V& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed) {
    if (deltaSeconds <= 0) return current;
    smoothSeconds = std::max(smoothSeconds, 1e-4f);
    const float stiffness = 2 / smoothSeconds;
    const float decay = std::exp(-stiffness * deltaSeconds);
    // Capping the offset limits the speed: the spring then chases current - offset, a point at
    // most maxSpeed * smoothSeconds away, instead of the far target.
    const V offset = Limited(current - target, maxSpeed * smoothSeconds);
    const V drift = (velocity + offset * stiffness) * deltaSeconds;
    velocity = (velocity - drift * stiffness) * decay;
    const V next = current - offset + (offset + drift) * decay;
    // Positive when next lies beyond the target as seen from current. The value then stops on the
    // target and loses its velocity, or the following call would carry it further past.
    const bool overshot = glm::dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = V(0);
    return target;
}

// Expects a unit direction. Within about 26 degrees of vertical the cross product with up gets
// short, so right is used there.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(Cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

// Maps the -180..180 of atan2 to a full turn: -90 reads as 270.
float FullTurnAngle(float radians) {
    const float degrees = Degrees(radians);
    // Rounding noise just under zero must not read as 360.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
float Round(float value) {
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
int FloorToInt(float value) {
    return RoundToInt(std::floor(value));
}
int CeilToInt(float value) {
    return RoundToInt(std::ceil(value));
}

// The tolerance grows with the larger magnitude: near 1000 it is about 0.001, while nothing but
// zero itself matches zero.
bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

// Rounding the quotient down makes negative values wrap upwards: -30 in 360 gives 330. The clamp
// absorbs float error, and a tiny negative value can come out as length itself.
float Repeat(float value, float length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// The remainder keeps the sign of the index, hence the second one: -1 of 5 gives -1, then 4.
int WrapIndex(int index, int count) {
    return count > 0 ? (index % count + count) % count : 0;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed) {
    return Damped(current, target, velocity, smoothSeconds, deltaSeconds, maxSpeed);
}

// From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, which becomes -20.
// Opposite angles give 180, not -180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Once within reach it returns target as given, so the number can jump by a whole turn: from 350
// towards 10 in steps of 15 it gives 365, then 10.
float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

// AngleAxis and LookRotation compare the result with an exact zero vector to spot a missing
// direction, so short input must give precisely that.
Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : Vec3(0);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Limited(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Limited(v, maxLength);
}

// A zero onto gives a zero projection, and ProjectOnPlane then returns its vector unchanged.
Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

// By the region of the triangle's plane that the point falls in: a corner, an edge or the face.
Vec3 ClosestPointOnSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length2 = Dot(along, along);
    // Equal ends leave no direction to measure along and would divide by zero.
    if (length2 == 0) return from;
    return from + along * Clamp01(Dot(point - from, along) / length2);
}

// Closest points of the two lines, each clamped to its segment and the other's point found again from there.
float DistanceBetweenSegments(Vec3 fromA, Vec3 toA, Vec3 fromB, Vec3 toB) {
    const Vec3 alongA = toA - fromA, alongB = toB - fromB, between = fromA - fromB;
    const float a = Dot(alongA, alongA), e = Dot(alongB, alongB), f = Dot(alongB, between);
    if (a == 0 && e == 0) return Length(between);
    if (a == 0) return Distance(fromA, ClosestPointOnSegment(fromA, fromB, toB));
    if (e == 0) return Distance(fromB, ClosestPointOnSegment(fromB, fromA, toA));
    const float b = Dot(alongA, alongB), c = Dot(alongA, between), denominator = a * e - b * b;
    // The denominator is zero for parallel segments, where no single pair of points is closest;
    // starting at fromA is as good, and t follows from it.
    float s = denominator != 0 ? Clamp01((b * f - c * e) / denominator) : 0;
    float t = (b * s + f) / e;
    // When t is within its segment, s already belongs to it. Once t is clamped, s must be found
    // again for the moved point.
    if (t < 0 || t > 1) {
        t = Clamp01(t);
        s = Clamp01((b * t - c) / a);
    }
    return Distance(fromA + alongA * s, fromB + alongB * t);
}

Vec3 ClosestPointOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = point - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = point - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // The values vc, vb and va are the point's barycentric weights for c, b and a, times a common
    // factor. At zero or less the point lies on or beyond the edge opposite that corner, and the
    // signs of d1 and d3 show that it falls between the ends of ab. The difference d1 - d3 is the
    // squared length of ab, so the quotient is the fraction along it.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = point - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (sum == 0) return a;  // no area
    return a + ab * (vb / sum) + ac * (vc / sum);
}

bool SegmentCrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    return SegmentCrossingOfTriangle(from, to, a, b, c).has_value();
}

std::optional<float> SegmentCrossingOfTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const float before = Dot(from - a, normal), after = Dot(to - a, normal);
    // Both ends on one side, or an end just touching the plane, is no crossing. A triangle without
    // area has a zero normal and is turned away here too.
    if (before * after >= 0) return std::nullopt;
    // The heights are scaled by the normal's length, which cancels out: 3 before and -1 after
    // cross at 0.75.
    const float along = before / (before - after);
    const Vec3 point = Lerp(from, to, along);
    // The normal follows the order of the corners, so either winding works, and a point on an edge
    // counts as inside.
    const auto inside = [&](Vec3 start, Vec3 end) { return Dot(Cross(end - start, point - start), normal) >= 0; };
    if (!(inside(a, b) && inside(b, c) && inside(c, a))) return std::nullopt;
    return along;
}

// Each axis narrows the stretch of the segment that lies between the box's two planes, and a miss
// shows as an empty stretch. From x = -1 to 3 with a box from 0 to 1, the stretch is 0.25 to 0.5.
bool SegmentMeetsBox(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = to[axis] - from[axis];
        // A segment parallel to the planes would divide by zero; it is between them for its whole
        // length or not at all.
        if (step == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float one = (box.min[axis] - from[axis]) / step, other = (box.max[axis] - from[axis]) / step;
        enter = std::max(enter, std::min(one, other));
        leave = std::min(leave, std::max(one, other));
        if (enter > leave) return false;
    }
    return true;
}

// Taking atan2 of the cross and dot products needs no unit vectors and stays precise near 0 and
// 180, where acos does not.
float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) == 0 || SqrLength(b) == 0) return 0;
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return Stepped(current, target, maxStep);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Stepped(current, target, maxStep);
}

// Limits the whole turn against the identity, then applies it to current, so the length of target
// has no effect.
Vec3 TurnTowards(Vec3 current, Vec3 target, float maxDegrees) {
    return TurnTowards(Quat(), FromToRotation(current, target), maxDegrees) * current;
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(Radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(Radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(roll), Vec3(0, 0, 1));
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

// Reads pitch and yaw from the turned forward axis, and roll from the heights of the right and up
// axes. Pitch never passes the vertical, so Euler(120, 0, 0) comes back as the equal rotation 60,
// 180, 180.
Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = FullTurnAngle(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are the same turn: all of it is read as yaw.
    if (level < 1e-4f) return {pitch, FullTurnAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, FullTurnAngle(std::atan2(forward.x, forward.z)), FullTurnAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // With up along forward, or zero, there is no right axis to build on, so the shortest turn
    // from forward is used.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // Opposite directions leave the cross product near zero and so give no axis; a half turn about
    // any perpendicular will do.
    if (cosine < -kSameRotationDot) return AngleAxis(180, AnyPerpendicular(from));
    // Both parts carry the same factor, twice the cosine of half the angle, which normalizing
    // removes. A zero vector on either side gives the identity.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

// A quaternion and its negative are the same rotation, hence the absolute value. Differences under
// about 0.16 degrees read as 0, which also keeps rounding from handing acos a value above 1.
float Angle(Quat a, Quat b) {
    const float dot = std::abs(glm::dot(a, b));
    return dot > kSameRotationDot ? 0 : Degrees(2 * std::acos(dot));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Negating b when the dot product is negative takes the shorter way round.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat TurnTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // The test for 0 avoids a division by zero, and Slerp's clamp makes a negative maxDegrees stay
    // at current.
    return angle == 0 || maxDegrees >= angle ? target : Slerp(current, target, maxDegrees / angle);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// The channels share one trapezoid around the hue circle, shifted by phase. At hue 0 red has
// min(5, -1), clamped to 0, and keeps the full value, while green has min(3, 1) = 1 and loses all
// that saturation allows.
Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        const float sector = Repeat(phase + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::Hsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    if (spread <= 0 || high <= 0) return {0, 0, high};
    // Red leads from sector -1 to 1, green from 1 to 3 and blue from 3 to 5. Magenta gives -1,
    // which Repeat turns into a hue of 5/6.
    const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    return {Repeat(sector / 6, 1), spread / high, high};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    // An empty box has infinite bounds turned inside out, so the first point sets both sides and
    // including an empty box changes nothing.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

// Touching faces count, so Contains accepts points on the surface.
bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::min(glm::max(point, min), max);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    // The centre of an empty box would be infinity minus infinity, which is not a number.
    if (Empty()) return {};
    // With absolute columns each axis adds its full reach whatever its sign: a unit cube turned 45
    // degrees about y becomes about 1.414 wide in x and z.
    const Mat3 reach(glm::abs(Vec3(transform[0])), glm::abs(Vec3(transform[1])), glm::abs(Vec3(transform[2])));
    return Around(Vec3(transform * Vec4(Center(), 1)), reach * Size());
}

}  // namespace mirelo
