/*
 * A rider goes through four stages: on foot, hopping on, riding and hopping off, then on foot
 * again. Triggers offer a mount while on foot, MountAnimal and BeginDismount record where a hop
 * starts, and OnFrame moves it along until Hop enters the next stage. Physics, colliders and the
 * components listed for switching off change at the start of the hop on and return at the end of
 * the hop off. Montura has to stay set throughout, because the hop reads the seat from it.
 */
#include "game/animals/riding/rider.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/riding/mount.h"
#include "game/input_action.h"

namespace mirelo {
namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kLongestDrop = 2.5f;  // metres that the hop off goes down; beyond that the rider falls

}  // namespace

bool Rider::CanMount() const {
    return phase == Stage::OnFoot && Montura && Montura->ActiveAndEnabled() && Montura->canBeMounted &&
           !Montura->mounted;
}

void Rider::MountTriggerEnter(Mount& mount) {
    // A mount in reach that can be mounted keeps its place against a second one. The trigger
    // repeats its call while the rider stays inside, so the second is taken as soon as the first
    // is no longer free.
    if (phase != Stage::OnFoot || CanMount() || !mount.ActiveAndEnabled() || !mount.canBeMounted) return;
    Montura = mount;
}

void Rider::MountTriggerExit() {
    if (phase != Stage::OnFoot) return;
    Montura = nullptr;
}

void Rider::MountAnimal() {
    if (!CanMount()) return;
    phase = Stage::Mounting;
    Montura->mounted = true;
    SetSeated(true);
    Owner().SetParent(Montura->seat);
    hop = 0;
    hopFrom = Owner().Position();
    turnFrom = Owner().Rotation();
    OnStartMounting.Raise();
    Montura->OnMounted.Raise();
}

void Rider::DismountAnimal() {
    if (CanDismount()) BeginDismount();
}

void Rider::ForceDismount() {
    if (Mounted()) BeginDismount();
    // From the middle of a hop on, BeginDismount changes the stage first. A hop off already under
    // way keeps its landing place and is merely finished.
    if (phase != Stage::Dismounting) return;
    hop = 1;
    Hop();
}

std::optional<Vec3> Rider::PlaceOnLeaving() const {
    if (phase == Stage::Dismounting) return hopTo;
    if (!Mounted() || !Montura) return std::nullopt;
    return LandingPlace();
}

void Rider::BeginDismount() {
    phase = Stage::Dismounting;
    hop = 0;
    hopFrom = Owner().Position();
    // The landing place is fixed here, unlike the seat, which a hop on follows every frame. It is
    // worked out from the mount and the rider's present position.
    hopTo = LandingPlace();
    turnFrom = Owner().Rotation();
    // Keeping the yaw alone stands the rider upright, however the saddle was leaning.
    turnTo = AngleAxis(YawOf(Owner().Forward()), kUp);
    Owner().SetParent(nullptr);
    Owner().SetLocalScale(1);
    // A ride may end during a pause. Unfreezing also turns the input on, so the next line has to
    // come after it.
    Montura->SetFrozen(false);
    Montura->EnableInput(false);
    Montura->mounted = false;
    OnStartDismounting.Raise();
}

/// The first side that is clear, or else where the mount stands.
Vec3 Rider::LandingPlace() const {
    const SceneObject& mount = Montura->Owner();
    const Vec3 seat = Owner().Position() + kUp * kBodyRadius;
    const float distance = Montura->dismountDistance;
    // The mount's left is tried first, then its right, back and front. Directions are flattened so
    // that a leaning mount does not send the rider up or down.
    for (const Vec3& side : {-mount.Right(), mount.Right(), -mount.Forward(), mount.Forward()}) {
        const Vec3 way = Normalized(Flat(side));
        // The sweep goes one body radius beyond the landing point, to leave room to stand: 1.3 m
        // for a dismount distance of 1.
        if (Use<Physics>().SphereCast(seat, kBodyRadius / 2, way, distance + kBodyRadius, obstacles)) continue;
        const auto ground = Use<Physics>().Raycast(seat + way * distance, -kUp, kLongestDrop, obstacles);
        // With no ground within the drop, the rider is let go at seat height beside the mount and
        // falls from there.
        return ground ? ground->point : Owner().Position() + way * distance;
    }
    return mount.Position();
}

