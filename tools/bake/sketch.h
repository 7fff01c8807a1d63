#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/math/math.h"

namespace mirelo {
struct Clip;
struct Model;
}  // namespace mirelo

namespace mirelo::bake {

struct SketchPoint {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    float glow = 0;
    Vec2 uv;
    const Image* texture = nullptr;
};
/// Three points for each triangle.
using Figure = std::vector<SketchPoint>;

struct Posing {
    const Clip* clip = nullptr;
    float progress = 0;                    ///< through the clip, 0..1
    std::vector<std::string> blendShapes;  ///< at full weight
    int level = 0;
    /// The picture of a material, which must outlive the figure. Without it, textures are left out.
    std::function<const Image*(const std::string& name)> findTexture;
};

Figure Posed(const Model& model, const Posing& posing = {});

/// A parallel view. At yaw 0 it looks at the model's front; positive pitch looks down.
struct SketchView {
    float yawDegrees = 30;
    float pitchDegrees = 20;
    Vec3 centre{0};
    float metresAcross = 1;

    /// The same view, moved and zoomed so that the figure just fits.
    SketchView Framing(const Figure& figure) const;
};

/// Draws a figure in the game's two tones with outlines, on a clear square, without a graphics card.
Image Sketch(const Figure& figure, const SketchView& view, int pixels);

}  // namespace mirelo::bake
