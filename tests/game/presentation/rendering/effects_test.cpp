/*
 * Sets image effects on one test camera and judges them by the picture it draws and by the command
 * lists they hang on its events. The fixture puts a pale red cube on white, so a test can tell
 * ink, background and cube apart by single colour channels. Effects go on through a helper that
 * switches the camera's object off until their fields are filled, and the outline helper puts
 * antialiasing there first. Several tests resize the screen or switch an effect off and on, then
 * check that its targets and lists were remade or taken away without being doubled.
 */
#include "engine/render/bloom_effect.h"
#include "game/presentation/rendering/auto_intensity.h"
#include "game/presentation/rendering/effects/antialiasing.h"
#include "game/presentation/rendering/effects/command_buffer_hacks.h"
#include "game/presentation/rendering/effects/painterly_image_effect.h"
#include "game/presentation/rendering/effects/post_process_compute.h"
#include "game/presentation/rendering/effects/post_process_simple.h"
#include "game/presentation/rendering/effects/reconstruct_normals.h"
#include "game/presentation/rendering/effects/vulkan_color_fix.h"
#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/presentation/rendering/set_shadow_map_as_global_texture.h"
#include "game/shell/local_weather.h"
#include "game/shell/mirelo_global.h"
#include "support/drawing_test.h"

namespace mirelo {
namespace {

using testing::Contains;

class EffectsTest : public DrawingTest {
protected:
    EffectsTest() {
        // White and the cube's colour both have a red of 1, so neither counts as ink in
        // InkedPixels. Their greens, 1 and 0.5, are what tell the cube from the background.
        camera.background = kWhite;
        AddCube({0, 0, 2.5f}, {1, 0.5f, 0.5f});
    }

    /// Adds a component to the camera, set up before it is enabled.
    template <class T>
    T& AddEffect(std::function<void(T&)> setUp = [](T&) {}) {
        // While the object is off, the new component is not enabled, so setUp can fill its fields
        // first. Added to a live camera, an effect would start up with its materials and shaders
        // still empty.
        camera.Owner().SetActive(false);
        T& effect = camera.Owner().Add<T>();
        setUp(effect);
        camera.Owner().SetActive(true);
        return effect;
    }

    PPComputeMultipass& AddOutline(float width = 2, bool singleAxis = true) {
        // Added once and kept, so a test that calls AddOutline in a loop does not pile up
        // antialiasing effects.
        if (!camera.Owner().Get<Antialiasing>()) AddEffect<Antialiasing>();
        return AddEffect<PPComputeMultipass>([=](auto& outline) {
            outline.effectMaterial = Material::Create("effects/world_color");
            outline.depthShader = Shader::Find("effects/depth");
            outline.outlineColor = kBlack;
            outline.outlinePixelWidth = width;
            outline.OutlineMod2 = 1;
            // Noise is off so that the width of the ink can be counted exactly.
            outline.noiseStrength = 0;
            outline.singleAxis = singleAxis;
        });
    }

    /// How many pixels of the middle row are inked.
    int InkedPixels() {
        const Image picture = Picture();
        int count = 0;
        // The comparison adds 1 for each dark pixel. A red under 0.5 can only come from the ink
        // here, or from an effect that darkens the whole picture.
        for (int x = 0; x < picture.width; ++x) count += Rgb(picture, x, picture.height / 2).r < 0.5f;
        return count;
    }

