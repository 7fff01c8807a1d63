#include "engine/render/graphics.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>

#include "engine/render/canvas_renderer.h"
#include "engine/render/gl/driver_cache_note.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/gl/warm_up_helpers.h"
#include "engine/render/light.h"
#include "engine/render/offscreen_context.h"
#include "engine/scene/scene.h"
#include "engine/window/screen.h"

namespace mirelo {
namespace {

constexpr Quality kQualities[Graphics::kQualityLevels] = {
    {.shadowMapSize = 0, .shadowDistance = 0, .detail = 0.3f, .renderScale = 0.6f, .grassGridSize = 12},
    {.shadowMapSize = 1024, .shadowDistance = 24, .detail = 0.65f, .renderScale = 1, .grassGridSize = 18},
    {.shadowMapSize = 1536, .shadowDistance = 32, .detail = 0.8f, .renderScale = 1, .grassGridSize = 24},
    {.shadowMapSize = 2048, .shadowDistance = 36, .detail = 1, .renderScale = 1, .grassGridSize = 30},
    {.shadowMapSize = 4096, .shadowDistance = 55, .detail = 1.5f, .renderScale = 1.5f, .grassGridSize = 44},
    {.shadowMapSize = 4096, .shadowDistance = 65, .detail = 2.2f, .renderScale = 2, .grassGridSize = 60},
};

constexpr Color kEmptyScreen = Color::Hex(0x3a2b3f);

template <class Cache, class Make>
auto FindOrMake(Cache& cache, const std::string& key, const Make& make) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

/// The highest of the switched-off objects that hold this one, or itself.
SceneObject& SwitchedOffRoot(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent() && !root->Parent()->ActiveInHierarchy()) root = root->Parent();
    return *root;
}

/// What is switched off beside a camera that is off: what it will show once they are switched on.
std::vector<Renderer*> WaitingBeside(const Camera& camera) {
    std::vector<Renderer*> waiting;
    for (Renderer* renderer : SwitchedOffRoot(camera.Owner()).GetAllInChildren<Renderer>(Inactive::Include))
        // Painting a canvas may switch something on.
        if (!renderer->ActiveAndEnabled() && !dynamic_cast<CanvasRenderer*>(renderer)) waiting.push_back(renderer);
    return waiting;
}

/// The sun that will light a camera that is off, once what holds them both is switched on; null if it waits for none.
const SunLight* SunWaitingBeside(const Camera& camera) {
    for (const SunLight* sun : SwitchedOffRoot(camera.Owner()).GetAllInChildren<SunLight>(Inactive::Include))
        if (!sun->ActiveAndEnabled()) return sun;
    return nullptr;
}

bool CoversScreen(const Camera* camera) {
    const bool paints = camera->clear == CameraClear::Sky || camera->clear == CameraClear::Color;
    return paints && !camera->targetTexture && camera->viewport.size == Vec2(1);
}

/// One camera's share of a warm-up that helpers draw, worked out beforehand on the main thread.
struct CameraWarmUp {
    Camera* camera;
    Stage stage;
    DrawList looks;
    /// As `Pipeline::LooksApart` gives them.
    std::vector<DrawList> apart;
    bool ownTargets;
    CommandList effects;
};

/// One look of a camera's, by day or by night, for whichever helper comes free.
struct Piece {
    CameraWarmUp* plan;
    std::size_t look;
    bool night;
};

/// The software driver takes and frees megabytes for every draw, which the system would have to map afresh each time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kKeptBytes);
#endif
}

}  // namespace

Graphics::Graphics() {
    Use<Screen>();
    if (!HasContext()) return;
    features.name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Their contexts are made while the title is built.
    driverNote = std::make_unique<DriverCacheNote>(features.name);
    if (!driverNote->Kept())
        helpers = std::make_unique<WarmUpHelpers>(globals, features.name, WarmUpHelpers::CountForThisMachine());
    features.software = features.name.starts_with("llvmpipe") || features.name.starts_with("softpipe");
    if (features.software) KeepFreedMemory();
    features.floatTargets = epoxy_gl_version() >= 32 || epoxy_has_gl_extension("GL_EXT_color_buffer_float");
    Use<Scenes>().OnSceneLoaded.Wire(*this, [this](Scene& scene, LoadMode mode) {
        newScenes.push_back(mode == LoadMode::Single ? std::string() : scene.Name());
        for (Camera* camera : scene.Root().GetAllInChildren<Camera>(Inactive::Include))
            if (!camera->ActiveAndEnabled()) standbyCameras.emplace_back(camera);
    });
}

Graphics::~Graphics() = default;

bool Graphics::HasContext() {
    return SDL_GL_GetCurrentContext() || OffscreenContext::IsCurrent();
}

Pipeline* Graphics::ReadyPipeline() {
    if (!pipeline && HasContext()) pipeline = std::make_unique<Pipeline>(globals, stats);
    return pipeline.get();
}

