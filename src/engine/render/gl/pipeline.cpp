/*
 * Draws cameras and the screen overlay through the device and the command player, and rehearses
 * the same drawing so that the driver meets its programs early. A view begins by clearing
 * device.view; daylight, shadows, lamps and camera matrices are then written there in turn for the
 * draws that follow. Real pictures and camera warm-ups share one DrawCamera, steered by `part`,
 * `recordedEffects` and device.rehearsing, which the warm-up methods set beforehand and put back
 * afterwards. That state belongs to one drawing at a time, so one pipeline cannot serve two
 * threads at once.
 */
#include "engine/render/gl/pipeline.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <optional>
#include <set>

#include "engine/render/canvas_renderer.h"
#include "engine/render/light.h"
#include "engine/render/room.h"
#include "engine/scene/scheduler.h"

namespace mirelo {
namespace {

constexpr float kShadowDepthMetres = 45;  // to each side of the middle, along the light
constexpr float kShadowPivotMetres = 10;
constexpr int kSoftShadowMapSize = 2048;
constexpr float kUsualNearClip = 0.1f;
constexpr float kSmallestShadowScale = 0.2f;
constexpr PropertyId kLamps = "LAMPS";

/// A camera that looks at tiny things, as its near plane shows, gets a smaller and finer map.
float ShadowRadius(const Camera& camera, const Quality& quality) {
    // With a shadow distance of 50, a near clip of 0.1 or more gives a radius of 30, 0.05 gives
    // 15, and anything from 0.02 down gives 6.
    return 0.6f * quality.shadowDistance * Clamp(camera.nearClip / kUsualNearClip, kSmallestShadowScale, 1);
}

/// Covers the ground ahead of the camera, and moves in whole texels so that edges keep still.
Mat4 ShadowProjection(const Camera& camera, Vec3 toLight, float radius, int mapSize) {
    // The texels turn with the sun; about a point nearby, they only creep.
    const Vec3 pivot = glm::round(camera.Owner().Position() / kShadowPivotMetres) * kShadowPivotMetres;
    // Moves the pivot to the origin first and turns into the light's axes second. The pivot jumps
    // only between multiples of ten metres: a coordinate of 14 uses 10, and 16 uses 20.
    const Mat4 turn = glm::translate(glm::mat4_cast(Inverse(LookRotation(-toLight))), -pivot);
    const Vec3 ahead = camera.Owner().Position() + Flat(camera.Owner().Forward()) * radius * 0.65f;
    const float texel = 2 * radius / static_cast<float>(mapSize);
    // A radius of 30 on a map of 2048 makes a texel about 0.029 metres wide. Without this rounding
    // the map would slide by parts of a texel as the camera moves, and shadow edges would shimmer.
    const Vec3 middle = glm::round(Vec3(turn * Vec4(ahead, 1)) / texel) * texel;
    const Vec3 half(radius, radius, kShadowDepthMetres), low = middle - half, high = middle + half;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * turn;
}

std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
    auto effects = camera.Owner().GetAll<ImageEffect>();
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->Enabled(); });
    return effects;
}

void CollectFrom(const std::vector<Renderer*>& renderers, LayerMask layers, DrawList& list) {
    // By index, as painting a canvas may enable another renderer.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // The pointer is copied out first, since the vector may move its storage if it grows while
        // this renderer submits.
        Renderer* renderer = renderers[i];
        if (renderer && (layers & LayerBit(renderer->Owner().layer)))
            Guarded(*renderer, "drawing", [&] { renderer->Submit(list); });
    }
}

// Measures from each lamp to the nearest point of an item's box: with a range of 5, a box 4 away
// is reached (16 < 25), one exactly 5 away is not. An item with empty bounds counts as reached,
// because its distance cannot be told.
bool AnyLampReaches(std::span<const DrawItem> batch, const std::vector<LampReach>& lamps) {
    return std::ranges::any_of(batch, [&](const DrawItem& item) {
        return item.bounds.Empty() || std::ranges::any_of(lamps, [&](const LampReach& lamp) {
                   return SqrLength(item.bounds.ClosestPoint(lamp.place) - lamp.place) < lamp.range * lamp.range;
               });
    });
}

