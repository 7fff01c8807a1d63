/*
 * Has the camera draw into textures of its own, then records one list that outlines the first of
 * them; the antialiasing and painterly effects are pointed at that texture to present it. Create
 * first makes sure the targets fit, then records the passes in an order where what is published
 * comes before the outline. It keeps a list that exists, so a change of style or size drops the
 * old one first.
 */
#include "game/presentation/rendering/effects/post_process_compute.h"

#include "game/presentation/rendering/effects/antialiasing.h"
#include "game/presentation/rendering/effects/painterly_image_effect.h"

namespace mirelo {
namespace {

/// What the outline takes over from a style.
constexpr PropertyId kStyleValues[] = {
    "_Strength",     "_HSV",          "_FuzzStrength", "_SecondPower", "_ThirdPower", "_outlineStrength",
    "_outlineWidth", "_OutlineColor", "_DepthSens",    "_NormalSens",  "_ColorSens"};

}  // namespace

void PostProcessCompute::ToggleInvert() {
    invert = !invert;
    outlineMaterial->SetInt("_invert", invert);
}

void PostProcessCompute::TogglePaint(bool tog) {
    usePaint = tog;
    Create();
}

void PostProcessCompute::ChangeStlye(int num) {
    // A bad index throws here, before anything has changed.
    effectMaterial = styles.at(num);
    Drop(commandBuffer);
    Create();
    effectMaterial->SetInt("_invert", invert);
    for (const PropertyId name : kStyleValues) outlineMaterial->SetVector(name, effectMaterial->GetVector(name));
}

void PostProcessCompute::OnFrame() {
    if (!SizeChanged()) return;
    Drop(commandBuffer);
    Create();
}

void PostProcessCompute::SetupTargets() {
    // Disabling drops the list but not the targets, so enabling again at the same size reuses
    // them.
    if (!colorTextures.empty() && colorTextures[0]->Size() == Cam().PixelSize()) return;
    antialias = Owner().Require<Antialiasing>();
    painterly = Owner().Require<PainterlyImageEffect>();
    std::vector<std::pair<std::string, TextureFormat>> targets;
    for (int index = 0; index < renderTargetCount; ++index)
        targets.emplace_back("ColorCustom" + std::to_string(index), TextureFormat::Rgba8);
    // RedirectCamera appends, so the old textures must be cleared first; otherwise the new ones
    // would land at 4 to 7 and index 0 would keep the old size.
    RestoreCamera(colorTextures, depthTexture);
    RedirectCamera(colorTextures, depthTexture, targets);
    antialias->rt = painterly->rt = colorTextures[0];
    // The list was recorded for the old textures, and Create would keep it.
    Drop(commandBuffer);
}

void PostProcessCompute::Create() {
    SetupTargets();
    if (commandBuffer || !NoteSize()) return;
    commandBuffer = std::make_shared<CommandList>("commandBuffer");
    CommandList& commands = *commandBuffer;
    RecordStencil(commands, stencilMat(), depthTexture);
    if (makeNormals) {
        // The copy has to precede the clear, which empties the same target.
        RecordCopy(commands, colorTextures[1], "_Temp3", "_CameraDepthNormalsTexture");
        commands.SetTarget(colorTextures[1], depthTexture);
        commands.ClearTarget(kClear);
    }
    // The last pass draws into target 0, so the picture is kept for reading in this copy.
    RecordCopy(commands, colorTextures[0], "_Temp4", "_MainTex");

    commands.GetTemporary("_Temp7");
    commands.SetTarget("_Temp7", depthTexture);
    commands.DrawFullscreen(effectMaterial);
    commands.SetGlobalTexture("_WorldColor", "_Temp7");

    commands.SetTarget(colorTextures[0], depthTexture);
    commands.DrawFullscreen(outlineMaterial);
    Cam().AddCommands(RenderOrder, commandBuffer);
}

}  // namespace mirelo
