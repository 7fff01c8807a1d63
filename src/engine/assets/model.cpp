/*
 * Turns baked glTF binaries into the engine's Model: nodes, meshes, materials, one skin and clips.
 * DecodeModel parses the bytes with tinygltf and hands them to a Reader, which walks the scene
 * first, because the skin looks its joints up among the nodes found there, and measures the bounds
 * last. Raw numbers pass through Read, which checks ranges and lets a converter change axes or
 * colours. LoadModel adds caching by name, and LoadModels fills that cache through RunInParallel.
 * Nodes are stored parents first, and NodeMatrices relies on that.
 */
#include "engine/assets/model.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/assets/asset_cache.h"
#include "engine/assets/gltf_space.h"
#include "engine/core/parallel.h"

namespace mirelo {
namespace {

using gltf::Flip;

constexpr float kResampledPerSecond = 30;

template <class Stored>
float ReadNumber(const unsigned char* bytes, bool normalised) {
    // Copied rather than cast, since the bytes need not be aligned for the type. Normalised whole
    // numbers are divided by the type's maximum, so an unsigned byte of 51 becomes 0.2.
    Stored number;
    std::memcpy(&number, bytes, sizeof number);
    return normalised ? float(number) / float(std::numeric_limits<Stored>::max()) : float(number);
}

float ReadNumber(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
        default: return ReadNumber<float>(bytes, false);
    }
}

// The static empty value keeps the returned reference valid for a missing key. It counts as no
// number and as a list of length 0, so callers get their defaults.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key) {
    static const tinygltf::Value kNone;
    return extras.Has(key) ? extras.Get(key) : kNone;
}

float Number(const tinygltf::Value& value, float whenMissing = 0) {
    return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : whenMissing;
}

Vec4 Numbers(const tinygltf::Value& list) {
    Vec4 numbers(0);
    for (int i = 0; i < std::min(4, int(list.ArrayLen())); ++i) numbers[i] = Number(list.Get(i));
    return numbers;
}

Vec4 Numbers(const std::vector<double>& list, Vec4 numbers) {
    for (int i = 0; i < std::min(4, int(list.size())); ++i) numbers[i] = static_cast<float>(list[i]);
    return numbers;
}

Quat ToRotation(Vec4 q) {
    return Flip(Quat(q.w, q.x, q.y, q.z));
}

Vec3 ToPoint(Vec4 v) {
    return Flip(Vec3(v));
}

/// Keys at any times become samples spread evenly over the clip.
template <class T>
std::vector<T> Resampled(const std::vector<float>& times, std::vector<T> values, float duration) {
    // Spline samplers store three values to each key, so their counts give them away.
    if (times.size() != values.size()) throw std::runtime_error("a clip has spline keys");
    bool even = true;
    // Keys within a millisecond of an even spread are kept as they are: 0, 0.5 and 1 over a
    // duration of 1 pass. A lone key skips the loop and passes too, so the code below has at least
    // two.
    for (size_t i = 0; times.size() > 1 && i < times.size(); ++i) {
        even = even && std::abs(times[i] - duration * i / (times.size() - 1)) < 1e-3f;
    }
    if (even) return values;
    std::vector<T> samples;
    // A clip of 0.5 seconds takes 15 steps and so 16 samples, as both ends are included. At least
    // one step keeps the division valid for a clip of no duration.
    for (int i = 0, steps = std::max(1, CeilToInt(duration * kResampledPerSecond)); i <= steps; ++i) {
        const float time = duration * i / steps;
        // Leaves the first and last key out of the search, so next runs from 1 to the last index
        // and next - 1 is valid too.
        const size_t next = std::upper_bound(times.begin() + 1, times.end() - 1, time) - times.begin();
        samples.push_back(Lerp(values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time)));
    }
    return samples;
}