/// The sky is readied both lit by lamps and not, whatever the hour: by day the warm-up draws the rest unlit, and by
/// night lit, but the sky's stars are a variant too, and at night with no lamp in view it has stars without lamplight.
const Properties* LampsSetTo(bool lit) {
    static const auto made = [](bool on) {
        Properties values;
        values.SetFloat(kLamps, on);
        return values;
    };
    // Made once and kept for the whole run, so items may hold these addresses long after the list
    // that was built with them has moved on.
    static const Properties unlit = made(false), lamplit = made(true);
    return lit ? &lamplit : &unlit;
}

/// Items with equal keys can be drawn in one call.
auto BatchKey(const DrawItem& item) {
    // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, turns the winding of
    // triangles round, so it cannot share a call with one that does not.
    const bool mirrored = glm::determinant(Mat3(item.matrix)) < 0;
    return std::tuple(item.mesh.get(), item.material, item.properties, item.deformed.get(), item.records.get(),
                      item.copies, item.order, mirrored);
}

// Nought stands for no group, so a depth-first blended item whose group is 0 is sorted and drawn
// as a loose one.
std::uint32_t DepthGroupOf(const DrawItem& item) {
    const RenderState& state = item.material->state;
    return state.depthFirst && state.blend != Blend::Opaque ? state.depthGroup : 0;
}

/// Far to near, each depth group as one thing where its farthest part is, so that its parts stay together.
void SortFarToNear(std::vector<DrawItem>& items) {
    // Keyed by order as well, so that parts of one group in different orders are measured apart.
    std::map<std::pair<int, std::uint32_t>, float> farthest;
    for (const DrawItem& item : items)
        if (const std::uint32_t group = DepthGroupOf(item)) {
            float& distance = farthest.try_emplace({item.order, group}, item.distance).first->second;
            distance = std::max(distance, item.distance);
        }
    // With parts of group 7 at distances 4 and 9 and a loose item at 6, the keys are -9, -9 and
    // -6: both parts come before the loose item. The group comes last in the key to keep two
    // groups at one distance from mingling.
    const auto place = [&](const DrawItem& item) {
        const std::uint32_t group = DepthGroupOf(item);
        return std::tuple(item.order, -(group ? farthest.at({item.order, group}) : item.distance), group);
    };
    // Parts of a group have equal keys, so the stable sort leaves them as submitted, not far to
    // near. Their depth is laid beforehand in DrawInOrder.
    std::ranges::stable_sort(items, {}, place);
}

/// Neighbours that differ only in place share a call, whose copies are drawn in the same order.
template <class Act>
void ForEachCall(std::span<const DrawItem> items, Act act) {
    const auto key = [](const DrawItem& item) { return std::tuple(BatchKey(item), item.scissor, item.ignoresDepth); };
    // Only neighbours are joined, as the order must hold: A A B A makes three calls. The first
    // item always matches itself, so a span is never empty and the loop moves on.
    for (auto first = items.begin(); first != items.end();) {
        const auto end =
            std::find_if(first, items.end(), [&](const DrawItem& item) { return key(item) != key(*first); });
        act(std::span(first, end));
        first = end;
    }
}

}  // namespace

// Has to run before anything is borrowed or published for a view. Values left from the last one,
// such as SHADOWS, would otherwise choose variants for this one.
void Pipeline::BeginView() {
    player.ReturnAll();
    device.view.Clear();
    device.view.SetFloat("_Time", Time::Now());
    device.view.SetTexture("_Noise", noise);
}

bool Pipeline::NeedsOwnTargets(const Camera& camera) {
    const auto hasCommands = [&](CameraEvent event) { return !camera.CommandsAt(event).empty(); };
    return !camera.colorBuffers.empty() || camera.makesDepthTexture || !EffectsOf(camera).empty() ||
           hasCommands(CameraEvent::BeforeOpaque) || hasCommands(CameraEvent::BeforeTransparent) ||
           hasCommands(CameraEvent::AfterTransparent);
}

// The empty list makes the other DrawCamera collect one for this picture.
void Pipeline::DrawCamera(Camera& camera, const Stage& stage) {
    std::optional<DrawList> list;
    DrawCamera(camera, stage, Warming::No, list, NeedsOwnTargets(camera));
}

