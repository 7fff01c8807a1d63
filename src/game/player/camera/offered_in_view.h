#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "game/player/camera/swing_behind.h"

namespace mirelo {

class my_Cam;

/// Someone offered a talk out of the picture, as behind the lens once she has walked round a bench, leaves her not
/// knowing whom she would greet: the follow camera eases round until they stand well inside the picture. Her own turn
/// of the view, while the same one is offered, leaves it where she put it. One whose face she hides, standing right
/// before her with the view behind her, is looked at over her head instead: the view rises a little, never turns.
class OfferedInView {
public:
    /// Turned round without her asking, it sets off as gently as any such swing.
    static constexpr float kDegreesPerSecond = SwingBehind::kReadableDegreesPerSecond;
    static constexpr float kGatherSeconds = SwingBehind::kReadableEaseInSeconds;
    static constexpr float kEaseDegrees = 30;  ///< within this of looking at them, it slows
    static constexpr float kDoneDegrees = 1;
    static constexpr float kSlowestShare = 0.2f;  ///< of full speed, at the end of the ease
    /// Of the picture's width at either side: nearer its edge than this, they are cut off and it swings, until they
    /// stand `kInsideShare` in.
    static constexpr float kEdgeShare = 0.05f;
    static constexpr float kInsideShare = 0.25f;
    static constexpr float kChestMetres = 0.8f;  ///< over their feet, at what the picture must show

    /// Whom the talk button would greet now, if anyone.
    std::function<const SceneObject*()> offered;

    /// Turned under a held stick, the view would bend her way as she walks: it waits until she lets go and is all but
    /// still. Nor does it follow a passer-by offered a talk for a moment as they walk by.
    static constexpr float kStillMetresPerSecond = 0.3f;

    /// Metres by which the sight line to the face of the one offered must pass off her middle, at her full size.
    static constexpr float kFaceClearOfHerMetres = 0.3f;
    static constexpr float kMostRiseDegrees = 25;  ///< over the pitch she chose
    static constexpr float kRiseStepDegrees = 2.5f;
    static constexpr float kRiseDegreesPerSecond = 40;

    /// The least rise of the view's pitch, in degrees, that shows the face past her, of a lens at `eye` looking at her
    /// face, upright from `feet` to her own face at `herFace`; nought where it shows already.
    static float RiseToShow(Vec3 eye, Vec3 feet, Vec3 herFace, Vec3 face, float size);

    /// Once a frame, before the orbit's yaw is noted; `herHead` is where the camera looks at her, and `herSpeed` her
    /// metres a second on the level.
    void Step(my_Cam& camera, Vec3 herHead, float herSpeed);
    /// Degrees that the view's pitch is risen by, eased, to show the face of the one offered over her head.
    float Rise() const { return rise; }

private:
    /// Eases the rise towards what shows the face of the one offered, or back down.
    void RiseOverHer(my_Cam& camera, const SceneObject* who);

    const SceneObject* lastOffered = nullptr;  // only to know when another is offered
    float rise = 0;                            // degrees
    bool tiltedByHer = false;                  // since the offer began
    bool leftToHer = false;
    bool swinging = false;
    float swungSeconds = 0;      // of this swing, turning
    std::optional<Vec3> lastAt;  // where the one offered stood last frame
};

}  // namespace mirelo
