/*
 * Builds materials: `Toon` and `Unlit` both go through `Painted`, which gives a fresh material
 * from `Create` its colour, texture and blend.
 */
#include "engine/render/material.h"

namespace mirelo {
namespace {

MaterialPtr Painted(std::string_view shader, Color color, TexturePtr texture, Blend blend) {
    MaterialPtr material = Material::Create(shader);
    material->SetMainColor(color);
    if (texture) material->SetMainTexture(std::move(texture));
    // This replaces the blend that the constructor copied from the shader, for this material
    // alone.
    material->state.blend = blend;
    return material;
}

}  // namespace

MaterialPtr Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

MaterialPtr Material::Toon(Color color, TexturePtr texture) {
    return Painted("toon", color, std::move(texture), color.a < 1 ? Blend::Alpha : Blend::Opaque);
}

// Without `_Opacity` the fade counts as 1; alpha 0.5 with `_Opacity` 0.5 gives 0.25.
float Material::Opacity() const {
    return MainColor().a * (Find(kOpacity) ? GetFloat(kOpacity) : 1);
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, Blend blend) {
    return Painted("unlit", color, std::move(texture), blend);
}

}  // namespace mirelo
