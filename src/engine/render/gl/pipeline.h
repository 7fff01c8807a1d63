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
    /// One item of each program and state that the stage's renderers use.
    DrawList CollectLooks(Camera& camera, const Stage& stage);
    /// Whether the stage may be seen by night, which draws with other programs. Without a sun it is always day.
    static bool SeenByNight(const Stage& stage);
    /// Draws the looks (collected now if not given) by day and, if it may be seen then, by night, with the camera's
    /// effects, so that the driver has compiled them all before they are first seen. The picture is left unfinished.
    void WarmUp(Camera& camera, const Stage& stage, std::optional<DrawList> looks = {});
    /// The same in two parts, which run none of the game's own code: all but the camera's effects, and those alone.
    void WarmUpAllButEffects(Camera& camera, const Stage& stage, DrawList looks);
    /// What the camera's effects would do to its picture: their own code, which is the game's, on the main thread.
    CommandList RecordEffects(const Camera& camera);
    /// Readies the effects by playing what they recorded, which runs none of the game's own code, so that the main
    /// thread may do it while helpers work; `ownTargets` as `NeedsOwnTargets` gives.
    void WarmUpEffects(Camera& camera, const Stage& stage, const CommandList& recorded, bool ownTargets);
    /// Each look alone, between the sky lit and unlit, then none for the camera's commands alone: for helper threads to
    /// draw by day and, if `SeenByNight`, by night, in any order.
    static std::vector<DrawList> LooksApart(const Camera& camera, const Stage& stage, const DrawList& looks);
    /// How long a helper may take to ready one of those, as the length of its programs' text, which the driver's time
    /// to translate them follows.
    static std::size_t TranslationWeight(const DrawList& look);
    /// Draws one of those by day or by night, without the camera's effects, which are the game's own code: for a
    /// helper thread, which is told whether the camera draws into targets of its own.
    void WarmUpApart(Camera& camera, const Stage& stage, DrawList look, bool night, bool ownTargets);
    /// Whether the camera draws into targets of its own before it presents them. It asks the camera's object for its
    /// effects, which fills the game's caches of components: on the main thread only.
    static bool NeedsOwnTargets(const Camera& camera);
    /// Works out now the places of the camera, the sun and the lamps, which are otherwise worked out when first read:
    /// helper threads that read one still to be worked out would all write it at once, and the main thread with them.
    static void SettlePlaces(const Camera& camera, const Stage& stage);
    void DrawOverlay(const std::vector<Renderer*>& renderers, Vec2i screenSize);
    /// What the overlay's canvases draw. Painting them is the game's own code, on the main thread only.
    static DrawList CollectOverlay(const std::vector<Renderer*>& renderers);
    /// Draws the overlay so that the driver has compiled its programs before the first picture, which is left
    /// unfinished. It runs none of the game's own code, so the main thread may draw it while helpers work.
    void WarmUpOverlay(DrawList overlay, Vec2i screenSize);
    void Execute(const CommandList& commands);

    Device device;
    CommandPlayer player;

private:
    enum class Warming { No, Day, Night };

    struct ShadowFraming {
        int mapSize;  // 0 for none
        float radius;
        Mat4 projection;
    };

    ShadowFraming FrameShadows(const Camera& camera, const Stage& stage, Vec3 toLight) const;
    DrawList Collect(Camera& camera, const Stage& stage, const ShadowFraming& shadows, Vec3 toLight, bool warming);
    /// Collects into `list` unless it holds what was collected before; `indirect` as `NeedsOwnTargets` gives.
    void DrawCamera(Camera& camera, const Stage& stage, Warming warming, std::optional<DrawList>& list, bool indirect);
    void KeepOneOfEachLook(std::vector<DrawItem>& items, int pass);
    void BeginView();
    void PublishCamera(const Camera& camera);
    Surface FinalSurface(const Camera& camera);
    Surface SceneSurface(const Camera& camera);
    void DrawOverlay(DrawList& list, Vec2i screenSize);
    void DrawShadows(std::vector<DrawItem>& casters, const Mat4& projection, float radius, int mapSize);
    /// While `warming`, the sky is also drawn as it is at night with no lamp in view.
    void DrawScene(const Camera& camera, DrawList& list, const Surface& surface, const Material* sky, bool warming);
    void DrawBatched(std::vector<DrawItem>& items, int pass);
    void DrawInOrder(std::vector<DrawItem>& items);
    void PlayCommands(const Camera& camera, CameraEvent event);
    void Present(const Camera& camera, const TexturePtr& picture);
    /// The effects' commands that take the picture to the camera's target.
    CommandList Presenting(const Camera& camera, const TexturePtr& picture);

    TexturePtr noise = MakeNoiseTexture();
    /// While set, a warm-up presents with these rather than asking the effects again.
    const CommandList* recordedEffects = nullptr;
    /// Of the lamps in this picture: opaque things that none of them reaches are drawn without lamplight.
    std::vector<LampReach> lampReaches;
    bool DrawsSky() const { return part == Part::Whole || part == Part::AllButEffects; }
    bool DrawsEffects() const { return part == Part::Whole || part == Part::Effects; }

    /// Which part of a warm-up is drawn; a picture is drawn whole. A helper's look is drawn after the commands that
    /// come before it, and its commands alone with no look.
    enum class Part { Whole, AllButEffects, Effects, Look, Commands } part = Part::Whole;
};

}  // namespace mirelo
