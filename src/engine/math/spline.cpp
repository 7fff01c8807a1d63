/*
 * Evaluates a Catmull-Rom path and measures it by sampling. The constructor walks the path in
 * sixteenths of a rate and stores the running sum of the chords. AtDistance and Nearest rely on
 * that table, while AtRate works from the nodes alone and can therefore be used to fill it.
 */
#include "engine/math/spline.h"

#include <algorithm>

namespace mirelo {
namespace {
constexpr float kStepsPerNode = 16;
}

Spline::Spline(std::vector<Vec3> nodes, bool closed) : nodes(std::move(nodes)), closed(closed) {
    distances.push_back(0);
    // Three open nodes have a last rate of 2, so the table gets 32 steps after its leading 0.
    for (int step = 1; step <= LastRate() * kStepsPerNode; ++step) {
        const Vec3 from = AtRate((step - 1) / kStepsPerNode).position;
        distances.push_back(distances.back() + Distance(from, AtRate(step / kStepsPerNode).position));
    }
}

float Spline::LastRate() const {
    return nodes.size() < 2 ? 0 : static_cast<float>(nodes.size() - (closed ? 0 : 1));
}

// Pieces at the ends of an open path ask for neighbours outside it and get the end node again.
// There must be at least one node.
Vec3 Spline::Node(int index) const {
    const int count = static_cast<int>(nodes.size());
    return nodes[closed ? WrapIndex(index, count) : std::clamp(index, 0, count - 1)];
}

Spline::Sample Spline::AtRate(float rate) const {
    if (nodes.size() < 2) return {nodes.empty() ? Vec3() : nodes[0]};
    rate = Clamp(rate, 0, LastRate());
    // At the very end of the path this picks the last piece with t = 1, not a piece beyond it.
    const int piece = std::min(FloorToInt(rate), RoundToInt(LastRate()) - 1);
    const float t = rate - piece;
    const Vec3 before = Node(piece - 1), from = Node(piece), to = Node(piece + 1), after = Node(piece + 2);
    // Catmull-Rom, as a cubic in t.
    const Vec3 b = (to - before) * 0.5f;
    const Vec3 c = before - from * 2.5f + to * 2.0f - after * 0.5f;
    const Vec3 d = (after - before) * 0.5f + (from - to) * 1.5f;
    return {from + (b + (c + d * t) * t) * t, Normalized(b + (c * 2.0f + d * (3 * t)) * t), rate};
}

Spline::Sample Spline::AtDistance(float metres) const {
    if (distances.size() < 2) return AtRate(0);
    // Leaving the first and last entries out of the search keeps both next - 1 and next valid for
    // any distance, and InverseLerp clamps the rest.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, metres);
    const float step = static_cast<float>(next - distances.begin() - 1);
    return AtRate((step + InverseLerp(*(next - 1), *next, metres)) / kStepsPerNode);
}

Spline::Sample Spline::Nearest(Vec3 point) const {
    Sample best = AtRate(0);
    const auto consider = [&](float rate) {
        const Sample sample = AtRate(rate);
        if (SqrLength(sample.position - point) < SqrLength(best.position - point)) best = sample;
    };
    for (size_t step = 1; step < distances.size(); ++step) consider(step / kStepsPerNode);
    // Five passes refine the best sample, from 1/32 of a rate down to 1/512. The middle is copied
    // first because consider may replace best.
    for (float reach = 0.5f / kStepsPerNode; reach > 1e-3f; reach /= 2) {
        const float middle = best.rate;
        consider(middle - reach);
        consider(middle + reach);
    }
    return best;
}

}  // namespace mirelo
