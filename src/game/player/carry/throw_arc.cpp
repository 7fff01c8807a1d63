#include "game/player/carry/throw_arc.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/line_renderer.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kPointSeconds = 0.05f;  // of flight between two points of the line
constexpr float kLeastReach = 1e-4f;    // of a throw, below which it is only a drop

}  // namespace

const ThrowCatcher* CatcherOf(const Collider& trigger) {
    if (const auto* catcher = trigger.Owner().Get<ThrowCatcher>()) return catcher;
    const Rigidbody* body = trigger.AttachedRigidbody();
    return body ? body->Owner().Get<ThrowCatcher>() : nullptr;
}

Vec3 FlightAt(Vec3 start, Vec3 velocity, Vec3 gravity, float seconds) {
    const Vec3 launch = velocity + gravity * (Time::PhysicsStep() / 2);
    return start + launch * seconds + gravity * (seconds * seconds / 2);
}

// Along the ground at u for t seconds and up at u less half a step of gravity: the reach R = u t, and the rise
// (u - g dt / 2) t - g t^2 / 2 = dy, a quadratic in 1 / u.
std::optional<Vec3> LaunchToLand(Vec3 start, Vec3 target, Vec3 gravity) {
    const Vec3 along = Flat(target - start);
    const float reach = Length(along);
    const float rise = target.y - start.y;
    const float fall = -gravity.y;
    if (reach < kLeastReach || rise >= reach || fall <= 0) return std::nullopt;
    const float a = fall * reach * reach / 2;
    const float b = fall * Time::PhysicsStep() * reach / 2;
    const float c = rise - reach;
    const float inverseSpeed = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    return (along / reach + kUp) / inverseSpeed;
}

void ThrowArc::Plot(Vec3 velocity) {
    flight.clear();
    for (Vec3 point = start; point.y > 0;) {
        point = FlightAt(start, velocity, gravity, kPointSeconds * flight.size());
        flight.push_back(point);
    }
}

Vec3 ThrowArc::Launch() const {
    const PickupOverhead* overhead = player ? player->pickupOverHead.Get() : nullptr;
    if (!overhead) return {};
    return overhead->throwWay * overhead->throwForce * Time::PhysicsStep();
}

void ThrowArc::OnCreate() {
    player = Owner().GetInParents<char_controller>();
    line = Owner().Require<LineRenderer>();
}

void ThrowArc::OnLateFrame() {
    Plot(Launch());
    TraceStops();
}

void ThrowArc::TraceStops() {
    const SceneObject* load = player ? player->m_Holding.Get() : nullptr;
    std::vector<Vec3>& drawn = line->points;
    drawn.clear();
    if (flight.empty()) return;
    drawn.push_back(flight.front());
    // Let go inside a catch box, the load is taken there, however the throw would have flown.
    if (const ThrowCatcher* catcher = load ? CatcherAround(Owner().LocalToWorld(flight.front()), *load) : nullptr) {
        for (const Vec3& point : catcher->OnwardWay(Owner().LocalToWorld(flight.front())))
            drawn.push_back(Owner().WorldToLocal(point));
        return;
    }
    for (std::size_t index = 1; index < flight.size(); ++index) {
        const Vec3 from = Owner().LocalToWorld(flight[index - 1]);
        const Vec3 to = Owner().LocalToWorld(flight[index]);
        if (const std::optional<Stop> stop = load ? FirstStop(from, to, *load) : std::nullopt) {
            drawn.push_back(Owner().WorldToLocal(stop->point));
            // The catcher's own carrying on, so that the line ends where the load comes to rest.
            if (stop->catcher)
                for (const Vec3& point : stop->catcher->OnwardWay(stop->point))
                    drawn.push_back(Owner().WorldToLocal(point));
            return;
        }
        drawn.push_back(flight[index]);
    }
}

const ThrowCatcher* ThrowArc::CatcherAround(Vec3 point, const SceneObject& load) const {
    Physics& physics = Use<Physics>();
    const QueryFilter filter{physics.LayerCollisions(load.layer), true, player->rigidbody.Get()};
    for (const Collider* collider : physics.OverlapSphere(point, kLeastReach, filter)) {
        if (!collider->isTrigger || collider->Owner().IsWithin(load)) continue;
        if (const ThrowCatcher* catcher = CatcherOf(*collider); catcher && catcher->Catches(load)) return catcher;
    }
    return nullptr;
}

std::optional<ThrowArc::Stop> ThrowArc::FirstStop(Vec3 from, Vec3 to, const SceneObject& load) const {
    Physics& physics = Use<Physics>();
    const QueryFilter filter{physics.LayerCollisions(load.layer), true, player->rigidbody.Get()};
    for (const RaycastHit& hit : physics.RaycastAll(from, to - from, Distance(from, to), filter)) {
        const Collider& collider = *hit.collider;
        if (collider.Owner().IsWithin(load)) continue;
        if (!collider.isTrigger) return Stop{hit.point};
        if (const ThrowCatcher* catcher = CatcherOf(collider); catcher && catcher->Catches(load))
            return Stop{hit.point, catcher};
    }
    return std::nullopt;
}

}  // namespace mirelo