// Frames the shadows just as a drawing does, so that casters are collected only if a shadow map
// would be drawn.
DrawList Pipeline::CollectLooks(Camera& camera, const Stage& stage) {
    const Daylight daylight(stage.sun, camera);
    return Collect(camera, stage, FrameShadows(camera, stage, daylight.toLight), daylight.toLight, true);
}

bool Pipeline::SeenByNight(const Stage& stage) {
    return stage.sun && !stage.sun->staysUp;
}

void Pipeline::WarmUp(Camera& camera, const Stage& stage, std::optional<DrawList> looks) {
    device.rehearsing = true;
    const bool ownTargets = NeedsOwnTargets(camera);
    // `looks` goes by reference: if it came empty, the day's drawing fills it and the night's uses
    // the same items without collecting again.
    DrawCamera(camera, stage, Warming::Day, looks, ownTargets);
    if (SeenByNight(stage)) DrawCamera(camera, stage, Warming::Night, looks, ownTargets);
    device.rehearsing = false;
}

// The looks are always given here, so DrawCamera does not call on the renderers to submit.
void Pipeline::WarmUpAllButEffects(Camera& camera, const Stage& stage, DrawList looks) {
    part = Part::AllButEffects;
    WarmUp(camera, stage, std::move(looks));
    part = Part::Whole;
}

// Borrows the picture as a drawing would, so that the effects record against a texture of the size
// and format they will meet.
CommandList Pipeline::RecordEffects(const Camera& camera) {
    BeginView();
    const TexturePtr picture = SceneSurface(camera).colors[0];
    CommandList commands = Presenting(camera, picture);
    player.ReturnAll();
    return commands;
}

void Pipeline::WarmUpEffects(Camera& camera, const Stage& stage, const CommandList& recorded, bool ownTargets) {
    // The commands again, for what they leave for the effects.
    std::optional<DrawList> nothing(DrawList(&camera, stage.quality.detail));
    // The list above is empty but present, which keeps DrawCamera from collecting. With this part
    // the sky is left out too, while the camera's commands still play.
    part = Part::Effects;
    // Points at the caller's list, so it is taken back before returning.
    recordedEffects = &recorded;
    device.rehearsing = true;
    // Day alone is enough, as effects are not presented in the night's warm-up. If `ownTargets` is
    // false, Present is not reached at all.
    DrawCamera(camera, stage, Warming::Day, nothing, ownTargets);
    device.rehearsing = false;
    recordedEffects = nullptr;
    part = Part::Whole;
}

// With a sky, three opaque looks, one transparent and two casters this gives nine lists: lit sky,
// six looks, unlit sky, and an empty one. Items point to the sky's material without owning it, so
// the sun's sky must outlive the lists.
std::vector<DrawList> Pipeline::LooksApart(const Camera& camera, const Stage& stage, const DrawList& looks) {
    DrawList none = looks;
    for (std::vector<DrawItem>* items : {&none.opaque, &none.transparent, &none.shadowCasters}) items->clear();
    std::vector<DrawList> apart;
    // Copies the emptied list, so each result keeps the settings of `looks` and holds a single
    // item in the pass it came from.
    const auto addAlone = [&](const DrawItem& item, std::vector<DrawItem> DrawList::*pass) {
        (apart.emplace_back(none).*pass).push_back(item);
    };
    // The sky as DrawScene draws it while warming: lit by lamps first, and unlit after every look.
    const bool drawsSky = camera.clear == CameraClear::Sky && stage.sun && stage.sun->sky;
    if (drawsSky)
        addAlone({.mesh = FullscreenTriangle(), .material = stage.sun->sky.get(), .properties = LampsSetTo(true)},
                 &DrawList::opaque);
    for (const auto pass : {&DrawList::opaque, &DrawList::transparent, &DrawList::shadowCasters})
        for (const DrawItem& item : looks.*pass) addAlone(item, pass);
    if (drawsSky)
        addAlone({.mesh = FullscreenTriangle(), .material = stage.sun->sky.get(), .properties = LampsSetTo(false)},
                 &DrawList::opaque);
    // Moved only now, since every list before it was copied from it. WarmUpApart knows the
    // commands' turn by this emptiness.
    apart.push_back(std::move(none));
    return apart;
}

