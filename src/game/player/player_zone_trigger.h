#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;

/// Tells when the player enters, stays in and leaves a box, without physics.
class PlayerZoneTrigger : public Component {
public:
    void Enter() { OnEnter.Raise(); }
    void Exit() { OnExit.Raise(); }
    /// Call after changing the box.
    void GetRadius();

    void OnCreate() override { GetRadius(); }
    void OnFrame() override;

    Ref<BoxCollider> box;
    Event<> OnEnter;
    Event<> OnStay;
    Event<> OnExit;

    float radius = 0;  ///< the squared distance within which the box is tested
    bool inside = false;
    bool inRadius = false;
    /// Whether she enters when she is put down in the box, as in a game continued there; else she is only counted
    /// in, and enters when she comes back in on foot.
    bool entersWhereSetDown = true;

private:
    std::optional<Vec3> lastSeen;  // where she was at the last test
};

}  // namespace mirelo