std::vector<Camera*> Graphics::CamerasToDraw() const {
    // What draws into a texture goes first, so that the screen shows this picture's.
    std::vector<Camera*> ordered = cameras;
    std::ranges::stable_sort(ordered, {},
                             [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
    // Nothing is seen of what a later camera paints over wholly.
    const auto covering = std::find_if(ordered.rbegin(), ordered.rend(), CoversScreen);
    if (covering != ordered.rend())
        std::erase_if(ordered, [depth = (*covering)->depth](const Camera* camera) {
            return !camera->targetTexture && camera->depth < depth;
        });
    return ordered;
}

void Graphics::WarmUpNewScenes() {
    if (newScenes.empty()) return;
    std::vector<Renderer*> warmed;
    if (std::ranges::find(newScenes, std::string()) != newScenes.end()) {
        std::ranges::copy_if(renderers, std::back_inserter(warmed), [](const Renderer* renderer) { return renderer; });
    } else {
        std::ranges::copy_if(renderers, std::back_inserter(warmed), [this](const Renderer* renderer) {
            return renderer && std::ranges::find(newScenes, renderer->Owner().GetScene().Name()) != newScenes.end();
        });
    }
    newScenes.clear();
    Quality quality = CurrentQuality();
    if (globals.GetFloat("SHADOWS_DISABLED") != 0) quality.shadowMapSize = 0;
    const SunLight* shining = suns.empty() ? nullptr : suns.back();
    std::vector<CameraView> views;
    for (Camera* camera : CamerasToDraw()) views.push_back({camera, warmed, shining});
    for (const Ref<Camera>& camera : std::exchange(standbyCameras, {})) {
        if (!camera || camera->ActiveAndEnabled()) continue;
        const SunLight* waitingSun = SunWaitingBeside(*camera);
        if (auto waiting = WaitingBeside(*camera); !waiting.empty())
            views.push_back({camera.Get(), std::move(waiting), waitingSun ? waitingSun : shining});
    }
    DrawList overlay = Pipeline::CollectOverlay(renderers);
    helpers ? WarmUpAlongsideHelpers(views, quality, std::move(overlay))
            : WarmUpAlone(views, quality, std::move(overlay));
}

Stage Graphics::StageOf(const CameraView& view, const Quality& quality) const {
    if (view.camera->plainDaylight) return {view.seen, nullptr, {}, quality};
    return {view.seen, view.sun, lamps, quality, rooms};
}

void Graphics::WarmUpAlone(const std::vector<CameraView>& views, const Quality& quality, DrawList overlay) {
    for (const CameraView& view : views) pipeline->WarmUp(*view.camera, StageOf(view, quality));
    pipeline->WarmUpOverlay(std::move(overlay), Use<Screen>().size);
}

void Graphics::WarmUpAlongsideHelpers(const std::vector<CameraView>& views, const Quality& quality, DrawList overlay) {
    // Every camera's pieces in one round, so that a stage's long pieces are drawn beside the village's rather than
    // after them, while the other cores wait.
    std::vector<CameraWarmUp> plans;
    for (const CameraView& view : views) {
        Camera& camera = *view.camera;
        const Stage stage = StageOf(view, quality);
        DrawList looks = pipeline->CollectLooks(camera, stage);
        std::vector<DrawList> apart = Pipeline::LooksApart(camera, stage, looks);
        // The helpers ask nothing of the game's objects, whose caches fill as they are asked.
        Pipeline::SettlePlaces(camera, stage);
        const bool ownTargets = Pipeline::NeedsOwnTargets(camera);
        plans.push_back(
            {&camera, stage, std::move(looks), std::move(apart), ownTargets, pipeline->RecordEffects(camera)});
    }
    // Every look by day before any by night, so that a look's night finds in the driver's cache what it shares with
    // its day, rather than another core translating that at the same time. A camera's commands alone by day, its last
    // piece, are the main thread's, as it plays them again for the effects.
    std::vector<Piece> pieces;
    for (CameraWarmUp& plan : plans)
        for (std::size_t look = 0; look + 1 < plan.apart.size(); ++look) pieces.push_back({&plan, look, false});
    const auto dayPieces = static_cast<std::ptrdiff_t>(pieces.size());
    for (CameraWarmUp& plan : plans)
        if (Pipeline::SeenByNight(plan.stage))
            for (std::size_t look = 0; look < plan.apart.size(); ++look) pieces.push_back({&plan, look, true});
    // The longest first, of any camera, so that no core is left translating one long program after all the rest.
    const auto longestFirst = [](const Piece& piece) {
        return -static_cast<std::ptrdiff_t>(Pipeline::TranslationWeight(piece.plan->apart[piece.look]));
    };
    std::ranges::stable_sort(pieces.begin(), pieces.begin() + dayPieces, {}, longestFirst);
    std::ranges::stable_sort(pieces.begin() + dayPieces, pieces.end(), {}, longestFirst);
    helpers->Start(pieces.size(), [&](Pipeline& own, std::size_t index) {
        const Piece& piece = pieces[index];
        own.WarmUpApart(*piece.plan->camera, piece.plan->stage, piece.plan->apart[piece.look], piece.night,
                        piece.plan->ownTargets);
    });
    // Only the main thread can ready the overlay, which it draws on the screen, and the effects, which the game
    // records: first, while the helpers begin.
    pipeline->WarmUpOverlay(std::move(overlay), Use<Screen>().size);
    for (const CameraWarmUp& plan : plans)
        pipeline->WarmUpEffects(*plan.camera, plan.stage, plan.effects, plan.ownTargets);
    // The main thread shares the pieces, then finds each in the driver's cache as the whole picture draws it.
    helpers->Finish(pipeline.get());
    for (CameraWarmUp& plan : plans) pipeline->WarmUpAllButEffects(*plan.camera, plan.stage, std::move(plan.looks));
    if (!plans.empty()) driverNote->Keep();
}

bool Graphics::DrawPicture() {
    if (!ReadyPipeline()) return !PictureHeld();
    WarmUpNewScenes();
    if (PictureHeld()) return false;
    stats = {};
    const Vec2i size = Use<Screen>().size;
    pipeline->device.Bind({.area = {{0, 0}, size}});
    pipeline->device.Clear(kEmptyScreen, true);
    for (Camera* camera : CamerasToDraw()) Draw(*camera);
    pipeline->DrawOverlay(renderers, size);
    pipeline->player.DropIdle();
    pipeline->device.Tidy();
    return true;
}

std::shared_ptr<void> Graphics::HoldPicture() {
    if (auto held = hold.lock()) return held;
    auto held = std::make_shared<bool>();
    hold = held;
    return held;
}

void Graphics::Draw(Camera& camera, const std::vector<Renderer*>* only) {
    if (!ReadyPipeline()) return;
    Quality quality = only ? kQualities[kQualityLevels - 1] : CurrentQuality();
    if (globals.GetFloat("SHADOWS_DISABLED") != 0) quality.shadowMapSize = 0;
    if (only) return pipeline->DrawCamera(camera, {*only, nullptr, {}, quality});
    if (camera.plainDaylight) return pipeline->DrawCamera(camera, {renderers, nullptr, {}, quality});
    pipeline->DrawCamera(camera, {renderers, suns.empty() ? nullptr : suns.back(), lamps, quality, rooms});
}

void Graphics::Execute(const CommandList& commands) {
    if (ReadyPipeline()) pipeline->Execute(commands);
}

void Graphics::WaitUntilDrawn() const {
    if (pipeline) glFinish();
}

Image Graphics::ReadScreen() {
    const Vec2i size = Use<Screen>().size;
    if (!ReadyPipeline()) return Image(size.x, size.y);
    pipeline->device.Bind({.area = {{0, 0}, size}});
    Image image = pipeline->device.Read();
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
    return image;
}

Image Graphics::Read(const TexturePtr& texture) {
    if (!ReadyPipeline()) return Image(texture->Size().x, texture->Size().y);
    // Only 8-bit colour is sure to be readable.
    const TexturePtr plain = Texture::Blank(texture->Size());
    CommandList copy("Read back");
    copy.Blit(texture, plain);
    pipeline->Execute(copy);
    pipeline->device.Bind(Surface::Of(plain));
    const Image image = pipeline->device.Read();
    pipeline->device.Tidy();
    return image;
}

std::vector<float> Graphics::Gather(const Material& kernel, Vec2i groups, std::size_t capacity) {
    return ReadyPipeline() ? pipeline->device.Gather(kernel, groups, capacity) : std::vector<float>();
}

void Graphics::SetQualityLevel(int level) {
    qualityLevel = std::clamp(level, 0, kQualityLevels - 1);
}

const Quality& Graphics::CurrentQuality() const {
    return kQualities[qualityLevel];
}

MaterialPtr Graphics::SharedMaterial(const std::string& key, const std::function<MaterialPtr()>& make) {
    return FindOrMake(materials, key, make);
}

TexturePtr Graphics::SharedTexture(const std::string& key, const std::function<TexturePtr()>& make) {
    return FindOrMake(textures, key, make);
}

void Graphics::Add(Renderer& renderer) {
    renderer.place = renderers.size();
    renderers.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
    // The gaps are closed now and then, in order, so that canvases of equal rank never swap.
    renderers[renderer.place] = nullptr;
    if (++gaps * 2 < renderers.size()) return;
    std::erase(renderers, nullptr);
    for (std::size_t place = 0; place < renderers.size(); ++place) renderers[place]->place = place;
    gaps = 0;
}

}  // namespace mirelo