void Rider::OnFrame() {
    if (!IsMountingDismounting()) return;
    // At 0.45 seconds a hop and 60 frames a second, each frame adds about 0.037, so it takes 27
    // frames.
    hop = MoveTowards(hop, 1, Time::Delta() / hopSeconds);
    Hop();
}

void Rider::Hop() {
    const bool mounting = phase == Stage::Mounting;
    // The animal may move during the hop, so the goal is read from the seat again each frame.
    if (mounting) {
        hopTo = Montura->seat->Position();
        turnTo = Montura->seat->Rotation();
    }
    const float eased = SmoothStep(0, 1, hop);
    // The added arc is zero at both ends and peaks halfway: with hop at 0.5 and a height of 0.5 m
    // it is 4 * 0.5 * 0.5 * 0.5 = 0.5 m.
    Owner().SetPose(Lerp(hopFrom, hopTo, eased) + kUp * (4 * hopHeight * hop * (1 - hop)),
                    Slerp(turnFrom, turnTo, eased));
    SetRidePose(mounting ? eased : 1 - eased);
    if (hop < 1) return;
    if (!mounting) return EndDismount();
    phase = Stage::Riding;
    Owner().SetLocalPose({}, {});
    // Steering starts only once the rider sits, so the animal is not driven off from under the
    // hop.
    Montura->EnableInput(true);
    OnEndMounting.Raise();
}

void Rider::EndDismount() {
    phase = Stage::OnFoot;
    SetSeated(false);
    // The stage is already OnFoot, so a listener to the first event could change Montura. The
    // mount just left is kept for its own event.
    const Ref<Mount> left = Montura;
    OnEndDismounting.Raise();
    if (left) left->OnDismounted.Raise();
}

void Rider::SetSeated(bool seated) {
    auto& body = Owner().Require<Rigidbody>();
    body.isKinematic = seated;
    body.interpolate = !seated;
    for (Component* component : disableWhileRiding)
        if (component) component->SetEnabled(!seated);
    if (!Montura) return;
    // The rider keeps its collider, to be noticed by the zones it rides through. What it carries rides too, and would
    // shove the mount through the floor.
    if (seated) onMount = SolidParts();
    const auto* carrier = Montura->Owner().GetInParents<Rigidbody>();
    for (Collider* other : (carrier ? carrier->Owner() : Montura->Owner()).GetAll<Collider>())
        for (Collider* part : onMount)
            if (part) Use<Physics>().IgnoreCollision(*part, *other, seated);
    // The list dates from the start of the ride, so the same colliders are restored even if the
    // rider has picked up or dropped something since.
    if (!seated) onMount.clear();
}

std::vector<Ref<Collider>> Rider::SolidParts() {
    std::vector<Ref<Collider>> parts{Owner().Require<Collider>()};
    for (Collider* collider : Owner().GetAllInChildren<Collider>())
        if (!collider->isTrigger && collider != parts.front()) parts.emplace_back(*collider);
    return parts;
}

void Rider::SetRidePose(float weight) {
    if (auto* animator = Owner().Get<Animator>()) animator->SetLayerWeight(animator->LayerIndex("Mounted"), weight);
}

void RiderInput::OnFrame() {
    if (Time::Scale() != 1 || !Use<Input>().Pressed(InputAction::Mount)) return;
    auto& rider = Owner().Require<Rider>();
    // A press in the middle of a hop does nothing: hopping on counts as mounted but cannot be
    // dismounted, and hopping off cannot be mounted.
    rider.Mounted() ? rider.DismountAnimal() : rider.MountAnimal();
}

}  // namespace mirelo
