#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Whom the talk prompt offers stays where the view shows them: the prompt names them, and the view never turns to
/// them, which would take the stick's way from under her. One whose face she hides, standing right before her with the
/// view behind her, is looked at over her head instead: the view rises a little, never turns.
class OfferedInView {
public:
    /// Whom the talk button would greet now, if anyone.
    std::function<const SceneObject*()> offered;

    /// Metres by which the sight line to the face of the one offered must pass off her middle, at her full size.
    static constexpr float kFaceClearOfHerMetres = 0.3f;
    static constexpr float kMostRiseDegrees = 25;  ///< over the pitch she chose
    static constexpr float kRiseStepDegrees = 2.5f;
    static constexpr float kRiseDegreesPerSecond = 40;

    /// The least rise of the view's pitch, in degrees, that shows the face past her, of a lens at `eye` looking at her
    /// face, upright from `feet` to her own face at `herFace`; nought where it shows already.
    static float RiseToShow(Vec3 eye, Vec3 feet, Vec3 herFace, Vec3 face, float size);

    /// Once a frame, before the camera moves.
    void Step(my_Cam& camera);
    /// Degrees that the view's pitch is risen by, eased, to show the face of the one offered over her head.
    float Rise() const { return rise; }

private:
    /// Eases the rise towards what shows the face of the one offered, or back down.
    void RiseOverHer(my_Cam& camera, const SceneObject* who);

    const SceneObject* lastOffered = nullptr;  // only to know when another is offered
    float rise = 0;                            // degrees
    bool tiltedByHer = false;                  // since the offer began
};

}  // namespace mirelo