// Counts a shader's text once per item, so a list with one look weighs that shader's length and
// the empty list weighs nought.
std::size_t Pipeline::TranslationWeight(const DrawList& look) {
    std::size_t weight = 0;
    for (const std::vector<DrawItem>* items : {&look.opaque, &look.transparent, &look.shadowCasters})
        for (const DrawItem& item : *items) weight += item.material->shader->source.size();
    return weight;
}

void Pipeline::WarmUpApart(Camera& camera, const Stage& stage, DrawList look, bool night, bool ownTargets) {
    // Must be asked before the look is moved from.
    const bool none = look.opaque.empty() && look.transparent.empty() && look.shadowCasters.empty();
    std::optional<DrawList> list(std::move(look));
    // Neither part draws the sky itself, as LooksApart hands it out as looks of its own.
    part = none ? Part::Commands : Part::Look;
    device.rehearsing = true;
    DrawCamera(camera, stage, night ? Warming::Night : Warming::Day, list, ownTargets);
    device.rehearsing = false;
    part = Part::Whole;
}

void Pipeline::SettlePlaces(const Camera& camera, const Stage& stage) {
    camera.Owner().WorldMatrix();
    if (stage.sun) stage.sun->Owner().WorldMatrix();
    for (const PointLight* lamp : stage.lamps) lamp->Owner().WorldMatrix();
}

void Pipeline::KeepOneOfEachLook(std::vector<DrawItem>& items, int pass) {
    // The driver translates a program again for each set of vertex attributes it reads and each instance step. The
    // variants are told apart without compiling them: the helpers compile them side by side, and the main thread
    // then finds them in the driver's cache, rather than compiling them all one by one while the helpers wait.
    using Attributes = std::tuple<bool, bool, bool, int>;
    std::set<std::tuple<Device::VariantKey, Blend, DepthTest, bool, Cull, bool, bool, bool, Attributes>> looks;
    // Inserting fails for a combination already met, and that item is dropped. Colours and
    // textures do not count: a red and a blue material with one shader, variant and state leave
    // one item between them.
    std::erase_if(items, [&](const DrawItem& item) {
        const RenderState& state = item.material->state;
        const Device::VariantKey program = device.VariantOf(*item.material, item.properties, pass);
        // Normals are judged on the deformed mesh if there is one, colours and texture coordinates
        // on the original.
        const Mesh& shape = item.deformed ? *item.deformed : *item.mesh;
        const Attributes attributes(shape.normals.empty(), item.mesh->colors.empty(), item.mesh->uvs.empty(),
                                    item.copies);
        return !looks
                    .emplace(program, state.blend, state.depthTest, state.depthWrite, state.cull, item.ignoresDepth,
                             item.deformed != nullptr, item.records != nullptr, attributes)
                    .second;
    });
}

Pipeline::ShadowFraming Pipeline::FrameShadows(const Camera& camera, const Stage& stage, Vec3 toLight) const {
    // Being true also promises that there is a sun, which the next line relies on when it reads
    // the sun.
    const bool wholeScene = camera.clear == CameraClear::Sky && stage.sun;
    const int mapSize = wholeScene && stage.sun->castsShadows ? stage.quality.shadowMapSize : 0;
    const float radius = ShadowRadius(camera, stage.quality);
    // The size is raised to 1 because the texel is found by dividing by it. With no map the
    // projection goes unused.
    return {mapSize, radius, ShadowProjection(camera, toLight, radius, std::max(mapSize, 1))};
}

DrawList Pipeline::Collect(Camera& camera, const Stage& stage, const ShadowFraming& shadows, Vec3 toLight,
                           bool warming) {
    DrawList list(&camera, stage.quality.detail);
    // This flag, the shadow volume, the blob setting and the rooms left out are all set before the
    // renderers submit, so that the list can judge items as they come.
    list.seesEverything = warming;
    if (shadows.mapSize) list.CollectShadows(shadows.projection, toLight);
    const bool wholeScene = camera.clear == CameraClear::Sky && stage.sun;
    list.wantsBlobShadows = wholeScene && !shadows.mapSize && !camera.colorBuffers.empty();
    for (const Room* room : stage.rooms)
        if (list.DistanceTo(room->bounds) > room->seenWithin) list.LeaveOut(room->bounds);
    CollectFrom(stage.renderers, camera.cullingMask, list);
    // Thinned per pass, since the pass is part of a variant's key: casters are compared by their
    // shadow programs, not their opaque ones.
    if (list.seesEverything) {
        KeepOneOfEachLook(list.opaque, 0);
        KeepOneOfEachLook(list.transparent, 0);
        KeepOneOfEachLook(list.shadowCasters, Device::kShadowPass);
    }
    return list;
}

