/*
 * Turns the table that describes a model into a tree of shapes. ReadShape fills one shape in
 * stages, then calls itself for the entries in the table's list part, handing each child its own
 * matrix, so toModel leads straight to the space of the outermost matrix. The kind is read before
 * the geometry, which depends on it, and the placement before the children, which build on it. Bad
 * input ends in an exception, never in a partly filled shape.
 */
#include "shape.h"

#include <algorithm>
#include <array>
#include <climits>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace mirelo::bake {
namespace {

// In the order of the enums.
constexpr std::array kKindNames = {"group", "part", "blob", "ball", "box", "lathe", "extrude", "tube", "faces"};
constexpr std::array kRoleNames = {"add", "cut", "keep", "paint"};

// The position in the list becomes the enum's value: "ball" is at index 3, which is
// ShapeKind::Ball. A name added in only one of the two places shifts the later ones without an
// error.
template <class Enum, size_t kCount>
Enum Named(const std::array<const char*, kCount>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error("unknown shape " + name);
    return static_cast<Enum>(found - names.begin());
}

void ReadPlacement(Shape& shape, const Value& from, const Mat4& parentToModel) {
    // The lift is applied first, so it is scaled and turned with the shape, while `at` is not.
    // With `at` 5, 0, 0, a scale of 2, a lift of 0, 1, 0 and no rotation, the origin lands at 5,
    // 2, 0 in the parent.
    const Mat4 turned =
        glm::translate(parentToModel, ReadVec3(from["at"])) * glm::mat4_cast(ReadQuat(from["rotation"]));
    shape.toModel = glm::translate(glm::scale(turned, ReadVec3(from["scale"], Vec3(1))), ReadVec3(from["lift"]));
    shape.toLocal = glm::inverse(shape.toModel);
    // The length of a matrix column is the scale along that axis, with the parents' scales
    // included.
    shape.leastScale =
        std::min({glm::length(shape.toModel[0]), glm::length(shape.toModel[1]), glm::length(shape.toModel[2])});
    if (!(shape.leastScale > 0)) throw std::runtime_error("a shape has a scale of 0");
    shape.warp = from["warp"];
}

void ReadGeometry(Shape& shape, const Value& from) {
    shape.size = ReadVec3(from["size"]);
    shape.round = from["round"].Number(0);
    for (const Value& point : from["outline"].Items()) shape.outline.emplace_back(ReadVec3(point));
    for (const Value& point : from["points"].Items()) shape.points.push_back(ReadVec3(point));
    shape.radii = from["radii"].Numbers();
    for (const Value& face : from["faces"].Items()) {
        auto& corners = shape.faces.emplace_back();
        for (const Value& corner : face.Items()) {
            // Scripts count points from 1. The cast turns a negative index into a huge one, so
            // with four points both 0 and 5 are refused. The points must be read before this.
            corners.push_back(corner.Integer() - 1);
            if (size_t(corners.back()) >= shape.points.size()) throw std::runtime_error("a face names a missing point");
        }
    }
    if (shape.kind == ShapeKind::Faces) shape.listed = from;
    shape.closed = bool(from["closed"]);
    shape.flatEnds = bool(from["blunt"]);
    shape.arcDegrees = from["arc"].Number(360);
    shape.sides = from["sides"].Integer();
    shape.creaseDegrees = from["crease"].Number(0);
    shape.lastLod = from["lod"].Integer(INT_MAX);
}

void ReadBlending(Shape& shape, const Value& from) {
    shape.blend = from["blend"].Number(0);
    shape.grow = from["grow"].Number(0);
    shape.shell = from["shell"].Number(0);
    shape.soft = from["soft"].Number(0);
    shape.grain = from["grain"].Number(0);
    shape.triangles = from["tris"].Integer();
}

void ReadLook(Shape& shape, const Value& from) {
    shape.look = {from["look"].Integer(), from["color"], std::nullopt, from["material"].String(""), from["uv"]};
    // Only nil and false leave the glow unset; a glow of 0 is kept as a value.
    if (from["glow"]) shape.look.glow = from["glow"].Number();
    shape.ownLook = bool(from["own_look"]);
}

void ReadSkin(Shape& shape, const Value& from) {
    for (const Value& bone : from["bones"].Items()) shape.bones.push_back(bone.String());
    shape.joint = from["joint"].Number(0);
    shape.weights = from["weights"];
    shape.morphs = from["shapes"];
    // Read with the identity matrix, so this shape is placed in the model's space, whatever the
    // parents of its owner do.
    if (from["skin"]) shape.skinLike = std::make_shared<Shape>(ReadShape(from["skin"], Mat4(1)));
}

}  // namespace

Vec3 ReadVec3(const Value& list, Vec3 whenNil) {
    if (!list) return whenNil;
    // Short lists are filled up with zeros: 1, 2 becomes 1, 2, 0. The fallback stands in for a
    // whole missing list, not for single numbers.
    std::vector<float> numbers = list.Numbers();
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Quat ReadQuat(const Value& list) {
    if (!list) return {1, 0, 0, 0};
    const std::vector<float> q = list.Numbers();
    // Scripts list x, y, z, w, but the constructor takes w first. Fewer than four numbers make
    // at() throw.
    return glm::normalize(Quat(q.at(3), q.at(0), q.at(1), q.at(2)));
}

Shape ReadShape(const Value& description, const Mat4& parentToModel) {
    Shape shape;
    shape.kind = Named<ShapeKind>(kKindNames, description["kind"].String());
    shape.role = Named<ShapeRole>(kRoleNames, description["role"].String("add"));
    shape.name = description["name"].String("");
    ReadPlacement(shape, description, parentToModel);
    ReadGeometry(shape, description);
    ReadBlending(shape, description);
    ReadLook(shape, description);
    ReadSkin(shape, description);
    for (const Value& child : description.Items()) shape.children.push_back(ReadShape(child, shape.toModel));
    return shape;
}

}  // namespace mirelo::bake
