#pragma once

#include <optional>

#include "engine/assets/image.h"

namespace mirelo {

class Camera;
class SceneObject;

struct PortraitOptions {
    Vec2i size{256, 256};
    /// Where the camera stands: at yaw 0 in front of a subject that faces +z; positive pitch looks down on it.
    float yaw = 25;
    float pitch = 15;
    float fieldOfView = 22;
    /// The share of the picture's width or height left free on each side.
    float margin = 0.06f;
    /// The part of the world to show; by default, all of the subject.
    std::optional<Bounds> frame;
    Color background = kClear;
    float outlineWidth = 1;  // pixels to each side of an edge
};

/// Makes a camera draw into a new texture of that size, on its plain background, with the game's outlines.
void SetUpPortraitCamera(Camera& camera, Vec2i size, float outlinePixels);

/// Draws an object and all below it, alone, lit and outlined like the game. It needs a runtime and a GL context; a tool
/// without a window makes an `OffscreenContext` first.
Image RenderPortrait(SceneObject& subject, const PortraitOptions& options = {});

}  // namespace mirelo
