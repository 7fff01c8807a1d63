#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/properties.h"
#include "engine/scene/component.h"

namespace mirelo {

class CommandList;
struct Target;

enum class CameraClear { Sky, Color, Nothing };
enum class CameraEvent { BeforeOpaque, BeforeTransparent, AfterTransparent };

inline constexpr const char* kMainCameraTag = "MainCamera";

/// A component beside a camera that reworks its finished picture. The enabled ones run in the order they were added.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(CommandList& commands, const Target& source, const Target& destination) = 0;
};

/// Looks along its object's forward axis. Screen points are pixels from the bottom left, with z the distance ahead.
class Camera : public Component {
public:
    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();

    /// The part of the screen, or of `targetTexture`, that it fills.
    Rect PixelRect() const;
    /// The size it draws at: its rectangle's, times `renderScale`.
    Vec2i PixelSize() const;
    float Aspect() const;
    /// Half the near plane's width and height, in metres, for a perspective view.
    Vec2 NearPlaneHalfSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// The usual projection with its near plane laid on a plane of the world; what the normal points to is kept.
    Mat4 ObliqueProjection(Vec3 planePoint, Vec3 planeNormal) const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Whether the point lies before the lens and within the picture.
    bool Pictures(Vec3 point) const;
    /// Viewport points run from 0 to 1 across the camera's rectangle.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// From the near plane.
    Ray ScreenRay(Vec2 point) const;
    Ray ViewportRay(Vec2 point) const;
    /// Whether any of the box may be in view.
    bool Sees(const Bounds& bounds) const;

    void AddCommands(CameraEvent event, std::shared_ptr<CommandList> commands);
    /// Does nothing for a list that is null or not attached.
    void RemoveCommands(const std::shared_ptr<CommandList>& commands);
    std::vector<std::shared_ptr<CommandList>> CommandsAt(CameraEvent event) const;

    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60;  // degrees, from bottom to top
    bool orthographic = false;
    float orthographicSize = 5;  // half the height, metres
    float nearClip = 0.1f;
    float farClip = 700;
    std::optional<Mat4> customProjection;
    /// Decides what is left undrawn, in place of the projection.
    std::optional<Mat4> cullingProjection;
    LayerMask cullingMask = kAllLayers;
    CameraClear clear = CameraClear::Sky;
    Color background = Color::Hex(0xfff0dc);
    /// Cameras draw in rising order.
    float depth = 0;
    Rect viewport{{0, 0}, {1, 1}};
    /// When set, it draws here instead of on the screen.
    TexturePtr targetTexture;
    /// Only a camera with an image effect can draw at another size than it shows.
    float renderScale = 1;
    /// Targets that the scene is drawn into in place of the camera's own, for an effect to present.
    std::vector<TexturePtr> colorBuffers;
    TexturePtr depthBuffer;
    /// Ignores the hour and the lamps, for a picture shown in the interface.
    bool plainDaylight = false;
    /// Publishes the opaque things' distances as `_CameraDepthTexture`, without the help of an effect.
    bool makesDepthTexture = false;

private:
    Mat4 UsualProjection() const;

    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandList>>> commandLists;
};

}  // namespace mirelo
