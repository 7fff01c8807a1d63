#pragma once

#include "engine/math/curve.h"
#include "engine/math/spline.h"
#include "engine/scene/component.h"

namespace mirelo {

class kitty_AI;

/// A path in its object's own space.
class SplinePath : public Component {
public:
    Spline path;
};

/// Moves an object along a path, or walks an animal along it.
class FollowSpline : public Component {
public:
    Ref<SceneObject> target;
    float DurationInSecond = 0;  ///< from one node to the next
    float rate = 0;              ///< in nodes
    float constant = 0;          ///< as a share of the path's length
    Ref<SplinePath> spline;
    bool rotate = true;
    bool onlyOnce = false;
    /// Goes by `constant`, at an even speed, and not by `rate`.
    bool useConstant = false;
    float constantSpeed = 1;  ///< path lengths a second
    bool reverse = false;
    /// With `onlyOnce`, in every frame from the end on.
    Event<> OnEnd;
    bool animal = false;
    Ref<kitty_AI> kitty;
    float animalSpeed = 1;
    /// The target keeps its own height where the path is close to it.
    bool forceY = false;
    bool running = true;  ///< only for an animal
    /// Else it only keeps time along the path, while something else holds the target, which then goes on from where
    /// its drift has come to.
    bool placesTarget = true;
    bool useCurve = false;
    Curve curve;
    Spline::Sample sample;

    void Restart() { rate = constant = 0; }
    void Stop();
    Vec3 StartPos();
    /// Puts the target just past the start, and gives its Euler angles when headed along the path there.
    Vec3 StartRot();

    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Advance();
    void PlaceFollower();
    void SampleAt(float position);
    Vec3 SampledPoint(float keepHeightWithin) const;
    Vec3 SampledAngles() const;
    Vec3 HeadedAngles() const;
};

}  // namespace mirelo
