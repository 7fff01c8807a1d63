/*
 * Turns a Model into the bytes of a binary glTF file. The Writer does all its work in its
 * constructor: nodes with their meshes and materials first, then the skin, then the clips, after
 * which EncodeModel serialises `file`. Vertex data, matrices and keyframes all pass through
 * AddList, which appends them to one shared buffer and returns the accessor's index. Nodes keep
 * the order they have in the Model, so its node indices hold in the file too.
 */
#include "gltf_writer.h"

#include <tiny_gltf.h>

#include <sstream>

#include "engine/assets/gltf_space.h"

namespace mirelo::bake {
namespace {

using gltf::Flip;
using Json = tinygltf::Value;

// tinygltf keeps numbers as doubles. The components must lie next to each other in memory, as they
// are read through a pointer to the first.
template <class Vector>
std::vector<double> Doubles(const Vector& vector) {
    return {&vector[0], &vector[0] + Vector::length()};
}

template <class Vector>
Json JsonList(const Vector& vector) {
    Json::Array list;
    for (const double number : Doubles(vector)) list.emplace_back(number);
    return Json(list);
}

// glTF stores a quaternion as x, y, z, w, so the parts are picked by name rather than copied in
// memory order.
Vec4 ToFile(Quat rotation) {
    const Quat q = Flip(rotation);
    return {q.x, q.y, q.z, q.w};
}

// Flip is called for several types, so it needs a generic lambda around it to be handed to
// AddList.
constexpr auto kFlipped = [](const auto& value) { return Flip(value); };
constexpr auto kAsItIs = [](const auto& value) { return value; };

class Writer {
public:
    explicit Writer(const Model& model) : model(model) {
        file.asset.generator = "mirelo-bake";
        file.buffers.resize(1);
        file.scenes.resize(1);
        file.defaultScene = 0;
        for (const ModelNode& node : model.nodes) AddNode(node);
        if (!model.joints.empty()) {
            tinygltf::Skin& skin = file.skins.emplace_back();
            // These are node indices, which fit because AddNode has already written every node in
            // the Model's order.
            skin.joints = model.joints;
            skin.inverseBindMatrices = AddList(model.inverseBindMatrices, TINYGLTF_TYPE_MAT4, kFlipped);
        }
        for (const auto& clip : model.clips) AddClip(*clip);
        file.buffers[0].data.resize(file.buffers[0].data.size() + 4);  // a buffer may not be empty
    }

    tinygltf::Model file;

private:
    // The bytes written are those of what `convert` returns, so `type` and `component` must
    // describe that result and not T. Entries here take a multiple of four bytes (a Vec3 takes 12,
    // four joint bytes take 4), which keeps each list's offset aligned as glTF demands.
    template <class T, class Convert>
    int AddList(const std::vector<T>& values, int type, Convert convert,
                int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        auto& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        for (const T& value : values) {
            const auto stored = convert(value);
            const auto* bytes = reinterpret_cast<const unsigned char*>(&stored);
            data.insert(data.end(), bytes, bytes + sizeof stored);
        }
        view.byteLength = data.size() - view.byteOffset;
        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.componentType = component;
        accessor.type = type;
        accessor.count = values.size();
        return static_cast<int>(file.accessors.size()) - 1;
    }

    // glTF requires the least and greatest of a position list. They are gathered after the flip,
    // since negating an axis swaps its two ends.
    int AddPositions(const std::vector<Vec3>& positions) {
        Bounds bounds;
        for (const Vec3& position : positions) bounds.Include(Flip(position));
        const int index = AddList(positions, TINYGLTF_TYPE_VEC3, kFlipped);
        file.accessors[index].minValues = Doubles(bounds.min);
        file.accessors[index].maxValues = Doubles(bounds.max);
        return index;
    }

