#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class Renderer;

/// Makes a renderer see-through while the player is inside this trigger, in any of its boxes.
class OpacityTrigger : public Component, public PhysicsListener {
public:
    Ref<Renderer> Bottle;
    MaterialPtr m_Opaque;
    MaterialPtr m_Transparent;
    /// What stands for it to the camera outside, which would hold the camera down onto the player while she is in.
    Ref<Collider> outsideShape;

    void OnTriggerEnter(Collider& other) override { Visit(other, 1); }
    void OnTriggerExit(Collider& other) override { Visit(other, -1); }

private:
    /// Stepping from one box into the next, she enters the next before she leaves the first.
    void Visit(const Collider& visitor, int boxes);
    void Wear(const MaterialPtr& material);

    int boxesHerIn = 0;
};

}  // namespace mirelo
