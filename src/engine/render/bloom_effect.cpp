/*
 * Records a glow: the source's bright parts go into a small target, are blurred there across and
 * upwards in two rounds, the second with a longer reach, and are then combined with the source.
 */
#include "engine/render/bloom_effect.h"

#include "engine/render/command_list.h"

namespace mirelo {
namespace {

enum Pass { kKeepBright, kBlur, kCombine };

constexpr int kGlowRows = 150;  // whatever the screen, so that the glow is as wide on each
constexpr PropertyId kGlow = "_Glow";
constexpr PropertyId kHalfBlurred = "_HalfBlurred";

}  // namespace

void BloomEffect::OnRenderImage(CommandList& commands, const Target& source, const Target& destination) {
    material->SetFloat("_Threshold", threshold);
    material->SetFloat("_Intensity", intensity);
    // At 16:9 this is 267 by 150, since 150 * 1.778 = 266.7 is rounded up.
    const Vec2i size(CeilToInt(kGlowRows * Owner().Require<Camera>().Aspect()), kGlowRows);
    commands.GetTemporary(kGlow, TextureFormat::Rgba8, TextureFilter::Linear, size);
    commands.GetTemporary(kHalfBlurred, TextureFormat::Rgba8, TextureFilter::Linear, size);
    commands.Blit(source, kGlow, material, kKeepBright);
    for (const float reach : {1.0f, 1.7f}) {
        commands.SetGlobalVector("_Axis", {reach, 0, 0, 0});
        commands.Blit(kGlow, kHalfBlurred, material, kBlur);
        commands.SetGlobalVector("_Axis", {0, reach, 0, 0});
        commands.Blit(kHalfBlurred, kGlow, material, kBlur);
    }
    // This pass can read `_Glow` as a global texture by its name, so the release has to come after
    // it.
    commands.Blit(source, destination, material, kCombine);
    commands.ReleaseTemporary(kGlow);
    commands.ReleaseTemporary(kHalfBlurred);
}

}  // namespace mirelo
