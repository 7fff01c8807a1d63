/*
 * Turns mesh renderers into draw items and answers where their vertices and bounds are. `Submit`
 * adds a blob shadow if wanted, then `SubmitLevels` drops what is unseen, too far or too small,
 * picks one mesh for the picture and one for the shadow, and lets a callback place each item. A
 * plain renderer is placed by its matrix; a skinned one has its vertices moved into world space
 * here. The position queries keep their last results and compare pose versions, meshes and weights
 * to tell when to work them out again. For skinning, the slot after the last bone stands for the
 * renderer's own object.
 */
#include "engine/render/meshes/mesh_renderer.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/core/index.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/primitives.h"

namespace mirelo {
namespace {

constexpr float kLeastPixels = 7;  // smaller things are not drawn
constexpr float kLeastShadowPixels = 22;
constexpr float kSkinDetail = 1.8f;     // people and animals are what the eye follows
constexpr int kBlobShadowOrder = -100;  // under water and all else that is transparent
constexpr float kFineShadowMetres = 4;
constexpr float kShadowDetail = 0.4f;
constexpr float kPixelsPerTriangle = 14;  // of the square on the diagonal of the bounds

/// One of the 1022 values that the outline tells objects apart by; 0 is the ground's.
float OutlineId(std::uint32_t number) {
    // 37 shares no factor with 1022, so 1022 consecutive numbers all get different values: 1 gives
    // 38/1023 and 2 gives 75/1023. Adding 1 keeps the result off 0.
    return static_cast<float>(number * 37 % 1022 + 1) / 1023;
}

/// The finest of `levels` levels whose indices, `indicesAt(level)`, fit what a thing of that size on screen affords.
template <class IndicesAt>
std::size_t LevelForSize(std::size_t levels, IndicesAt indicesAt, float pixels) {
    // Three indices make a triangle: at 140 pixels, 140 * 140 / 14 allows 1400 triangles, or 4200
    // indices. The loop stops at the last level even if that is still over the allowance.
    const float affordableIndices = 3 * pixels * pixels / kPixelsPerTriangle;
    std::size_t level = 0;
    while (level + 1 < levels && static_cast<float>(indicesAt(level)) > affordableIndices) ++level;
    return level;
}

/// What a renderer's level is chosen by: its own size on screen, or that of its group.
float PixelsForLevel(const MeshRenderer& renderer, const DrawList& list, float ownPixels) {
    // Members of a group are all measured by the group's bounds, so that they change level
    // together and not each at its own distance.
    const DetailGroup* group = renderer.detailGroup.get();
    return group ? list.Pixels(Length(group->bounds.Size()), list.DistanceTo(group->bounds)) : ownPixels;
}

const MeshPtr& MeshForSize(const MeshRenderer& renderer, float pixels) {
    const DetailGroup* group = renderer.detailGroup.get();
    const auto indicesAt = [&](std::size_t level) {
        return group ? group->indices[level] : renderer.MeshAtLevel(level)->indices.size();
    };
    const std::size_t levels = group ? group->indices.size() : renderer.lods.size() + 1;
    // A group may have more levels than this renderer; `MeshAtLevel` then gives its coarsest. The
    // result refers to the renderer's own pointer, so `mesh` and `lods` must not change while it
    // is in use.
    return renderer.MeshAtLevel(LevelForSize(levels, indicesAt, pixels));
}

/// Adds a renderer to the passes it shows in, at the detail that each needs. `place(item, sight)` puts an item where
/// the renderer is.
template <class Place>
void SubmitLevels(const MeshRenderer& renderer, DrawList& list, float detail, Place place) {
    if (!renderer.mesh || !renderer.material) return;
    const Bounds bounds = renderer.WorldBounds();
    DrawList::Sight sight = list.See(renderer, bounds);
    if (!sight) return;

    const float distance = list.DistanceTo(bounds);
    const float pixels = list.Pixels(Length(bounds.Size()), distance);
    // `detail` stretches the size that is tested: at 1.8, a skinned thing is kept down to about
    // 3.9 pixels instead of 7.
    if (distance > renderer.drawDistance || pixels * detail < kLeastPixels) return;
    // This can only take the shadow away, never grant one that the list refused.
    sight.shadow &= pixels * detail >= kLeastShadowPixels;
    sight.roughShadow = distance > kFineShadowMetres;

    const auto add = [&](const MeshPtr& mesh, DrawList::Sight passes) {
        if (!passes) return;
        DrawItem item = list.ItemFor(renderer, mesh, bounds);
        item.instance.x = OutlineId(renderer.OutlineGroup());
        place(item, passes);
        list.Add(std::move(item), passes);
    };
    const float levelPixels = PixelsForLevel(renderer, list, pixels);
    const MeshPtr& seen = MeshForSize(renderer, levelPixels * detail);
    // The allowance grows with the square of the size, so 0.4 leaves a caster 0.16 of the indices
    // that the full size would afford. `detail` is left out, so skinned things get no finer
    // shadows than others.
    const MeshPtr& caster = MeshForSize(renderer, levelPixels * kShadowDetail);
    // One mesh for both needs a single item, which for a skinned renderer also means deforming it
    // once. Otherwise the passes are split between two items, and `add` skips one that has no pass
    // left.
    if (caster == seen) return add(seen, sight);
    add(seen, {sight.picture, false});
    add(caster, {false, sight.shadow, sight.roughShadow});
}

// Stops at the shorter list, so a shape with no normals, or too few, leaves the remaining values
// as they are.
void AddOffsets(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float share) {
    for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) values[i] += offsets[i] * share;
}

// Weighs up to four bone matrices by the vertex's shares, which are not normalised here and so
// must add up to 1. The first is taken even at a share of 0, to start the sum; the others are
// skipped at 0, which spares looking up their bones.
template <class MatrixOf>
Mat4 BlendBones(const Mesh& mesh, std::size_t vertex, MatrixOf matrixOf) {
    const Vec4 shares = mesh.weights[vertex];
    Mat4 blend = matrixOf(mesh.joints[vertex][0]) * shares[0];
    for (int i = 1; i < 4; ++i)
        if (shares[i] > 0) blend += matrixOf(mesh.joints[vertex][i]) * shares[i];
    return blend;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr paint) : mesh(std::move(mesh)) {
    // Renderers made without a paint share one material, so a change to it shows on all of them;
    // clone it first to change just one.
    material = paint ? std::move(paint) : Use<Graphics>().SharedMaterial("toon", [] { return Material::Toon(); });
}

// Level 0 is `mesh` and level 1 is `lods[0]`. Levels past the end give the coarsest: with two
// lods, level 3 becomes `lods[1]`.
const MeshPtr& MeshRenderer::MeshAtLevel(std::size_t level) const {
    return level == 0 || lods.empty() ? mesh : lods[std::min(level, lods.size()) - 1];
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->bounds.Empty()) return {};
    const Bounds& box = mesh->bounds;
    // The box is compared as well as the pose, so a new mesh, or new bounds on the same one, is
    // noticed while the object stands still.
    if (boundedPose != Owner().PoseVersion() || box.min != boundedBox.min || box.max != boundedBox.max) {
        boundedPose = Owner().PoseVersion();
        boundedBox = box;
        worldBounds = box.Transformed(Owner().WorldMatrix());
    }
    return worldBounds;
}

