#include "game/presentation/world/opacity_trigger.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/layers.h"

namespace mirelo {

void OpacityTrigger::Wear(const MaterialPtr& material, const Collider& visitor) {
    if (Bottle && visitor.Owner().tag == tag::kPlayer) Bottle->material = material;
}

}  // namespace mirelo
