#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"

namespace mirelo {

class Camera;
class CommandList;
class DrawList;
class DriverCacheNote;
class Pipeline;
class PointLight;
class Renderer;
class Room;
class SunLight;
class WarmUpHelpers;
struct Stage;

/// What one quality level draws.
struct Quality {
    int shadowMapSize;     // 0 for no shadows
    float shadowDistance;  // metres
    float detail;          // scales how fine meshes and the ground are, and how far small things are seen
    float renderScale;     // of the main camera
    int grassGridSize;
};

/// What the graphics card can do. Without a context, everything.
struct DeviceFeatures {
    bool CanRenderTo(TextureFormat format) const {
        return floatTargets || (format != TextureFormat::RFloat && format != TextureFormat::RgbaHalf);
    }

    std::string api = "OpenGL ES";
    std::string name;
    bool software = false;  // there is no card: the processor draws
    bool floatTargets = true;
    bool computeShaders = true;
};

/// What the last picture took, shadows and screen passes included.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Programs that the driver had to compile for this picture, which stalls it: the warm-up should have done them.
    int programsCompiled = 0;
};

/// Draws the game. It works on the thread's current OpenGL ES 3.1 context, which needs a depth buffer and must outlive
/// the runtime; without one, nothing is drawn and what is read back is clear.
class Graphics : public Service {
public:
    static constexpr int kQualityLevels = 6;
    static constexpr int kDefaultQualityLevel = 3;

    Graphics();
    ~Graphics() override;

    static bool HasContext();
    bool Supports(const Shader& shader) const { return shader.kernel.empty() || features.computeShaders; }

    /// Every enabled camera, then the overlay canvases, at the size of `Screen`. A GL error is logged as an error.
    /// False while the picture is held: nothing new is drawn, and the last picture shown should stay.
    bool DrawPicture();
    /// Keeps the last picture on screen for as long as any hold lives, while the world is not yet as it should first
    /// be seen. New scenes are still readied behind it.
    [[nodiscard]] std::shared_ptr<void> HoldPicture();
    bool PictureHeld() const { return !hold.expired(); }
    void WaitUntilDrawn() const;
    /// The picture just drawn, before it is presented.
    Image ReadScreen();
    /// Draws one camera now, enabled or not. With `only`, it sees just those renderers, in plain daylight.
    void Draw(Camera& camera, const std::vector<Renderer*>* only = nullptr);
    /// Runs the commands now; they name their targets themselves.
    void Execute(const CommandList& commands);
    Image Read(const TexturePtr& texture);
    /// Runs a compute shader's material and gives what it appended to buffer 0: a count, then that many floats.
    std::vector<float> Gather(const Material& kernel, Vec2i groups, std::size_t capacity);

    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level);
    const Quality& CurrentQuality() const;
    const DrawStats& Stats() const { return stats; }

    /// The running game's one material or texture under a key, made on first use.
    MaterialPtr SharedMaterial(const std::string& key, const std::function<MaterialPtr()>& make);
    TexturePtr SharedTexture(const std::string& key, const std::function<TexturePtr()>& make);

    /// Values that every shader sees. A keyword is a value that is 1 or 0; "SHADOWS_DISABLED" switches shadows off.
    Properties globals;
    DeviceFeatures features;

private:
    friend class Camera;
    friend class PointLight;
    friend class Renderer;
    friend class Room;
    friend class SunLight;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// The cameras that the picture shows, in the order they are drawn.
    std::vector<Camera*> CamerasToDraw() const;
    /// A camera to warm up, with what it will see and the sun that will light it.
    struct CameraView {
        Camera* camera;
        std::vector<Renderer*> seen;
        const SunLight* sun;
    };

    /// Readies the programs of the scenes loaded since the last picture, which then stays on screen a little longer.
    void WarmUpNewScenes();
    Stage StageOf(const CameraView& view, const Quality& quality) const;
    void WarmUpAlone(const std::vector<CameraView>& views, const Quality& quality, DrawList overlay);
    void WarmUpAlongsideHelpers(const std::vector<CameraView>& views, const Quality& quality, DrawList overlay);
    /// Null without a context.
    Pipeline* ReadyPipeline();

    std::vector<Renderer*> renderers;  // with gaps
    std::size_t gaps = 0;
    std::vector<Camera*> cameras;
    std::vector<const SunLight*> suns;
    std::vector<const PointLight*> lamps;
    std::vector<const Room*> rooms;
    std::unordered_map<std::string, MaterialPtr> materials;
    std::unordered_map<std::string, TexturePtr> textures;
    /// Loaded since the last picture; empty for a scene that replaced all others.
    std::vector<std::string> newScenes;
    /// Cameras that new scenes keep switched off until later, such as a stage's.
    std::vector<Ref<Camera>> standbyCameras;
    std::weak_ptr<void> hold;
    int qualityLevel = kDefaultQualityLevel;
    DrawStats stats;
    std::unique_ptr<Pipeline> pipeline;
    std::unique_ptr<WarmUpHelpers> helpers;
    std::unique_ptr<DriverCacheNote> driverNote;
};

}  // namespace mirelo
