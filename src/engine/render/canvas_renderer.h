#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace mirelo {

class Camera;

struct CanvasVertex {
    Vec3 position;
    Vec2 uv;
    Color color = kWhite;
};

/// Triangles that share a texture, drawn from both sides with straight alpha.
struct CanvasBatch {
    /// Null is white. One of format R8 is coverage: white, with that alpha.
    TexturePtr texture;
    /// Null is the "canvas" shader. Another gets `texture` as its `_MainTex`.
    MaterialPtr material;
    /// In screen pixels.
    std::optional<Rect> scissor;
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
};

enum class CanvasSpace {
    Overlay,  // screen pixels, over every camera's picture
    Camera,   // screen pixels, on a plane ahead of `camera`, so that nearer things cover it
    World
};

/// Draws batches of flat triangles in the order given; canvases are ordered by `sortingOrder`.
class CanvasRenderer : public Renderer {
public:
    Bounds WorldBounds() const override { return Bounds::Around(Owner().Position(), {}); }
    void Submit(DrawList& list) override;

    /// Appends the batches. Called for each picture, and never when nothing is drawn.
    std::function<void(std::vector<CanvasBatch>&)> paint;
    CanvasSpace space = CanvasSpace::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;  // metres
    /// When clear, nothing in the world covers it.
    bool depthTest = true;

private:
    struct Slot {
        std::shared_ptr<Mesh> mesh;
        MaterialPtr material;
        Properties properties;
    };

    Mat4 Placement(const DrawList& list) const;

    std::vector<Slot> slots;
    std::uint32_t revision = 0;
};

}  // namespace mirelo
