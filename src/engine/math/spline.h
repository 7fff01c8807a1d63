#pragma once

#include <vector>

#include "engine/math/math.h"

namespace mirelo {

/// A smooth path through its nodes. A rate counts nodes: 1.5 lies between the second and the third.
class Spline {
public:
    struct Sample {
        Vec3 position;
        Vec3 tangent{0, 0, 1};  // unit length
        float rate = 0;
    };

    Spline() = default;
    explicit Spline(std::vector<Vec3> nodes, bool closed = false);

    /// The rate at the path's end.
    float LastRate() const;
    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// Both are clamped to the path.
    Sample AtRate(float rate) const;
    Sample AtDistance(float metres) const;
    /// The place on the path nearest to a point.
    Sample Nearest(Vec3 point) const;

private:
    Vec3 Node(int index) const;

    std::vector<Vec3> nodes;
    bool closed = false;
    std::vector<float> distances;  // from the start, at even steps of rate
};

}  // namespace mirelo
