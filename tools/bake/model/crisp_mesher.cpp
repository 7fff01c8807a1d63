/*
 * Meshes a single shape from polygons. Balls, boxes, lathes, extrusions and tubes are laid out as
 * rings in the shape's own space and joined by Loft; Place takes the faces to the model's space
 * and tidies them, and Shade makes normals and triangles. Listed faces with a crease of 0 take
 * another path, through ListedMesh and Thinned, which keeps the link from each point to its place
 * in the list. Detail lowers the number of sides on the first path and drops triangles on the
 * second.
 */
#include "crisp_mesher.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace mirelo::bake {
namespace {

// Points closer than this count as one when corners are tidied and normals are gathered.
constexpr float kWeldMetres = 1e-5f;
constexpr float kDefaultCreaseDegrees = 48;
// Divided by the detail: coarser levels are chosen only where a pixel covers a couple of centimetres.
constexpr float kThinningErrorMetres = 0.0025f;
constexpr int kLeastThinnedTriangles = 8;

using Polygon = std::vector<Vec3>;
using Polygons = std::vector<Polygon>;

/// Twice the area, along the normal.
Vec3 AreaVector(const Polygon& polygon) {
    Vec3 sum(0);
    // A fan from the first corner. Triangles that turn the other way subtract, so hollow outlines
    // come out right too.
    for (size_t i = 2; i < polygon.size(); ++i) sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return sum;
}

/// Joins rings of equally many points into a solid, closing the ends unless the last ring meets the first.
Polygons Loft(const Polygons& rings, bool meetsItself = false) {
    Polygons faces;
    const size_t around = rings[0].size();
    // A loft that meets itself has one more band, from the last ring back to the first.
    for (size_t r = 0; r + (meetsItself ? 0 : 1) < rings.size(); ++r) {
        const Polygon &a = rings[r], &b = rings[(r + 1) % rings.size()];
        // `j` trails `i` by one and starts at the last point, which closes the ring.
        for (size_t i = 0, j = around - 1; i < around; j = i++) faces.push_back({a[j], a[i], b[i], b[j]});
    }
    // The first ring is reversed so that the two ends face opposite ways.
    if (!meetsItself) faces.insert(faces.end(), {Polygon(rings[0].rbegin(), rings[0].rend()), rings.back()});

    float volume = 0;
    // Sums the signed volumes of the cones from one point to every face. A negative sum means that
    // the faces point inwards, and all are turned round, so callers may list their rings in either
    // direction.
    for (const Polygon& face : faces) volume += glm::dot(face[0] - rings[0][0], AreaVector(face));
    if (volume < 0) std::ranges::for_each(faces, [](Polygon& face) { std::ranges::reverse(face); });
    return faces;
}

Polygon Circle(Vec3 centre, Vec3 u, Vec3 v, int sides) {
    Polygon ring;
    for (int i = 0; i < sides; ++i) {
        // The half step turns flat sides towards the axes: with 4 sides the corners lie at 45,
        // 135, 225 and 315 degrees.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        ring.push_back(centre + u * std::cos(angle) + v * std::sin(angle));
    }
    return ring;
}

Polygons Ball(Vec3 radii, int sides) {
    Polygons rings;
    // About two thirds as many bands from pole to pole as there are sides around, so 12 sides give
    // 8.
    const int steps = std::max(2, (sides * 2 + 1) / 3);
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * i / steps;
        // The poles get a width of exactly 0, which the sine of a rounded pi would miss. Their
        // corners then coincide and Place can merge them.
        const float width = i % steps == 0 ? 0 : std::sin(angle);
        rings.push_back(
            Circle({0, radii.y * std::cos(angle), 0}, {radii.x * width, 0, 0}, {0, 0, radii.z * width}, sides));
    }
    return Loft(rings);
}

/// How far in from the side, and from the end, the rings of a rounded edge lie: from the lower end to the upper.
std::vector<Vec2> RoundedProfile(float halfLength, float round, int steps) {
    if (round <= 0) return {{0, -halfLength}, {0, halfLength}};
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        // With a half length of 1, a round of 0.1 and one step, the lower end gives (0.1, -1) and
        // (0, -0.9). The loop below mirrors them to (0, 0.9) and (0.1, 1).
        const float angle = kPi / 2 * i / steps;
        profile.emplace_back(round * (1 - std::sin(angle)), round * (1 - std::cos(angle)) - halfLength);
    }
    for (int i = steps; i >= 0; --i) profile.emplace_back(profile[i].x, -profile[i].y);
    return profile;
}

