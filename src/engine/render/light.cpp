/*
 * Each light puts a plain pointer to itself in the graphics service's list when enabled and erases
 * it when disabled.
 */
#include "engine/render/light.h"

#include "engine/render/graphics.h"

namespace mirelo {

void SunLight::OnEnable() {
    Use<Graphics>().suns.push_back(this);
}

void SunLight::OnDisable() {
    std::erase(Use<Graphics>().suns, this);
}

void PointLight::OnEnable() {
    Use<Graphics>().lamps.push_back(this);
}

void PointLight::OnDisable() {
    std::erase(Use<Graphics>().lamps, this);
}

}  // namespace mirelo
