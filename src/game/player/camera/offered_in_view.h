#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Someone offered a talk out of the picture, as behind the lens once she has walked round a bench, leaves her not
/// knowing whom she would greet: the follow camera eases round until they stand well inside the picture. Her own turn
/// of the view, while the same one is offered, leaves it where she put it.
class OfferedInView {
public:
    static constexpr float kDegreesPerSecond = 150;
    static constexpr float kEaseDegrees = 30;     ///< within this of looking at them, it slows
    static constexpr float kSlowestShare = 0.2f;  ///< of full speed, at the end of the ease
    /// Of the picture's width at either side: nearer its edge than this, they are cut off and it swings, until they
    /// stand `kInsideShare` in.
    static constexpr float kEdgeShare = 0.12f;
    static constexpr float kInsideShare = 0.25f;
    static constexpr float kChestMetres = 0.8f;  ///< over their feet, at what the picture must show

    /// Whom the talk button would greet now, if anyone.
    std::function<const SceneObject*()> offered;

    /// Once a frame, before the orbit's yaw is noted; `herHead` is where the camera looks at her.
    void Step(my_Cam& camera, Vec3 herHead);

private:
    const SceneObject* lastOffered = nullptr;  // only to know when another is offered
    bool leftToHer = false;
    bool swinging = false;
};

}  // namespace mirelo
