#pragma once

#include "game/presentation/rendering/effects/camera_effect.h"

namespace mirelo {

class Antialiasing;

/// The world's drawn look. The camera draws colour, normals and depth at once; a jump flood then spreads coloured
/// outlines from their edges. The object needs an `Antialiasing` to present the result.
class PPComputeMultipass : public CameraEffect {
public:
    static constexpr int SHADER_PASS_JFA_INIT = 0;
    static constexpr int SHADER_PASS_JFA_FLOOD_SINGLE_AXIS = 1;
    static constexpr int SHADER_PASS_JFA_OUTLINE = 2;
    static constexpr int SHADER_PASS_JFA_FLOOD = 3;
    static constexpr int SHADER_PASS_HAIRLINE = 4;
    static constexpr const char* shaderName = "effects/jump_flood_outline";

    void ToggleInvert();
    void ToggleDarkMode();
    /// Logs whether the device can draw into that format.
    static void RTS(TextureFormat format);

    void OnEnable() override { Create(); }
    void OnFirstFrame() override { Create(); }
    void OnFrame() override;
    void OnDisable() override { TearDown(); }

    bool singleAxis = true;
    /// Turns the picture into the colours that outlines take.
    MaterialPtr effectMaterial;
    ShaderPtr depthShader;
    float depthSensitivity = 1;
    float normalsSensitivity = 1;
    float Modifier1 = 25;      // metres at which creases are lost
    float Modifier2 = 0.012f;  // the smallest step in depth that is outlined, as a share of the distance
    float gapFrequency1 = 1, gapFrequency2 = 1, gapCutoff = 0;
    float wiggleFrequency1 = 45, wiggleFrequency2 = 38, wiggleStrength = 2, wiggleAnimate = 0;
    float OutlineMod1 = 10;    // metres at which lines are half way to their thinnest
    float OutlineMod2 = 0.4f;  // the thinnest line, as a share of the width
    float fogFactor = 1.3f;
    bool darkMode = false;
    /// Also fixes the number of flood steps, when the passes are built.
    float outlinePixelWidth = 4;
    /// Multiplies the outlines' own colours.
    Color outlineColor = kWhite;
    ShaderPtr outlineShader;
    MaterialPtr outlineMat;
    TexturePtr noiseTex2D;
    float noiseStrength = 1;
    bool useSphere = false;
    MeshPtr sphere;
    std::vector<TexturePtr> colorTextures;
    TexturePtr depthTexture;
    TexturePtr inked;  // the hairline's picture
    bool invert = false;

private:
    void Create();
    void TearDown();
    void SetupTargets();
    void SetParams();
    void RecordDepthCopy(CommandList& commands) const;
    void RecordWorldColor(CommandList& commands) const;
    void RecordFlood(CommandList& commands) const;
    void RecordHairline(CommandList& commands) const;
    void RecordOutline(CommandList& commands) const;

    CommandListPtr commandBuffer;
    CommandListPtr commandBuffer2;
    Ref<Antialiasing> antialias;
};

}  // namespace mirelo
