#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/items/house/cutaway/set_oblique_frustrum.h"

namespace mirelo {

class Camera;
class IndoorView;

/// While the house is open and the camera outside it, stands the camera's oblique near plane upright just before the
/// wall that the camera looks through, so that nothing outside stands between, such as the treetop that the camera is
/// in. It turns towards the camera as far as the picture's corners need, and keeps short of the player and of the
/// ground at the bottom of the picture, which is as high as the house's floor, so that nothing left in view is cut
/// open.
class CutawayNearPlane : public Component {
public:
    /// After the cameras have moved, before the oblique projection is made.
    static constexpr int kPriority = SetObliqueFrustrum::kPriority - 5;

    void OnLateFrame() override;

    Ref<IndoorView> view;
    Ref<SetObliqueFrustrum> oblique;
    float clearOfHouse = 0.05f;   ///< metres before its box
    float clearOfPlayer = 0.45f;  ///< metres, for the player's body and what it carries
    float leastDistance = 0.4f;   ///< metres ahead of the camera; nearer, the usual near plane does as well
    /// Metres nearer the camera that it comes from as the house opens, and goes back to as it closes.
    float slideMetres = 12;

private:
    /// A point of the plane, and the way into the house.
    std::optional<Ray> PlaneBeforeTheHouse(const Camera& camera) const;
    /// Upright and level, square to the wall that the camera looks through, if every ray of the picture still meets it.
    Vec3 Facing(const Camera& camera, Vec3 intoWall) const;
    /// How far ahead the plane may stand before the ground at the bottom of the picture is cut.
    float GroundReach(const Camera& camera, Vec3 facing) const;
};

}  // namespace mirelo
