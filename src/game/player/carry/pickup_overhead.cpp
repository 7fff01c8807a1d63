#include "game/player/carry/pickup_overhead.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/interaction_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/movement/mirelo_swim.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/throw_arc.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kInPlaceWeight = 0.99f;
constexpr float kArrivedProgress = 0.5f;
constexpr float kDropMarginMetres = 0.25f;
constexpr float kLandingProbeMetres = 4;      // from overhead down past her feet, at full size
constexpr float kLoadHalfWidthMetres = 0.3f;  // of a jar or a pan, at full size
constexpr float kStationReachMetres = 1;      // from where the load would land to a station, at full size
// What a load set down would rest on, and not on the counter: carryables and the kitchen's pieces and jars.
constexpr LayerMask kLooseThings = MaskOf(layer::kProp, layer::kIngredient);
constexpr float kFurtherSteps = 2;  // of the put-down's usual reach, where nothing near her is clear

/// Half the widest way across the load's own colliders, in metres.
float HalfWidth(const PickupObject& load) {
    Bounds box;
    for (const Collider* part : load.colliders)
        if (part && !part->isTrigger) box.Include(part->WorldBounds());
    return box.Empty() ? 0 : std::max(box.Size().x, box.Size().z) / 2;
}

}  // namespace

void PickupOverhead::OnCreate() {
    player = Owner().Require<char_controller>();
}

void PickupOverhead::DoPickup(PickupObject& pickupObject) {
    FinishRelease();
    pickup = pickupObject;
    SceneObject& load = pickup->Owner();
    kitty = load.Get<kitty_AI>();
    if (kitty && kitty->swimmer) kitty->swimmer->ResetSwim();
    if (pickup->rb) pickup->rb->isKinematic = true;
    pickup->DisableColliders(*player->playerCapsule);
    pickup->OnPickUp.Raise();

    const Vec3 lay = load.Position();
    movePoint->SetLocalRotation({});
    movePoint->SetPosition(lay);
    load.SetParent(movePoint);
    pickupRotation = load.LocalRotation();
    ChooseFacing();
    // A load that hangs off the move point stays where it lay until the lift takes it.
    movePoint->SetPosition(movePoint->Position() + lay - load.Position());
    movePosition = movePoint->LocalPosition();
    TakeGrip();
    holdWeight = holdWeightVel = 0;
    holding = true;
}

// A load is carried facing forwards or backwards, whichever is nearer to how it lay.
void PickupOverhead::ChooseFacing() {
    const Quat forwards = Euler(pickup->localEuler);
    const Quat backwards = Euler(pickup->localEuler - kUp * 180.0f);
    const bool turned = !pickup->alwaysForward && Angle(pickupRotation, forwards) >= Angle(pickupRotation, backwards);
    targetRotation = turned ? backwards : forwards;
    pickup->Owner().SetLocalPosition(pickup->localOffset * (turned ? Vec3(-1, 1, -1) : Vec3(1)));
}

void PickupOverhead::TakeGrip() {
    InteractionObject& grip = pickup->overheadGrip ? *pickup->overheadGrip : kitty && animalGrip ? *animalGrip : *obj;
    for (const Effector hand : {Effector::LeftHand, Effector::RightHand}) {
        player->int_sys->StopInteraction(hand);
        player->int_sys->StartInteraction(hand, grip);
    }
}

void PickupOverhead::OnFrame() {
    if (!holding || !pickup) return;
    Lift();
    if (heldInPlace && kitty && kitty->ingredients) kitty->ingredients->Jiggle(true);
    if (pouring) {
        const auto& pose = pickup->pourPose;
        TiltTowards(pose ? pose->euler : pourEuler, pose ? pose->offset : pourOffset);
    } else if (stopPouring) {
        TiltTowards({}, {});
    }
}

void PickupOverhead::Lift() {
    holdWeight = SmoothDamp(holdWeight, 1, holdWeightVel, pickUpTime, Time::Delta());
    heldInPlace = holdWeight >= kInPlaceWeight;
    if (heldInPlace) return;
    BendElbows(holdWeight);
    movePoint->SetLocalPosition(Lerp(movePosition, Vec3(), holdWeight));
    pickup->Owner().SetLocalRotation(Lerp(pickupRotation, targetRotation, holdWeight / kInPlaceWeight));
}