    // Returns the new mesh's index, or -1 if there are no triangles, which tinygltf reads as no
    // mesh on a node. Every attribute list must be as long as the positions, or be left out when
    // empty.
    int AddMesh(const Mesh& mesh, int material) {
        if (mesh.indices.empty()) return -1;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = material;
        std::vector<uint32_t> indices = mesh.indices;
        // Turns the winding round to go with the flipped positions: corners 0, 1, 2 become 0, 2,
        // 1. The index count must be a multiple of three.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        primitive.indices = AddList(indices, TINYGLTF_TYPE_SCALAR, kAsItIs, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        auto& lists = primitive.attributes;
        lists["POSITION"] = AddPositions(mesh.positions);
        lists["NORMAL"] = AddList(mesh.normals, TINYGLTF_TYPE_VEC3, kFlipped);
        lists["COLOR_0"] = AddList(mesh.colors, TINYGLTF_TYPE_VEC4, gltf::ToLinear);
        if (!mesh.uvs.empty()) lists["TEXCOORD_0"] = AddList(mesh.uvs, TINYGLTF_TYPE_VEC2, kFlipped);
        if (!mesh.joints.empty()) {
            // A joint number points into the skin's joint list and not at a node. Stored as a
            // byte, it can reach 255 at most.
            lists["JOINTS_0"] =
                AddList(mesh.joints, TINYGLTF_TYPE_VEC4, kAsItIs, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            lists["WEIGHTS_0"] = AddList(mesh.weights, TINYGLTF_TYPE_VEC4, kAsItIs);
        }
        Json::Array names;
        for (const BlendShape& shape : mesh.blendShapes) {
            names.emplace_back(shape.name);
            auto& target = primitive.targets.emplace_back();
            target["POSITION"] = AddPositions(shape.positions);
            if (!shape.normals.empty()) target["NORMAL"] = AddList(shape.normals, TINYGLTF_TYPE_VEC3, kFlipped);
        }
        tinygltf::Mesh& written = file.meshes.emplace_back();
        written.primitives = {primitive};
        // glTF has no field for the names of morph targets; by convention they go here, in the
        // order of the targets.
        if (!names.empty()) written.extras = Json(Json::Object{{"targetNames", Json(names)}});
        return static_cast<int>(file.meshes.size()) - 1;
    }

    int AddMaterial(const ModelMaterial& from) {
        tinygltf::Material& material = file.materials.emplace_back();
        material.name = from.name;
        material.pbrMetallicRoughness.baseColorFactor = Doubles(gltf::ToLinear(from.color));
        // glTF takes a missing metallic factor as 1, so 0 has to be set.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.emissiveFactor = Doubles(Vec3(from.glow));
        if (from.transparent) material.alphaMode = "BLEND";
        // Values without a place among the material's standard fields travel as extras, the
        // texture as a plain string.
        material.extras = Json(Json::Object{{"image", Json(from.texture)},
                                            {"nightGlow", JsonList(from.nightGlow.Rgba())},
                                            {"wind", Json(double(from.wind))},
                                            {"outline", Json(double(from.outline))}});
        return static_cast<int>(file.materials.size()) - 1;
    }

    // A parent must come before its children, because its entry in `file.nodes` is looked up here.
    // The index handed to it is the size of the list before this node is added.
    void AddNode(const ModelNode& from) {
        (from.parent < 0 ? file.scenes[0].nodes : file.nodes[from.parent].children).push_back(int(file.nodes.size()));
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = from.name;
        node.translation = Doubles(Flip(from.position));
        node.rotation = Doubles(ToFile(from.rotation));
        node.scale = Doubles(from.scale);
        if (!from.mesh) return;
        const int material = AddMaterial(from.material);
        node.mesh = AddMesh(*from.mesh, material);
        // The file has one skin at most, so its index is 0.
        if (!from.mesh->joints.empty()) node.skin = 0;
        Json::Array lods;
        // All levels share one material. A level without triangles is listed as -1, so the levels
        // after it keep their places.
        for (const auto& lod : from.lods) lods.emplace_back(AddMesh(*lod, material));
        if (!lods.empty()) node.extras = Json(Json::Object{{"lods", Json(lods)}});
    }

    // Spreads `count` keys evenly from 0 to `duration`: 5 keys over 2 seconds fall at 0, 0.5, 1,
    // 1.5 and 2. Tracks with the same count and duration share one list. `count` must be above
    // zero, which AddTrack sees to by skipping empty lists.
    int TimesFor(size_t count, float duration) {
        const auto [known, isNew] = timeLists.try_emplace({count, duration});
        if (!isNew) return known->second;
        std::vector<float> times;
        // For a single key the division would be 0 / 0, hence the fixed 0 for the first.
        for (size_t i = 0; i < count; ++i) times.push_back(i == 0 ? 0 : duration * i / (count - 1));
        known->second = AddList(times, TINYGLTF_TYPE_SCALAR, kAsItIs);
        file.accessors.back().minValues = {0};
        file.accessors.back().maxValues = {times.back()};
        return known->second;
    }

    void AddTrack(tinygltf::Animation& animation, const ClipTrack& track, float duration) {
        const auto add = [&](const char* path, const auto& values, int type, auto convert) {
            if (values.empty()) return;
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            // Read before the sampler is added below, so the size is the index it will get.
            channel.sampler = static_cast<int>(animation.samplers.size());
            // The first node with the track's name is the one that moves.
            channel.target_node =
                int(std::ranges::find(model.nodes, track.node, &ModelNode::name) - model.nodes.begin());
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = TimesFor(values.size(), duration);
            sampler.output = AddList(values, type, convert);
        };
        add("translation", track.positions, TINYGLTF_TYPE_VEC3, kFlipped);
        add("rotation", track.rotations, TINYGLTF_TYPE_VEC4, ToFile);
        add("scale", track.scales, TINYGLTF_TYPE_VEC3, kAsItIs);
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation& animation = file.animations.emplace_back();
        animation.name = clip.name;
        for (const ClipTrack& track : clip.tracks) AddTrack(animation, track, clip.duration);
        // The length is stored apart because the keys may not show it: a clip whose tracks all
        // hold one value has its only key at 0.
        Json::Object extras{{"duration", Json(double(clip.duration))},
                            {"loops", Json(clip.loops)},
                            {"velocity", JsonList(clip.velocity)},
                            {"turnRate", Json(double(clip.turnRate))}};
        Json::Array events;
        for (const ClipEvent& event : clip.events) {
            events.emplace_back(Json::Object{{"time", Json(double(event.time))}, {"name", Json(event.name)}});
        }
        if (!events.empty()) extras["events"] = Json(events);
        animation.extras = Json(extras);
    }

    const Model& model;
    std::map<std::pair<size_t, float>, int> timeLists;
};

}  // namespace

std::string EncodeModel(const Model& model) {
    Writer writer(model);
    std::ostringstream bytes;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&writer.file, bytes, false, true);
    return std::move(bytes).str();
}

}  // namespace mirelo::bake
