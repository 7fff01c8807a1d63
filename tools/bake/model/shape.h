#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../script.h"
#include "engine/math/math.h"

namespace mirelo::bake {

enum class ShapeKind { Group, Part, Blob, Ball, Box, Lathe, Extrusion, Tube, Faces };
/// What a shape does to the shapes listed before it.
enum class ShapeRole { Add, Cut, Keep, Paint };

/// How a surface is coloured. Shapes of a blob with the same `id` look alike.
struct Look {
    int id = 0;
    Value color;  ///< a list r, g, b, a or a function of position and normal that gives one
    std::optional<float> glow;
    std::string material;
    Value uv;  ///< a function of position and normal that gives u, v
};

/// One entry of a model's description, with inheritance and mirroring already worked out by the language.
struct Shape {
    ShapeKind kind = ShapeKind::Group;
    ShapeRole role = ShapeRole::Add;
    std::string name;
    std::vector<Shape> children;

    Mat4 toModel{1};
    Mat4 toLocal{1};
    float leastScale = 1;
    Value warp;

    Vec3 size{0};  ///< a ball's radii, half a box, half an extrusion's depth in z; a part's pivot
    float round = 0;
    std::vector<Vec2> outline;
    std::vector<Vec3> points;
    std::vector<float> radii;
    std::vector<std::vector<int>> faces;
    Value listed;         ///< a `mesh` as described, with what it lists for each point
    bool closed = false;  ///< a tube is a ring
    bool flatEnds = false;
    float arcDegrees = 360;
    int sides = 0;
    float creaseDegrees = 0;
    int lastLod = 0;

    float blend = 0;
    float grow = 0;
    float shell = 0;
    float soft = 0;
    float grain = 0;
    int triangles = 0;

    Look look;
    bool ownLook = false;
    std::vector<std::string> bones;
    float joint = 0;  ///< metres over which one shape's bone gives way to the next one's
    Value weights;
    std::shared_ptr<Shape> skinLike;
    Value morphs;  ///< set where this shape has blend shapes of its own, by name
};

Shape ReadShape(const Value& description, const Mat4& parentToModel);
Vec3 ReadVec3(const Value& list, Vec3 whenNil = Vec3(0));
Quat ReadQuat(const Value& list);

inline Vec3 Moved(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace mirelo::bake