void PickupOverhead::BendElbows(float weight) {
    player->BendElbows(weight);
}

// Pouring

void PickupOverhead::DoPour() {
    stopPouring = false;
    if (!std::exchange(pouring, true) && pickup) pickup->OnStartPour.Raise();
}

void PickupOverhead::StopPour() {
    stopPouring = true;
    if (std::exchange(pouring, false) && pickup) pickup->OnStopPour.Raise();
}

void PickupOverhead::TiltTowards(Vec3 euler, Vec3 offset) {
    movePoint->SetLocalPose(MoveTowards(movePoint->LocalPosition(), offset, pourMoveSpeed),
                            TurnTowards(movePoint->LocalRotation(), Euler(euler), pourTiltSpeed));
}

// Letting go

void PickupOverhead::DoDrop() {
    if (!holding) return;
    movePoint->SetLocalRotation({});
    // Looked for while the load is still hers: the station takes only what is in her hands.
    const Collider* station = StationTrigger();
    LetGo();
    player->int_sys->StopAll();
    heldInPlace = false;
    ResetElbows();
    if (!pickup) return;
    const Vec3 lay = pickup->Owner().Position();
    if (!kitty) pickup->Owner().SetPosition(station ? SpotOn(*station, lay, HalfWidth(*pickup)) : lay + DropOffset());
    pickup->OnDrop.Raise();
}

// Inside the station's trigger, which then takes the load as if she had walked it in: a step short of the belt, with
// the prompt saying "Put on Belt", is not the floor. Across a box with room for the whole load, such as a long belt,
// it comes down where she holds it; else at the middle.
Vec3 PickupOverhead::SpotOn(const Collider& station, Vec3 load, float halfWidth) {
    const Bounds box = station.WorldBounds();
    const Vec3 middle = box.Center();
    const Vec3 spot{middle.x, Clamp(load.y, box.min.y, box.max.y), middle.z};
    if (station.GetShape() != Collider::Shape::Box) return spot;
    const auto& block = static_cast<const BoxCollider&>(station);
    const SceneObject& frame = station.Owner();
    Vec3 local = frame.WorldToLocal(spot);
    const Vec3 held = frame.WorldToLocal(load);
    const float half = halfWidth / frame.WorldScale().x;
    for (const int axis : {0, 2}) {
        const float room = block.size[axis] / 2 - half;
        if (room > 0) local[axis] = Clamp(held[axis], block.center[axis] - room, block.center[axis] + room);
    }
    return frame.LocalToWorld(local);
}

// Ahead of her; but not into a bowl, onto a jar or another loose thing, where it would sink from sight, tumble off or
// count as thrown in: then beside her or behind her, or a step further out. Nowhere clear, it goes where it lands on
// a thing rather than in a bowl.
Vec3 PickupOverhead::DropOffset() const {
    const Vec3 load = pickup->Owner().Position();
    const Vec3 ahead = DropOffsetTowards(Owner().Forward());
    // From her middle, at the load's height: a load held out over a bowl is over it still a step to either side.
    const Vec3 middle = Owner().Position() + kUp * (load.y - Owner().Position().y);
    std::vector<Vec3> offsets{ahead};
    for (const float steps : {1.0f, kFurtherSteps})
        for (const Vec3& way : {Owner().Right(), -Owner().Right(), -Owner().Forward(), Owner().Forward()})
            offsets.push_back(middle - load + DropOffsetTowards(way, steps));
    std::optional<Vec3> onAThing;
    for (const Vec3& offset : offsets) {
        const Landing landing = LandingAt(load + offset);
        if (landing == Landing::Clear) return offset;
        if (landing == Landing::OnAThing && !onAThing) onAThing = offset;
    }
    return onAThing.value_or(ahead);
}

