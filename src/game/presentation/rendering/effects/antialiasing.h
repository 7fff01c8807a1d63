#pragma once

#include "game/presentation/rendering/effects/post_process_base.h"

namespace mirelo {

enum class AAMode { FXAA2, FXAA3Console, FXAA1PresetA, FXAA1PresetB, NFAA, SSAA, DLAA };

/// Presents the outlined picture with its edges smoothed.
class Antialiasing : public PostProcessBase {
public:
    /// The method of a quality level: the lowest has the cheapest.
    static AAMode ModeFor(bool cheapest) { return cheapest ? AAMode::FXAA3Console : AAMode::FXAA1PresetB; }
    /// Null for a mode that is unknown or has no material.
    MaterialPtr CurrentAAMaterial() const;

    bool CheckResources() override;
    void OnCreate() override;
    void OnRenderImage(CommandList& commands, const Target& source, const Target& destination) override;

    /// The picture to present; without one, the camera's own.
    TexturePtr rt;
    AAMode mode = AAMode::FXAA3Console;
    bool showGeneratedNormals = false;
    float offsetScale = 0.2f;
    float blurRadius = 18;
    float edgeThresholdMin = 0.05f;
    float edgeThreshold = 0.2f;
    float edgeSharpness = 4;
    bool dlaaSharp = false;
    ShaderPtr ssaaShader = Shader::Find("antialiasing/ssaa");
    ShaderPtr dlaaShader = Shader::Find("antialiasing/dlaa");
    ShaderPtr nfaaShader = Shader::Find("antialiasing/nfaa");
    ShaderPtr shaderFXAAPreset2 = Shader::Find("antialiasing/fxaa_preset2");
    ShaderPtr shaderFXAAPreset3 = Shader::Find("antialiasing/fxaa_preset3");
    ShaderPtr shaderFXAAII = Shader::Find("antialiasing/fxaa2");
    ShaderPtr shaderFXAAIII = Shader::Find("antialiasing/fxaa3_console");

private:
    MaterialPtr ssaa, dlaa, nfaa, materialFXAAPreset2, materialFXAAPreset3, materialFXAAII, materialFXAAIII;
};

}  // namespace mirelo
