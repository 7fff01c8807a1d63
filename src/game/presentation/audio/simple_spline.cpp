/*
 * Samples the children's positions on the first frame, then answers each frame where on the line
 * through them the mover's object belongs, comparing just the two segments beside the closest
 * point.
 */
#include "game/presentation/audio/simple_spline.h"

#include <algorithm>

namespace mirelo {
namespace {

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 pos) {
    const Vec3 direction = Normalized(to - from);
    // The clamp holds the projection between the ends: on a segment from x = 0 to 10, a position
    // at x = 14 gives 10.
    return from + direction * Clamp(Dot(pos - from, direction), 0, Distance(from, to));
}

}  // namespace

void SimpleSpline::OnFirstFrame() {
    splinePoint.clear();
    for (const SceneObject* child : Owner().Children()) splinePoint.push_back(child->Position());
}

Vec3 SimpleSpline::WhereOnSpline(Vec3 pos) const {
    const int nearest = GetClosestSplinePoint(pos);
    if (nearest < 0) return pos;
    const int last = static_cast<int>(splinePoint.size()) - 1;
    const Vec3 before = NearestOnSegment(splinePoint[std::max(nearest - 1, 0)], splinePoint[nearest], pos);
    const Vec3 after = NearestOnSegment(splinePoint[std::min(nearest + 1, last)], splinePoint[nearest], pos);
    return SqrLength(pos - before) <= SqrLength(pos - after) ? before : after;
}

int SimpleSpline::GetClosestSplinePoint(Vec3 pos) const {
    const auto nearest =
        std::ranges::min_element(splinePoint, {}, [pos](Vec3 point) { return SqrLength(point - pos); });
    // With no points the subtraction would give 0, which looks like a real index, so emptiness is
    // tested apart.
    return splinePoint.empty() ? -1 : static_cast<int>(nearest - splinePoint.begin());
}

void SimpleSplineMover::OnFrame() {
    if (followObj) Owner().SetPosition(spline->WhereOnSpline(followObj->Position()));
}

}  // namespace mirelo