const Collider* PickupOverhead::StationTrigger() const {
    if (!holding || !pickup || kitty) return nullptr;
    const SceneObject& load = pickup->Owner();
    const Vec3 landing = load.Position() + DropOffsetTowards(Owner().Forward());
    // Measured from the load's rim, which meets the station's trigger well before its middle does.
    const float reach = HalfWidth(*pickup) + kStationReachMetres * Owner().WorldScale().x;
    Physics& physics = Use<Physics>();
    const QueryFilter filter{physics.LayerCollisions(load.layer), true, player->rigidbody.Get()};
    for (const Collider* near : physics.OverlapSphere(landing, reach, filter)) {
        if (!near->isTrigger || near->Owner().IsWithin(load)) continue;
        const ThrowCatcher* catcher = CatcherOf(*near);
        if (catcher && catcher->Catches(load) && !catcher->PlaceLabel().empty()) return near;
    }
    return nullptr;
}

std::string_view PickupOverhead::StationAhead() const {
    const Collider* station = StationTrigger();
    return station ? CatcherOf(*station)->PlaceLabel() : std::string_view();
}

// Up to a wall, but never through it.
Vec3 PickupOverhead::DropOffsetTowards(Vec3 way, float steps) const {
    const float scale = Owner().WorldScale().x;
    const float margin = kDropMarginMetres * scale;
    const float reach = forwardDrop * steps * scale;
    const auto wall = Use<Physics>().Raycast(pickup->Owner().Position(), way, reach + margin,
                                             layer::kScenery | LayerBit(layer::kPlayerBlocker));
    return way * (wall ? wall->distance - margin : reach);
}

PickupOverhead::Landing PickupOverhead::LandingAt(Vec3 from) const {
    const float scale = Owner().WorldScale().x;
    const SceneObject& load = pickup->Owner();
    const auto other = [&load](const Collider* collider) { return collider && !collider->Owner().IsWithin(load); };
    Physics& physics = Use<Physics>();
    const float half = kLoadHalfWidthMetres * scale;
    const auto below = physics.SphereCast(from, half, -kUp, kLandingProbeMetres * scale,
                                          layer::kScenery | kLooseThings | LayerBit(layer::kPlayerBlocker));
    // Where it comes to rest, a bowl's mouth that would take it in. A long one, as a butter, reaches further than a
    // jar: lying with its end over the mouth, it tips in.
    const Vec3 rest = below ? from - kUp * below->distance : from;
    const float reach = std::max(half, HalfWidth(*pickup));
    for (const Vec3& at : {from, rest}) {
        for (const Collider* near :
             physics.OverlapSphere(at, reach, QueryFilter(kAllLayers, true, player->rigidbody))) {
            const ThrowCatcher* catcher = near->isTrigger && other(near) ? CatcherOf(*near) : nullptr;
            if (catcher && catcher->Catches(load)) return Landing::Caught;
        }
    }
    for (const Collider* around : physics.OverlapSphere(from, half, kLooseThings))
        if (other(around)) return Landing::OnAThing;
    if (below && (LayerBit(below->collider->Owner().layer) & kLooseThings) && other(below->collider))
        return Landing::OnAThing;
    return Landing::Clear;
}

void PickupOverhead::DoThrow() {
    if (!holding) return;
    LetGo();
    releasing = true;
    release = After(letGoDelay, [this] { FinishRelease(); });
    if (!pickup) return;
    if (pickup->rb) pickup->rb->AddForce(Owner().Rotation() * throwWay * pickup->forceMultiplier * throwForce);
    pickup->OnDrop.Raise();
    if (pickup) pickup->OnThrow.Raise();
}

void PickupOverhead::LetGo() {
    StopPour();
    holding = stopPouring = false;
    if (!pickup) return;
    pickup->Reparent();
    pickup->EnableColliders(*player->playerCapsule);
    if (Rigidbody* body = kitty ? nullptr : pickup->rb.Get()) {
        body->isKinematic = false;
        body->velocity = body->angularVelocity = {};
    }
}

// The move point trails the thrown load but is never its child, so nothing that befalls the load can take it along.
void PickupOverhead::OnLateFrame() {
    if (releasing && pickup) movePoint->SetPosition(pickup->Owner().Position());
}

void PickupOverhead::FinishRelease() {
    if (!std::exchange(releasing, false)) return;
    release.Stop();
    InteractionSystem& hands = *player->int_sys;
    hands.MinActiveProgress() < kArrivedProgress ? hands.StopAll() : hands.ResumeAll();
    ResetElbows();
    heldInPlace = false;
    movePoint->SetLocalPose({}, {});
    if (kitty) kitty->TryMountTriggers();
}

}  // namespace mirelo
