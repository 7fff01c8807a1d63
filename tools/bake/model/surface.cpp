/*
 * Cuts a triangle mesh in two along the zero line of a field, and bends points together with their
 * normals. Split feeds each triangle to a Splitter, which halves edges until the line can be found
 * from their ends and then sorts the pieces into two index lists over one shared, growing array of
 * points. Points made on an edge are remembered by its two ends, so neighbouring triangles reuse
 * them and no gaps open. At the end each side keeps just the points it uses.
 */
#include "surface.h"

#include <algorithm>
#include <map>
#include <optional>

namespace mirelo::bake {
namespace {

constexpr int kMaxRefinements = 12;
// Each step halves the interval, so twelve leave 1/4096 of the edge.
constexpr int kRootSteps = 12;
constexpr float kBendStepMetres = 2e-3f;

using Triangle = std::array<uint32_t, 3>;

SurfacePoint Between(const SurfacePoint& p, const SurfacePoint& q, float t) {
    // The tiny upward vector keeps normalize from dividing by zero when two opposite normals
    // cancel out.
    SurfacePoint point{.position = glm::mix(p.position, q.position, t),
                       .normal = glm::normalize(glm::mix(p.normal, q.normal, t) + Vec3(0, 1e-9f, 0)),
                       .color = glm::mix(p.color, q.color, t)};
    // Shares are scaled, not merged: halfway between a point made of source 3 and one made of
    // sources 3 and 5, source 3 is listed twice. Their sum is still right.
    for (const auto& [source, share] : p.sources) point.sources.emplace_back(source, share * (1 - t));
    for (const auto& [source, share] : q.sources) point.sources.emplace_back(source, share * t);
    return point;
}

class Splitter {
public:
    Splitter(Surface& surface, const Field& field, float tolerance)
        : points(surface.points), field(field), tolerance(tolerance) {
        for (const SurfacePoint& point : points) values.push_back(field(point.position));
    }

    /// Halves the edges along which the line cannot be found well enough from their ends, then cuts.
    void Add(Triangle triangle, int depth) {
        // Picks the longest of the edges that are too coarse. At the depth limit none is picked
        // and the triangle is cut as it is.
        int longest = -1;
        float longestLength = 0;
        for (int i = 0; i < 3 && depth < kMaxRefinements; ++i) {
            const uint32_t a = triangle[i], b = triangle[(i + 1) % 3];
            const float length = glm::distance(points[a].position, points[b].position);
            if (length > longestLength && IsTooCoarse(a, b, length))
                std::tie(longest, longestLength) = std::pair(i, length);
        }
        if (longest < 0) return Cut(triangle);
        // Rotating brings the chosen edge to the front without changing the winding, which both
        // halves below keep too.
        std::rotate(triangle.begin(), triangle.begin() + longest, triangle.end());
        const uint32_t middle = PointBetween(middles, triangle[0], triangle[1], [](auto, auto) { return 0.5f; });
        Add({triangle[0], middle, triangle[2]}, depth + 1);
        Add({middle, triangle[1], triangle[2]}, depth + 1);
    }

    std::vector<uint32_t> inside, outside;

private:
    using EdgePoints = std::map<std::pair<uint32_t, uint32_t>, uint32_t>;

    float FieldBetween(uint32_t a, uint32_t b, float t) const {
        return field(glm::mix(points[a].position, points[b].position, t));
    }

    bool IsTooCoarse(uint32_t a, uint32_t b, float length) const {
        const bool crosses = (values[a] < 0) != (values[b] < 0);
        // A distance field changes by no more than the length walked. If both ends are on one side
        // and their distances add up to more than the edge, the line cannot touch it; the factor
        // 1.2 allows for inexact fields. For an edge of 0.1 with values 0.07 and 0.06, the sum
        // 0.13 exceeds 0.12 and the edge is left alone.
        if (length < 3 * tolerance || (!crosses && std::abs(values[a] + values[b]) > length * 1.2f)) return false;
        const float middle = FieldBetween(a, b, 0.5f);
        // How far the field at the middle is from a straight blend of the two ends.
        const float bend = std::abs(middle - (values[a] + values[b]) / 2);
        return bend > tolerance && (crosses || std::abs(middle) < 2 * bend);
    }

    float FindCrossing(uint32_t a, uint32_t b) const {
        // Bisection, which needs ends on different sides. The low end stays on a's side
        // throughout.
        float low = 0, high = 1;
        for (int step = 0; step < kRootSteps; ++step) {
            const float middle = (low + high) / 2;
            ((FieldBetween(a, b, middle) < 0) == (values[a] < 0) ? low : high) = middle;
        }
        return (low + high) / 2;
    }

