/*
 * Smooths the edges of a picture and writes it to the destination, using the material that the
 * chosen mode selects. The materials are made when the effect is created and checked again on the
 * first frame; rendering only looks them up and sets their parameters.
 */
#include "game/presentation/rendering/effects/antialiasing.h"

#include "engine/render/command_list.h"

namespace mirelo {

MaterialPtr Antialiasing::CurrentAAMaterial() const {
    // The order must match AAMode, whose value is the index: FXAA1PresetB is 3 and takes
    // materialFXAAPreset3.
    const MaterialPtr byMode[] = {
        materialFXAAII, materialFXAAIII, materialFXAAPreset2, materialFXAAPreset3, nfaa, ssaa, dlaa};
    const auto index = static_cast<std::size_t>(mode);
    return index < std::size(byMode) ? byMode[index] : nullptr;
}

bool Antialiasing::CheckResources() {
    // This resets isSupported to true, so it must run before NotSupported can clear it.
    CheckSupport();
    materialFXAAPreset2 = CreateMaterial(shaderFXAAPreset2, materialFXAAPreset2);
    materialFXAAPreset3 = CreateMaterial(shaderFXAAPreset3, materialFXAAPreset3);
    materialFXAAII = CreateMaterial(shaderFXAAII, materialFXAAII);
    materialFXAAIII = CreateMaterial(shaderFXAAIII, materialFXAAIII);
    nfaa = CreateMaterial(nfaaShader, nfaa);
    ssaa = CreateMaterial(ssaaShader, ssaa);
    dlaa = CreateMaterial(dlaaShader, dlaa);
    // Only a missing ssaa material switches the effect off here; when another one is missing, its
    // mode falls back to a plain copy.
    if (!ssaa) {
        NotSupported();
        ReportAutoDisable();
    }
    return isSupported;
}

void Antialiasing::OnCreate() {
    if (!CheckResources()) SetEnabled(false);
}

void Antialiasing::OnRenderImage(CommandList& commands, const Target& source, const Target& destination) {
    const Target picture = rt ? rt : source;
    const MaterialPtr material = CurrentAAMaterial();
    if (!material) return commands.Blit(picture, destination);

    if (mode == AAMode::FXAA3Console) {
        material->SetFloat("_EdgeThresholdMin", edgeThresholdMin);
        material->SetFloat("_EdgeThreshold", edgeThreshold);
        material->SetFloat("_EdgeSharpness", edgeSharpness);
    } else if (mode == AAMode::NFAA) {
        material->SetFloat("_OffsetScale", offsetScale);
        material->SetFloat("_BlurRadius", blurRadius);
        return commands.Blit(picture, destination, material, showGeneratedNormals ? 1 : 0);
    } else if (mode == AAMode::DLAA) {
        constexpr PropertyId kMarked = "_MarkedEdges";
        // Pass 0 fills the temporary and pass 1 or 2 reads it, so it is released only after the
        // second blit.
        commands.GetTemporary(kMarked, TextureFormat::Rgba8, TextureFilter::Linear);
        commands.Blit(picture, kMarked, material, 0);
        commands.Blit(kMarked, destination, material, dlaaSharp ? 2 : 1);
        return commands.ReleaseTemporary(kMarked);
    }
    commands.Blit(picture, destination, material);
}

}  // namespace mirelo
