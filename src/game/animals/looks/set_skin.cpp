/*
 * Writes colour and texture into the renderer's own properties, on creation and again for each new
 * texture, while the showcase values go into other properties of the same renderers, even for a
 * skin that isn't active.
 */
#include "game/animals/looks/set_skin.h"

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace mirelo {
namespace {

constexpr Color kShadeTint{0.9f, 0.9f, 0.9f, 1};

void WriteShowcaseLook(Properties& block, bool unlocked, bool highlight, bool focus) {
    const bool plain = !highlight && !focus;
    if (unlocked) {
        block.SetFloat("_Tweak_MatcapMaskLevel", plain ? -0.2f : -0.5f);
        block.SetFloat("_BaseColor_Step", plain ? 0.322f : 0);
        // Follows the highlight alone: focus without it leaves the outline at 0.5.
        block.SetFloat("_OutlineAlpha", highlight ? 1 : 0.5f);
    } else {
        block.SetFloat("_OutlineThickness", plain ? 0.3f : 0.5f);
        block.SetFloat("_ZOffset", plain ? 0.2f : 0.5f);
        block.SetFloat("_DMult", plain ? 0.75f : 3);
    }
}

}  // namespace

void SetSkin::Apply() {
    if (!active) return;
    if (random && !RandomList.empty()) m_Texture = RandomList[Rng().Index(RandomList.size())];
    Properties& block = Owner().Require<Renderer>().properties;
    if (colorName.empty()) {
        block.SetColor("_BaseColor", m_Color);
        // A red of 0.5 is shaded to 0.45, while alpha is multiplied by 1 and stays.
        block.SetColor("_1st_ShadeColor", m_Color * kShadeTint);
    } else {
        block.SetColor(colorName.c_str(), m_Color);
    }
    // Without a texture nothing is written, so the property keeps what it held before.
    if (m_Texture) block.SetTexture("_MainTex", m_Texture);
}

void SetSkin::SetNewSkin(TexturePtr texture) {
    m_Texture = std::move(texture);
    Apply();
}

void SetSkin::GleamMat(bool unlocked, bool highlight, bool focus) {
    for (const SetSkin* skin : Owner().GetAllInChildren<SetSkin>(Inactive::Include))
        WriteShowcaseLook(skin->Owner().Require<Renderer>().properties, unlocked, highlight, focus);
}

}  // namespace mirelo
