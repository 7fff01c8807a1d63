/*
 * Writes a colour record into materials as a plain colour, a gradient or a pattern. `Dye` picks
 * the kind and has `Recoat` give the piece a material of its own, then one of the `Write`
 * functions fills in the values. Those can also be called alone on a material that has the
 * matching properties. Other helpers find the piece to dye and prepare the material for an item's
 * icon.
 */
#include "game/creator/colors/dye.h"

#include "game/items/item.h"

#include <algorithm>

#include "engine/render/meshes/spawn_model.h"
#include "engine/render/texture.h"
#include "game/creator/colors/motifs.h"

namespace mirelo {
namespace {

constexpr Color kShadeTint{0.9f, 0.9f, 0.9f, 1};
/// The end of the scale slider gives a hard edge.
constexpr float kHardEdgeScale = 50;
constexpr float kHardEdgeSharpness = 200;
/// The spacing at which a motif fills its cell exactly.
constexpr float kSnugSpacing = 7;
constexpr float kGreySpread = 0.1f;

bool IsGrey(Color color) {
    // Measures how far the channels lie apart, not how bright they are, so black, white and (0.5,
    // 0.52, 0.55), with a spread of 0.05, all count as grey.
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}) < kGreySpread;
}

void WriteColors(Material& material, Color base, Color shade) {
    material.SetMainColor(base);
    material.SetColor("_1st_ShadeColor", shade);
}

}  // namespace

void WritePlain(Material& material, Color color) {
    WriteColors(material, color, color * kShadeTint);
}

void WriteGradient(Material& material, const MireloGradient& record) {
    // Grows with the square of the slider: 20 gives 4 and 40 gives 16. At 50 the formula would
    // give only 25, so the end of the slider is set to 200 instead.
    const float sharpness = record.scale == kHardEdgeScale ? kHardEdgeSharpness : record.scale * record.scale * 0.01f;
    WriteColors(material, record.color1, record.color2);
    material.SetFloat("_Gradient_Scale", sharpness);
    // Multiplied by the sharpness, so the offset keeps pace with it: position 10 at sharpness 4
    // gives 2.
    material.SetFloat("_Gradient_Offset", record.position * sharpness * 0.05f);
    material.SetInt("_Gradient_Axis", record.direction);
}

void WritePattern(Material& material, const MireloGradient& record) {
    material.SetTexture("_1st_ShadeMap", MotifAt(record.d_Category, record.d_Slot).texture());
    WriteColors(material, record.color1, record.color2);
    material.SetFloat("_GridSize", record.d_Scale);
    // The formula gives about 1.026 at 7, slightly off an exact fit, hence the separate case. At 0
    // it gives 0.60355.
    material.SetFloat("_Spacing", record.d_Spacing == kSnugSpacing ? 1 : record.d_Spacing * 0.060355f + 0.60355f);
    material.SetFloat("_Rotation", record.d_Rot);
    material.SetFloat("_SpinAmount", record.d_Spin);
    material.SetFloat("_RotRand", record.d_RotRand * 2.27f);
    material.SetInt("_OffsetAlt", record.d_OffAlt);
    material.SetInt("_FlipAlt", record.d_FlipAlt);
    material.SetVector("_Pos", record.pos + Vec3(50, 50, 15));
    // Squared for finer control at the low end: 5 gives about 0.34 and 10 gives 1.367.
    material.SetFloat("_ColRand", record.d_ColRand * record.d_ColRand * 0.01367f);
    material.SetInt("_IsWhite", IsGrey(record.color1));
}

MeshRenderer* DyedPiece(SceneObject& item) {
    const auto* model = item.GetInChildren<ModelInstance>(Inactive::Include);
    if (!model) return nullptr;
    // The order of `kDyedSlots` sets the priority: the first slot that holds a piece wins, and
    // only its first piece is returned.
    for (std::string_view slot : kDyedSlots)
        if (const auto pieces = model->Slot(slot); !pieces.empty()) return pieces.front();
    return nullptr;
}

MaterialPtr ModelMaterialOf(const Renderer& piece) {
    // `renderers` and the model's `nodes` run in parallel, so a piece's index in one finds its
    // material in the other. A piece outside any model, or not listed in it, gets the toon
    // material.
    const auto* instance = piece.Owner().GetInParents<ModelInstance>();
    for (std::size_t node = 0; instance && node < instance->renderers.size(); ++node)
        if (instance->renderers[node] == &piece) return MaterialFor(instance->model->nodes[node].material);
    return Material::Toon();
}

MaterialPtr Recoat(Renderer& piece, const Material& material, bool keepTexture) {
    // Cloned so that the colours written later stay on this piece and do not reach others that use
    // the same template.
    const MaterialPtr coat = material.Clone();
    // Read from the material the piece wears now, so this must happen before the new coat replaces
    // it at the end.
    if (const TexturePtr texture = piece.material->GetTexture("_MainTex"); texture && keepTexture)
        coat->SetMainTexture(texture);
    // Taken from the model's own material rather than the present coat, so the outline survives
    // any number of dyes.
    coat->SetFloat("_Outline", ModelMaterialOf(piece)->GetFloat("_Outline"));
    if (const auto* drawn = dynamic_cast<MeshRenderer*>(&piece); drawn && drawn->mesh)
        coat->SetVector("_Gradient_Centre", drawn->mesh->bounds.Center());
    // A tint that the piece had while on show would hide the material's colour.
    piece.properties.Remove("_BaseColor");
    return piece.material = coat;
}

void Dye(Renderer& piece, const MireloGradient& record, bool isHat) {
    // A gradient takes precedence over a pattern when both flags are set. Hats lose their texture
    // under either, but keep it under a plain colour.
    if (record.IsGradient) {
        WriteGradient(*Recoat(piece, *Material::Create("gradient"), !isHat), record);
    } else if (record.isDesign) {
        WritePattern(*Recoat(piece, *Material::Create("pattern"), !isHat), record);
    } else {
        WritePlain(*Recoat(piece, *ModelMaterialOf(piece), true), record.color1);
    }
}

// Sets only the mask; the colours are left for the caller to write.
MaterialPtr MaskedIconMaterial(int itemID) {
    const MaterialPtr material = Material::Create("dyed_icon");
    material->SetTexture("_DyeMask", Texture::Load(DyeMaskName(itemID)));
    material->SetFloat("_Masked", 1);
    return material;
}

void IgnoreLightColor(Material& material) {
    material.SetFloat("_Is_LightColor_Base", 0);
    material.SetFloat("_Is_LightColor_1st_Shade", 0);
}

}  // namespace mirelo
