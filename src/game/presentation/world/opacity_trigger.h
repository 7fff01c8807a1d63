#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class Renderer;

/// Makes a renderer see-through while the player is inside this trigger.
class OpacityTrigger : public Component, public PhysicsListener {
public:
    Ref<Renderer> Bottle;
    MaterialPtr m_Opaque;
    MaterialPtr m_Transparent;
    /// What stands for it to the camera outside, which would hold the camera down onto the player while she is in.
    Ref<Collider> outsideShape;

    void OnTriggerEnter(Collider& other) override { Wear(m_Transparent, other); }
    void OnTriggerExit(Collider& other) override { Wear(m_Opaque, other); }

private:
    void Wear(const MaterialPtr& material, const Collider& visitor);
};

}  // namespace mirelo
