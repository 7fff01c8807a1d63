#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/command_player.h"
#include "engine/render/gl/daylight.h"

namespace mirelo {

/// What a camera may see.
struct Stage {
    const std::vector<Renderer*>& renderers;
    const SunLight* sun;
    std::span<const PointLight* const> lamps;
    Quality quality;
    std::span<const Room* const> rooms;
};

/// The passes of a picture, in order: shadows, opaque things, sky, transparent things, image effects, overlay.
class Pipeline {
public:
    Pipeline(Properties& globals, DrawStats& stats) : device(globals, stats), player(device, globals) {}

    void DrawCamera(Camera& camera, const Stage& stage);
    /// Draws one item of each program and state that the stage's renderers use, by day and by night, with the camera's
    /// effects, so that the driver has compiled them all before they are first seen. The picture is left unfinished.
    void WarmUp(Camera& camera, const Stage& stage);
    void DrawOverlay(const std::vector<Renderer*>& renderers, Vec2i screenSize);
    void Execute(const CommandList& commands);

    Device device;
    CommandPlayer player;

private:
    enum class Warming { No, Day, Night };

    /// Collects into `list` unless it holds what was collected before.
    void DrawCamera(Camera& camera, const Stage& stage, Warming warming, std::optional<DrawList>& list);
    void KeepOneOfEachLook(std::vector<DrawItem>& items, int pass);
    void BeginView();
    void PublishCamera(const Camera& camera);
    Surface FinalSurface(const Camera& camera);
    Surface SceneSurface(const Camera& camera);
    void DrawShadows(std::vector<DrawItem>& casters, const Mat4& projection, float radius, int mapSize);
    void DrawScene(const Camera& camera, DrawList& list, const Surface& surface, const Material* sky);
    void DrawBatched(std::vector<DrawItem>& items, int pass);
    void DrawInOrder(std::vector<DrawItem>& items);
    void PlayCommands(const Camera& camera, CameraEvent event);
    void Present(const Camera& camera, const TexturePtr& picture);

    TexturePtr noise = MakeNoiseTexture();
    /// Of the lamps in this picture: opaque things that none of them reaches are drawn without lamplight.
    std::vector<LampReach> lampReaches;
};

}  // namespace mirelo
