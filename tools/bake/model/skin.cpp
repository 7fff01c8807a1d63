/*
 * Works out which bones move a point and by what share. WeightsAt tries the sources in a fixed
 * order: children, a shape to take the skin from, a weight function, then the listed bones.
 * Children lead back into WeightsAt, so a nested group blends results that are blends themselves.
 * Each path finishes in Normalised.
 */
#include "skin.h"

#include <algorithm>
#include <stdexcept>

#include "field.h"

namespace mirelo::bake {
namespace {

constexpr float kLeastShare = 0.01f;

Weights Normalised(Weights weights) {
    float sum = 0;
    for (const auto& [bone, share] : weights) sum += share;
    // Without any share the point goes wholly to bone 0, as for a shape that lists no bones.
    if (!(sum > 0)) return {{0, 1.0f}};
    for (auto& [bone, share] : weights) share /= sum;
    return weights;
}

}  // namespace

Skeleton::Skeleton(const Value& list) {
    for (const Value& bone : list.Items()) {
        // The search covers just the bones read so far, so a parent has to be listed before its
        // children.
        const int parent = bone["parent"] ? IndexOf(bone["parent"].String()) : -1;
        bones.push_back({bone["name"].String(), parent, ReadVec3(bone["at"]), ReadVec3(bone["tip"])});
    }
}

int Skeleton::IndexOf(const std::string& name) const {
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) throw std::runtime_error("there is no bone " + name);
    return static_cast<int>(bone - bones.begin());
}

Weights Skeleton::WeightsAt(const Shape& shape, Vec3 point) const {
    if (!shape.children.empty()) return ByNearestChild(shape, point);
    if (shape.skinLike) return WeightsAt(*shape.skinLike, point);
    if (shape.weights.IsFunction()) return Read(shape.weights.Call({point.x, point.y, point.z}));
    return ByNearestBone(shape.bones, point);
}

Weights Skeleton::Read(const Value& shares) const {
    Weights weights;
    for (const std::string& name : shares.Keys()) weights[IndexOf(name)] = std::max(shares[name].Number(), 0.0f);
    return Normalised(weights);
}

Weights Skeleton::ByNearestBone(const std::vector<std::string>& names, Vec3 point) const {
    Weights weights;
    for (const std::string& name : names) {
        const int index = IndexOf(name);
        const Bone& bone = bones[index];
        const Vec3 nearest = glm::mix(bone.head, bone.tip, AlongSegment(bone.head, bone.tip, point));
        // The eighth power makes the nearest bone dominate: at twice the distance a bone has 1/256
        // of the pull. The added millimetre keeps the result finite for a point on the bone
        // itself.
        weights[index] = std::pow(glm::distance(point, nearest) + 1e-3f, -8.0f);
    }
    return Normalised(weights);
}

Weights Skeleton::ByNearestChild(const Shape& group, Vec3 point) const {
    std::vector<std::pair<float, const Shape*>> children;
    for (const Shape& child : group.children) {
        if (child.role == ShapeRole::Add) children.emplace_back(DistanceTo(child, point), &child);
    }
    if (children.empty()) return Normalised({});
    const float nearest = std::ranges::min_element(children, {}, [](const auto& c) { return c.first; })->first;
    Weights weights;
    for (const auto& [distance, child] : children) {
        // With a joint of 0.03 in an unscaled group, a child 0.01 farther away than the nearest
        // pulls with exp(-1), about 0.37, and one 0.03 farther with about 0.05.
        const float pull = std::exp(-3 * (distance - nearest) / (child->joint * group.leastScale));
        if (pull < kLeastShare) continue;
        // Taking off the cutoff lets a child's share fade to zero where it drops out, instead of
        // jumping there.
        for (const auto& [bone, share] : WeightsAt(*child, point)) weights[bone] += share * (pull - kLeastShare);
    }
    return Normalised(weights);
}

}  // namespace mirelo::bake
