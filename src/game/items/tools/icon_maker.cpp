/*
 * Renders items and animals to images through RenderPortrait, and works on the meshes and pictures
 * that go with them. An item is built for the shot, drawn once, removed and then tiled into a
 * sheet, while an animal is drawn as it stands in the scene. The mesh helpers rebind bones,
 * rebuild normals and measure extents; they keep no state between calls.
 */
#include "game/items/tools/icon_maker.h"

#include <algorithm>

#include "engine/render/meshes/spawn_model.h"
#include "engine/render/portrait.h"
#include "game/animals/kitty_ai.h"
#include "game/items/item_database.h"
#include "game/layers.h"

namespace mirelo::IconMaker {

Image GenerateBillboardNew(const Item& item, Vec2i cellPixels, Vec2i cells, float yaw, float pitch) {
    const auto build = [&item](SceneObject& root) { TintForShow(AddModel(root, item.modelName), item); };
    SceneObject& subject = Template{"Icon Subject", build}.Instantiate();
    subject.SetLayerRecursively(layer::kIconStudio);
    PortraitOptions options;
    options.size = cellPixels;
    options.yaw = yaw;
    options.pitch = pitch;
    const Image cell = RenderPortrait(subject, options);
    subject.SetActive(false);
    Destroy(subject);

    Image sheet(cellPixels.x * cells.x, cellPixels.y * cells.y);
    // The remainder repeats the one drawn cell: with cells 64 pixels wide, column 70 of the sheet
    // takes column 6 of the cell.
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) sheet.SetPixel(x, y, cell.Pixel(x % cellPixels.x, y % cellPixels.y));
    return sheet;
}

void Bone(const SkinnedMeshRenderer& correctMesh, SkinnedMeshRenderer& brokeMesh, SceneObject& brokenRoot) {
    std::vector<Ref<SceneObject>> bones;
    for (const SceneObject* bone : correctMesh.bones) {
        // Each bone of correctMesh gets an entry, in the same order, even when no object bears its
        // name, so the entries after it keep their index.
        Ref<SceneObject>& last = bones.emplace_back();
        const auto note = [&](SceneObject& object) {
            if (object.name == bone->name) last = object;
            // The search is never told to stop, so among objects of the same name a later one
            // replaces an earlier.
            return false;
        };
        brokenRoot.Search(note, Inactive::Include);
    }
    brokeMesh.bones = std::move(bones);
}

void RecalculateMeshNormals(Mesh& mesh) {
    Vec3 centre(0);
    // Averages over indices rather than positions, so a vertex used by three triangles counts
    // three times, and one used by none does not shift the centre.
    for (const auto index : mesh.indices) centre += mesh.positions[index] / static_cast<float>(mesh.indices.size());
    mesh.normals.clear();
    for (const Vec3& position : mesh.positions) mesh.normals.push_back(Normalized(position - centre));
}

Bounds DrawnBounds(SceneObject& go) {
    Bounds bounds;
    for (const MeshRenderer* renderer : go.GetAllInChildren<MeshRenderer>(Inactive::Include))
        for (std::size_t i = 0; renderer->mesh && i < renderer->mesh->positions.size(); ++i)
            bounds.Include(renderer->VertexPosition(i));
    return bounds;
}

Bounds CalculateBounds(SceneObject& go) {
    Bounds bounds = DrawnBounds(go);
    // An object's position can lie outside what it draws, and then it stretches the box.
    bounds.Include(go.Position());
    return bounds;
}

float FindLowestMeshYposition(SceneObject& go) {
    float lowest = kInfinity;
    for (const MeshRenderer* renderer : go.GetAllInChildren<MeshRenderer>()) {
        // Vertices are compared without their object's transform, so moving or scaling an object
        // does not change the result.
        if (!renderer->mesh || dynamic_cast<const SkinnedMeshRenderer*>(renderer)) continue;
        for (const Vec3& position : renderer->mesh->positions) lowest = std::min(lowest, position.y);
    }
    return lowest;
}

}  // namespace mirelo::IconMaker

namespace mirelo {

Image IconMakerAnimal::Capture(const kitty_AI& animal) const {
    PortraitOptions options;
    options.size = resolution;
    options.pitch = euler.x;
    options.yaw = euler.y;
    return RenderPortrait(animal.Owner(), options);
}

Image IconAlphaMerge::Merge() const {
    Image merged = colorSheet;
    const Vec2 size(merged.width, merged.height);
    // The half samples at pixel centres, as fractions of the size, so sheets of different sizes
    // line up: in a picture 4 wide, x = 0 reads at 0.125 and x = 3 at 0.875. Only the red channel
    // is taken as opacity.
    for (int y = 0; y < merged.height; ++y)
        for (int x = 0; x < merged.width; ++x)
            merged.SetPixel(x, y, merged.Pixel(x, y).WithAlpha(alphaSheet.Sample((Vec2(x, y) + 0.5f) / size).r));
    return merged;
}

}  // namespace mirelo
