#pragma once

#include <deque>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace mirelo {

/// A band that faces the camera. Its width and colours run from 0 at its first point to 1 at its last.
class RibbonRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    float width = 0.05f;  // metres
    /// Multiplies `width`; without keys it is 1.
    Curve widthCurve;
    Gradient colors;

protected:
    virtual std::vector<Vec3> WorldPoints() const = 0;

private:
    std::shared_ptr<Mesh> mesh;
    std::uint32_t revision = 0;
};

class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    bool loop = false;

private:
    std::vector<Vec3> WorldPoints() const override;
};

/// Follows its object; its first point is the newest.
class TrailRenderer : public RibbonRenderer {
public:
    /// After everything that moves things late in the frame.
    static constexpr int kPriority = 10000;

    void Clear() { marks.clear(); }
    void CopyPoints(const TrailRenderer& other) { marks = other.marks; }
    int PointCount() const { return static_cast<int>(marks.size()); }

    void OnLateFrame() override;
    void OnDisable() override;

    float lifetime = 0.5f;      // seconds
    float minDistance = 0.05f;  // metres between points
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    std::vector<Vec3> WorldPoints() const override;

    std::deque<Mark> marks;
};

}  // namespace mirelo
