#include "game/player/carry/throw_arc.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/line_renderer.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kPointSeconds = 0.05f;  // of flight between two points of the line

const ThrowCatcher* CatcherOf(const Collider& trigger) {
    if (const auto* catcher = trigger.Owner().Get<ThrowCatcher>()) return catcher;
    const Rigidbody* body = trigger.AttachedRigidbody();
    return body ? body->Owner().Get<ThrowCatcher>() : nullptr;
}

}  // namespace

void ThrowArc::Plot(Vec3 start, Vec3 velocity, Vec3 gravity) {
    // The push takes one physics step, under gravity too; stepped flight falls as a smooth one launched half a step
    // of gravity slower.
    const Vec3 launch = velocity + gravity * (Time::PhysicsStep() / 2);
    flight.clear();
    for (Vec3 point = start; point.y > 0;) {
        const float seconds = kPointSeconds * flight.size();
        point = start + launch * seconds + gravity * (seconds * seconds / 2);
        flight.push_back(point);
    }
    Owner().Require<LineRenderer>().points = flight;
}

void ThrowArc::OnCreate() {
    player = Owner().GetInParents<char_controller>();
    line = Owner().Require<LineRenderer>();
}

void ThrowArc::OnLateFrame() {
    const SceneObject* load = player ? player->m_Holding.Get() : nullptr;
    std::vector<Vec3>& drawn = line->points;
    drawn.clear();
    if (flight.empty()) return;
    drawn.push_back(flight.front());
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
