#pragma once

#include "engine/assets/image.h"

namespace mirelo {

class kitty_AI;
class SceneObject;
class SkinnedMeshRenderer;
struct Item;
struct Mesh;

/// Authoring aids for pictures of items. The icons that ship are drawn by the baker, which needs no graphics card.
namespace IconMaker {

/// A sheet of equal cells, each showing the item on a clear ground from the same angles (degrees).
Image GenerateBillboardNew(const Item& item, Vec2i cellPixels, Vec2i cells = {1, 1}, float yaw = 30, float pitch = 20);

/// Binds `brokeMesh` to the objects at and below `brokenRoot` that are named like the bones of `correctMesh`.
void Bone(const SkinnedMeshRenderer& correctMesh, SkinnedMeshRenderer& brokeMesh, SceneObject& brokenRoot);
/// Points every normal away from the middle of the mesh's triangles.
void RecalculateMeshNormals(Mesh& mesh);
/// The box in the world around what the object draws, skins in their present pose.
Bounds DrawnBounds(SceneObject& go);
/// The same, and around the object's own position.
Bounds CalculateBounds(SceneObject& go);
/// The lowest vertex of its unskinned meshes, each in its own space; infinite when it has none.
float FindLowestMeshYposition(SceneObject& go);

}  // namespace IconMaker

/// Draws an animal as it now stands, on a clear ground.
struct IconMakerAnimal {
    Image Capture(const kitty_AI& animal) const;

    Vec2i resolution{512, 512};
    Vec3 euler{10, 25, 0};  ///< where the camera stands: pitch and yaw
};

/// Gives a picture the brightness of another, of any size, as its opacity.
struct IconAlphaMerge {
    Image Merge() const;

    Image colorSheet;
    Image alphaSheet;
};
}  // namespace mirelo
