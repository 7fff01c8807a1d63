/*
 * Stands one shadowless quad over the fountain and lets two components fade it apart from each
 * other, one by the player's distance and one by the time of day. The hub's m_TimeDate must be set
 * beforehand, since its events are wired here.
 */
#include "content/world/rainbow.h"

#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/primitives.h"
#include "game/presentation/world/animate_material.h"
#include "game/presentation/world/facing.h"
#include "game/presentation/world/player_distance.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kWidthMetres = 6.4f;
constexpr float kFootMetres = 0.6f;
constexpr float kBrightestMetres = 12;
constexpr float kOpacity = 0.75f;
constexpr float kFadeSeconds = 4;

}  // namespace

void AddRainbow(World& world) {
    SceneObject& bow = world.scene.Add("Rainbow", VillageSpot("fountain").position + kUp * kFootMetres);
    bow.SetLocalScale(kWidthMetres);
    auto& picture = bow.Add<MeshRenderer>(QuadMesh(), Material::Create("rainbow"));
    picture.shadows = ShadowCasting::Off;
    bow.Add<BillBoard>();

    // This fade works on "_BaseColor" and the daylight one on "_Strength", so that neither
    // overwrites what the other has set.
    auto& nearby = bow.Add<DistanceFade>();
    nearby.ColorName = "_BaseColor";
    nearby.StartFadeColor = kWhite.WithAlpha(0);
    nearby.EndFadeColor = kWhite.WithAlpha(kOpacity);
    nearby.StartFadeDistance = kBrightestMetres;

    auto& daylight = bow.Add<AnimateMaterial>();
    daylight.renderer = picture;
    daylight.t = 1;
    // A quarter of the way each second, so that a change takes the full four seconds.
    daylight.speed = 1 / kFadeSeconds;
    daylight.shaderParams = {{.name = "_Strength", .useFloat = true}};
    world.hub.m_TimeDate->OnNight.Wire(daylight, &AnimateMaterial::TransitionOut);
    world.hub.m_TimeDate->OnMorning.Wire(daylight, &AnimateMaterial::TransitionIn);
}

}  // namespace mirelo