Vec3 MeshRenderer::VertexPosition(std::size_t index) const {
    return Owner().LocalToWorld(mesh->positions[index]);
}

// Places the vertices again only if the mesh or the key from `PlacementKey` has changed. Positions
// edited inside the same mesh are not noticed, so a new shape needs a new mesh. Being const does
// not make this fit for several threads at once: it writes to the members that hold the last
// result.
const std::vector<Vec3>& MeshRenderer::WorldVertices() const {
    keyNow.clear();
    if (mesh) PlacementKey(keyNow);
    if (placedMesh.lock() != mesh || keyNow != placedKey) {
        placedMesh = mesh;
        // Swapping keeps both buffers' memory, so that building the key on each call seldom
        // allocates.
        std::swap(placedKey, keyNow);
        placedVertices.clear();
        if (mesh) PlaceVertices(placedVertices);
        // `SeenThrough` compares this number instead of the vertices.
        ++placedRevision;
    }
    return placedVertices;
}

const MeshRenderer::Seen& MeshRenderer::SeenThrough(const Mat4& view, const Mat4& projection,
                                                    const Rect& pixels) const {
    // This must come before the comparison below, since it may raise `placedRevision`.
    const std::vector<Vec3>& vertices = WorldVertices();
    if (seenRevision == placedRevision && seenView == view && seenProjection == projection && seenPixels == pixels)
        return seen;
    seenRevision = placedRevision, seenView = view, seenProjection = projection, seenPixels = pixels;
    seen = {};
    for (const Vec3& vertex : vertices) {
        const Vec4 fromLens = view * Vec4(vertex, 1);
        const Vec4 clip = projection * fromLens;
        // A single vertex that is not in front of the lens makes this false for the whole
        // renderer. Its projected place still widens `low` and `high`, so they should be read
        // together with `ahead`.
        seen.ahead = seen.ahead && fromLens.z > 0;
        // Takes clip space from -1..1 to 0..1 and then to the rectangle: with size 800 by 600 and
        // its corner at 0, (0.5, 0) becomes (600, 300). A `w` of 0 cannot be divided by and gives
        // the middle.
        const Vec2 shown = pixels.min + (clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels.size;
        seen.low = glm::min(seen.low, shown), seen.high = glm::max(seen.high, shown);
    }
    return seen;
}

void MeshRenderer::PlacementKey(std::vector<std::uint32_t>& key) const {
    key.push_back(Owner().PoseVersion());
}

void MeshRenderer::PlaceVertices(std::vector<Vec3>& placed) const {
    const Mat4& world = Owner().WorldMatrix();
    placed.reserve(mesh->positions.size());
    for (const Vec3& position : mesh->positions) placed.push_back(Vec3(world * Vec4(position, 1)));
}

void MeshRenderer::Submit(DrawList& list) {
    if (list.wantsBlobShadows && blobShadowWidth > 0) {
        const Bounds bounds = WorldBounds();
        // The shadow lies under the middle of the bounds, at their lowest height.
        SubmitBlobShadow(list, {bounds.Center().x, bounds.min.y, bounds.Center().z});
    }
    SubmitLevels(*this, list, 1, [this](DrawItem& item, DrawList::Sight) { item.matrix = Owner().WorldMatrix(); });
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0;
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    for (int index = 0; index < BlendShapeCount(); ++index)
        if (mesh->blendShapes[index].name == name) return index;
    return -1;
}

// An index out of range is ignored, which also covers the -1 that `BlendShapeIndex` gives for an
// unknown name. Resizing fits the weights to the present mesh, with 0 for those not yet set.
void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    weights.resize(BlendShapeCount());
    weights[index] = weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    SetBlendShapeWeight(BlendShapeIndex(name), weight);
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return HasIndex(weights, index) ? weights[index] : 0;
}

