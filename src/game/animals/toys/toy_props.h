#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

// What gives single toys their look and feel.
namespace mirelo {

class char_controller;
class LineRenderer;
class SpringJoint;
class TrailRenderer;

/// A pointer's beam, along its object's up axis, and the spot on the ground that animals chase.
class Laser : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    LayerMask Mask = kAllLayers;
    float laserWidth = 1;
    float maxLength = 50;
    Ref<SceneObject> endEffectTransform;
    Ref<SceneObject> navTarget;

private:
    Ref<LineRenderer> lineRenderer;
};

/// Drives a toy by the player's movement actions, as seen from the camera.
class RemoteControl : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<SceneObject> frontPoint;  ///< must stay within `playerRange` of the player
    float playerRange = 20;
    float moveSpeed = 1;  ///< metres a physics step
    float speedMult = 1;
    Vec3 m_Move;

private:
    Ref<char_controller> player;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Collider> moverCollider;
};

namespace BezierCurve {
Vec3 DeCasteljausAlgorithm(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);
/// Eleven points, from `a` to `d`.
void GetBezierCurve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, std::vector<Vec3>& points);
}  // namespace BezierCurve

/// Draws a slack rope between two bodies that a spring joins.
class RopeController : public Component {
public:
    /// After the hand that holds the rope has been posed.
    static constexpr int kPriority = 9000;

    void OnLateFrame() override;

    Ref<SceneObject> whatTheRopeIsConnectedTo;  ///< has the joint
    Ref<SceneObject> whatIsHangingFromTheRope;
    float ropeWidth = 0.2f;
    std::vector<Vec3> allRopeSections;
};

/// A balloon on a string, which also makes the player light.
class ToyBalloon : public Component {
public:
    void Equip();
    void Unequip();

    void OnPhysicsStep() override;

    Ref<Rigidbody> balloon;
    Ref<SpringJoint> spring;
    Vec3 floatForce;
    Vec3 centermass;
};

/// Squeaks now and then while an animal has the toy beside it in its mouth.
class ToySounds : public Component {
public:
    void PlaySound();

    void OnFrame() override;

    float soundChance = 0.003f;  ///< per frame
    float cooldown = 1;          ///< seconds
    float lastSound = 0;
};

/// Shows a toy's trail from the top of the scene, where nothing that carries the toy can scale it.
class TrailScaler : public Component {
public:
    void ResetTrail();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<TrailRenderer> t1;  ///< the toy's own
    Ref<SceneObject> obj2;
    Ref<TrailRenderer> t2;  ///< the one that is seen
};

}  // namespace mirelo
