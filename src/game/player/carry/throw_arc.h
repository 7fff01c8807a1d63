#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class LineRenderer;

/// What takes a thrown load out of the air, such as a bowl's catch box. Found beside a trigger, or on its body.
class ThrowCatcher {
public:
    virtual bool Catches(const SceneObject& load) const = 0;
    /// The way, in the world, that a load caught at `caught` is carried on, such as into the bowl; none if it stops.
    virtual std::vector<Vec3> OnwardWay(Vec3 /*caught*/) const { return {}; }

protected:
    ~ThrowCatcher() = default;
};

/// The line that shows where the load held overhead would fly: to the first thing that would stop or catch it.
class ThrowArc : public Component {
public:
    /// The flight from `start` (metres) at `velocity` (metres a second) under `gravity` (metres a second squared), all
    /// in the arc's own space, down to the level of its origin.
    void Plot(Vec3 start, Vec3 velocity, Vec3 gravity);

    void OnCreate() override;
    void OnLateFrame() override;

    std::vector<Vec3> flight;  ///< in the arc's own space

private:
    struct Stop {
        Vec3 point;
        const ThrowCatcher* catcher = nullptr;
    };
    /// Where a load flying from `from` to `to` in the world would be stopped or caught.
    std::optional<Stop> FirstStop(Vec3 from, Vec3 to, const SceneObject& load) const;

    Ref<char_controller> player;
    Ref<LineRenderer> line;
};

}  // namespace mirelo