// The inverse bind matrix takes a vertex from the mesh's space to the bone's, and the bone's own
// matrix takes it on to the world. A joint with no bone or no bind matrix follows the renderer's
// object instead.
Mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t joint) const {
    if (joint >= std::min(bones.size(), inverseBindMatrices.size()) || !bones[joint]) return Owner().WorldMatrix();
    return bones[joint]->WorldMatrix() * inverseBindMatrices[joint];
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Mat4> matrices;
    // The loop runs one past the last bone on purpose: that extra matrix is the object's own,
    // which `Deform` uses for meshes without joints and for joints out of range.
    for (std::size_t joint = 0; joint <= bones.size(); ++joint) matrices.push_back(BoneMatrix(joint));
    return matrices;
}

void SkinnedMeshRenderer::Shape(const Mesh& source, std::vector<Vec3>& positions) const {
    positions = source.positions;
    for (std::size_t shape = 0; shape < std::min(weights.size(), source.blendShapes.size()); ++shape)
        if (weights[shape] != 0)
            AddOffsets(positions, source.blendShapes[shape].positions, weights[shape] / kFullWeight);
}

// Everything that can move a vertex goes in: the object, each bone and each weight. Weights go in
// as raw bits, so even the smallest change counts.
void SkinnedMeshRenderer::PlacementKey(std::vector<std::uint32_t>& key) const {
    MeshRenderer::PlacementKey(key);
    for (const Ref<SceneObject>& bone : bones) key.push_back(bone ? bone->PoseVersion() : 0);
    for (const float weight : weights) key.push_back(std::bit_cast<std::uint32_t>(weight));
}

