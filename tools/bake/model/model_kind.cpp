/*
 * Runs a model script and writes one .glb file for each model it describes. ModelBuilder lays out
 * the nodes first, bones before parts, then has the Assembler make pieces for each level of detail
 * and groups them into meshes by node, material and glow. Clips come last, because they are
 * sampled against the finished node list. Nodes refer to one another by index, so bones must stay
 * at the front and parents ahead of their children.
 */
#include <fmt/core.h>

#include <algorithm>

#include "../job.h"
#include "gltf_writer.h"
#include "mesh_builder.h"

namespace mirelo::bake {
namespace {

constexpr float kDefaultSamplesPerSecond = 30;

// A colour that is given needs all four channels; a shorter list throws.
Color ReadColor(const Value& list, Color whenNil) {
    if (!list) return whenNil;
    const std::vector<float> channels = list.Numbers();
    return {channels.at(0), channels.at(1), channels.at(2), channels.at(3)};
}

ModelMaterial ReadMaterial(const Value& materials, const std::string& name, float glow) {
    const Value from = materials[name];
    return {.name = name,
            .color = ReadColor(from["color"], kWhite),
            .texture = from["texture"].String(""),
            .glow = from["glow"].Number(glow),
            .nightGlow = ReadColor(from["night_glow"], kClear),
            .wind = from["wind"].Number(0),
            .outline = from["outline"].Number(1),
            .transparent = bool(from["transparent"])};
}

/// A list that never changes keeps one value.
template <class T>
void Shorten(std::vector<T>& values) {
    // The list must not be empty. Values count as equal only if they match exactly.
    if (std::ranges::count(values, values[0]) == std::ssize(values)) values.resize(1);
}

// Collects one value per pose, and a pose that leaves the node out counts as its rest. `pos`
// replaces the rest position and wins over `move`, which adds to it; the rotation is applied on
// top of the node's own. Positions and scales that no pose mentions are dropped, while rotations
// always stay, so a track is never empty.
ClipTrack SampleTrack(const ModelNode& node, const std::vector<Value>& poses) {
    ClipTrack track{node.name};
    bool moves = false, scales = false;
    for (const Value& pose : poses) {
        const Value change = pose[node.name];
        moves = moves || change["pos"] || change["move"];
        scales = scales || change["scale"];
        track.positions.push_back(ReadVec3(change["pos"], node.position + ReadVec3(change["move"])));
        track.scales.push_back(ReadVec3(change["scale"], Vec3(1)));
        const Quat rotation = node.rotation * ReadQuat(change["rotation"]);
        // A quaternion and its negative are the same rotation. Choosing the sign nearer to the
        // previous key keeps interpolation from going the long way round.
        const bool farSide = !track.rotations.empty() && glm::dot(track.rotations.back(), rotation) < 0;
        track.rotations.push_back(farSide ? -rotation : rotation);
    }
    Shorten(track.positions);
    Shorten(track.rotations);
    Shorten(track.scales);
    // Clearing comes after shortening, which reads the first value.
    if (!moves) track.positions.clear();
    if (!scales) track.scales.clear();
    return track;
}

Clip SampleClip(const Value& from, const std::vector<ModelNode>& nodes) {
    Clip clip{from["name"].String(), from["length"].Number(), bool(from["loop"])};
    clip.velocity = ReadVec3(from["velocity"]);
    clip.turnRate = from["turn"].Number(0);
    for (const Value& event : from["events"].Items()) {
        clip.events.push_back({event.Items().at(0).Number(), event.Items().at(1).String()});
    }
    std::vector<Value> poses;
    std::set<std::string> posed;
    // Both ends are sampled: 1.5 seconds at 30 per second make 45 steps and 46 poses. At least one
    // step keeps the division below valid for a clip of no length.
    const int steps = std::max(1, RoundToInt(clip.duration * from["fps"].Number(kDefaultSamplesPerSecond)));
    for (int step = 0; step <= steps; ++step) {
        poses.push_back(from["sample"].Call({clip.duration * step / steps}));
        for (const std::string& name : poses.back().Keys()) posed.insert(name);
    }
    for (const ModelNode& node : nodes) {
        // Erasing gives a track to the first node of that name only, and leaves in `posed` the
        // names that match no node.
        if (posed.erase(node.name)) clip.tracks.push_back(SampleTrack(node, poses));
    }
    if (!posed.empty())
        throw std::runtime_error(fmt::format("{} poses {}, which is no bone or part", clip.name, *posed.begin()));
    // glTF wants at least one channel in an animation, so a clip that poses nothing holds the
    // first node at rest.
    if (clip.tracks.empty()) clip.tracks.push_back(SampleTrack(nodes.at(0), poses));
    return clip;
}

/// Bones come first, then parts; each further material of a part is a child named after it.
class ModelBuilder {
public:
    // The order matters: parts may hang on bones, meshes look up the places of parts, and clips
    // look up all nodes by name. `places` is keyed by the addresses of shapes inside `root`, so
    // `root` must not change once AddParts has run.
    explicit ModelBuilder(const Value& description)
        : description(description), skeleton(description["skeleton"]), root(ReadShape(description["root"], Mat4(1))) {
        AddBones();
        AddParts(root, nullptr);
        AddMeshes();
        for (const Value& clip : description["clips"].Items()) {
            model.clips.push_back(std::make_shared<Clip>(SampleClip(clip, model.nodes)));
        }
    }

    Model model;

private:
    // Where pieces of a part go. The default, no node and an unchanged space, stands for shapes
    // outside any part.
    struct Place {
        int node = -1;
        Mat4 toNode{1};
    };
    /// The node of a piece's part, its material and its glow.
    using Slot = std::tuple<int, std::string, float>;