Polygons Box(Vec3 half, float round, int steps) {
    Polygons rings;
    for (const Vec2& level : RoundedProfile(half.y, round, steps)) {
        Polygon& ring = rings.emplace_back();
        for (int corner = 0; corner < 4; ++corner) {
            // Each ring is level and has a quarter circle at every corner, around a centre set in
            // by `round`. With a round of 0 the points of a corner coincide, and Place merges
            // them.
            const Vec3 centre = Vec3(corner == 0 || corner == 3 ? 1 : -1, 0, corner < 2 ? 1 : -1) * (half - round);
            for (int i = 0; i <= steps; ++i) {
                const float angle = kPi / 2 * (corner + float(i) / steps);
                ring.push_back(centre + Vec3(std::cos(angle), 0, std::sin(angle)) * (round - level.x));
                ring.back().y = level.y;
            }
        }
    }
    return Loft(rings);
}

Polygons Lathe(const Shape& lathe, int sides) {
    const bool whole = lathe.arcDegrees >= 360;
    // Steps shrink with the arc: 12 sides over 90 degrees make 3.
    const int steps = std::max(1, static_cast<int>(std::ceil(sides * lathe.arcDegrees / 360)));
    Polygons rings;
    for (int i = 0; i < (whole ? steps : steps + 1); ++i) {
        // The arc is centred on the z axis, so 90 degrees in 3 steps gives rings at -45, -15, 15
        // and 45. A full turn is shifted by half a step, like Circle, and needs no ring to repeat
        // the first.
        const float angle = glm::radians(lathe.arcDegrees * ((i + (whole ? 0.5f : 0)) / steps - 0.5f));
        Polygon& ring = rings.emplace_back();
        for (const Vec2& p : lathe.outline) ring.emplace_back(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
    }
    return Loft(rings, whole);
}

Polygons Extrusion(const Shape& shape, int steps) {
    Polygon flat;
    for (const Vec2& point : shape.outline) flat.emplace_back(point, 0);
    // The normal follows the direction in which the outline was drawn, so that `inward` points
    // into the shape either way.
    const Vec3 normal(0, 0, AreaVector(flat).z > 0 ? 1 : -1);
    const auto inward = [&](size_t i) {
        const Vec3 side = glm::cross(normal, flat[(i + 1) % flat.size()] - flat[i % flat.size()]);
        return side / std::max(glm::length(side), 1e-9f);
    };
    Polygons rings;
    for (const Vec2& level : RoundedProfile(shape.size.z, shape.round, steps)) {
        Polygon& ring = rings.emplace_back();
        for (size_t i = 0; i < flat.size(); ++i) {
            // Adding the size before taking one away keeps the unsigned index from wrapping at the
            // first point.
            const Vec3 before = inward(i + flat.size() - 1), after = inward(i);
            // Moves a corner so that both its sides go in by the same distance: at a right angle
            // the mitre is the plain sum of the two directions. The lower bound of 0.5 keeps it to
            // at most twice that distance at sharp corners.
            const Vec3 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
            ring.push_back(flat[i] + mitre * level.x + Vec3(0, 0, level.y));
        }
    }
    return Loft(rings);
}

Polygons Tube(const Shape& tube, int sides) {
    const int count = static_cast<int>(tube.points.size());
    // A closed tube wraps round, while an open one repeats its end points, so the direction there
    // comes from the single neighbour.
    const auto at = [&](int i) { return tube.points[tube.closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int capSteps = tube.closed || tube.flatEnds ? 0 : std::max(1, sides / 4);
    Polygons rings;
    Vec3 u(0);
    for (int i = 0; i < count; ++i) {
        // The tiny offset gives a direction even where both neighbours coincide.
        const Vec3 along = glm::normalize(at(i + 1) - at(i - 1) + Vec3(0, 1e-9f, 0));
        if (i == 0 || std::abs(glm::dot(u, along)) > 0.999f)
            u = std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        // `u` is carried from ring to ring and only made square to the new direction, which keeps
        // the tube from twisting. It is chosen afresh at the start, or when the path turns almost
        // along it.
        u = glm::normalize(u - along * glm::dot(u, along));
        // Rounded caps are extra rings at the end points, from -90 degrees up to 0 at the first
        // and from 0 to 90 at the last. Other points get step 0 alone, as do all points of closed
        // or flat-ended tubes, and that step avoids dividing by zero cap steps.
        for (int step = i == 0 ? -capSteps : 0; step <= (i == count - 1 ? capSteps : 0); ++step) {
            const float angle = step == 0 ? 0 : kPi / 2 * step / capSteps;
            const float width = tube.radii[i] * std::cos(angle);
            rings.push_back(Circle(at(i) + along * tube.radii[i] * std::sin(angle), u * width,
                                   glm::cross(along, u) * width, sides));
        }
    }
    return Loft(rings, tube.closed);
}

Polygons ListedFaces(const Shape& shape) {
    Polygons faces;
    for (const auto& corners : shape.faces) {
        Polygon& face = faces.emplace_back();
        for (const int corner : corners) face.push_back(shape.points[corner]);
    }
    return faces;
}

Polygons FacesOf(const Shape& shape, int sides) {
    // Edges take an eighth of the sides, for a quarter circle: 16 sides give 2 steps.
    const int edgeSteps = std::max(1, sides / 8);
    switch (shape.kind) {
        case ShapeKind::Ball: return Ball(shape.size, sides);
        case ShapeKind::Box: return Box(shape.size, shape.round, edgeSteps);
        case ShapeKind::Lathe: return Lathe(shape, sides);
        case ShapeKind::Extrusion: return Extrusion(shape, edgeSteps);
        case ShapeKind::Tube: return Tube(shape, sides);
        default: return ListedFaces(shape);
    }
}

auto WeldKey(Vec3 point) {
    const Vec3 cell = glm::round(point / kWeldMetres);
    return std::tuple(cell.x, cell.y, cell.z);
}

/// Takes faces into the model's space, without repeated corners and without those that have no area.
void Place(Polygons& faces, const Mat4& toModel) {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kWeldMetres; };
    for (Polygon& face : faces) {
        // Corners are moved before they are compared, so the weld distance holds in the model's
        // space whatever the shape's scale.
        for (Vec3& corner : face) corner = Moved(toModel, corner);
        face.erase(std::unique(face.begin(), face.end(), same), face.end());
        // `unique` compares neighbours only, so the last corner is checked against the first here.
        if (face.size() > 1 && same(face.front(), face.back())) face.pop_back();
        // A mirroring transform turns faces inside out, and reversing the corners undoes that.
        if (glm::determinant(toModel) < 0) std::ranges::reverse(face);
    }
    // Shade normalises these areas, so faces without one must be gone by then. Faces left with
    // fewer than three corners go as well, as their area is zero.
    std::erase_if(faces, [](const Polygon& face) { return glm::length(AreaVector(face)) < 1e-10f; });
}

/// Ear clipping, so that outlines may be hollow on a side.
void Triangulate(Surface& surface, std::vector<uint32_t> corners, Vec3 normal) {
    // Positive when the corners turn the same way as the face. Only the sign is used, so the
    // normal may have any length.
    const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 from = surface.points[a].position;
        return glm::dot(normal, glm::cross(surface.points[b].position - from, surface.points[c].position - from));
    };
    for (size_t i = 0, misses = 0; corners.size() >= 3; ++i) {
        i %= corners.size();
        const uint32_t a = corners[(i + corners.size() - 1) % corners.size()], b = corners[i],
                       c = corners[(i + 1) % corners.size()];
        // An ear is a convex corner whose triangle holds no other corner, not even on its border.
        const bool isEar =
            turn(a, b, c) > 0 && std::ranges::none_of(corners, [&](uint32_t p) {
                return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
            });
        // Once a full round has found no ear, a corner is dropped without a triangle, so the loop
        // ends even on outlines that cross themselves.
        if (!isEar && ++misses <= corners.size()) continue;
        if (isEar) surface.indices.insert(surface.indices.end(), {a, b, c});
        corners.erase(corners.begin() + i);
        misses = 0;
    }
}

/// Faces that meet at less than the crease angle share their normals, the larger face counting for more.
Surface Shade(const Polygons& faces, float creaseDegrees) {
    struct Corner {
        std::vector<Vec3> faceAreas;
        std::vector<uint32_t> points;
    };
    std::map<std::tuple<float, float, float>, Corner> corners;
    // All face areas must be gathered by position first, because the normals below look at every
    // face around a corner.
    for (const Polygon& face : faces) {
        const Vec3 area = AreaVector(face);
        for (const Vec3& position : face) corners[WeldKey(position)].faceAreas.push_back(area);
    }
    Surface surface;
    // The small allowance lets faces that meet at just the crease angle still share despite
    // rounding.
    const float leastAlike = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    for (const Polygon& face : faces) {
        const Vec3 faceNormal = glm::normalize(AreaVector(face));
        std::vector<uint32_t> indices;
        for (const Vec3& position : face) {
            Corner& corner = corners[WeldKey(position)];
            Vec3 normal(0);
            for (const Vec3& area : corner.faceAreas) {
                // Each neighbour is compared with this face alone. On a cube with a crease of 48
                // degrees the dot product is 0 against a bound of about 0.67, so every corner gets
                // three points and the cube 24.
                if (glm::dot(glm::normalize(area), faceNormal) >= leastAlike) normal += area;
            }
            normal = glm::normalize(normal);
            auto shared =
                std::ranges::find(corner.points, normal, [&](uint32_t i) { return surface.points[i].normal; });
            if (shared == corner.points.end()) {
                shared = corner.points.insert(shared, static_cast<uint32_t>(surface.points.size()));
                surface.points.push_back({position, normal});
            }
            indices.push_back(*shared);
        }
        Triangulate(surface, std::move(indices), faceNormal);
    }
    return surface;
}

/// Keeps the points as they were listed, smooth unless their normals are listed too.
Surface ListedMesh(const Shape& shape) {
    Surface surface;
    for (uint32_t i = 0; i < shape.points.size(); ++i) {
        // Point i of the surface is point i of the list, and its source says so with full weight.
        // TintByList looks up colours by that number.
        surface.points.push_back({.position = Moved(shape.toModel, shape.points[i]), .sources = {{i, 1.0f}}});
    }
    std::map<std::tuple<float, float, float>, Vec3> areas;
    for (const auto& face : shape.faces) {
        std::vector<uint32_t> corners(face.begin(), face.end());
        if (glm::determinant(shape.toModel) < 0) std::ranges::reverse(corners);
        Polygon polygon;
        for (const uint32_t corner : corners) polygon.push_back(surface.points[corner].position);
        const Vec3 area = AreaVector(polygon);
        // Areas are summed by position and not by index, so points listed twice at one place still
        // shade smoothly.
        for (const Vec3& position : polygon) areas.try_emplace(WeldKey(position), 0.0f).first->second += area;
        Triangulate(surface, std::move(corners), area);
    }
    const std::vector<Value> normals = shape.listed["normals"].Items();
    for (size_t i = 0; i < surface.points.size(); ++i) {
        SurfacePoint& point = surface.points[i];
        // A vector on the left multiplies by the transpose, here of the inverse transform, which
        // keeps normals square to the surface under uneven scaling. Points beyond the end of the
        // listed normals fall back on the summed areas.
        const Vec3 normal = i < normals.size() ? ReadVec3(normals[i]) * glm::mat3(shape.toLocal)
                                               : areas.try_emplace(WeldKey(point.position), 0.0f).first->second;
        if (glm::length(normal) > 0) point.normal = glm::normalize(normal);
    }
    return surface;
}

/// Drops triangles but keeps the listed points as they are, so that their bones, blend shapes and colours carry over.
Surface Thinned(Surface surface, float detail) {
    if (detail >= 1 || surface.TriangleCount() <= kLeastThinnedTriangles) return surface;
    std::vector<Vec3> positions;
    for (const SurfacePoint& point : surface.points) positions.push_back(point.position);
    // The simplifier takes its error relative to the mesh's size, so the limit in metres is
    // divided by this scale. At detail 0.25 the limit is 0.01 m, which is 0.005 for a scale of 2.
    const float scale = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
    const int triangles = std::max(static_cast<int>(surface.TriangleCount() * detail), kLeastThinnedTriangles);
    const std::vector<uint32_t> fine = surface.indices;
    // Stops at the wanted count or at the error limit, whichever comes first, so more triangles
    // than asked for may remain.
    surface.indices.resize(meshopt_simplify(surface.indices.data(), fine.data(), fine.size(), &positions[0].x,
                                            positions.size(), sizeof(Vec3), size_t(triangles) * 3,
                                            kThinningErrorMetres / detail / std::max(scale, kWeldMetres), 0, nullptr));
    surface.DropUnusedPoints();
    return surface;
}

}  // namespace

Surface CrispMesh(const Shape& shape, float detail) {
    if (shape.kind == ShapeKind::Faces && shape.creaseDegrees == 0) return Thinned(ListedMesh(shape), detail);
    // A ball's triangles grow with the square of its sides, hence the root: 16 sides at detail
    // 0.25 become 8. Thinning stops at 4 sides, or at the shape's own number if that is lower.
    const int sides = std::max(std::min(shape.sides, 4), static_cast<int>(std::round(shape.sides * std::sqrt(detail))));
    Polygons faces = FacesOf(shape, std::max(sides, 3));
    Place(faces, shape.toModel);
    return Shade(faces, shape.creaseDegrees > 0 ? shape.creaseDegrees : kDefaultCreaseDegrees);
}

}  // namespace mirelo::bake
