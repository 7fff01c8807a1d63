/*
 * Switches the player between two sizes by applying one of two sets of values, `kTiny` or
 * `kNormal`. Smol and Big both go through Resize, which changes her flags, gravity, scale and
 * place and then the cameras and the look; each adds its own walking speeds and raises OnResized
 * last. Smol leaves behind the view angles and the list of materials that Big needs to restore
 * her. Gravity belongs to the whole physics world, so it is also reset when a new scene replaces
 * the old one and when the component goes.
 */
#include "game/player/tiny_player.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/presentation/audio/footsteps.h"
#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

/// Everything that differs between the two sizes.
struct TinyPlayer::Size {
    bool tiny;
    float gravity, bounceThreshold, jumpPower, stepVolume;
    float cameraHeight, minDistance, distance, zoomSensitivity, controllerZoom, nearClip;
    float orbitHeight, orbitMult;
    float outlineAlpha, skinMatcap, undiesMatcap;
    float lowFog, lowDepthSensitivity, lowFarClip;  // at the lowest quality only
};

namespace {

// clang-format off
constexpr TinyPlayer::Size kTiny{
    .tiny = true, .gravity = TinyPlayer::kTinyGravity, .bounceThreshold = 0, .jumpPower = 0.6f, .stepVolume = 0.25f,
    .cameraHeight = 0.05f, .minDistance = 0.15f, .distance = 1, .zoomSensitivity = 0.05f, .controllerZoom = 20,
    .nearClip = 0.01f, .orbitHeight = 0.07f, .orbitMult = 8, .outlineAlpha = 0.05f, .skinMatcap = 0, .undiesMatcap = 0,
    .lowFog = 0.6f, .lowDepthSensitivity = 0.14f, .lowFarClip = 100};
constexpr TinyPlayer::Size kNormal{
    .tiny = false, .gravity = TinyPlayer::kNormalGravity, .bounceThreshold = 2, .jumpPower = 6, .stepVolume = 1,
    .cameraHeight = 1.15f, .minDistance = 1, .distance = 4, .zoomSensitivity = 1, .controllerZoom = 4,
    .nearClip = 0.1f, .orbitHeight = 1.15f, .orbitMult = 1, .outlineAlpha = 0.3f, .skinMatcap = 0.00011f,
    .undiesMatcap = 0.0001f, .lowFog = 1.3f, .lowDepthSensitivity = 1, .lowFarClip = 700};
// clang-format on

constexpr float kNormalSpeed = 1.25f;
constexpr float kBlockingRadius = 0.1f;
// The usual value, set globally in OnCreate. While she is tiny her own materials override it with
// 0, and ResetOutline writes it back to them.
constexpr float kLayerOffset = 0.0005f;
constexpr const char* kLayerOffsetName = "_layerOffset";
constexpr const char* kMatcapName = "_Tweak_MatcapMaskLevel";

void SetGravity(const TinyPlayer::Size& size) {
    Physics& physics = Use<Physics>();
    physics.gravity = kUp * size.gravity;
    physics.bounceThreshold = size.bounceThreshold;
}

}  // namespace

void TinyPlayer::OnCreate() {
    player = Owner().Require<char_controller>();
    Use<Graphics>().globals.SetFloat(kLayerOffsetName, kLayerOffset);
    // Cooking shrinks the player while its scene is being added, so only a whole new scene counts.
    Use<Scenes>().OnSceneLoaded.Listen(*this, [](Scene&, LoadMode mode) {
        if (mode == LoadMode::Single) SetGravity(kNormal);
    });
}

void TinyPlayer::OnDestroy() {
    // Physics outlives this component, so a player destroyed while tiny would otherwise leave the
    // weak gravity to whatever comes next.
    SetGravity(kNormal);
}