// Picks the vertices that reach furthest in 14 directions, 6 to the faces and 8 to the corners,
// separately for each bone. With 20 bones and the extra slot, at most 21 * 14 = 294 are left to
// place, however fine the mesh is.
const std::vector<std::uint32_t>& SkinnedMeshRenderer::OutermostVertices() const {
    if (outermostOf.lock() == mesh) return outermost;
    outermostOf = mesh;
    // The ways from the middle to the corners and faces of a cube; those to its edges as well held half as many
    // vertices again, and the town's frame measured them all, for a picture no closer.
    std::vector<Vec3> ways;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z)
                if (const int off = std::abs(x) + std::abs(y) + std::abs(z); off == 1 || off == 3)
                    ways.push_back(Normalized(Vec3(x, y, z)));
    struct Furthest {
        float reach = -kInfinity;
        std::uint32_t vertex = 0;
    };
    std::vector<std::vector<Furthest>> furthest(bones.size() + 1, std::vector<Furthest>(ways.size()));
    for (std::uint32_t vertex = 0; vertex < mesh->positions.size(); ++vertex) {
        const Vec4& shares = mesh->weights[vertex];
        const int most = static_cast<int>(std::max_element(&shares[0], &shares[0] + 4) - &shares[0]);
        // A vertex counts only for the bone with its largest share, the first of them on a tie.
        std::vector<Furthest>& own = furthest[std::min<std::size_t>(mesh->joints[vertex][most], bones.size())];
        for (std::size_t way = 0; way < ways.size(); ++way)
            if (const float reach = Dot(mesh->positions[vertex], ways[way]); reach > own[way].reach)
                own[way] = {reach, vertex};
    }
    outermost.clear();
    // Slots that no vertex belongs to still have a reach of minus infinity and are left out.
    for (const std::vector<Furthest>& bone : furthest)
        for (const Furthest& out : bone)
            if (out.reach > -kInfinity) outermost.push_back(out.vertex);
    // One vertex can be furthest in several directions; sorting brings its repeats together, as
    // `unique` drops only neighbours.
    std::ranges::sort(outermost);
    outermost.erase(std::ranges::unique(outermost).begin(), outermost.end());
    return outermost;
}

// Gives just the outermost vertices if the mesh has joints, so a place in the result is not a
// vertex index of the mesh. Blend shapes are added before the bones act, as in `Deform`.
void SkinnedMeshRenderer::PlaceVertices(std::vector<Vec3>& placed) const {
    if (mesh->joints.empty()) return MeshRenderer::PlaceVertices(placed);
    // Only the bones that move its outermost vertices are looked up: a garment hangs on few of the skeleton's.
    std::vector<std::optional<Mat4>> matrices(bones.size() + 1);
    const auto matrixOf = [&](std::size_t joint) -> const Mat4& {
        std::optional<Mat4>& matrix = matrices[std::min(joint, bones.size())];
        if (!matrix) matrix = BoneMatrix(std::min(joint, bones.size()));
        return *matrix;
    };
    const std::vector<WornShape> worn = ShapesWorn();
    for (const std::uint32_t vertex : OutermostVertices())
        placed.push_back(Vec3(BlendBones(*mesh, vertex, matrixOf) * Vec4(VertexShaped(vertex, worn), 1)));
}

// Writes world-space positions and normals into `result` and leaves its other values alone.
// Missing normals are filled with `kUp`, so that there is one for each position. Normals may come
// out at other lengths than 1, which `Bake` corrects.
void SkinnedMeshRenderer::Deform(const Mesh& source, Mesh& result) const {
    Shape(source, result.positions);
    result.normals = source.normals;
    result.normals.resize(source.positions.size(), kUp);
    for (std::size_t shape = 0; shape < std::min(weights.size(), source.blendShapes.size()); ++shape)
        if (weights[shape] != 0)
            AddOffsets(result.normals, source.blendShapes[shape].normals, weights[shape] / kFullWeight);

    const std::vector<Mat4> matrices = BoneMatrices();
    const auto matrixOf = [&](std::size_t joint) -> const Mat4& { return matrices[std::min(joint, bones.size())]; };
    for (std::size_t vertex = 0; vertex < result.positions.size(); ++vertex) {
        const Mat4 matrix = source.joints.empty() ? matrices.back() : BlendBones(source, vertex, matrixOf);
        result.positions[vertex] = Vec3(matrix * Vec4(result.positions[vertex], 1));
        result.normals[vertex] = Mat3(matrix) * result.normals[vertex];
    }
}

