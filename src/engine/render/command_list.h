#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace mirelo {

struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// The vertices (-1, -1), (-1, 3) and (3, -1), which cover the screen in clip space.
const MeshPtr& FullscreenTriangle();

/// Something to draw into or read from: a texture, a temporary target by its name, or by default the camera's own
/// target.
struct Target {
    Target() = default;
    Target(TexturePtr texture) : texture(std::move(texture)) {}
    Target(PropertyId temporary) : temporary(temporary) {}
    Target(const char* temporary) : temporary(temporary) {}

    bool IsCamera() const { return !texture && temporary == PropertyId(); }
    bool operator==(const Target&) const = default;

    TexturePtr texture;
    PropertyId temporary;
};
inline const Target kCameraTarget;

/// Drawing steps that are recorded once and replayed, by a camera or by `Graphics::Execute`.
class CommandList {
public:
    static constexpr int kAllPasses = -1;

    struct Acquire {
        PropertyId name;
        TextureFormat format;
        TextureFilter filter;
        Vec2i size;
    };
    struct Release {
        PropertyId name;
    };
    struct Aim {
        Target color;
        std::optional<Target> depth;
    };
    struct Wipe {
        Color color;
        bool depth;
    };
    struct Transfer {
        Target source, destination;
        MaterialPtr material;
        int pass;
    };
    struct Draw {
        MeshPtr mesh;
        MaterialPtr material;
        int pass;
        std::vector<Mat4> matrices;
    };
    struct Assign {
        PropertyId name;
        std::variant<Vec4, Target> value;
    };
    struct Compute {
        MaterialPtr material;
        Target destination;
        Vec2i groups;
    };
    using Command = std::variant<Acquire, Release, Aim, Wipe, Transfer, Draw, Assign, Compute>;

    explicit CommandList(std::string name = {}) : name(std::move(name)) {}

    /// A target that is also the global texture of that name, until it is released or the camera has finished. Without
    /// a size it has the camera's.
    void GetTemporary(PropertyId id, TextureFormat format = TextureFormat::Rgba8,
                      TextureFilter filter = TextureFilter::Point, Vec2i size = {});
    void ReleaseTemporary(PropertyId id);
    void SetTarget(Target color, std::optional<Target> depth = {});
    void ClearTarget(Color color, bool depthToo = false);
    /// Copies, or draws over the whole destination with the source as `_MainTex` and `_BlitSource`.
    void Blit(Target source, Target destination, MaterialPtr material = {}, int pass = 0);
    /// One instance for each matrix.
    void DrawMesh(MeshPtr mesh, MaterialPtr material, int pass = 0, std::vector<Mat4> matrices = {Mat4(1)});
    void DrawFullscreen(MaterialPtr material, int pass = 0);
    void SetGlobalFloat(PropertyId id, float value) { SetGlobalVector(id, {value, 0, 0, 0}); }
    void SetGlobalVector(PropertyId id, Vec4 value);
    void SetGlobalTexture(PropertyId id, Target target);
    /// Runs a compute shader's material, with `destination` as its image 0.
    void Dispatch(MaterialPtr material, Target destination, Vec2i groups);

    std::string name;
    std::vector<Command> commands;
};
using CommandListPtr = std::shared_ptr<CommandList>;

}  // namespace mirelo
