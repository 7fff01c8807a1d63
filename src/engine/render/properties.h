#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace mirelo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// The name of a shader value, hashed. Plain strings convert to it.
struct PropertyId {
    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) : hash(14695981039346656037u) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 1099511628211u;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    auto operator<=>(const PropertyId&) const = default;

    std::uint64_t hash = 0;
};

/// Numbers, vectors and colours are all kept as four floats; a shader takes as many as it declares.
using PropertyValue = std::variant<Vec4, Mat4, TexturePtr>;

/// Shader values by name. A shader looks in the renderer's, then the material's, then the global ones.
class Properties {
public:
    void SetFloat(PropertyId name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetInt(PropertyId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(PropertyId name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
    void SetVector(PropertyId name, Vec3 value) { Set(name, Vec4(value, 0)); }
    void SetVector(PropertyId name, Vec4 value) { Set(name, value); }
    void SetColor(PropertyId name, Color value) { Set(name, value.Rgba()); }
    void SetMatrix(PropertyId name, const Mat4& value) { Set(name, value); }
    void SetTexture(PropertyId name, TexturePtr value) { Set(name, std::move(value)); }
    void Set(PropertyId name, PropertyValue value);

    /// What is not set reads as zero, white or null.
    float GetFloat(PropertyId name) const { return GetVector(name).x; }
    Vec4 GetVector(PropertyId name) const;
    Color GetColor(PropertyId name) const;
    TexturePtr GetTexture(PropertyId name) const;
    const PropertyValue* Find(PropertyId name) const;

    void Remove(PropertyId name);
    void Clear() { values.clear(); }
    bool Empty() const { return values.empty(); }

private:
    std::vector<std::pair<PropertyId, PropertyValue>> values;
};

}  // namespace mirelo
