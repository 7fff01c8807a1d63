#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/player/camera/swing_behind.h"

namespace mirelo {

class my_Cam;

/// Keeps something that she threw in the picture while it flies and lands: the follow camera eases round to look
/// along the throw, rises with it and draws back a little, then comes in again to her and back round to the view she
/// had, which she chose and which the marker she followed was in. Her own turn of the view ends the swing, and leaves
/// the view where she put it.
class ThrowWatch {
public:
    static constexpr float kSeconds = 2;            ///< long enough to see a throw land
    static constexpr float kPullBackMetres = 2.5f;  ///< farther off than her zoom, at most
    static constexpr float kRiseShare = 0.6f;       ///< of the height it flies above her head
    /// Of the rise and the pull, coming and going: quicker, the view leapt out to a wide shot as she threw.
    static constexpr float kEaseSeconds = 0.25f;
    /// Looking along the throw from straight behind her, she hides it as it leaves: the view stops this far to the
    /// side it comes from.
    static constexpr float kBesideDegrees = 25;
    /// Thrown back towards the lens, looking along it would turn the view right round and leave her lost: it turns no
    /// farther than this from her view.
    static constexpr float kMostSwingDegrees = 70;

    /// `viewYaw`: the orbit's, as she throws; all yaws in degrees.
    void Start(SceneObject& thrown, float heading, float viewYaw);
    /// Once a frame, before the orbit's yaw is noted; `herHead` is where the camera looks at her.
    void Step(my_Cam& camera, Vec3 herHead);
    /// Metres that the followed point rises by.
    float Rise() const { return rise; }
    /// Metres beyond her zoom.
    float PullBack() const { return pull; }

private:
    SwingBehind swing;
    SwingBehind back = SwingBehind::Readable();  // to her view, once the throw has landed
    Ref<SceneObject> thrown;
    float heading = 0;                // the view's, degrees of yaw
    std::optional<float> comeBackTo;  // her view as she threw, degrees of yaw
    float left = 0;                   // seconds
    float rise = 0;
    float pull = 0;
};

}  // namespace mirelo