    // Runs while the node list is empty, so a bone's index is also its node's index. Bones are not
    // turned: with heads at (0, 1, 0) and (0, 1.5, 0), the child sits at (0, 0.5, 0) from its
    // parent and its inverse bind matrix moves by (0, -1.5, 0).
    void AddBones() {
        const auto& bones = skeleton.Bones();
        for (const Skeleton::Bone& bone : bones) {
            model.joints.push_back(static_cast<int>(model.nodes.size()));
            model.inverseBindMatrices.push_back(PoseMatrix(-bone.head, Quat(), Vec3(1)));
            model.nodes.push_back(
                {bone.name, bone.parent, bone.head - (bone.parent < 0 ? Vec3(0) : bones[bone.parent].head)});
        }
    }

    /// Only an empty part keeps its scale. Under a mirror, a part's own x is the axis that turns round.
    Place AddPart(const Shape& part, Place parent) {
        // A part without children can hang on a bone, whose inverse bind matrix leads from the
        // model's space to the bone's.
        const bool isMarker = part.children.empty();
        if (isMarker && !part.bones.empty()) {
            parent.node = skeleton.IndexOf(part.bones[0]);
            parent.toNode = model.inverseBindMatrices[parent.node];
        }
        const Mat4 local = parent.toNode * part.toModel;
        // The node's origin is the point `size` of the part's own space; its direction comes from
        // the part's z and y axes.
        ModelNode node{part.name, parent.node, Moved(local, part.size), LookRotation(Vec3(local[2]), Vec3(local[1]))};
        if (isMarker) node.scale = {glm::length(local[0]), glm::length(local[1]), glm::length(local[2])};
        // A skinned mesh stays in the model's space: its bones place it.
        if (!isMarker && !model.joints.empty()) node = {part.name, parent.node};
        model.nodes.push_back(node);
        return {int(model.nodes.size()) - 1,
                glm::inverse(PoseMatrix(node.position, node.rotation, Vec3(1))) * parent.toNode};
    }

    // `part` is the nearest part above, or null. Looking up null creates the default Place, so
    // parts at the top get no parent.
    void AddParts(const Shape& shape, const Shape* part) {
        if (shape.kind == ShapeKind::Part) {
            places[&shape] = AddPart(shape, places[part]);
            part = &shape;
        }
        for (const Shape& child : shape.children) AddParts(child, part);
    }

    void AddMeshes() {
        std::vector<float> details = description["lods"].Numbers();
        // The closest level is always there: `lods` of 0.5 and 0.25 give the details 1, 0.5 and
        // 0.25.
        details.insert(details.begin(), 1);
        Assembler assembler(root, skeleton, description["tris"].Integer());
        // Owns the pieces that `slots` points to, so it has to last until the meshes are built.
        std::vector<std::vector<Piece>> levels;
        std::map<Slot, std::vector<std::vector<const Piece*>>> slots;
        levels.reserve(details.size());
        for (size_t level = 0; level < details.size(); ++level) {
            for (const Piece& piece : levels.emplace_back(assembler.Assemble(int(level), details[level]))) {
                if (piece.surface.indices.empty()) continue;
                const Slot slot{places[piece.part].node, piece.material, piece.glow};
                // A new slot starts with an empty list for each level, so a level keeps its
                // position even if the slot has no pieces there.
                slots.try_emplace(slot, details.size()).first->second[level].push_back(&piece);
            }
        }
        for (const auto& [slot, pieces] : slots) {
            // A slot needs pieces in the closest level, as AddMesh takes the part from the first
            // of them.
            if (!pieces[0].empty()) AddMesh(slot, pieces);
        }
    }

    void AddMesh(const Slot& slot, const std::vector<std::vector<const Piece*>>& levels) {
        const auto& [part, material, glow] = slot;
        // The first slot of a part uses the part's own node and the others become children. Slots
        // are sorted, so pieces without a material name come first. A child is neither moved nor
        // turned, so the part's `toNode` serves it as well.
        const bool fitsOnPart = part >= 0 && !model.nodes[part].mesh;
        const std::string name = !material.empty() ? material : glow > 0 ? "Glow" : "Mesh";
        ModelNode& node = fitsOnPart ? model.nodes[part] : model.nodes.emplace_back(ModelNode{name, part});
        node.material = ReadMaterial(description["materials"], material, glow);
        const MeshBuilder builder(skeleton, description["shapes"]);
        // The first level becomes the mesh and the following ones its `lods`, in order.
        for (const auto& pieces : levels) {
            (node.mesh ? node.lods.emplace_back() : node.mesh) =
                std::make_shared<Mesh>(builder.Build(pieces, places[levels[0][0]->part].toNode));
        }
    }

    const Value& description;
    Skeleton skeleton;
    Shape root;
    std::map<const Shape*, Place> places;
};

void BakeModels(Job& job) {
    Script script(job);
    const Value models = script.Require("models/lib/language");
    script.Run();
    for (const Value& description : models.Items()) {
        const std::string name = description["name"].String();
        try {
            const Model model = ModelBuilder(description).model;
            if (model.nodes.empty()) throw std::runtime_error("it has no shapes");
            job.Write(job.Folder() + name + ".glb", EncodeModel(model));
        } catch (const std::exception& error) {
            // Puts the model's name in front of the message; the throw also ends the loop, so
            // later models are not baked.
            throw std::runtime_error(fmt::format("model {}: {}", name, error.what()));
        }
    }
}

// BakeModels is handed over here and called nowhere else in these files.
const AddKind kModels({"models", 2, "models/", ".lua", BakeModels});

}  // namespace
}  // namespace mirelo::bake
