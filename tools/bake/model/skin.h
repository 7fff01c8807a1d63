#pragma once

#include <map>

#include "shape.h"

namespace mirelo::bake {

/// Shares by bone index, summing to 1.
using Weights = std::map<int, float>;

/// A model's bones, which at rest are not turned against the model.
class Skeleton {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 head{0};  ///< in the model's space
        Vec3 tip{0};
    };

    explicit Skeleton(const Value& list);

    const std::vector<Bone>& Bones() const { return bones; }
    int IndexOf(const std::string& name) const;
    /// The bones that move a point on a shape's surface.
    Weights WeightsAt(const Shape& shape, Vec3 point) const;

    /// From a table of shares by bone name.
    Weights Read(const Value& shares) const;

private:
    Weights ByNearestBone(const std::vector<std::string>& names, Vec3 point) const;
    Weights ByNearestChild(const Shape& group, Vec3 point) const;

    std::vector<Bone> bones;
};

}  // namespace mirelo::bake
