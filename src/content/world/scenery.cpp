/*
 * Sets up what the outdoor picture is made of: the camera with its effects, the sun with its sky,
 * and two kinds of grass on the terrain. The parts find each other through the scene, so the order
 * of calls matters. The camera comes before the sun, which looks up its bloom, and before the
 * grass, which is handed to its QualityFollower. The terrain comes before the grass, which takes
 * its colour and measures from it.
 */
#include "content/world/scenery.h"

#include "content/world/world_scene.h"
#include "engine/assets/mesh.h"
#include "engine/render/bloom_effect.h"
#include "engine/render/meshes/terrain.h"
#include "game/layers.h"
#include "game/presentation/rendering/auto_intensity.h"
#include "game/presentation/rendering/effects/antialiasing.h"
#include "game/presentation/rendering/grass/grass_follow_player.h"
#include "game/presentation/rendering/grass/grass_procedural.h"
#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/presentation/rendering/quality_follower.h"
#include "game/presentation/rendering/set_shadow_map_as_global_texture.h"

namespace mirelo {
namespace {

// Nine tufts to a cell, which with three blades of three corners each come to 81 vertices.
constexpr int kTuftsPerSide = 3;
constexpr int kShellCells = 40;  // a side, each a height sample of the terrain

SkyPalette PastelSky() {
    // Night, twilight, sunset, golden hour and day.
    const auto byHeight = [](std::uint32_t night, std::uint32_t twilight, std::uint32_t sunset, std::uint32_t golden,
                             std::uint32_t day) {
        // The parts of the palette share these five stops, so moving one shifts that moment for
        // the whole sky at once.
        return Gradient{{-0.26f, Color::Hex(night)},
                        {-0.1f, Color::Hex(twilight)},
                        {0.02f, Color::Hex(sunset)},
                        {0.18f, Color::Hex(golden)},
                        {0.38f, Color::Hex(day)}};
    };
    return {.zenith = byHeight(0x1b2058, 0x474694, 0x8f8fe0, 0x94befa, 0x86c5ff),
            .horizon = byHeight(0x4a4f9c, 0xdd8fb4, 0xffbf9a, 0xffe0cc, 0xf2e9fb),
            .haze = byHeight(0x434a92, 0x9877b4, 0xf5bcb4, 0xf1dde6, 0xd7e8fc),
            .cloud = byHeight(0x5f65ad, 0xb48cc4, 0xffd3d0, 0xfff3ea, 0xffffff),
            .light = byHeight(0xb2b9ff, 0xdfa5c8, 0xffd6ae, 0xfff1d9, 0xfffcf7),
            .shade = byHeight(0xffffff, 0xfff2ff, 0xfff0f4, 0xfffafa, 0xffffff)};
}

/// One grid cell of tufts, three blades each, laid out as the grass shader expects.
MeshPtr TuftsMesh() {
    struct Blade {
        float root, tip, height;
    };
    // Root and tip are sideways offsets: the outer blades lean away from the middle one, which
    // stands nearly upright and tallest.
    constexpr Blade kBlades[] = {{-0.03f, -0.085f, 0.12f}, {0, 0.005f, 0.18f}, {0.03f, 0.08f, 0.135f}};
    constexpr float kHalfWidth = 0.021f, kShare = 1.0f / kTuftsPerSide;

    auto mesh = std::make_shared<Mesh>();
    for (int tuft = 0; tuft < kTuftsPerSide * kTuftsPerSide; ++tuft) {
        for (const Blade& blade : kBlades) {
            for (const Vec2& corner :
                 {Vec2(blade.root - kHalfWidth, 0), Vec2(blade.tip, blade.height), Vec2(blade.root + kHalfWidth, 0)}) {
                // The index goes in before its position, while the count of positions is still the
                // number of the vertex about to be added. Corners are not shared between blades.
                mesh->indices.push_back(mesh->positions.size());
                mesh->positions.emplace_back(corner, 0);
                // Not a direction but the tuft's place within the cell, as shares of its side.
                // Tuft 5 is in column 2 and row 1, which gives (2/3, 1/3, 1/3); the middle value
                // is the share itself. Recomputing or normalizing the normals would lose the
                // layout.
                mesh->normals.push_back(Vec3(tuft % kTuftsPerSide, 1, tuft / kTuftsPerSide) * kShare);
                // The second coordinate is 0 at the root and 1 at the tip.
                mesh->uvs.emplace_back(0, corner.y > 0);
            }
        }
    }
    return mesh;
}

GrassFollowPlayer& AddGrassOn(Scene& scene, Terrain& terrain) {
    auto& grass = scene.Add("Grass").Add<GrassFollowPlayer>();
    grass.terrain = terrain;
    grass.mesh = TuftsMesh();
    grass.spacing = 0.9f;
    grass.sproutDistance.x = 40;
    grass.material = Material::Create("grass");
    // Read from the terrain's own grass layer, so that the tufts match the ground they grow from.
    // The shells take theirs the same way.
    const Color green = GrassGreen(scene);
    grass.material->SetMainColor(green);
    grass.material->SetColor("_TipColor", GrassTipColor(green));
    return grass;
}

/// A soft lawn under the tufts, round the player, at the finest levels.
GrassProcedural& AddShellsOn(Scene& scene, Terrain& terrain) {
    auto& shells = scene.Add("Shell Grass").Add<GrassProcedural>();
    shells.terrain = terrain;
    shells.compute = Shader::Find("grass_shells");
    shells.mat = Material::Create("grass_procedural");
    shells.GrassColor = GrassGreen(scene);
    shells.mat->SetColor("_TipColor", GrassTipColor(shells.GrassColor));
    // The size of one terrain cell. There is one cell fewer than there are samples: 513 samples
    // over 1024 metres make cells of 2 metres.
    shells.Extent = Vec2(terrain.Data().size.x, terrain.Data().size.z) / Vec2(terrain.Data().resolution - 1);
    shells.size = kShellCells;
    shells.layerFade = 0.45f;
    shells.minimumLayers = 2;
    shells.layerSpacing = 0.009f;
    shells.TextureFade1 = 10;
    shells.TextureFade2 = 0.1f;
    shells.WindIntensity = 0.015f;
    return shells;
}

}  // namespace

// Needs a terrain in the scene with a layer at ground::kGrass. Repainting that layer recolours
// both kinds of grass when they are next built.
Color GrassGreen(const Scene& scene) {
    return scene.Require<Terrain>().Data().layers.at(ground::kGrass).color;
}

Color GrassTipColor(Color green) {
    return Lerp(green, Color::Hex(0xf0ffb8), 0.5f);
}

Camera& AddInkedCamera(Scene& scene) {
    SceneObject& object = scene.Add("Main Camera");
    object.tag = kMainCameraTag;
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 50;
    auto& quality = object.Add<QualityFollower>();
    object.Add<Antialiasing>().mode = AAMode::FXAA1PresetB;

    auto& outline = object.Add<PPComputeMultipass>();
    outline.effectMaterial = Material::Create("effects/world_color");
    outline.effectMaterial->SetVector("_HSV", Vec3(0, 1, 1));
    outline.depthShader = Shader::Find("effects/depth");
    outline.outlineColor = {0.62f, 0.46f, 0.58f, 0.3f};
    outline.outlinePixelWidth = 1;
    outline.noiseStrength = 0;
    // The follower gets its outline here, but its grass and shells only once AddGrass has run.
    quality.outline = outline;

    auto& bloom = object.Add<BloomEffect>();
    bloom.intensity = 1.4f;
    // Starts switched off. AddSun later finds it and passes it to AutoIntensity.
    bloom.SetEnabled(false);
    return camera;
}

SunLight& AddSun(Scene& scene) {
    // It rises in the east and passes to the south, so that it shines on the café's front.
    SceneObject& path = scene.Add("Sun Path", {}, Euler(-40, 0, 0) * Euler(0, -90, 0));
    // The path above holds the tilt of the arc and this child only the time, so that turning the
    // child about its own x keeps the arc. At 15 degrees an hour from -90 at midnight, nine
    // o'clock is -90 + 135 = 45.
    SceneObject& object = path.AddChild("Sun", {}, Euler(45, 0, 0));
    auto& sun = object.Add<SunLight>();
    object.Add<SetShadowMapAsGlobalTexture>();  // ready for effects that read the shadow map
    sun.sky = Material::Create("sky");
    sun.palette = PastelSky();

    auto& dimmer = object.Add<AutoIntensity>();
    dimmer.shadowStrength = 1;
    // Looked up once, here, so the camera must already be in the scene. Inactive ones are included
    // in the search.
    dimmer.Bloom = scene.Root().GetInChildren<BloomEffect>(Inactive::Include);
    dimmer.NightAmbient = {0.41f, 0.43f, 0.75f};
    dimmer.maxIntensity = 1.25f;
    dimmer.minIntensity = 0.45f;
    // Day and night share one material, as the palette already carries the colours from one to the
    // other.
    dimmer.dayMat = dimmer.nightMat = sun.sky;
    return sun;
}

void AddMainCamera(World& world) {
    Camera& camera = AddInkedCamera(world.scene);
    camera.Owner().SetPose({308, 51, -62}, Euler(4, 0, 0));
    // The hub is given the same component that the camera's QualityFollower holds, so both act on
    // one outline.
    world.hub.m_PostProcess = camera.Owner().Require<PPComputeMultipass>();
}

// Needs both the terrain and a camera made by AddInkedCamera, whose QualityFollower takes hold of
// the two grasses.
void AddGrass(Scene& scene) {
    auto& quality = scene.Require<QualityFollower>();
    quality.grass = AddGrassOn(scene, scene.Require<Terrain>());
    quality.shells = AddShellsOn(scene, scene.Require<Terrain>());
}

void AddSunSkyAndGrass(World& world) {
    AddSun(world.scene);
    AddGrass(world.scene);
}

}  // namespace mirelo
