#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh.h"

namespace mirelo {

/// How a piece of a model is painted, on top of its vertex colours.
struct ModelMaterial {
    std::string name;  // the slot, such as "skin"
    Color color = kWhite;
    std::string texture;       // an image name, or empty
    float glow = 0;            // how much it shines by itself, 0..1
    Color nightGlow = kClear;  // the colour it takes on at night, and how fully
    float wind = 0;            // metres of sway for each metre of height
    float outline = 1;
    bool transparent = false;
};

/// A part or a bone of a model. Parents come before their children.
struct ModelNode {
    std::string name;
    int parent = -1;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::shared_ptr<const Mesh> mesh;               // may be null; skinned when it has joints
    std::vector<std::shared_ptr<const Mesh>> lods;  // ever coarser versions of it
    ModelMaterial material;
};

/// The motion of one node, found by name. Each list is empty, one constant value, or a value for every sample.
struct ClipTrack {
    std::string node;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
};

struct ClipEvent {
    float time = 0;  // seconds
    std::string name;
};

/// An animation in local poses, sampled evenly from its first moment to its last.
struct Clip {
    std::string name;
    float duration = 0;  // seconds
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
    /// Root motion: the bones play in place, and the whole model is meant to move like this.
    Vec3 velocity;       // metres a second, in the model's space
    float turnRate = 0;  // degrees a second about y
};

struct Model {
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<int> joints;  // into `nodes`
    std::vector<Mat4> inverseBindMatrices;
    std::vector<std::shared_ptr<const Clip>> clips;
    Bounds bounds;
};

/// The baked model "models/NAME.glb", read once. Throws when it is missing or damaged.
std::shared_ptr<const Model> LoadModel(std::string_view name);
/// Reads many on other threads at once, for `LoadModel` to find. Throws when one is missing or damaged.
void LoadModels(const std::vector<std::string>& names);
/// From the bytes of a binary glTF file. Throws when they are damaged.
Model DecodeModel(std::string_view bytes);
/// Each node's place in the model's space.
std::vector<Mat4> NodeMatrices(const std::vector<ModelNode>& nodes);

}  // namespace mirelo
