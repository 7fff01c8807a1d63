#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class Collider;
class LineRenderer;

/// What takes a thrown load out of the air, such as a bowl's catch box. Found beside a trigger, or on its body.
class ThrowCatcher {
public:
    virtual bool Catches(const SceneObject& load) const = 0;
    /// The way, in the world, that a load caught at `caught` is carried on, such as into the bowl; none if it stops.
    virtual std::vector<Vec3> OnwardWay(Vec3 /*caught*/) const { return {}; }
    /// A station that one load is set on, such as the mixer's stand, words the put-down prompt there, as a field of
    /// the text tables; empty for any other catcher.
    virtual std::string_view PlaceLabel() const { return {}; }

protected:
    ~ThrowCatcher() = default;
};

/// The catcher of a trigger, if it has one.
const ThrowCatcher* CatcherOf(const Collider& trigger);

/// The line that shows where the load held overhead would fly: to the first thing that would stop or catch it. The
/// flight follows the overhead carry's throw, which an aim may bend.
class ThrowArc : public Component {
public:
    /// The flight at `velocity` (metres a second, in the arc's own space) down to the level of its origin.
    void Plot(Vec3 velocity);
    /// The velocity that the overhead carry's throw gives now, in the arc's own space.
    Vec3 Launch() const;

    void OnCreate() override;
    void OnLateFrame() override;

    Vec3 start;                ///< where the load leaves the hands, in the arc's own space
    Vec3 gravity;              ///< metres a second squared, in the arc's own space
    std::vector<Vec3> flight;  ///< in the arc's own space

private:
    struct Stop {
        Vec3 point;
        const ThrowCatcher* catcher = nullptr;
    };
    void TraceStops();
    /// Where a load flying from `from` to `to` in the world would be stopped or caught.
    std::optional<Stop> FirstStop(Vec3 from, Vec3 to, const SceneObject& load) const;
    /// The catcher of a catch box that `point` lies in and that would take the load, or null.
    const ThrowCatcher* CatcherAround(Vec3 point, const SceneObject& load) const;

    Ref<char_controller> player;
    Ref<LineRenderer> line;
};

/// The point of a flight launched from `start` at `velocity` under `gravity`, `seconds` later. The push takes one
/// physics step, under gravity too; stepped flight falls as a smooth one launched half a step of gravity slower.
Vec3 FlightAt(Vec3 start, Vec3 velocity, Vec3 gravity, float seconds);

/// The launch at 45 degrees up, in metres a second, whose flight from `start` comes down through `target` under
/// `gravity` (downwards, all in one space); none when the target lies on or above that slope.
std::optional<Vec3> LaunchToLand(Vec3 start, Vec3 target, Vec3 gravity);

}  // namespace mirelo
