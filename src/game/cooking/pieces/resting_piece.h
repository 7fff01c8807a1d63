#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class Rigidbody;

/// Holds a loose piece where it came to rest, so that someone who walks up to it stops against it instead of shoving
/// it out of reach. Lifting it, which lets the body go again when it is thrown or put down, is the only way to move it.
class RestingPiece : public Component {
public:
    void OnCreate() override;
    void OnPhysicsStep() override;

    float stillSeconds = 0.3f;  ///< how long it must lie still
    float stillSpeed = 0.01f;   ///< metres per second; slower counts as still
    float stillSpin = 0.5f;     ///< radians per second
    Ref<Rigidbody> body;

private:
    bool IsStill() const;

    float stillFor = 0;
};

}  // namespace mirelo
