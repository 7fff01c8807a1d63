/*
 * Counts the trigger boxes the player is in, and changes the material only when that count leaves
 * zero or returns to it.
 */
#include "game/presentation/world/opacity_trigger.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/layers.h"

namespace mirelo {

void OpacityTrigger::Visit(const Collider& visitor, int boxes) {
    if (visitor.Owner().tag != tag::kPlayer) return;
    const bool wasIn = boxesHerIn > 0;
    // Below zero, the next entry would only bring the count back to zero and go unnoticed.
    boxesHerIn = std::max(0, boxesHerIn + boxes);
    if (wasIn != (boxesHerIn > 0)) Wear(boxesHerIn > 0 ? m_Transparent : m_Opaque);
}

void OpacityTrigger::Wear(const MaterialPtr& material) {
    if (Bottle) Bottle->material = material;
    if (outsideShape) outsideShape->SetEnabled(material == m_Opaque);
}

}  // namespace mirelo
