#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

/// A line through the places where the object's children stood on its first frame.
class SimpleSpline : public Component {
public:
    std::vector<Vec3> splinePoint;

    /// The nearest place on the two segments that meet at the nearest point; `pos` itself when there are no points.
    Vec3 WhereOnSpline(Vec3 pos) const;
    /// -1 when there are no points.
    int GetClosestSplinePoint(Vec3 pos) const;

    void OnFirstFrame() override;
};

/// Keeps its object, such as the sound of a stream, at the place on a line that is nearest to another object.
class SimpleSplineMover : public Component {
public:
    Ref<SimpleSpline> spline;
    Ref<SceneObject> followObj;

    void OnFrame() override;
};

}  // namespace mirelo
