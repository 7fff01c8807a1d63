/*
 * Keeps shader values as a flat list of pairs, searched from the front, with one entry for each
 * name. The typed getters go through Find and give a fallback when nothing fits.
 */
#include "engine/render/properties.h"

namespace mirelo {

void Properties::Set(PropertyId name, PropertyValue value) {
    for (auto& [key, present] : values) {
        if (key != name) continue;
        present = std::move(value);
        return;
    }
    values.emplace_back(name, std::move(value));
}

// The pointer goes straight into the list, so adding or removing a value may leave it dangling.
const PropertyValue* Properties::Find(PropertyId name) const {
    for (const auto& [key, value] : values)
        if (key == name) return &value;
    return nullptr;
}

Vec4 Properties::GetVector(PropertyId name) const {
    // get_if passes a null pointer on as null, so a missing name and a value of another kind both
    // read as zero.
    const Vec4* value = std::get_if<Vec4>(Find(name));
    return value ? *value : Vec4(0);
}

Color Properties::GetColor(PropertyId name) const {
    const Vec4* value = std::get_if<Vec4>(Find(name));
    return value ? Color{value->r, value->g, value->b, value->a} : kWhite;
}

TexturePtr Properties::GetTexture(PropertyId name) const {
    const TexturePtr* value = std::get_if<TexturePtr>(Find(name));
    return value ? *value : nullptr;
}

void Properties::Remove(PropertyId name) {
    std::erase_if(values, [name](const auto& entry) { return entry.first == name; });
}

}  // namespace mirelo