void Pipeline::DrawCamera(Camera& camera, const Stage& stage, Warming warming, std::optional<DrawList>& list,
                          bool indirect) {
    BeginView();
    const Daylight daylight(stage.sun, camera);
    daylight.Publish(device.view);
    // Set after the daylight is published, so that it holds whatever the hour.
    if (warming == Warming::Night) device.view.SetFloat("STARS", 1);

    const bool wholeScene = camera.clear == CameraClear::Sky && stage.sun;
    const ShadowFraming shadows = FrameShadows(camera, stage, daylight.toLight);
    if (!list) list.emplace(Collect(camera, stage, shadows, daylight.toLight, warming != Warming::No));
    if (shadows.mapSize) {
        DrawShadows(list->shadowCasters, shadows.projection, shadows.radius, shadows.mapSize);
        // Played while the player's camera surface is still the shadow map. A map size above
        // nought implies a sun, so it needs no check.
        if (stage.sun->afterShadowMap) player.Play(*stage.sun->afterShadowMap);
    }

    lampReaches = daylight.PublishLamps(device.view, stage.lamps, camera);
    // Only the variant matters: this picture is never shown. By night a thing that no lamp reaches is drawn without
    // lamplight, as by day, so the day's warm-up is unlit even when it runs at night.
    if (warming != Warming::No) device.view.SetFloat(kLamps, warming == Warming::Night);
    // With no reaches, DrawBatched leaves LAMPS alone; otherwise it would replace the value just
    // set with one for each batch.
    if (warming != Warming::No) lampReaches.clear();
    // Has to follow the shadows, which leave the light's matrix in _ViewProjection.
    PublishCamera(camera);
    const Surface surface = indirect ? SceneSurface(camera) : FinalSurface(camera);
    // Without a sky to draw, as in some parts of a warm-up, DrawScene clears to the background
    // colour instead.
    DrawScene(camera, *list, surface, wholeScene && DrawsSky() ? stage.sun->sky.get() : nullptr,
              warming != Warming::No);
    // The effects' programs do not change with the hour.
    if (indirect && warming != Warming::Night && DrawsEffects()) Present(camera, surface.colors[0]);
}

void Pipeline::PublishCamera(const Camera& camera) {
    const Mat4 view = camera.ViewMatrix(), projection = camera.ProjectionMatrix();
    device.view.SetMatrix("_View", view);
    device.view.SetMatrix("_ViewProjection", projection * view);
    // The view's translation is dropped, so this turns a point on the screen into an offset from
    // the camera, not a place in the world.
    device.view.SetMatrix("_InverseViewProjection", glm::inverse(projection * Mat4(Mat3(view))));
    device.view.SetVector("_CameraPosition", camera.Owner().Position());
}

Surface Pipeline::FinalSurface(const Camera& camera) {
    const TexturePtr& texture = camera.targetTexture;
    // No colours and no depth here mean the screen.
    if (!texture) return {.area = camera.PixelRect()};
    return {{texture}, player.Borrow(texture->Size(), TextureFormat::Depth), camera.PixelRect()};
}

Surface Pipeline::SceneSurface(const Camera& camera) {
    // The camera's own buffers are drawn over their whole size, whatever its pixel rectangle; the
    // first must not be null.
    if (!camera.colorBuffers.empty())
        return {camera.colorBuffers, camera.depthBuffer, {{0, 0}, camera.colorBuffers[0]->Size()}};
    const Vec2i size = camera.PixelSize();
    Surface surface = Surface::Of(player.Borrow(size, TextureFormat::Rgba8), player.Borrow(size, TextureFormat::Depth));
    // The places in the list count: the picture is first, as Presenting and the transparent pass
    // take it from there, then normals, then depth.
    if (camera.makesDepthTexture) {
        surface.colors.push_back(player.Borrow(size, TextureFormat::Rgb10A2));
        surface.colors.push_back(player.Borrow(size, TextureFormat::RFloat));
        device.view.SetTexture("_CameraDepthNormalsTexture", surface.colors[1]);
        device.view.SetTexture("_CameraDepthTexture", surface.colors[2]);
    }
    return surface;
}