// The result is in world space with the pose and shapes worked in, so joints, weights and blend
// shapes are not carried over. It needs a mesh.
Mesh SkinnedMeshRenderer::Bake() const {
    Mesh baked{.uvs = mesh->uvs, .colors = mesh->colors, .indices = mesh->indices};
    Deform(*mesh, baked);
    for (Vec3& normal : baked.normals) normal = Normalized(normal);
    baked.RecalculateBounds();
    return baked;
}

// The entries point into the mesh's own shapes, so they last only as long as the mesh and its
// shapes stay unchanged.
std::vector<SkinnedMeshRenderer::WornShape> SkinnedMeshRenderer::ShapesWorn() const {
    // Of a face's many shapes, few are worn at once.
    std::vector<WornShape> worn;
    for (std::size_t shape = 0; shape < std::min(weights.size(), mesh->blendShapes.size()); ++shape)
        if (weights[shape] != 0) worn.push_back({&mesh->blendShapes[shape].positions, weights[shape] / kFullWeight});
    return worn;
}

Vec3 SkinnedMeshRenderer::VertexShaped(std::size_t index, std::span<const WornShape> worn) const {
    Vec3 position = mesh->positions[index];
    for (const auto& [offsets, share] : worn)
        if (index < offsets->size()) position += (*offsets)[index] * share;
    return position;
}

Vec3 SkinnedMeshRenderer::VertexPosition(std::size_t index) const {
    const Vec3 position = VertexShaped(index, ShapesWorn());
    if (mesh->joints.empty()) return Owner().LocalToWorld(position);
    return Vec3(BlendBones(*mesh, index, [this](std::size_t joint) { return BoneMatrix(joint); }) * Vec4(position, 1));
}

// Each bone has a box, in the mesh's space, round every vertex it has a share in. A vertex split
// 0.7 to 0.3 is in two boxes; its blended place lies between where the two bones alone would put
// it, so the box round both holds it. Only the boxes are kept between calls; the bones are read
// afresh.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || mesh->joints.empty()) return MeshRenderer::WorldBounds();
    if (measuredMesh.lock() != mesh) {
        measuredMesh = mesh;
        boneBoxes.assign(bones.size() + 1, {});
        for (std::size_t vertex = 0; vertex < mesh->positions.size(); ++vertex)
            for (int i = 0; i < 4; ++i)
                if (mesh->weights[vertex][i] > 0)
                    boneBoxes[std::min<std::size_t>(mesh->joints[vertex][i], bones.size())].Include(
                        mesh->positions[vertex]);
    }
    Bounds bounds;
    for (std::size_t joint = 0; joint < boneBoxes.size(); ++joint)
        if (!boneBoxes[joint].Empty()) bounds.Include(boneBoxes[joint].Transformed(BoneMatrix(joint)));
    return bounds;
}

void MeshRenderer::SubmitBlobShadow(DrawList& list, Vec3 place) const {
    // The first column's length is the object's scale along x: a width of 0.5 on an object scaled
    // by 2 gives 1.
    const Vec3 size(blobShadowWidth * Length(Vec3(Owner().WorldMatrix()[0])));
    const Bounds box = Bounds::Around(place, size);
    if (!list.See(*this, box).picture || list.Pixels(size.x, list.DistanceTo(box)) < kLeastPixels) return;
    const MaterialPtr blob =
        Use<Graphics>().SharedMaterial("blob shadow", [] { return Material::Create("blob_shadow"); });
    // The item takes a bare pointer, so the material must outlive this call; that is why it is a
    // shared one.
    list.Add(
        {.mesh = CubeMesh(), .material = blob.get(), .matrix = PoseMatrix(place, {}, size), .order = kBlobShadowOrder},
        {});
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    // A body's own place is at its feet, wherever its limbs reach.
    if (list.wantsBlobShadows && blobShadowWidth > 0) SubmitBlobShadow(list, Owner().Position());
    SubmitLevels(*this, list, kSkinDetail, [this](DrawItem& item, DrawList::Sight sight) {
        // The picture and a separate caster may wait in the list together, so each needs its own
        // buffer, or the second would overwrite the first. The buffers are filled anew each time.
        std::shared_ptr<Mesh>& shape = sight.picture ? deformed : deformedCaster;
        if (!shape) shape = std::make_shared<Mesh>();
        Deform(*item.mesh, *shape);
        item.deformed = shape;
        // The buffer stays the same object while its contents change, so a new number marks each
        // filling.
        item.revision = ++revision;
    });
}

}  // namespace mirelo
