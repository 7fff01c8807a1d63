/*
 * Measures how far a point of the model's space lies from a tree of shapes, and derives outward
 * directions and bounding boxes from the same tree. DistanceTo and ToGroup call each other down
 * the tree. The point stays in the model's space until a primitive is reached; there it is moved
 * into the shape's own space and the result is scaled back by `leastScale`. A group folds its
 * children in order, so a cut or a keep acts only on the siblings listed before it.
 */
#include "field.h"

#include <algorithm>
#include <stdexcept>

namespace mirelo::bake {
namespace {

constexpr float kFar = 1e6f;

// The smaller distance, lowered further where the two differ by less than `width`. With a = b = 0
// and a width of 0.4 the overlap is 1 and the result -0.1; from a difference of 0.4 on it is the
// plain minimum.
float SmoothMin(float a, float b, float width) {
    if (width <= 0) return std::min(a, b);
    const float overlap = std::max(width - std::abs(a - b), 0.0f) / width;
    return std::min(a, b) - overlap * overlap * width / 4;
}

// Exact for equal radii, an estimate otherwise. With radii of 2 and a point 3 away, 1.5 * 0.5 /
// 0.75 gives 1.
float ToBall(Vec3 radii, Vec3 p) {
    const float scaled = glm::length(p / radii);
    // At the centre the division below would be 0 / 0.
    if (scaled < 1e-5f) return -std::min({radii.x, radii.y, radii.z});
    return scaled * (scaled - 1) / glm::length(p / (radii * radii));
}

/// From how far a point lies beyond each pair of sides.
float ToCorner(Vec3 beyond) {
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
}

/// A lathe's outline is closed along its axis, which is no surface.
float ToOutline(const std::vector<Vec2>& outline, Vec2 p, bool skipAxis) {
    float nearest = kFar;
    bool inside = false;
    Vec2 a = outline.back();
    for (const Vec2& b : outline) {
        // Counts edges crossed on the way to larger x; an odd count means inside. Comparing y
        // first also keeps level edges, where b.y - a.y is 0, out of the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
        if (!skipAxis || a.x != 0 || b.x != 0) {
            nearest = std::min(nearest, glm::distance(p, glm::mix(a, b, AlongSegment({a, 0}, {b, 0}, {p, 0}))));
        }
        a = b;
    }
    return inside ? -nearest : nearest;
}

float ToTube(const Shape& tube, Vec3 p) {
    float nearest = kFar;
    const size_t count = tube.points.size();
    for (size_t i = 0; i < (tube.closed ? count : count - 1); ++i) {
        const size_t j = (i + 1) % count;
        const float t = AlongSegment(tube.points[i], tube.points[j], p);
        nearest = std::min(nearest, glm::distance(p, glm::mix(tube.points[i], tube.points[j], t)) -
                                        glm::mix(tube.radii[i], tube.radii[j], t));
    }
    return nearest;
}

float ToPrimitive(const Shape& shape, Vec3 p) {
    switch (shape.kind) {
        case ShapeKind::Ball: return ToBall(shape.size, p);
        // Shrinking the box by `round` and then lowering the distance by it rounds the edges
        // without changing the outer size.
        case ShapeKind::Box: return ToCorner(glm::abs(p) - shape.size + shape.round) - shape.round;
        case ShapeKind::Lathe: return ToOutline(shape.outline, {glm::length(Vec2(p.x, p.z)) + 1e-6f, p.y}, true);
        case ShapeKind::Extrusion: {
            // The third side is so far within that it never decides the result.
            const Vec3 beyond(ToOutline(shape.outline, Vec2(p), false), std::abs(p.z) - shape.size.z, -kFar);
            return ToCorner(beyond + shape.round) - shape.round;
        }
        case ShapeKind::Tube: return ToTube(shape, p);
        default: throw std::runtime_error("faces and surfaces cannot be blended, cut or painted with");
    }
}

float ToGroup(const Shape& group, Vec3 point) {
    float distance = kFar;
    for (const Shape& child : group.children) {
        if (child.role == ShapeRole::Paint) continue;
        const float other = DistanceTo(child, point);
        const float width = child.blend * group.leastScale;
        if (child.role == ShapeRole::Add) distance = SmoothMin(distance, other, width);
        // Cutting and keeping need a smooth maximum, which is the smooth minimum of negated
        // distances, negated.
        if (child.role == ShapeRole::Cut) distance = -SmoothMin(-distance, other, width);
        if (child.role == ShapeRole::Keep) distance = -SmoothMin(-distance, -other, width);
    }
    return distance;
}

bool IsGroup(const Shape& shape) {
    return shape.kind == ShapeKind::Group || shape.kind == ShapeKind::Blob || shape.kind == ShapeKind::Part;
}

Bounds LocalBounds(const Shape& shape) {
    Bounds bounds;
    const auto includeAround = [&](Vec3 centre, Vec3 half) {
        bounds.Include(centre - half);
        bounds.Include(centre + half);
    };
    if (shape.kind == ShapeKind::Ball || shape.kind == ShapeKind::Box) includeAround(Vec3(0), shape.size);
    for (const Vec2& point : shape.outline) {
        if (shape.kind == ShapeKind::Lathe) includeAround({0, point.y, 0}, {point.x, 0, point.x});
        if (shape.kind == ShapeKind::Extrusion) includeAround({point, 0}, {0, 0, shape.size.z});
    }
    for (size_t i = 0; i < shape.radii.size(); ++i) includeAround(shape.points[i], Vec3(shape.radii[i]));
    return bounds;
}

}  // namespace

float AlongSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 line = to - from;
    return std::clamp(glm::dot(point - from, line) / std::max(glm::dot(line, line), 1e-12f), 0.0f, 1.0f);
}

float DistanceTo(const Shape& shape, Vec3 point) {
    float distance =
        IsGroup(shape) ? ToGroup(shape, point) : ToPrimitive(shape, Moved(shape.toLocal, point)) * shape.leastScale;
    distance -= shape.grow * shape.leastScale;
    // The wall grows inwards from the surface. With a shell of 0.2, depths of 0, 0.1 and 0.2 give
    // 0, -0.1 and 0, and anything deeper is outside again.
    const float halfShell = shape.shell * shape.leastScale / 2;
    return shape.shell > 0 ? std::abs(distance + halfShell) - halfShell : distance;
}

Vec3 NormalAt(const Shape& shape, Vec3 point, float reach) {
    Vec3 slope(0);
    // Four corners of a tetrahedron are enough for a slope: they sum to zero, so the distance at
    // the point itself cancels out.
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        slope += corner * DistanceTo(shape, point + corner * reach);
    }
    return glm::length(slope) > 1e-12f ? glm::normalize(slope) : Vec3(0, 1, 0);
}

Bounds BoundsOf(const Shape& shape) {
    Bounds bounds;
    for (const Shape& child : shape.children) {
        if (child.role != ShapeRole::Add) continue;
        const Bounds inner = BoundsOf(child);
        if (inner.Empty()) continue;
        // Blending lowers a distance by a quarter of its width at most, so half the width leaves
        // room to spare.
        const float swelling = child.blend * shape.leastScale / 2;
        bounds.Include(inner.min - swelling);
        bounds.Include(inner.max + swelling);
    }
    if (!IsGroup(shape)) bounds = LocalBounds(shape).Transformed(shape.toModel);
    const float growth = std::max(shape.grow, 0.0f) * shape.leastScale;
    return {bounds.min - growth, bounds.max + growth};
}

}  // namespace mirelo::bake