void Pipeline::DrawShadows(std::vector<DrawItem>& casters, const Mat4& projection, float radius, int mapSize) {
    const TexturePtr map = player.Borrow(Vec2i(mapSize), TextureFormat::Depth);
    device.Bind(Surface::Of(nullptr, map));
    device.Clear({}, true);
    device.view.SetMatrix("_ViewProjection", projection);
    DrawBatched(casters, Device::kShadowPass);

    const float texel = 1.0f / static_cast<float>(mapSize);
    // Holds for the commands played after the shadow map, until DrawScene puts the picture's
    // surface here.
    player.cameraSurface = Surface::Of(map);
    device.view.SetFloat("SHADOWS", 1);
    device.view.SetInt("SOFT_SHADOWS", mapSize >= kSoftShadowMapSize);
    device.view.SetTexture("_ShadowMap", map);
    // Takes clip space to texture space by halving and adding a half: -1 becomes 0, and 1 stays 1.
    device.view.SetMatrix("_ShadowMatrix", PoseMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * projection);
    // The texel's width as a share of the map, then in world units: for a radius of 30 and a size
    // of 2048, about 0.0005 and 0.029.
    device.view.SetVector("_ShadowTexel", Vec2(texel, 2 * radius * texel));
}

void Pipeline::DrawScene(const Camera& camera, DrawList& list, const Surface& surface, const Material* sky,
                         bool warming) {
    player.cameraSurface = surface;
    player.cameraSize = surface.area.size;
    const bool painted = camera.clear == CameraClear::Color || (camera.clear == CameraClear::Sky && !sky);
    device.Bind(surface);
    // Where a sky will be drawn the colour is not cleared, only the depth.
    device.Clear(painted ? std::optional(camera.background) : std::nullopt, camera.clear != CameraClear::Nothing);
    PlayCommands(camera, CameraEvent::BeforeOpaque);

    // Bound again, since the commands may have bound targets of their own.
    device.Bind(surface);
    DrawBatched(list.opaque, 0);
    const DrawItem dome{
        .mesh = FullscreenTriangle(), .material = sky, .properties = warming ? LampsSetTo(true) : nullptr};
    // Drawn after the opaque things, so that it need not be shaded where they cover it.
    if (sky) device.Draw({&dome, 1});
    const DrawItem unlitDome{.mesh = dome.mesh, .material = sky, .properties = LampsSetTo(false)};
    if (sky && warming) device.Draw({&unlitDome, 1});
    PlayCommands(camera, CameraEvent::BeforeTransparent);

    // Transparent things write the picture alone. GL leaves reading a texture undefined while it
    // is also drawn into, so the normals and depth are unbound before these things may sample
    // them.
    Surface colorOnly = surface;
    if (colorOnly.colors.size() > 1) colorOnly.colors.resize(1);
    device.Bind(colorOnly);
    device.alphaIsUncovered = surface.colors.size() > 1;
    DrawInOrder(list.transparent);
    device.alphaIsUncovered = false;
    // A helper's look stops here, as nothing is drawn after these commands that they could affect;
    // the empty list plays them.
    if (part != Part::Look) PlayCommands(camera, CameraEvent::AfterTransparent);
}

void Pipeline::DrawBatched(std::vector<DrawItem>& items, int pass) {
    // Brings equal keys together, nearest first within each, so that a batch's first item gives
    // its distance. Different meshes are told apart without working out the keys.
    std::ranges::sort(items, [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return std::pair(BatchKey(a), a.distance) < std::pair(BatchKey(b), b.distance);
    });
    std::vector<std::span<const DrawItem>> batches;
    for (auto first = items.begin(); first != items.end();) {
        const auto end = std::find_if(first, items.end(),
                                      [key = BatchKey(*first)](const DrawItem& item) { return BatchKey(item) != key; });
        // Views into `items`, which must not be reordered or resized until the batches are drawn.
        batches.emplace_back(first, end);
        first = end;
    }
    // Near things first, so that what they hide is never shaded.
    std::ranges::sort(batches, {}, [](auto batch) { return std::pair(batch[0].order, batch[0].distance); });
    const bool cullLamps = pass == 0 && !lampReaches.empty();
    for (const auto batch : batches) {
        // One lamp near one item lights the whole batch, as a call has a single variant.
        if (cullLamps) device.view.SetFloat(kLamps, AnyLampReaches(batch, lampReaches));
        device.Draw(batch, pass);
    }
    // Back to lit for the sky and transparent things, which are not tested against the lamps.
    if (cullLamps) device.view.SetFloat(kLamps, 1);
}

