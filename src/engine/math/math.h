#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

// Space is left-handed: y up, +z forward, +x right; metres and degrees. Vectors start at zero, rotations and matrices
// as the identity.
namespace mirelo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = __builtin_huge_valf();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Numbers

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Every Lerp and Slerp clamps its factor to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies from `a` to `b`, 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
float SmoothStep(float from, float to, float t);
/// Ties go to the even neighbour.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Wraps into 0..count-1, negative indices too.
int WrapIndex(int index, int count);
float MoveTowards(float current, float target, float maxStep);
/// A critically damped approach; `velocity` is the caller's state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed = kInfinity);

// Angles

/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

// Vectors

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
bool IsFinite(Vec3 v);
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// The point of the segment from `from` to `to` nearest to `point`.
Vec3 ClosestPointOnSegment(Vec3 point, Vec3 from, Vec3 to);
/// The least distance between a point of one segment and a point of the other.
float DistanceBetweenSegments(Vec3 fromA, Vec3 toA, Vec3 fromB, Vec3 toB);
/// The point of the triangle a, b, c nearest to `point`.
Vec3 ClosestPointOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
/// Whether the segment passes through the triangle, from one side to the other.
bool SegmentCrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c);
/// How far along the segment, from 0 at `from` to 1 at `to`, it passes through the triangle, if it does.
std::optional<float> SegmentCrossingOfTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c);
/// 0..180.
float Angle(Vec3 a, Vec3 b);
/// The heading of a direction: 0 forward, 90 right.
float YawOf(Vec3 direction);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
/// Turns a direction by at most `maxDegrees`, keeping its length.
Vec3 TurnTowards(Vec3 current, Vec3 target, float maxDegrees);

// Rotations

/// Applies z, then x, then y. Positive yaw turns forward to right; positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
/// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat TurnTowards(Quat current, Quat target, float maxDegrees);
/// Scales, then rotates, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// A colour as it is shown (sRGB), each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    /// Hue, saturation and value, each 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    Vec3 Hsv() const;
    Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
Color Lerp(Color a, Color b, float t);

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// One of its eight corners: bits 0, 1 and 2 of the index pick the high x, y and z.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    /// The box around this one after the transform.
    Bounds Transformed(const Mat4& transform) const;
};

/// Whether the segment passes through the box, which is much quicker to know than whether it meets a mesh inside.
bool SegmentMeetsBox(Vec3 from, Vec3 to, const Bounds& box);

/// A rectangle from its bottom-left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    /// How far the point lies outside it, nought within.
    float GapTo(Vec2 p) const { return glm::length(glm::max(glm::max(min - p, p - Max()), Vec2(0))); }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace mirelo