class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file(file), nodeIndices(file.nodes.size(), -1) {
        for (const int node : file.scenes.at(std::max(file.defaultScene, 0)).nodes) AddNode(node, -1);
        if (!file.skins.empty()) AddSkin(file.skins[0]);
        for (const auto& animation : file.animations)
            model.clips.push_back(std::make_shared<Clip>(ReadClip(animation)));
        const std::vector<Mat4> matrices = NodeMatrices(model.nodes);
        for (size_t i = 0; i < matrices.size(); ++i) {
            const auto& mesh = model.nodes[i].mesh;
            // Skinning ignores the matrix of the node that holds the mesh, so those bounds are
            // taken without it.
            if (mesh) model.bounds.Include(mesh->joints.empty() ? mesh->bounds.Transformed(matrices[i]) : mesh->bounds);
        }
    }

    Model model;

private:
    /// An accessor's elements, four numbers at a time; a missing fourth number is 1.
    template <class Convert>
    auto Read(int index, Convert convert) const {
        std::vector<decltype(convert(Vec4()))> values;
        if (index < 0) return values;
        const auto& accessor = file.accessors.at(index);
        const auto& view = file.bufferViews.at(accessor.bufferView);
        const auto& data = file.buffers.at(view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int step = tinygltf::GetComponentSizeInBytes(accessor.componentType), stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // Counts and offsets are first held to the buffer's size, so that the sum after them
        // cannot wrap around. The last element needs only its own width, not a full stride: three
        // tightly packed float triples end at 2 * 12 + 12 = 36 bytes.
        if (stride <= 0 || accessor.count == 0 ||
            std::max({accessor.count, view.byteOffset, accessor.byteOffset}) > data.size() ||
            start + (accessor.count - 1) * stride + width * step > data.size()) {
            throw std::runtime_error("a list lies outside the file");
        }
        values.reserve(accessor.count);
        for (size_t i = 0; i < accessor.count; ++i) {
            // Elements wider than four numbers give several values: a 4x4 matrix becomes four
            // columns, which AddSkin relies on. A scalar arrives in x.
            for (int first = 0; first < width; first += 4) {
                Vec4 numbers(0, 0, 0, 1);
                for (int c = first; c < std::min(width, first + 4); ++c) {
                    numbers[c - first] = ReadNumber(accessor, &data[start + i * stride + c * step]);
                }
                values.push_back(convert(numbers));
            }
        }
        return values;
    }

    // An absent attribute gives an empty list, which Mesh allows; one of another length than the
    // positions throws.
    template <class Convert>
    auto ReadAttribute(const std::map<std::string, int>& attributes, const char* name, size_t count,
                       Convert convert) const {
        const auto found = attributes.find(name);
        auto values = Read(found == attributes.end() ? -1 : found->second, convert);
        if (!values.empty() && values.size() != count) throw std::runtime_error("vertex lists differ in length");
        return values;
    }

    std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Mesh& from, size_t primitiveIndex) const {
        const auto& primitive = from.primitives.at(primitiveIndex);
        const auto& lists = primitive.attributes;
        auto mesh = std::make_shared<Mesh>();
        mesh->positions = Read(lists.at("POSITION"), ToPoint);
        const size_t count = mesh->positions.size();
        mesh->normals = ReadAttribute(lists, "NORMAL", count, ToPoint);
        mesh->uvs = ReadAttribute(lists, "TEXCOORD_0", count, [](Vec4 uv) { return Flip(Vec2(uv)); });
        mesh->colors = ReadAttribute(lists, "COLOR_0", count, gltf::FromLinear);
        mesh->weights = ReadAttribute(lists, "WEIGHTS_0", count, [](Vec4 weights) { return weights; });
        // Joint numbers count within the first skin's list, whose order AddSkin keeps.
        mesh->joints = ReadAttribute(lists, "JOINTS_0", count, [&](Vec4 j) {
            if (std::max({j.x, j.y, j.z, j.w}) >= file.skins.at(0).joints.size())
                throw std::runtime_error("a joint is missing");
            return std::array{uint8_t(j.x), uint8_t(j.y), uint8_t(j.z), uint8_t(j.w)};
        });
        mesh->indices = Read(primitive.indices, [&](Vec4 index) {
            // Written as a negated range so that a NaN is refused as well.
            if (!(index.x >= 0 && index.x < count)) throw std::runtime_error("a vertex is missing");
            return uint32_t(index.x);
        });
        // Flipping x mirrors the triangles, which would turn their fronts inwards; 0, 1, 2 becomes
        // 0, 2, 1 to turn them back.
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
        const tinygltf::Value& names = Extra(from.extras, "targetNames");
        for (const auto& target : primitive.targets) {
            const int index = static_cast<int>(mesh->blendShapes.size());
            mesh->blendShapes.push_back({index < int(names.ArrayLen()) ? names.Get(index).Get<std::string>() : "",
                                         ReadAttribute(target, "POSITION", count, ToPoint),
                                         ReadAttribute(target, "NORMAL", count, ToPoint)});
            // A target that moves only normals has no positions, so it gets zeros to keep one
            // offset for each vertex.
            mesh->blendShapes.back().positions.resize(count);
        }
        mesh->RecalculateBounds();
        return mesh;
    }

    ModelMaterial ReadMaterial(int index) const {
        if (index < 0) return {};
        const auto& from = file.materials.at(index);
        const Vec4 nightGlow = Numbers(Extra(from.extras, "nightGlow"));
        return {.name = from.name,
                .color = gltf::FromLinear(Numbers(from.pbrMetallicRoughness.baseColorFactor, Vec4(1))),
                .texture = Extra(from.extras, "image").Get<std::string>(),
                .glow = Numbers(from.emissiveFactor, Vec4(0)).x,
                .nightGlow = {nightGlow.r, nightGlow.g, nightGlow.b, nightGlow.a},
                .wind = Number(Extra(from.extras, "wind")),
                .outline = Number(Extra(from.extras, "outline"), 1),
                .transparent = from.alphaMode == "BLEND"};
    }

    /// A node holds one material, so a mesh's further primitives become its children.
    void AddMeshes(const tinygltf::Node& from, int index) {
        const auto& mesh = file.meshes.at(from.mesh);
        for (size_t i = 0; i < mesh.primitives.size(); ++i) {
            const ModelMaterial material = ReadMaterial(mesh.primitives[i].material);
            // The reference is fetched anew in each round, because emplace_back may move the whole
            // vector. For node 5 with three primitives the extra ones become nodes 6 and 7, both
            // with 5 as parent.
            ModelNode& node = i == 0 ? model.nodes[index] : model.nodes.emplace_back(ModelNode{material.name, index});
            node.mesh = ReadMesh(mesh, i);
            node.material = material;
        }
        const tinygltf::Value& lods = Extra(from.extras, "lods");
        for (int i = 0; i < int(lods.ArrayLen()); ++i) {
            const int lod = static_cast<int>(Number(lods.Get(i), -1));
            model.nodes[index].lods.push_back(lod < 0 ? std::make_shared<Mesh>() : ReadMesh(file.meshes.at(lod), 0));
        }
    }

    void AddNode(int fileIndex, int parent) {
        // Also stops a cycle, which would otherwise recurse without end.
        if (nodeIndices.at(fileIndex) >= 0) throw std::runtime_error("a node has two parents");
        const auto& from = file.nodes[fileIndex];
        if (!from.matrix.empty()) throw std::runtime_error("a node is placed by a matrix");
        // Recorded before the children are visited, so a parent's index is lower than its
        // children's.
        const int index = nodeIndices[fileIndex] = static_cast<int>(model.nodes.size());
        model.nodes.push_back({from.name, parent, ToPoint(Numbers(from.translation, Vec4(0))),
                               ToRotation(Numbers(from.rotation, {0, 0, 0, 1})), Vec3(Numbers(from.scale, Vec4(1)))});
        if (from.mesh >= 0) AddMeshes(from, index);
        for (const int child : from.children) AddNode(child, index);
    }

    void AddSkin(const tinygltf::Skin& skin) {
        const auto columns = Read(skin.inverseBindMatrices, [](Vec4 column) { return column; });
        for (const int joint : skin.joints) {
            if (nodeIndices.at(joint) < 0) throw std::runtime_error("a joint is outside the scene");
            // Taken before the push below: Read gives four columns for each matrix, so joint 2
            // starts at column 8. The checked access throws when the file has too few matrices.
            const size_t i = model.joints.size() * 4;
            model.joints.push_back(nodeIndices[joint]);
            model.inverseBindMatrices.push_back(
                Flip(Mat4(columns.at(i), columns.at(i + 1), columns.at(i + 2), columns.at(i + 3))));
        }
    }

    void AddChannel(Clip& clip, const tinygltf::AnimationChannel& channel,
                    const tinygltf::AnimationSampler& sampler) const {
        const std::string& node = file.nodes.at(channel.target_node).name;
        // Channels are grouped by node name, so a node's position, rotation and scale keys land in
        // one track.
        auto track = std::ranges::find(clip.tracks, node, &ClipTrack::node);
        if (track == clip.tracks.end()) track = clip.tracks.insert(track, {node});
        const auto samples = [&](auto convert) {
            return Resampled(Read(sampler.input, [](Vec4 time) { return time.x; }), Read(sampler.output, convert),
                             clip.duration);
        };
        if (channel.target_path == "translation") track->positions = samples(ToPoint);
        if (channel.target_path == "rotation") track->rotations = samples(ToRotation);
        if (channel.target_path == "scale") track->scales = samples([](Vec4 scale) { return Vec3(scale); });
    }

    Clip ReadClip(const tinygltf::Animation& from) const {
        Clip clip{from.name, Number(Extra(from.extras, "duration")), Extra(from.extras, "loops").Get<bool>()};
        // The duration has to be final before any channel is read, because Resampled spreads keys
        // over it. The extras give a lower bound: 2 there with a last key at 1.5 stays 2.
        for (const auto& sampler : from.samplers) {
            clip.duration = std::max(clip.duration, Numbers(file.accessors.at(sampler.input).maxValues, Vec4(0)).x);
        }
        for (const auto& channel : from.channels) AddChannel(clip, channel, from.samplers.at(channel.sampler));
        const tinygltf::Value& events = Extra(from.extras, "events");
        for (int i = 0; i < int(events.ArrayLen()); ++i) {
            clip.events.push_back(
                {Number(Extra(events.Get(i), "time")), Extra(events.Get(i), "name").Get<std::string>()});
        }
        clip.velocity = Vec3(Numbers(Extra(from.extras, "velocity")));
        clip.turnRate = Number(Extra(from.extras, "turnRate"));
        return clip;
    }

    // Borrowed from the caller, so a Reader must not outlive the parsed file.
    const tinygltf::Model& file;
    // Maps a file node to its place in model.nodes; -1 until AddNode reaches it, and so for nodes
    // outside the scene.
    std::vector<int> nodeIndices;
};

}  // namespace