void Pipeline::DrawInOrder(std::vector<DrawItem>& items) {
    SortFarToNear(items);
    for (auto first = items.begin(); first != items.end();) {
        const std::uint32_t group = DepthGroupOf(*first);
        const auto end =
            std::find_if(first, items.end(), [group](const DrawItem& item) { return DepthGroupOf(item) != group; });
        const std::span<const DrawItem> run(first, end);
        // The depth of the whole group goes down before any part is drawn, so that a part's
        // surfaces behind another part stay hidden whatever order the parts come in.
        if (group) ForEachCall(run, [this](auto call) { device.LayDepth(call); });
        ForEachCall(run, [this](auto call) { device.Draw(call); });
        first = end;
    }
}

void Pipeline::PlayCommands(const Camera& camera, CameraEvent event) {
    for (const CommandListPtr& commands : camera.CommandsAt(event)) player.Play(*commands);
}

void Pipeline::Present(const Camera& camera, const TexturePtr& picture) {
    // Commands aimed at the camera's target now reach the texture or screen that the camera shows
    // on, no longer the scene's surface.
    player.cameraSurface = FinalSurface(camera);
    player.Play(recordedEffects ? *recordedEffects : Presenting(camera, picture));
}

CommandList Pipeline::Presenting(const Camera& camera, const TexturePtr& picture) {
    const auto effects = EffectsOf(camera);
    CommandList commands("Image effects");
    // A picture that is drawn small is smoothed before it is enlarged, which is cheaper and looks better.
    const Vec2i shownSize = camera.PixelRect().size, workingSize = glm::min(picture->Size(), shownSize);
    // A 960x540 picture shown at 1920x1080 with one effect is treated at the small size and then
    // enlarged by a blit. With two effects the second writes to the target directly, and enlarges
    // as it does.
    const bool enlargedApart = workingSize != shownSize && effects.size() == 1;
    Target source = picture;
    for (ImageEffect* effect : effects) {
        const bool last = effect == effects.back() && !enlargedApart;
        const Target destination = last ? kCameraTarget : player.Borrow(workingSize, TextureFormat::Rgba8);
        Guarded(*effect, "drawing", [&] { effect->OnRenderImage(commands, source, destination); });
        // Chains the effects: each reads what the one before it wrote.
        source = destination;
    }
    if (effects.empty() || enlargedApart) commands.Blit(source, kCameraTarget);
    return commands;
}

DrawList Pipeline::CollectOverlay(const std::vector<Renderer*>& renderers) {
    DrawList list(nullptr, 1);
    // The cast gives null for other renderers and for empty places alike, so both are skipped.
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (auto* canvas = dynamic_cast<CanvasRenderer*>(renderers[i]))
            Guarded(*canvas, "drawing", [&] { canvas->Submit(list); });
    return list;
}

void Pipeline::DrawOverlay(const std::vector<Renderer*>& renderers, Vec2i screenSize) {
    DrawList list = CollectOverlay(renderers);
    DrawOverlay(list, screenSize);
}

void Pipeline::DrawOverlay(DrawList& list, Vec2i screenSize) {
    BeginView();
    const Vec2 size = screenSize;
    device.Bind({.area = {{0, 0}, size}});
    // One unit is one pixel, with the origin at the lower left. Depth reaches a screen's width to
    // either side of nought, so on a 1920 wide screen a canvas part at z = 500 is not clipped.
    device.view.SetMatrix("_ViewProjection", glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.x, size.x));
    DrawInOrder(list.transparent);
}

void Pipeline::WarmUpOverlay(DrawList overlay, Vec2i screenSize) {
    device.rehearsing = true;
    DrawOverlay(overlay, screenSize);
    device.rehearsing = false;
}

void Pipeline::Execute(const CommandList& commands) {
    // The commands find only the time and the noise among the view's values, not those of the last
    // camera.
    BeginView();
    player.Play(commands);
}

}  // namespace mirelo
