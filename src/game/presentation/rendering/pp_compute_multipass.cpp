/*
 * Points the camera at colour, normals and depth targets of its own, and hangs two command lists
 * on it: one that makes the depth readable before transparent things draw, one that inks outlines
 * after them. `Create` is called on enabling, at the first frame and after a change of size, and
 * keeps whatever already exists. `OnFrame` sends the settings to the material each time, while
 * whatever is recorded into a list stays as it was until `TearDown` and another `Create`.
 */
#include "game/presentation/rendering/pp_compute_multipass.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "game/presentation/rendering/effects/antialiasing.h"

namespace mirelo {
namespace {

// Indexes `colorTextures`, so the order must match the list given to `RedirectCamera` in
// `SetupTargets`.
enum Slot { kColor, kNormals, kModifiedDepth };

constexpr PropertyId kNearestPoint = "_NearestPoint";
constexpr PropertyId kNearestPointPingPong = "_NearestPointPingPong";

// The sRGB curve: straight near black, a power above it, so 0.5 becomes about 0.214.
float ToLinear(float gamma) {
    return gamma <= 0.04045f ? gamma / 12.92f : std::pow((gamma + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

void PPComputeMultipass::ToggleInvert() {
    invert = !invert;
    if (outlineMat) outlineMat->SetInt("_invert", invert);
}

void PPComputeMultipass::ToggleDarkMode() {
    darkMode = !darkMode;
    // The shader's number runs the other way, 0 for dark and 1 for light, as in `SetParams`.
    if (outlineMat) outlineMat->SetFloat("_darkMode", darkMode ? 0 : 1);
}

void PPComputeMultipass::RTS(TextureFormat format) {
    LogDebug("{} {}", FormatName(format),
             Use<Graphics>().features.CanRenderTo(format) ? "supported" : "NOT supported!");
}

void PPComputeMultipass::OnFrame() {
    // Targets and recorded lists belong to one size, so all are dropped and made anew.
    if (SizeChanged()) {
        TearDown();
        Create();
    }
    SetParams();
}

void PPComputeMultipass::SetupTargets() {
    // Targets that exist mean that the camera is already redirected.
    if (!colorTextures.empty()) return;
    antialias = Owner().Require<Antialiasing>();
    RedirectCamera(colorTextures, depthTexture,
                   {{"ColorCustom", TextureFormat::Rgba8},
                    {"Normals_Outline", TextureFormat::Rgb10A2},
                    {"Modified_Depth", TextureFormat::RFloat}});
    // Filtering would blend the normals on both sides of an edge.
    colorTextures[kNormals]->filter = TextureFilter::Point;
    antialias->rt = colorTextures[kColor];
}

void PPComputeMultipass::SetParams() {
    // Set before the early return, so it holds even without a material. The depth is read from the
    // third target instead.
    Cam().makesDepthTexture = false;
    if (!outlineMat) return;
    const std::pair<PropertyId, float> numbers[] = {{"_OutlineWidth", outlinePixelWidth},
                                                    {"_DepthSensitivity", depthSensitivity},
                                                    {"_NormalsSensitivity", normalsSensitivity},
                                                    {"_Mod1", Modifier1},
                                                    {"_Mod2", Modifier2},
                                                    {"_fogFactor", fogFactor},
                                                    {"_OutlineMod1", OutlineMod1},
                                                    {"_OutlineMod2", OutlineMod2},
                                                    {"_gapFreq1", gapFrequency1},
                                                    {"_gapFreq2", gapFrequency2},
                                                    {"_gapCutoff", gapCutoff},
                                                    {"_wiggleFreq1", wiggleFrequency1},
                                                    {"_wiggleFreq2", wiggleFrequency2},
                                                    {"_wiggleStrength", wiggleStrength},
                                                    {"_wiggleAnimate", wiggleAnimate},
                                                    {"_noiseStrength", noiseStrength},
                                                    {"_darkMode", darkMode ? 0.0f : 1.0f}};
    for (const auto& [name, value] : numbers) outlineMat->SetFloat(name, value);
    outlineMat->SetColor("_OutlineColor", outlineColor);
    outlineMat->SetTexture("_NoiseTex", noiseTex2D);
    if (effectMaterial) outlineMat->SetVector("_HSV", effectMaterial->GetVector("_HSV"));
}

void PPComputeMultipass::Create() {
    SetupTargets();
    // A shader set on the object wins over the one found by name. The material outlives
    // `TearDown`, so a change of size reuses it.
    if (!outlineMat) outlineMat = std::make_shared<Material>(outlineShader ? outlineShader : Shader::Find(shaderName));
    SetParams();
    if (!commandBuffer2) {
        commandBuffer2 = std::make_shared<CommandList>("commandBuffer2");
        RecordDepthCopy(*commandBuffer2);
        Cam().AddCommands(CameraEvent::BeforeTransparent, commandBuffer2);
    }
    // The targets may have been made before a change of size that is yet to be seen.
    if (commandBuffer || colorTextures[kColor]->Size() != Cam().PixelSize() || !NoteSize()) return;
    commandBuffer = std::make_shared<CommandList>("commandBuffer");
    // Decided when the list is recorded: a width that later crosses 1 changes the path at the next
    // rebuild. `antialias` must be pointed at whichever picture the path ends in.
    if (outlinePixelWidth < 1) {
        inked = Texture::Blank(Cam().PixelSize(), TextureFormat::Rgba8, "Inked");
        // Read only pixel for pixel, which is cheaper unfiltered.
        colorTextures[kColor]->filter = TextureFilter::Point;
        antialias->rt = inked;
        RecordHairline(*commandBuffer);
    } else {
        colorTextures[kColor]->filter = TextureFilter::Linear;
        antialias->rt = colorTextures[kColor];
        RecordOutline(*commandBuffer);
    }
    Cam().AddCommands(CameraEvent::AfterTransparent, commandBuffer);
}

/// Transparent things draw into the colour alone, so the depth that the camera wrote can be read as it is.
void PPComputeMultipass::RecordDepthCopy(CommandList& commands) const {
    commands.SetGlobalTexture("_CameraDepthTexture", colorTextures[kModifiedDepth]);
}

void PPComputeMultipass::RecordWorldColor(CommandList& commands) const {
    commands.GetTemporary("_Temp7");
    commands.SetTarget("_Temp7", depthTexture);
    commands.ClearTarget(kClear);
    commands.DrawMesh(useSphere ? sphere : FullscreenTriangle(), effectMaterial);
    commands.SetGlobalTexture("_WorldColor", "_Temp7");
}

void PPComputeMultipass::RecordFlood(CommandList& commands) const {
    // A width of 4 gives log2(5), about 2.32, rounded up to 3, so the first step is 2 and the
    // jumps are 4, 2 and 1 pixels. A width of 1 leaves step 0 alone.
    const int firstStep = CeilToInt(std::log2(std::max(outlinePixelWidth, 0.0f) + 1)) - 1;
    // Full steps swap the two targets, and the last must end in the first.
    commands.SetTarget(singleAxis || firstStep % 2 != 0 ? kNearestPoint : kNearestPointPingPong);
    commands.ClearTarget(kClear);
    commands.DrawFullscreen(outlineMat, SHADER_PASS_JFA_INIT);

    for (int step = firstStep; step >= 0; --step) {
        // Steps 2, 1 and 0 send 4.5, 2.5 and 1.5.
        const float width = static_cast<float>(1 << step) + 0.5f;
        if (singleAxis) {
            // Along x, then along y: the two blits go to the second target and back, so each step
            // ends in the first.
            commands.SetGlobalVector("_AxisWidth", {width, 0, 0, 0});
            commands.Blit(kNearestPoint, kNearestPointPingPong, outlineMat, SHADER_PASS_JFA_FLOOD_SINGLE_AXIS);
            commands.SetGlobalVector("_AxisWidth", {0, width, 0, 0});
            commands.Blit(kNearestPointPingPong, kNearestPoint, outlineMat, SHADER_PASS_JFA_FLOOD_SINGLE_AXIS);
        } else {
            // When the first step is 2, the seeds start in the second target: step 2 writes the
            // first, step 1 the second and step 0 the first, which is where `RecordOutline` reads.
            const bool odd = step % 2 != 0;
            commands.SetGlobalFloat("_StepWidth", width);
            commands.Blit(odd ? kNearestPoint : kNearestPointPingPong, odd ? kNearestPointPingPong : kNearestPoint,
                          outlineMat, SHADER_PASS_JFA_FLOOD);
        }
    }
}

/// A line that is thinner than a pixel has nowhere to be flooded to, and is inked where it is found: into a picture
/// of its own, which spares a copy of the camera's.
void PPComputeMultipass::RecordHairline(CommandList& commands) const {
    // Nothing is copied, since the drawing goes to `inked` and leaves the targets it reads alone.
    commands.SetGlobalTexture("_MainColor", colorTextures[kColor]);
    commands.SetGlobalTexture("_CameraDepthNormalsTexture", colorTextures[kNormals]);
    commands.SetTarget(inked);
    commands.DrawFullscreen(outlineMat, SHADER_PASS_HAIRLINE);
}

void PPComputeMultipass::RecordOutline(CommandList& commands) const {
    // The closing blit writes into the colour target, so the passes are given a copy to read in
    // its place.
    RecordCopy(commands, colorTextures[kColor], "_Temp5", "_MainColor");
    RecordCopy(commands, colorTextures[kNormals], "_Temp6", "_CameraDepthNormalsTexture", TextureFormat::Rgb10A2);
    RecordDepthCopy(commands);
    RecordWorldColor(commands);

    commands.GetTemporary(kNearestPoint, TextureFormat::Rg16Int);
    commands.GetTemporary(kNearestPointPingPong, TextureFormat::Rg16Int);
    const auto [r, g, b, a] = outlineColor;
    commands.SetGlobalVector("_OutlineColor", {ToLinear(r), ToLinear(g), ToLinear(b), a * Clamp01(outlinePixelWidth)});
    commands.SetGlobalFloat("_OutlineWidth", std::max(outlinePixelWidth, 1.0f));
    RecordFlood(commands);
    commands.Blit(kNearestPoint, colorTextures[kColor], outlineMat, SHADER_PASS_JFA_OUTLINE);

    // Includes the two copies and the one from `RecordWorldColor`, which must last until the
    // outline is drawn.
    for (const PropertyId temporary :
         {kNearestPoint, kNearestPointPingPong, PropertyId("_Temp5"), PropertyId("_Temp6"), PropertyId("_Temp7")})
        commands.ReleaseTemporary(temporary);
}

void PPComputeMultipass::TearDown() {
    // The lists go before the targets that they draw into and read.
    Drop(commandBuffer);
    Drop(commandBuffer2);
    RestoreCamera(colorTextures, depthTexture);
    inked = nullptr;
    if (antialias) antialias->rt = nullptr;
}

}  // namespace mirelo
