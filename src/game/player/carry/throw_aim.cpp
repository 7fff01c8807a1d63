#include "game/player/carry/throw_aim.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/carry/throw_arc.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"

namespace mirelo {
namespace {

constexpr float kSteering = 0.1f;  // of the stick, above which she goes the way she steers
constexpr float kSquareDegrees = 1;

/// The middle of the box at its floor, or at `lowest` where the floor lies below that: inside it, so a flight that
/// comes down there has passed into the box. None for a box wholly below `lowest`.
std::optional<Vec3> LowMiddle(const Collider& box, float lowest) {
    const Bounds bounds = box.WorldBounds();
    const float height = std::max(bounds.min.y, lowest);
    if (height > bounds.max.y) return std::nullopt;
    return Vec3(bounds.Center().x, height, bounds.Center().z);
}

}  // namespace

void ThrowAim::OnCreate() {
    player = Owner().GetInParents<char_controller>();
    arc = Owner().Require<ThrowArc>();
}

// The arc hides once the load has flown, so an aim never outlasts the load it was for.
void ThrowAim::OnDisable() {
    if (player && player->pickupOverHead) player->pickupOverHead->throwWay = PickupOverhead::kPlainThrowWay;
    Turn(0);
    lookedFor = nullptr;
    boxes.clear();
}

void ThrowAim::OnPhysicsStep() {
    sinceLook += Time::PhysicsStep();
    const SceneObject* load = Load();
    if (!load) return;
    if (LookIsStale(*load)) LookRound(*load);
    TakeAim(*load);
}

// The last step aimed already, unless a box has come or gone since its look.
void ThrowAim::AimNow() {
    const SceneObject* load = ActiveAndEnabled() ? Load() : nullptr;
    if (load && LookRound(*load)) TakeAim(*load);
}

const SceneObject* ThrowAim::Load() const {
    return player && player->pickupOverHead ? player->m_Holding.Get() : nullptr;
}

void ThrowAim::TakeAim(const SceneObject& load) {
    const std::optional<Aim> aim = Choose(load);
    player->pickupOverHead->throwWay = aim ? aim->launch / PushSpeed() : PickupOverhead::kPlainThrowWay;
    const bool steering = player->thirp && Length(player->thirp->m_Move) > kSteering;
    Turn(aim && !steering ? aim->turn : 0);
}

// Which boxes are round her changes only as she walks, or as they come and go; where she faces needs no new look.
bool ThrowAim::LookIsStale(const SceneObject& load) const {
    return lookedFor != &load || lookedLayer != load.layer || sinceLook >= lookSeconds ||
           Distance(Owner().Position(), lookedFrom) > lookStep * Owner().WorldScale().y;
}

bool ThrowAim::LookRound(const SceneObject& load) {
    Physics& physics = Use<Physics>();
    const float size = Owner().WorldScale().y;
    const QueryFilter filter{physics.LayerCollisions(load.layer), true, player->rigidbody.Get()};
    std::vector<Ref<Collider>> found;
    for (Collider* box : physics.OverlapSphere(Owner().Position(), (reach + lookStep) * size, filter))
        if (box->isTrigger && !box->Owner().IsWithin(load) && CatcherOf(*box)) found.emplace_back(box);
    const bool changed = lookedFor != &load || !std::ranges::equal(found, boxes, std::equal_to<const Collider*>());
    boxes = std::move(found);
    lookedFor = load;
    lookedLayer = load.layer;
    lookedFrom = Owner().Position();
    sinceLook = 0;
    return changed;
}

std::optional<ThrowAim::Aim> ThrowAim::Choose(const SceneObject& load) const {
    const float size = Owner().WorldScale().y;
    std::optional<Aim> best;
    for (const Collider* box : boxes) {
        if (!box || !box->ActiveAndEnabled()) continue;
        const float away = Distance(box->ClosestPoint(Owner().Position()), Owner().Position());
        if (away > reach * size) continue;
        const ThrowCatcher* catcher = CatcherOf(*box);
        if (!catcher || !catcher->Catches(load)) continue;
        // The flight is followed down to her feet only.
        const std::optional<Vec3> middle = LowMiddle(*box, Owner().Position().y);
        const float widest = away <= closeBy * size ? closeTurn : widestTurn;
        const std::optional<Aim> aim = middle ? AimAt(Owner().WorldToLocal(*middle), widest) : std::nullopt;
        if (aim && (!best || std::abs(aim->turn) < std::abs(best->turn))) best = aim;
    }
    return best;
}

std::optional<ThrowAim::Aim> ThrowAim::AimAt(Vec3 target, float widest) const {
    const float turn = DeltaAngle(0, YawOf(Flat(target)));
    if (std::abs(turn) > widest) return std::nullopt;
    const std::optional<Vec3> launch = LaunchToLand(arc->start, target, arc->gravity);
    const float plainSpeed = PushSpeed() * Length(Flat(PickupOverhead::kPlainThrowWay));
    if (!launch || Length(Flat(*launch)) > plainSpeed * farthestShare) return std::nullopt;
    return Aim{*launch, turn};
}

float ThrowAim::PushSpeed() const {
    return player->pickupOverHead->throwForce * Time::PhysicsStep();
}

// The body's own turning carries her round, slowing as she faces the box.
void ThrowAim::Turn(float degrees) {
    MThirdPersonCharacter* legs = player ? player->thirp.Get() : nullptr;
    const bool turn = std::abs(degrees) >= kSquareDegrees;
    if (!legs || (!turn && !turning)) return;
    turning = turn;
    legs->manualTurn = turn ? glm::radians(degrees) : 0;
}

}  // namespace mirelo