void TinyPlayer::Smol() {
    // Shrinking twice keeps the view she had at full size.
    if (!player->tiny) fullSizeView = ViewAnglesOf(*MireloGlobal::cam());
    // Sets the tiny flag that the line above tests, so the view has to be saved first.
    Resize(kTiny, SmolSpawn);
    // Left-over game time would decide how many steps her first moves on the counter get.
    Time::RestartPhysicsSteps();
    player->thirp->m_MoveSpeedMultiplier = speedMultiplier;
    player->thirp->m_AnimSpeedMultiplier = animationSpeed;
    // With a ramp of 0 the build-up is switched off and the old delay stays unused.
    player->thirp->momentum = rampSeconds > 0;
    if (rampSeconds > 0) player->thirp->momentumDelay = rampSeconds;
    // Emptied first, so that shrinking twice does not list materials twice. ResetOutline reaches
    // only what is gathered here.
    materials.clear();
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        renderer->OwnMaterial().SetFloat(kLayerOffsetName, 0);
        materials.push_back(renderer->material);
    }
    OnResized.Raise(true);
}

void TinyPlayer::Big() {
    // Whatever she carries is let go before she grows, by the method that fits how she holds it.
    if (player->m_Holding) player->HoldsFrontPickup() ? player->Stop_Front() : player->Stop_Overhead();
    // Read before Resize clears the flag. Big may be called at full size, and then there is no
    // saved view to return to and the camera keeps its direction.
    const bool wasTiny = player->tiny;
    Resize(kNormal, BigSpawn);
    // Comes after Resize, which recentres the orbit camera.
    if (wasTiny) TurnViewTo(*MireloGlobal::cam(), fullSizeView);
    player->thirp->m_MoveSpeedMultiplier = player->thirp->m_AnimSpeedMultiplier = kNormalSpeed;
    player->thirp->noAnimMove = false;
    player->thirp->momentum = false;
    ResetOutline();
    OnResized.Raise(false);
}

void TinyPlayer::ResetOutline() {
    for (const auto& material : materials) material->SetFloat(kLayerOffsetName, kLayerOffset);
}

void TinyPlayer::Resize(const Size& size, const SceneObject* spawn) {
    player->tiny = player->thirp->tiny = size.tiny;
    SetGravity(size);
    // Must precede ResizeCameras, which reads the new scale.
    Owner().SetLocalScale(size.tiny ? scale : 1);
    // Without a spawn point she changes size where she stands.
    if (spawn) Owner().SetPosition(spawn->Position());
    player->thirp->m_JumpPower = size.jumpPower;
    player->throwLine = size.tiny ? player->throwLineTiny : player->throwLineBig;
    if (player->proximitySelector) player->proximitySelector->SetEnabled(!size.tiny);
    if (const Footsteps* steps = player->footsteps)
        for (AudioSource* foot : {steps->frontLeft.audio.Get(), steps->frontRight.audio.Get()})
            if (foot) foot->volume = size.stepVolume;
    ResizeCameras(size);
    ResizeLook(size);
}

void TinyPlayer::ResizeCameras(const Size& size) {
    my_Cam& follow = *MireloGlobal::cam();
    follow.offset = kUp * size.cameraHeight;
    follow.minDistance = size.minDistance;
    follow.zoomSensitivity = size.zoomSensitivity;
    follow.controllerZoom = size.controllerZoom;
    follow.SetDistance(size.distance);
    // Shrinks with her: at a scale of 0.1 the radius is 0.01, at full size 0.1.
    follow.blockingRadius = kBlockingRadius * Owner().LocalScale().x;
    // The tiny camera may come as near as 0.15 m, where a near plane at 0.1 m would cut away two
    // thirds of the space before her.
    follow.cam->nearClip = size.nearClip;
    follow.autoCam->offset = kUp * size.orbitHeight;
    follow.autoCam->tinyMult = size.orbitMult;
    follow.autoCam->Recentre();
}

void TinyPlayer::ResizeLook(const Size& size) {
    if (playerSkin) playerSkin->OwnMaterial().SetFloat(kMatcapName, size.skinMatcap);
    if (undies) undies->OwnMaterial().SetFloat(kMatcapName, size.undiesMatcap);
    PPComputeMultipass* effect = MireloGlobal::postProcess();
    if (!effect) return;
    effect->outlineColor.a = size.outlineAlpha;
    // Fog, depth sensitivity and far clip differ by size at quality level 0 alone; at other levels
    // they stay as they are through both changes.
    if (Use<Graphics>().QualityLevel() != 0) return;
    effect->fogFactor = size.lowFog;
    effect->depthSensitivity = size.lowDepthSensitivity;
    MireloGlobal::cam()->cam->farClip = size.lowFarClip;
}

}  // namespace mirelo