Model DecodeModel(std::string_view bytes) {
    tinygltf::Model file;
    std::string error, warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error(error);
    }
    return Reader(file).model;
}

std::shared_ptr<const Model> LoadModel(std::string_view name) {
    static AssetCache<Model> cache;
    return cache.Get(name, [&] {
        // Read outside the try, so a file that cannot be read is not reported as damaged.
        const std::string bytes = ReadBakedFile(fmt::format("models/{}.glb", name));
        try {
            Model model = DecodeModel(bytes);
            model.name = name;
            return model;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("the model {} is damaged: {}", name, error.what()));
        }
    });
}

void LoadModels(const std::vector<std::string>& names) {
    std::vector<std::function<void()>> loads;
    // The models are dropped here because the cache keeps them; a later LoadModel finds them
    // ready. Each job refers to its string in names, which must outlive it.
    for (const std::string& name : names) loads.emplace_back([&name] { LoadModel(name); });
    RunInParallel(loads);
}

std::vector<Mat4> NodeMatrices(const std::vector<ModelNode>& nodes) {
    std::vector<Mat4> matrices;
    for (const ModelNode& node : nodes) {
        const Mat4 local = PoseMatrix(node.position, node.rotation, node.scale);
        // Reads the parent's finished matrix, so parents must come before their children, as
        // AddNode stores them. A negative parent marks a root.
        matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
    }
    return matrices;
}

}  // namespace mirelo
