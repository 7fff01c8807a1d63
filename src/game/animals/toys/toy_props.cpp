/*
 * Moves, draws and sounds the parts that set single toys apart: a beam, a driven toy, a rope, a
 * balloon, squeaks and a trail. Each component works alone; those that push bodies do so in the
 * physics step, while the visuals are rebuilt from current positions in the frame updates.
 */
#include "game/animals/toys/toy_props.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/animals/toys/toy.h"
#include "game/input_action.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/movement/third_person_input.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kSpotSetBackMetres = 0.1f;
constexpr float kSpotDropMetres = 20;
constexpr float kTurningSpeed = 0.1f;  // metres a second
constexpr int kRopeSections = 10;
constexpr float kRopeDroop = 0.1f;  // shares of its span
constexpr float kRopeRise = 0.5f;

}  // namespace

void Laser::OnCreate() {
    lineRenderer = Owner().Require<LineRenderer>();
    lineRenderer->width = laserWidth;
}

void Laser::OnFrame() {
    const Vec3 start = Owner().Position();
    const Vec3 way = Owner().Up();
    const auto hit = Use<Physics>().Raycast(start, way, maxLength, Mask);
    const Vec3 end = hit ? hit->point : start + way * maxLength;
    lineRenderer->points = {start, end};
    endEffectTransform->SetPosition(end);
    // The ray down starts 0.1 metres back along the beam, so that it does not begin on the surface
    // just hit. With no ground within 20 metres, the target stays where it was.
    if (const auto below = Use<Physics>().Raycast(end - way * kSpotSetBackMetres, -kUp, kSpotDropMetres, Mask))
        navTarget->SetPosition(below->point);
}

void RemoteControl::OnCreate() {
    player = MireloGlobal::player();
    m_Rigidbody = Owner().Require<Rigidbody>();
    moverCollider = Owner().Require<Collider>();
}

void RemoteControl::OnFrame() {
    speedMult = Use<Input>().Held(InputAction::Speed) ? 2 : 1;
    m_Move = Time::Scale() == 1 ? Normalized(CameraRelativeMove()) : Vec3();
}

void RemoteControl::OnPhysicsStep() {
    // `moveSpeed` is a distance for one step, so dividing by the step's length gives a velocity:
    // 0.05 metres in 0.02 seconds is 2.5 metres a second, or 5 with the speed button held.
    const Vec3 drive = Flat(m_Move) * (moveSpeed * speedMult / Time::Delta());
    m_Rigidbody->velocity = drive + kUp * m_Rigidbody->velocity.y;
    moverCollider->material = m_Move == Vec3() ? player->thirp->staticMat : player->thirp->moveMat;
    const Quat facing = Length(drive) > kTurningSpeed ? LookRotation(drive) : Owner().Rotation();
    m_Rigidbody->MoveRotation(facing);
    // Uses the new facing, not the present one, so a toy stopped at the edge can drive again once
    // it is steered back inwards.
    const Vec3 front = Owner().Position() + facing * frontPoint->LocalPosition();
    if (Distance(player->Owner().Position(), front) > playerRange) m_Rigidbody->velocity = {};
}

// Blends neighbouring points until one is left: `t` of 0 gives `a`, 1 gives `d`, and 0.5 gives (a
// + 3b + 3c + d) / 8.
Vec3 BezierCurve::DeCasteljausAlgorithm(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const Vec3 middle = Lerp(b, c, t);
    return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

void BezierCurve::GetBezierCurve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, std::vector<Vec3>& points) {
    points.clear();
    for (int i = 0; i < kRopeSections; ++i)
        points.push_back(DeCasteljausAlgorithm(a, b, c, d, static_cast<float>(i) / kRopeSections));
    points.push_back(d);
}

void RopeController::OnLateFrame() {
    const SceneObject& top = *whatTheRopeIsConnectedTo;
    const SceneObject& bottom = *whatIsHangingFromTheRope;
    const auto& joint = top.Require<SpringJoint>();
    const Vec3 from = top.Position() + top.Rotation() * joint.anchor;
    const Vec3 to = bottom.Position() + bottom.Rotation() * joint.connectedAnchor;
    const float span = Distance(from, to);
    // The bends grow with the span: at 2 metres, the control points lie 0.2 metres below the top
    // and 1 metre above the bottom.
    BezierCurve::GetBezierCurve(from, from - top.Up() * kRopeDroop * span, to + bottom.Up() * kRopeRise * span, to,
                                allRopeSections);
    auto& line = Owner().Require<LineRenderer>();
    line.width = ropeWidth;
    line.points = allRopeSections;
}

void ToyBalloon::Equip() {
    MireloGlobal::player()->thirp->balloon = true;
    balloon->Owner().SetParent(nullptr);
}

void ToyBalloon::Unequip() {
    MireloGlobal::player()->thirp->balloon = false;
    balloon->Owner().SetParent(&spring->Owner());
}

void ToyBalloon::OnPhysicsStep() {
    balloon->centerOfMass = centermass;
    balloon->AddForce(floatForce);
}

void ToySounds::OnFrame() {
    // The chance is drawn every frame, so it depends on frame rate: 0.003 at 60 frames a second
    // averages one squeak in about 5.6 seconds after the cooldown.
    if (Owner().Require<Toy>().heldByAnimal && Time::Now() - lastSound > cooldown && Time::Scale() != 0 &&
        Rng().Chance(soundChance))
        PlaySound();
}

void ToySounds::PlaySound() {
    lastSound = Time::Now();
    Owner().GetInChildren<ReactiveAudio>()->PlayRandom("Squeak");
}

void TrailScaler::OnCreate() {
    obj2 = Owner().GetScene().Add(t1->Owner().name);
    t2 = obj2->Add<TrailRenderer>();
    t2->material = t1->material;
    t2->shadows = t1->shadows;
    t2->width = t1->width;
    t2->widthCurve = t1->widthCurve;
    t2->colors = t1->colors;
    t2->lifetime = t1->lifetime;
    t2->emitting = false;
    // Hides the toy's own trail, which still records the points to copy; its width must have been
    // passed on before this.
    t1->width = 0;
    ResetTrail();
}

void TrailScaler::ResetTrail() {
    obj2->SetPosition(t1->Owner().Position());
    t2->Clear();
}

void TrailScaler::OnFrame() {
    if (t2->PointCount() < t1->PointCount()) t2->CopyPoints(*t1);
}

void TrailScaler::OnDestroy() {
    // The copy is not a child of the toy, so it would outlive it.
    if (obj2) Destroy(*obj2);
}

}  // namespace mirelo
