#include "game/presentation/world/opacity_trigger.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/layers.h"

namespace mirelo {

void OpacityTrigger::Wear(const MaterialPtr& material, const Collider& visitor) {
    if (visitor.Owner().tag != tag::kPlayer) return;
    if (Bottle) Bottle->material = material;
    if (outsideShape) outsideShape->SetEnabled(material == m_Opaque);
}

}  // namespace mirelo
