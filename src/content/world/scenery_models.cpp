/*
 * Turns a model's specially named nodes into colliders, lamps, smoke and rain shelters.
 * AddSceneryModel adds the model to the object, then goes through its nodes once and hands each
 * marker to the helper for its name. The box markers get their size from their own scale, and
 * their layer decides what they stop. LoopModelClip works on an object that already has its model.
 */
#include "content/world/scenery_models.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "game/layers.h"
#include "game/shell/rain_cloud.h"

namespace mirelo {
namespace {

/// A capsule's round ends are sunk into the ground and lifted over the top, so that its sides are upright.
void AddPost(SceneObject& marker) {
    constexpr float kWidestPoleMetres = 0.65f;
    // Tested before the scale is reset below, since the scale is where the post's width is kept.
    // Wider posts stay on the layer they came with.
    if (marker.LocalScale().x <= kWidestPoleMetres) marker.layer = layer::kPole;
    const Vec3 size = marker.LocalScale();
    // The size moves from the scale into the collider; left in both, it would count twice. A
    // marker 0.6 wide and 2 high gets a radius of 0.3, a height of 2.3 and a centre 0.15 down.
    marker.SetLocalScale(1);
    auto& post = marker.Add<CapsuleCollider>();
    post.radius = size.x / 2;
    post.height = size.y + post.radius;
    post.center.y = -post.radius / 2;
}

void AddFitting(SceneObject& marker) {
    marker.layer = layer::kPole;
    marker.Add<BoxCollider>();
}

void AddMountStop(SceneObject& marker) {
    marker.layer = layer::kMountStop;
    marker.Add<BoxCollider>();
}

void AddKeeperSide(SceneObject& marker) {
    marker.layer = layer::kPlayerBlocker;
    marker.Add<BoxCollider>();
}

void AddShade(SceneObject& marker) {
    marker.layer = layer::kCameraBlocker;
    marker.Add<BoxCollider>();
}

void AddLamp(SceneObject& marker) {
    auto& light = marker.Add<PointLight>();
    light.onlyAtNight = true;
    // A higher lamp reaches further, to light the ground below it: one 3 metres up has a range of
    // 7. The height is measured from the node's parent.
    light.range = 4 + marker.LocalPosition().y;
}

void AddSmoke(SceneObject& marker) {
    // Turns the marker's forward to point up, so that the cone opens skywards. The second
    // direction must be another than up, or the turn about the axis would be undefined.
    marker.SetLocalRotation(LookRotation(kUp, kForward));
    auto& smoke = marker.Add<ParticleSystem>();
    smoke.material = ParticleMaterial(ParticleSprite::Dot);
    smoke.shape = {.kind = EmitterShape::Kind::Cone, .angle = 8};
    // With a life of 4 seconds, about five puffs hang over a chimney at a time.
    smoke.rate = 1.2f;
    smoke.startLifetime = 4;
    smoke.startSpeed = 0.6f;
    smoke.startSize = {0.7f, 1};
    smoke.acceleration = {0.12f, 0, 0.05f};
    smoke.sizeOverLife = Curve::Linear({{0, 0.25f}, {1, 1}});
    smoke.colorOverLife = {{0, kWhite.WithAlpha(0.7f)}, {1, kWhite.WithAlpha(0)}};
}

}  // namespace

void AddSceneryModel(SceneObject& object, std::string_view model) {
    const ModelInstance& instance = AddModel(object, model);
    // The instance's nodes and renderers and the model's own nodes run in the same order, so one
    // index serves them together.
    for (size_t i = 0; i < instance.nodes.size(); ++i) {
        const auto& node = instance.nodes[i];
        // Window panes and the insides of rooms lie on walls that cast the same shadow.
        const ModelMaterial& material = instance.model->nodes[i].material;
        if (material.glow > 0 || material.nightGlow.a > 0) instance.renderers[i]->shadows = ShadowCasting::Off;
        // Names are compared whole, capitals included. A marker spelt otherwise stays a plain
        // node, without any warning.
        if (node->name == "Solid") node->Add<BoxCollider>();
        if (node->name == "Post") AddPost(*node);
        if (node->name == "Fitting") AddFitting(*node);
        if (node->name == "Shade") AddShade(*node);
        if (node->name == "Shelter") node->Add<RainShelter>();
        if (node->name == "Mount Stop") AddMountStop(*node);
        if (node->name == "Keeper Side") AddKeeperSide(*node);
        if (node->name == "Light") AddLamp(*node);
        if (node->name == "Smoke") AddSmoke(*node);
    }
}

// The object must have been given its model first, since the clips are looked up in its
// ModelInstance.
void LoopModelClip(SceneObject& object, std::string_view clip) {
    object.Add<Animator>().SetController(
        AnimatorController::ForClips(object.Require<ModelInstance>().model->clips, clip));
}

SceneObject& AddWaterSurface(SceneObject& parent, Vec3 centre, Vec2 size) {
    SceneObject& surface = parent.AddChild("Surface");
    surface.SetPosition(centre);
    surface.SetLocalScale({size.x, 1, size.y});
    surface.Add<MeshRenderer>(PlaneMesh(), Material::Create("water")).shadows = ShadowCasting::Off;
    return surface;
}

}  // namespace mirelo
