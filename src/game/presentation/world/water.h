#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"

namespace mirelo {

class Rigidbody;

/// Marks a volume of water. A river's volumes lie below the `SplinePath` of its surface.
class WaterTrigger : public Component {
public:
    /// How far along that path this volume's origin lies, in metres.
    float distance = 0;

    void OnFirstFrame() override;
};

/// The height of the surface of a volume of water, above or below a point.
float WaterHeight(const SceneObject& volume, Vec3 point);

/// Lets a rigid body bob on water.
class FloatOnWater : public Component, public PhysicsListener {
public:
    Ref<SceneObject> floatCenter;
    /// How far below the surface `floatCenter` rests, and how far it bobs.
    float swimHeight = 1;
    float bouyancy = 1;
    Ref<Rigidbody> body;
    int _isInWater = 0;  ///< how many volumes it overlaps
    float _waterSurfacePosY = 0;
    bool swimming = false;
    float originalDrag = 0;
    Ref<Collider> collider;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Bob();
};

}  // namespace mirelo
