/*
 * Builds the face and eye pictures by laying layers over a flat start image, and hands the same
 * layers and colours to the live materials. Each baked layer is read from its texture, tinted if
 * it has a colour, and merged over what is already there, so the order of the calls decides what
 * covers what. Brow, lash and liner colours go through FeatureInkOn against the skin on both
 * paths, which keeps the baked and the live colours in step. A layer whose byte count differs from
 * the image's stops the bake with an exception.
 */
#include "game/creator/face/texture_combine.h"

#include <stdexcept>

#include "game/creator/face/feature_ink.h"

namespace mirelo {
namespace {

enum Channel { kRed, kGreen, kBlue, kAlpha, kChannels };

float Share(std::uint8_t byte) {
    return byte / 255.0f;
}

// Adding 0.5 before the cut rounds to the nearest byte: a share of 0.5 gives 127.5 + 0.5 = 128.
// The clamp keeps the sum within a byte, at most 255.5, cut to 255.
std::uint8_t Byte(float share) {
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}

Image PixelsOf(const Texture& texture) {
    Image image;
    image.width = texture.Size().x;
    image.height = texture.Size().y;
    image.rgba = texture.Pixels();
    return image;
}

/// Calls `blend(texel, layerTexel)` for every pair.
template <class Blend>
void BlendTexels(Image& image, const std::vector<std::uint8_t>& layer, Blend blend) {
    // One index walks both buffers below, so equal lengths keep the writes to the image within
    // bounds.
    if (layer.size() != image.rgba.size()) throw std::runtime_error("the face's layers differ in size");
    for (std::size_t at = 0; at < layer.size(); at += kChannels) blend(&image.rgba[at], &layer[at]);
}

}  // namespace

Image TextureCombine::flatColor(const Texture& tex, Color color) {
    return Image(tex.Size().x, tex.Size().y, color);
}

Image TextureCombine::ColorTexture(const Texture& tex, Color color) {
    Image image = PixelsOf(tex);
    BlendTexels(image, tex.Pixels(), [rgb = color.Rgba()](std::uint8_t* texel, const std::uint8_t* mask) {
        // Alpha is left as the mask had it, because MergeTextures takes it as the cover. A texel
        // with none is skipped there too, so its colour does not matter.
        if (mask[kAlpha] == 0) return;
        // A mask red of 51 is a share of 0.2, which leaves 0.8 of the colour.
        for (const int channel : {kRed, kGreen, kBlue}) texel[channel] = Byte(rgb[channel] * (1 - Share(mask[kRed])));
    });
    return image;
}

void TextureCombine::MergeTextures(Image& img, const Image& overlay) {
    BlendTexels(img, overlay.rgba, [](std::uint8_t* texel, const std::uint8_t* over) {
        if (over[kAlpha] == 0) return;
        const float cover = Share(over[kAlpha]);
        for (const int channel : {kRed, kGreen, kBlue})
            texel[channel] = Byte(Lerp(Share(texel[channel]), Share(over[channel]), cover));
        // Alpha only moves towards 1: 0.5 under a cover of 0.5 becomes about 0.75. A merge can
        // therefore never open a hole in the face.
        texel[kAlpha] = Byte(Lerp(Share(texel[kAlpha]), 1, cover));
    });
}

void TextureCombine::AddTex(Image& out, const TexturePtr& layer) {
    if (layer) MergeTextures(out, PixelsOf(*layer));
}

void TextureCombine::AddTex(Image& out, const TexturePtr& layer, Color color) {
    if (layer) MergeTextures(out, ColorTexture(*layer, color));
}

void TextureCombine::Eyelashes(Image& face) const {
    if (!EyelashTex) return;
    BlendTexels(face, EyelashTex->Pixels(),
                [rgb = FeatureInkOn(skinColor, EyelashColor).Rgba()](std::uint8_t* texel, const std::uint8_t* lash) {
                    if (lash[kRed] == 0 && lash[kGreen] == 0) return;
                    // Red counts twice, as the strength of the ink's colour and as its cover. At
                    // red 0.5, an ink of 0.4 over skin of 0.8 is first halved to 0.2, then mixed
                    // halfway, which gives 0.5.
                    const float ink = Share(lash[kRed]);
                    for (const int channel : {kRed, kGreen, kBlue})
                        texel[channel] = Byte(Lerp(Share(texel[channel]), rgb[channel] * ink, ink));
                    // Byte's clamp stops the cut at 0 where the face is already thinner than the
                    // lash's green asks for.
                    texel[kAlpha] = Byte(Share(texel[kAlpha]) - Share(lash[kGreen]) * Share(lash[kAlpha]));
                });
}

void TextureCombine::CombineFace() {
    // An opaque start leaves Eyelashes as the one step that lowers the face's alpha.
    skinColor.a = 1;
    // The base layer must be set, since it gives the picture its size.
    Image face = flatColor(*baseTex, skinColor);
    // Twice, which makes its soft parts stronger.
    AddTex(face, baseTex);
    AddTex(face, baseTex);
    AddTex(face, BlushTex, BlushColor);
    AddTex(face, EyebrowTex, FeatureInkOn(skinColor, EyebrowColor));
    // Layers merged after this one raise the alpha again wherever they cover the opening.
    Eyelashes(face);
    AddTex(face, EyelinerTex, FeatureInkOn(skinColor, EyelinerColor));
    AddTex(face, EyeshadowTex, EyeshadowColor);
    AddTex(face, AccTex, AccColor);
    AddTex(face, FrecklesTex, FrecklesColor);
    AddTex(face, LipsTex, LipsColor);
    AddTex(face, MouthTex);
    Output->SetImage(face);
}

// Starts from clear, so a texel that no layer covers stays at alpha 0. The first eye layer must be
// set, as it gives the size.
void TextureCombine::CombineEyes() {
    Image eyes = flatColor(*Eye1Tex, {0, 0, 0, 0});
    AddTex(eyes, Eye1Tex, Eye1Color);
    AddTex(eyes, Eye2Tex, Eye2Color);
    AddTex(eyes, Eye3Tex);
    EyeOutput->SetImage(eyes);
}

// OnFrame calls this, so a changed colour or texture reaches the materials without a bake.
void TextureCombine::UpdateFace() const {
    const auto show = [](Material& material, PropertyId textureName, const TexturePtr& texture, PropertyId colorName,
                         Color color) {
        material.SetTexture(textureName, texture);
        material.SetColor(colorName, color);
    };
    show(*FaceMaterial, "_BaseTex", baseTex, "_BaseColor", skinColor);
    show(*FaceMaterial, "_TexBlush", BlushTex, "_ColorBlush", BlushColor);
    show(*FaceMaterial, "_TexEyebrow", EyebrowTex, "_ColorEyebrow", FeatureInkOn(skinColor, EyebrowColor));
    show(*FaceMaterial, "_TexEyelash", EyelashTex, "_ColorEyelash", FeatureInkOn(skinColor, EyelashColor));
    show(*FaceMaterial, "_TexEyeliner", EyelinerTex, "_ColorEyeliner", FeatureInkOn(skinColor, EyelinerColor));
    show(*FaceMaterial, "_TexEyeshadow", EyeshadowTex, "_ColorEyeshadow", EyeshadowColor);
    show(*FaceMaterial, "_TexAcc", AccTex, "_ColorAcc", AccColor);
    show(*FaceMaterial, "_TexFreckles", FrecklesTex, "_ColorFreckles", FrecklesColor);
    show(*FaceMaterial, "_TexLips", LipsTex, "_ColorLips", LipsColor);
    FaceMaterial->SetTexture("_TexMouth", MouthTex);
    show(*EyeMaterial, "_TexEye1", Eye1Tex, "_ColorEye1", Eye1Color);
    show(*EyeMaterial, "_TexEye2", Eye2Tex, "_ColorEye2", Eye2Color);
    EyeMaterial->SetTexture("_TexEye3", Eye3Tex);
}

}  // namespace mirelo
