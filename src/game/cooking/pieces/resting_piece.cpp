/*
 * Adds up the time a piece lies still and makes its body kinematic at stillSeconds.
 */
#include "game/cooking/pieces/resting_piece.h"

#include "engine/physics/rigidbody.h"

namespace mirelo {

void RestingPiece::OnCreate() {
    if (!body) body = Owner().Get<Rigidbody>();
}

void RestingPiece::OnPhysicsStep() {
    if (!body || body->isKinematic) {
        // A body let go again must lie still for the full time anew.
        stillFor = 0;
        return;
    }
    stillFor = IsStill() ? stillFor + Time::PhysicsStep() : 0;
    if (stillFor >= stillSeconds) body->isKinematic = true;
}

bool RestingPiece::IsStill() const {
    return Length(body->velocity) < stillSpeed && Length(body->angularVelocity) < stillSpin;
}

}  // namespace mirelo
