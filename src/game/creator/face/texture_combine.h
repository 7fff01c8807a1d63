#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace mirelo {

/// The player's face as layers: shown live through two materials, and baked into two pictures for play. A coloured
/// layer is a mask whose red darkens the colour. A layer without a texture is skipped.
class TextureCombine : public Component {
public:
    void CombineFace();
    void CombineEyes();
    /// Hands the layers to the live materials.
    void UpdateFace() const;

    static Image flatColor(const Texture& tex, Color color);
    static Image ColorTexture(const Texture& tex, Color color);
    /// Lays `overlay` over an image of the same size.
    static void MergeTextures(Image& img, const Image& overlay);
    static void AddTex(Image& out, const TexturePtr& layer);
    static void AddTex(Image& out, const TexturePtr& layer, Color color);
    /// The lashes' red draws them, and their green opens the face over the eyes.
    void Eyelashes(Image& face) const;

    void OnFrame() override { UpdateFace(); }

    TexturePtr Output;
    MaterialPtr FaceMaterial;
    TexturePtr baseTex;
    Color skinColor = kWhite;
    TexturePtr BlushTex, EyebrowTex, EyelashTex, EyelinerTex, EyeshadowTex, AccTex, FrecklesTex, LipsTex, MouthTex;
    Color BlushColor, EyebrowColor, EyelashColor, EyelinerColor, EyeshadowColor, AccColor, FrecklesColor, LipsColor;

    TexturePtr EyeOutput;
    MaterialPtr EyeMaterial;
    TexturePtr Eye1Tex, Eye2Tex, Eye3Tex;
    Color Eye1Color, Eye2Color;
};

}  // namespace mirelo
