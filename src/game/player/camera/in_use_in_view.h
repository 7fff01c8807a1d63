#pragma once

#include <functional>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// What she is using at her feet or at her hands, such as an animal she pets, stands right behind her body with the
/// view behind her: she would be seen crouched over nothing. Once she stands still and leaves the view be, the follow
/// camera eases round her by the least turn that shows it past her side. While she turns the view herself it is hers,
/// and it eases round again only once she has let it be a moment.
class InUseInView {
public:
    static constexpr float kDegreesPerSecond = 90;
    static constexpr float kMostTurnDegrees = 70;  ///< further round, her face is turned to the lens
    static constexpr float kSearchStepDegrees = 5;
    /// Metres by which a sight line to it must pass off her middle to be clear of her body and her arm reaching out to
    /// it, at her full size.
    static constexpr float kClearOfHerMetres = 0.5f;
    static constexpr float kStillMetresPerSecond = 0.3f;
    static constexpr float kLetBeSeconds = 0.6f;  ///< after her own last turn of the view
    /// From the joint of a head at the neck up to the middle of the face, at full size.
    static constexpr float kFaceOverHeadMetres = 0.18f;

    /// The middle of what she is using now, or is about to use, if anything.
    std::function<std::optional<Vec3>()> inUse;
    /// Her head's joint: her body is taken as upright from her feet to the middle of her face.
    Ref<const SceneObject> herHead;

    /// Metres between the sight line from the eye to the point and her middle, upright from `feet` to the middle of her
    /// face at `head`; without end where the point stands before her.
    static float Clearance(Vec3 eye, Vec3 feet, Vec3 head, Vec3 point);
    /// Whether her body, of `size` as a share of her full size, stands before the point as seen from the eye.
    static bool SheHides(Vec3 eye, Vec3 feet, Vec3 head, Vec3 point, float size);
    /// The least turn of the view's yaw, in degrees, that shows the point past her, of an orbit round `head` from the
    /// eye; nought where it shows already.
    static float TurnToShow(Vec3 eye, Vec3 feet, Vec3 head, Vec3 point, float size);

    /// The middle of her face, where her body is taken to end, for a figure of her size standing on `feet`.
    Vec3 HerFace(const my_Cam& camera, Vec3 feet) const;

    /// Once a frame, before the orbit's yaw is noted; `herSpeed` is her metres a second on the level.
    void Step(my_Cam& camera, Vec3 feet, float herSpeed);

private:
    /// She stands still and has left the view be a while, and nothing else holds it.
    bool LeftBe(const my_Cam& camera, float herSpeed) const;

    float lookedAt = -kInfinity;  // real seconds: when she last turned the view herself
};

}  // namespace mirelo
