/*
 * Builds the garden in which the creator previews a figure, high above the world, with its own
 * camera and sun. The stage is put on the UI layer, the one layer its camera draws. The figure
 * stays where it is: the camera moves instead, each frame, to follow the `framing` object and the
 * middle of a given screen area. The stage is returned switched off, and the creator's view turns
 * it on.
 */
#include <cmath>

#include "content/characters/human.h"
#include "content/creator/creator_parts.h"
#include "content/world/scenery.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "game/layers.h"
#include "game/presentation/rendering/effects/antialiasing.h"
#include "game/presentation/rendering/grass/grass_depth.h"
#include "game/presentation/rendering/quality_follower.h"
#include "game/shell/options/graphics_settings.h"

namespace mirelo {
namespace {

const Vec3 kStagePosition{0, 400, 0};
// Lawn and props share this height, a little below the stage's origin where the figure is placed.
constexpr float kLawnHeight = -0.14f;
constexpr float kLawnRadius = 5.5f;     // metres, to the fence
constexpr float kMatRadius = 1.05f;     // of the cream mat under the cushion
constexpr float kGrassLength = 0.075f;  // metres
constexpr float kFieldOfView = 30;
constexpr float kPitch = 4;
/// The camera stands a little to the right, to leave room for the window.
constexpr float kFacingTheCamera = 167;
// The share of the remaining way covered in each frame: from 0 towards 1 it goes to 0.12, then to
// about 0.23.
constexpr float kEasePerFrame = 0.12f;

/// Eases the camera so that the stage's middle stands where `framing` says, in the middle of a part of the screen.
class StageCamera : public Component {
public:
    // Forgets the last position, so that each showing starts right on the framing and does not
    // glide in from an old one.
    void OnEnable() override { shown.reset(); }

    void OnLateFrame() override {
        shown = Lerp(shown.value_or(framing->LocalPosition()), framing->LocalPosition(), kEasePerFrame);
        const Vec2 screen = Owner().Require<Camera>().PixelRect().size;
        // The view is 2 * z * tan(15°) high at distance z: at 4 metres about 2.14 metres, which on
        // a screen 1080 pixels high is some 0.002 metres per pixel.
        const float metresPerPixel = 2 * shown->z * std::tan(Radians(kFieldOfView / 2)) / screen.y;
        // An area centred at 600 on a screen 1920 wide gives -360 pixels, about 0.7 metres to the
        // left at that scale. A hidden area counts as centred.
        const float offCentre = area->Shown() ? area->ScreenRect().Center().x - screen.x / 2 : 0;
        // For the stage's middle to appear at a point in the camera's own axes, the camera must
        // stand at that point negated and turned by its rotation.
        Owner().SetLocalPosition(Owner().LocalRotation() * -(*shown + kRight * offCentre * metresPerPixel));
    }

    Ref<SceneObject> framing;
    Ref<UiRect> area;

private:
    std::optional<Vec3> shown;
};

Camera& AddStageCamera(SceneObject& stage, SceneObject& framing, UiRect& area) {
    Camera& camera = AddInkedCamera(stage.GetScene());
    camera.fieldOfView = kFieldOfView;
    camera.cullingMask = LayerBit(layer::kUi);
    camera.depth = 1;
    SceneObject& object = camera.Owner();
    object.name = "Stage Camera";
    object.tag = kUntagged;
    object.SetParent(&stage, Keep::LocalPose);
    object.SetLocalRotation(Euler(kPitch, 0, 0));
    object.Require<QualityFollower>().antialiasing = object.Require<Antialiasing>();
    auto& follower = object.Add<StageCamera>();
    follower.framing = framing;
    follower.area = area;
    return camera;
}

/// It is always morning here.
void AddStageSun(SceneObject& stage) {
    // Copied before the stage's own sun is added, while the search can still only find the
    // world's. That sun must therefore exist already.
    const SkyPalette palette = stage.GetScene().Require<SunLight>().palette;
    auto& sun = stage.AddChild("Stage Sun", {}, Euler(27, 22, 0)).Add<SunLight>();
    sun.sky = Material::Create("sky");
    sun.palette = palette;
    sun.hazeStart = 6;
    sun.hazeDepth = 30;
    sun.staysUp = true;
}

void AddGarden(SceneObject& stage) {
    SpawnModel(stage, "creator/stage");
    // Each row holds a model, its x and z, its turn in degrees and its scale.
    for (const Data& prop : Data::Load("creator/stage.lua").Items()) {
        SpawnModel(stage, prop[0].Text(), {prop[1].Float(), kLawnHeight, prop[2].Float()}, Euler(0, prop[3].Float(), 0))
            .SetLocalScale(prop[4].Float());
    }
}

/// Soft grass over the flat lawn, round the cushion. The grass option switches it with the rest.
void AddLawn(SceneObject& stage, Camera& camera) {
    SceneObject& lawn = stage.AddChild("Stage Lawn", {0, kLawnHeight, 0});
    lawn.SetLocalScale(2 * kLawnRadius);
    auto& layers = lawn.Add<GrassDepth>();
    layers.mesh = PlaneMesh();
    layers.mat = Material::Create("grass_layers");
    const Color green = GrassGreen(stage.GetScene());
    layers.mat->SetColor("_BaseColor", green);
    layers.mat->SetColor("_TipColor", GrassTipColor(green));
    // The bare middle is given as a fraction of the lawn's width: 1.05 / 11 is about 0.095, so the
    // grass begins at the edge of the mat.
    layers.mat->SetFloat("_Hole", kMatRadius / (2 * kLawnRadius));
    layers.mat->SetFloat("_StrandsPerMetre", 36);
    layers.mat->SetFloat("_FadeStart", 7);
    layers.mat->SetFloat("_FadeLength", 5);
    layers.grassLength = kGrassLength;
    layers.Cam = camera;
    camera.Owner().Require<QualityFollower>().lawn = layers;
    // The settings menu may be closed, so inactive objects are searched too. Without one, the lawn
    // just isn't tied to the option.
    if (auto* settings = stage.GetScene().Root().GetInChildren<GraphicsSettings>(Inactive::Include))
        settings->grass.emplace_back(lawn);
}

}  // namespace

PreviewStage AddPreviewStage(Scene& scene, UiRect& area) {
    SceneObject& stage = scene.Add("Creator Stage", kStagePosition);
    stage.SetActive(false);
    SceneObject& framing = stage.AddChild("Framing");
    Camera& camera = AddStageCamera(stage, framing, area);
    AddStageSun(stage);
    AddGarden(stage);
    AddLawn(stage, camera);
    SceneObject& figure = stage.AddChild("Preview", {}, Euler(0, kFacingTheCamera, 0));
    AddHuman(figure, kBareLook);
    // Comes last, so that it reaches everything built above; an object added later needs the layer
    // set by itself, or the stage's camera won't draw it.
    stage.SetLayerRecursively(layer::kUi);
    return {stage, figure, framing};
}

}  // namespace mirelo