    std::size_t ListsAt(CameraEvent event) const { return camera.CommandsAt(event).size(); }
};

TEST_F(EffectsTest, OutlinesAreAsWideAsAskedInBothFormsOfTheFlood) {
    for (const bool singleAxis : {true, false}) {
        for (const int width : {0, 1, 2, 4, 8}) {
            auto& outline = AddOutline(width, singleAxis);
            // The middle row crosses the cube's left and right edges and finds twice the width in
            // ink at each: a width of 2 gives 4 + 4 = 8 pixels, and 0 gives none.
            EXPECT_EQ(InkedPixels(), 4 * width) << "width " << width << ", single axis " << singleAxis;
            // The old outline must be gone, and a frame run, before the next is added, or the ink
            // of both would be counted.
            Destroy(outline);
            RunFrames();
        }
    }
}

TEST_F(EffectsTest, AnOutlineThinnerThanAPixelIsOnePixelOfInk) {
    AddOutline(0.7f);
    // One pixel at each of the two edges: 0.7 is raised to a whole pixel and not lost.
    EXPECT_EQ(InkedPixels(), 2);
}

TEST_F(EffectsTest, TransparentThingsCoverOutlines) {
    AddOutline();
    // At 0.5 the quad stands before the cube, whose near face is at 2. The count drops to 0 only
    // if the ink is laid before transparent things are drawn.
    NewObject("Veil", {0, 0, 0.5f}).Add<MeshRenderer>(QuadMesh(), Material::Unlit());
    EXPECT_EQ(InkedPixels(), 0);
}

TEST_F(EffectsTest, InvertAndDarkModeSurviveAResizeAndToggleBack) {
    auto& outline = AddOutline();
    outline.ToggleInvert();
    // Resized while inverted, so the targets that are remade must keep the inversion. The pixel at
    // (1, 1) is background, white turned to black.
    Use<Screen>().size = {48, 40};
    EXPECT_THAT(Rgb(Picture(), 1, 1), Near({0, 0, 0}));
    EXPECT_EQ(outline.colorTextures[0]->Size(), Vec2i(48, 40));
    // Still one list at each event: remaking the targets replaces the old lists instead of adding
    // to them.
    EXPECT_EQ(ListsAt(CameraEvent::AfterTransparent), 1u);
    EXPECT_EQ(ListsAt(CameraEvent::BeforeTransparent), 1u);

    // The inversion is undone first, so that the dark corner below is the work of dark mode alone.
    outline.ToggleInvert();
    outline.ToggleDarkMode();
    EXPECT_LT(Rgb(Picture(), 1, 1).r, 0.3f);
    outline.ToggleDarkMode();
    outline.wiggleAnimate = 1.1381f;
    EXPECT_THAT(Rgb(Picture(), 1, 1), Near({1, 1, 1}));
}

TEST_F(EffectsTest, TheGlobalFadeDimsTheWorld) {
    AddOutline();
    // Set among the global shader values and not on the outline's material, as the fade is shared
    // by whatever reads it.
    Use<Graphics>().globals.SetFloat("_Fade", 1);
    EXPECT_LT(Rgb(Picture(), 1, 1).r, 0.3f);
}

TEST_F(EffectsTest, AHalfBuiltOutlineLeavesNothingOnTheCamera) {
    // At a height of 7 the outline gets only as far as its first list. What it did add must still
    // be taken off when it is switched off.
    Use<Screen>().size = {64, 7};
    auto& outline = AddOutline();
    EXPECT_EQ(ListsAt(CameraEvent::AfterTransparent), 0u);
    EXPECT_EQ(ListsAt(CameraEvent::BeforeTransparent), 1u);
    outline.SetEnabled(false);
    EXPECT_EQ(ListsAt(CameraEvent::BeforeTransparent), 0u);
    EXPECT_TRUE(camera.colorBuffers.empty());

    outline.SetEnabled(true);
    Use<Screen>().size = Vec2i(kSide);
    // Back at full size the outline is whole again: 4 times the default width of 2.
    EXPECT_EQ(InkedPixels(), 8);
}

TEST_F(EffectsTest, EveryAntialiasingModeSoftensASlantedEdgeAndAnUnknownOneCopies) {
    // Upright edges could fall exactly between pixels and leave nothing to blend, whatever the
    // mode.
    FindObject("Cube")->SetRotation(Euler(0, 0, 20));
    auto& antialiasing = AddEffect<Antialiasing>();
    for (int mode = 0; mode <= 7; ++mode) {
        antialiasing.mode = static_cast<AAMode>(mode);
        const Image picture = Picture();
        int blended = 0;
        // Starts at 1 and steps by 4 to read the green of each RGBA pixel. The cube's green is
        // about 128 and the background's 255, so a value between 150 and 245 is a blend of the
        // two.
        for (std::size_t green = 1; green < picture.rgba.size(); green += 4)
            blended += picture.rgba[green] > 150 && picture.rgba[green] < 245;
        // Comparing the two conditions checks both ways: modes 0 to 6 must blend more than 20
        // pixels, and 7, which is no known mode, must not.
        EXPECT_EQ(blended > 20, mode < 7) << "mode " << mode << " blended " << blended;
    }
}

TEST_F(EffectsTest, AnEffectSwitchesOffWithoutWhatItNeeds) {
    auto& effect = AddEffect<Antialiasing>();
    const ShaderPtr shader = Shader::Find("copy");
    const MaterialPtr material = effect.CheckShaderAndCreateMaterial(shader, nullptr);
    // A material already made for this shader is handed back as it is, so repeated checks do not
    // make new ones.
    EXPECT_EQ(effect.CheckShaderAndCreateMaterial(shader, material), material);
    EXPECT_TRUE(effect.CheckSupport(true, true));
    EXPECT_TRUE(camera.makesDepthTexture);

    // Without a shader the result is null even though a material is passed in, and the effect
    // switches itself off.
    EXPECT_EQ(effect.CheckShaderAndCreateMaterial(nullptr, material), nullptr);
    EXPECT_THAT(logLines, Contains("Missing shader in Camera (Antialiasing)"));
    EXPECT_FALSE(effect.Enabled());

    // The missing shader left the effect off. It has to be on again, or the last check would hold
    // without CheckSupport doing anything.
    effect.SetEnabled(true);
    Use<Graphics>().features.floatTargets = false;
    EXPECT_FALSE(effect.CheckSupport(false, true));
    EXPECT_FALSE(effect.Enabled());
}

TEST_F(EffectsTest, TheSimpleEffectCyclesItsStylesAndDropsEachPassByItself) {
    auto& elsewhere = NewObject().Add<Camera>();
    // The second camera is there to carry the global outline and must not draw over the picture
    // that is tested.
    elsewhere.SetEnabled(false);
    elsewhere.Owner().Add<Antialiasing>();
    MireloGlobal::instance().m_PostProcess = elsewhere.Owner().Add<PPComputeMultipass>();
    MireloGlobal::postProcess()->depthShader = Shader::Find("effects/depth");

    auto& simple = AddEffect<PostProcessSimple>();
    // With no style chosen yet, the pass before the opaque things stands alone, and the one after
    // the transparent things is left out.
    EXPECT_EQ(ListsAt(CameraEvent::BeforeOpaque), 1u);
    EXPECT_EQ(ListsAt(CameraEvent::AfterTransparent), 0u);
    simple.SetEnabled(false);
    EXPECT_EQ(ListsAt(CameraEvent::BeforeOpaque), 0u);

    simple.SetEnabled(true);
    simple.styles = {Material::Create("effects/poster"), Material::Create("effects/poster")};
    simple.ToggleInvert();
    simple.CycleStyle();
    // With two styles the second step wraps round to the first, so styles[0] is in use again.
    simple.CycleStyle();
    EXPECT_EQ(simple.effectMaterial, simple.styles[0]);
    // The inversion was switched on before the styles were cycled and still holds: the cube's (1,
    // 0.5, 0.5) becomes (0, 0.5, 0.5).
    EXPECT_THAT(Rgb(Picture()), Near({0, 0.5f, 0.5f}, 0.02f));
}

TEST_F(EffectsTest, TheComputeEffectRemakesItsTargetsAfterAResize) {
    AddEffect<PainterlyImageEffect>();
    auto& antialiasing = AddEffect<Antialiasing>();
    auto& compute = AddEffect<PostProcessCompute>([](auto& effect) {
        // One material is both the current one and the sole style, so the CycleStyle call below
        // comes back to it.
        effect.styles = {effect.effectMaterial = Material::Create("effects/poster")};
        effect.outlineMaterial = Material::Create("effects/poster");
        effect.makeNormals = true;
    });
    compute.styles[0]->SetFloat("_ColorSens", 5);
    compute.CycleStyle();
    Use<Screen>().size = {48, 40};
    // One pixel at each edge of the cube, drawn after the resize.
    EXPECT_EQ(InkedPixels(), 2);
    EXPECT_EQ(antialiasing.rt->Size(), Vec2i(48, 40));
    EXPECT_EQ(ListsAt(CameraEvent::AfterTransparent), 1u);
}

TEST_F(EffectsTest, TheInspectionPassesShowDepthAndNormals) {
    AddOutline();
    auto& hacks =
        AddEffect<CommandBufferHacks>([](auto& effect) { effect.depthShader = Shader::Find("effects/depth"); });
    Use<Screen>().size = {60, 60};
    // The cube is centred at 2.5 and is 1 deep, so its near face is at 2, shown as a grey of 2 /
    // 12, about 0.167.
    EXPECT_THAT(Rgb(Picture()), Near(Vec3(2.0f / 12), 0.01f));
    // Off again, so that the depth view does not hide the normals.
    hacks.SetEnabled(false);

    auto& normals = AddEffect<ReconstructNormals>(
        [](auto& effect) { effect.shader = Shader::Find("effects/reconstruct_normals"); });
    auto show = std::make_shared<CommandList>();
    // Copies the texture of normals to the screen. The list is added after the effect's own, so it
    // runs once the normals are there.
    show->Blit("_Temp5", kCameraTarget);
    camera.AddCommands(CameraEvent::AfterTransparent, show);
    // A normal facing the camera is (0, 0, -1). Halved and raised by 0.5 it becomes (0.5, 0.5, 0).
    EXPECT_THAT(Rgb(Picture()), Near({0.5f, 0.5f, 0}, 0.01f));
    EXPECT_TRUE(normals.Enabled());

    // Added directly, without AddEffect, so it starts with no shader and must switch itself off.
    auto& lacking = camera.Owner().Add<ReconstructNormals>();
    RunFrames();
    EXPECT_FALSE(lacking.Enabled());
    EXPECT_THAT(logLines, Contains("Shader missing."));
}

TEST_F(EffectsTest, AnObliqueNearPlaneLeavesTheDepthsThatOutlinesAreFoundIn) {
    AddOutline();
    const int inked = InkedPixels();
    // The tilted plane passes through (0, 0, 1), and the whole cube lies beyond it. Even the
    // face's corner at (-0.5, 0.5, 2) gives -0.15 - 0.25 + 1 = 0.6, above zero, so nothing is cut
    // away and the ink should match the count taken before.
    camera.customProjection = camera.ObliqueProjection({0, 0, 1}, Normalized(Vec3(0.3f, -0.5f, 1)));
    EXPECT_EQ(InkedPixels(), inked);
    AddEffect<CommandBufferHacks>([](auto& effect) { effect.depthShader = Shader::Find("effects/depth"); });
    Use<Screen>().size = {60, 60};
    EXPECT_THAT(Rgb(Picture()), Near(Vec3(2.0f / 12), 0.01f)) << "the cube's face, two metres ahead";
}

TEST_F(EffectsTest, TheColourFixActsOnlyOnMaliUnderVulkan) {
    Use<Graphics>().features.name = "ARM MALI-G72";
    // The same chip is tried under both interfaces. Under the first the cube's green stays 0.5;
    // under the second it is raised to 0.5 ^ (1 / 2.2), about 0.73.
    for (const auto& [api, green] : {std::pair("OpenGL ES", 0.5f), std::pair("Vulkan", 0.73f)}) {
        Use<Graphics>().features.api = api;
        camera.Owner().Add<VulkanColorFix>().gammaMaterial = Material::Create("effects/gamma");
        EXPECT_NEAR(Rgb(Picture()).g, green, 0.02f);
    }
}

TEST_F(EffectsTest, TheSunsHeightSetsTheLightAndTheBloom) {
    auto& sun = NewObject("Sun").Add<SunLight>();
    sun.sky = Material::Create("sky");
    sun.Owner().Add<SetShadowMapAsGlobalTexture>().SetupCommandBuffer();
    auto& dimmer = sun.Owner().Add<AutoIntensity>();
    dimmer.Bloom = camera.Owner().Add<BloomEffect>();
    dimmer.DayAmbient = kWhite;
    dimmer.NightAmbient = kBlack;

    const struct {
        float forwardY, intensity, threshold;
    } cases[] = {{-1, 3, 0}, {-0.3f, 2.625f, 0}, {0.19f, 0.089f, 0}, {0.3f, 0, 0.752f}, {1, 0, 0.25f}};
    for (const auto [forwardY, intensity, threshold] : cases) {
        // A positive pitch turns the sun downwards, hence the minus: a forwardY of -1 becomes a
        // pitch of 90 degrees, the sun overhead.
        sun.Owner().SetRotation(Euler(-Degrees(std::asin(forwardY)), 0, 0));
        // The picture itself is not looked at; drawing it lets the dimmer update the sun.
        Picture();
        EXPECT_NEAR(sun.intensity, intensity, 0.01f);
        // The ambient runs from black at night to white by day with the light's share of its
        // greatest intensity, 3: 2.625 gives 0.875.
        EXPECT_NEAR(sun.ambient.r, intensity / 3, 0.01f);
        // A bloom that is switched off counts as 0, so the rows with a threshold of 0 expect no
        // bloom while the sun gives light.
        EXPECT_NEAR(dimmer.Bloom->Enabled() ? dimmer.Bloom->threshold : 0, threshold, 0.01f);
    }
    for (const auto& [angle, wrapped] : {std::pair(-10, 350), {360, 0}, {370, 10}})
        EXPECT_EQ(AutoIntensity::Clamp0360(angle), wrapped);
}

TEST_F(EffectsTest, RainRoundThePlayerDimsTheSunAndSoftensItsShadows) {
    auto& sun = NewObject("Sun").Add<SunLight>();
    sun.Owner().SetRotation(Euler(90, 0, 0));
    auto& dimmer = sun.Owner().Add<AutoIntensity>();
    dimmer.shadowStrength = 1;
    dimmer.weather = NewObject("Weather").Add<LocalWeather>();
    const PropertyId shadows("_MireloShadowStrength");
    // Both values fall in a straight line with the rain. At 0.5 the light loses a quarter, 3 *
    // 0.75 = 2.25, and the shadows 0.5 * 0.8, leaving 0.6.
    for (const auto& [rain, intensity, strength] :
         {std::tuple(0.0f, 3.0f, 1.0f), {1, 1.5f, 0.2f}, {0.5f, 2.25f, 0.6f}}) {
        dimmer.weather->rain = rain;
        Picture();
        EXPECT_NEAR(sun.intensity, intensity, 0.01f) << rain;
        EXPECT_NEAR(Use<Graphics>().globals.GetFloat(shadows), strength, 0.01f) << rain;
    }
}

}  // namespace
}  // namespace mirelo
