#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/properties.h"
#include "engine/render/shader.h"

namespace mirelo {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its values. Whoever holds the same pointer shares every change.
class Material : public Properties {
public:
    static constexpr PropertyId kOpacity = "_Opacity";

    explicit Material(ShaderPtr shader) : shader(std::move(shader)), state(this->shader->state) {}

    /// From a shader's name, such as "toon", "unlit" or "water".
    static MaterialPtr Create(std::string_view shaderName);
    /// The standard lit and outlined material. Its values: `_BaseColor` (times the vertex colours), `_MainTex` with
    /// `_MainTex_ST`, `_Emission`, `_NightGlow`, `_Wind`, `_Cutoff`, `_Outline` (0 to 1) and `_Unlit` (0 to 1).
    /// A colour that is not fully opaque makes it transparent; later, set `state.blend`.
    static MaterialPtr Toon(Color color = kWhite, TexturePtr texture = {});
    /// Blended, two-sided and unlit: for particles, lines and trails.
    static MaterialPtr Unlit(Color color = kWhite, TexturePtr texture = {}, Blend blend = Blend::Alpha);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    Color MainColor() const { return GetColor("_BaseColor"); }
    void SetMainColor(Color color) { SetColor("_BaseColor", color); }
    /// How much of it shows: its colour's alpha times `_Opacity`, a fade that no renderer's own colour overrides.
    float Opacity() const;
    void SetOpacity(float opacity) { SetFloat(kOpacity, opacity); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

    std::string name;
    ShaderPtr shader;
    RenderState state;
};

}  // namespace mirelo