    template <class Where>
    uint32_t PointBetween(EdgePoints& known, uint32_t a, uint32_t b, Where where) {
        // Sorting the ends gives both neighbours the same entry. `where` gets the sorted pair too,
        // so its result is measured from the smaller index.
        if (a > b) std::swap(a, b);
        const auto [entry, isNew] = known.try_emplace({a, b}, static_cast<uint32_t>(points.size()));
        if (isNew) {
            // The new point is finished before push_back may move the array that its ends are read
            // from. Its index was taken from the size before the push.
            points.push_back(Between(points[a], points[b], where(a, b)));
            values.push_back(field(points.back().position));
        }
        return entry->second;
    }

    void Cut(Triangle triangle) {
        const auto side = [&](uint32_t point) { return values[point] < 0 ? &inside : &outside; };
        if (side(triangle[0]) == side(triangle[1]) && side(triangle[1]) == side(triangle[2])) {
            side(triangle[0])->insert(side(triangle[0])->end(), triangle.begin(), triangle.end());
            return;
        }
        while (side(triangle[1]) != side(triangle[2])) std::ranges::rotate(triangle, triangle.begin() + 1);
        // Two of three corners share a side, so at most two rotations put the odd one first.
        const auto [lone, b, c] = triangle;
        const auto crossing = [this](uint32_t from, uint32_t to) { return FindCrossing(from, to); };
        const uint32_t nearB = PointBetween(crossings, lone, b, crossing);
        const uint32_t nearC = PointBetween(crossings, lone, c, crossing);
        side(lone)->insert(side(lone)->end(), {lone, nearB, nearC});
        // The rest is a four-cornered piece, split into two triangles with the winding kept. Both
        // sides use the same two crossing points, so they still meet exactly.
        side(b)->insert(side(b)->end(), {nearB, b, c, nearB, c, nearC});
    }

    std::vector<SurfacePoint>& points;
    const Field& field;
    float tolerance;
    // The field at each point, by the same index as `points`; the two must grow together.
    std::vector<float> values;
    // Kept apart because one pair of ends can have both a middle and a crossing.
    EdgePoints middles, crossings;
};

}  // namespace

float Surface::Area() const {
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = points[indices[i]].position;
        area += glm::length(glm::cross(points[indices[i + 1]].position - a, points[indices[i + 2]].position - a)) / 2;
    }
    return area;
}

void Surface::DropUnusedPoints() {
    std::vector<std::optional<uint32_t>> newIndices(points.size());
    std::vector<SurfacePoint> used;
    for (uint32_t& index : indices) {
        // Numbers points by first use: indices 7, 2, 7 become 0, 1, 0.
        if (!newIndices[index]) {
            newIndices[index] = static_cast<uint32_t>(used.size());
            used.push_back(points[index]);
        }
        index = *newIndices[index];
    }
    points = std::move(used);
}

std::pair<Surface, Surface> Split(Surface surface, const Field& field, float tolerance) {
    Splitter splitter(surface, field, tolerance);
    const std::vector<uint32_t>& indices = surface.indices;
    for (size_t i = 0; i < indices.size(); i += 3) splitter.Add({indices[i], indices[i + 1], indices[i + 2]}, 0);
    // With nothing inside, the original triangles are returned and the points added by halving are
    // dropped again.
    if (splitter.inside.empty()) {
        surface.DropUnusedPoints();
        return {{}, std::move(surface)};
    }
    std::pair<Surface, Surface> sides{{surface.points, splitter.inside}, {surface.points, splitter.outside}};
    sides.first.DropUnusedPoints();
    sides.second.DropUnusedPoints();
    return sides;
}

SurfacePoint Bent(SurfacePoint point, const std::function<Vec3(Vec3)>& move) {
    const Vec3 moved = move(point.position);
    if (moved == point.position) return point;
    // The helper axis must not be parallel to the normal, so a nearly vertical normal gets x
    // instead of y.
    const Vec3 across =
        glm::normalize(glm::cross(point.normal, std::abs(point.normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    // Moves two neighbours 2 mm away along the surface and takes the normal from where they land.
    // The order of the product keeps the old direction when space is not bent.
    const Vec3 normal = glm::cross(move(point.position + across * kBendStepMetres) - moved,
                                   move(point.position + glm::cross(point.normal, across) * kBendStepMetres) - moved);
    // Where the bend squashes the neighbours onto a line, the product vanishes and the old normal
    // stays.
    if (glm::length(normal) > 1e-12f) point.normal = glm::normalize(normal);
    point.position = moved;
    return point;
}

}  // namespace mirelo::bake
