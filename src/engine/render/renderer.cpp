/*
 * Lists renderers with the graphics service while they are enabled, and gives one its own material
 * on demand.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace mirelo {

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return camera && ActiveAndEnabled() && (camera->cullingMask & LayerBit(Owner().layer)) &&
           camera->Sees(WorldBounds());
}

Material& Renderer::OwnMaterial() {
    // The weak pointer remembers the copy made here. Once another material is assigned, the two
    // differ and that one is cloned in turn.
    if (!material || material != ownMaterial.lock())
        ownMaterial = material = material ? material->Clone() : Material::Toon();
    return *material;
}

void Renderer::OnEnable() {
    Use<Graphics>().Add(*this);
}

void Renderer::OnDisable() {
    Use<Graphics>().Remove(*this);
}

}  // namespace mirelo
