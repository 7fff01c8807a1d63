#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "game/player/camera/lens_room.h"
#include "game/player/camera/rise_over.h"

namespace mirelo {

class Camera;
class my_Cam;

/// The automatic camera of the options: it swings round behind the player by itself. It borrows the zoom and the
/// sensitivity of the follow camera beside it.
class AutoOrbitCamera : public Component {
public:
    static constexpr int kPriority = 51;

    /// Aligns to the zone's heading instead of the direction of travel.
    void SetCamZone(SceneObject& zone);
    void StopCamZone();
    /// Starts again from where the focus is, so that a jump of its focus is not taken for travel to swing round to.
    void Recentre();
    /// Half the size of the near clip plane.
    Vec3 CameraHalfExtends() const;
    /// The heading, 0..360, of a unit direction in x and z.
    static float GetAngle(Vec2 direction);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool mainMenu = false;  ///< does nothing
    bool freeze = false;
    bool freezeControl = false;
    Ref<SceneObject> focus;
    Vec3 offset;
    Vec3 besideOffset;   ///< turns with the view, to look past her shoulder rather than at her face
    float tinyMult = 1;  ///< weight of the movement in aligning
    float distance = 5;
    float goalDistance = 1;
    float focusRadius = 5;        ///< metres of lag
    float focusCentering = 0.5f;  ///< share of the lag removed each second
    float rotationSpeed = 90;     ///< degrees a second
    float autoSpeed = 180;
    float minVerticalAngle = -45;
    float maxVerticalAngle = 45;
    float alignDelay = 5;         ///< seconds after a manual turn
    float alignSmoothRange = 45;  ///< degrees
    bool checkObstacle = true;
    LayerMask obstructionMask = kAllLayers;

    Vec2 orbitAngles{45, 0};  ///< pitch, yaw
    /// Degrees of yaw the player's own look input turned it, until the follow camera's debug log takes them.
    float lookedYaw = 0;
    /// The frame on which a swing of another's turned it, as out of a door: that is the turn for the frame, which its
    /// own turn behind her would hurry past a pace the eye follows.
    std::int64_t swungOnFrame = -1;
    Vec3 focusPoint;
    bool inCamZone = false;
    Ref<SceneObject> camZone;
    float timeSinceZone = 0;

private:
    void UpdateZoom();
    void UpdateFocusPoint();
    bool ManualRotation();
    bool AutomaticRotation();
    /// This frame's movement of the focus along the way it faces, in x and z.
    Vec3 Travel() const;
    float AlignStep(float sqrMovement);
    void ConstrainAngles();
    Quat AtLeastLeastPitch(Quat view) const;
    Quat SwungUp(Quat view);
    void LeanOverHerHead(Quat view);
    float SteepShare(Quat view) const;
    float RoomBehind(Quat view, float leaning) const;
    float LeastPitchOffTheGround() const;
    Vec3 InFrontOfObstacles(Vec3 lookPosition, Quat lookRotation);
    /// The point it orbits, seen along `view`, leaning out ahead of her by that share.
    Vec3 Centre(Quat view, float leaning) const;
    Vec3 Centre(Quat view) const { return Centre(view, lean); }

    Ref<my_Cam> cam;
    Ref<Camera> regularCamera;
    Vec3 previousFocusPoint;
    float lastManualRotationTime = 0;
    std::array<float, 3> averageMove{};
    int frame = 0;
    LensRoom lensRoom;
    RiseOver rise;
    bool overHerHead = false;  ///< pressed onto her hair, it leans out over her
    float lean = 0;            ///< share of the lean out over her
    float leanSpeed = 0;
    float turning = 0;  ///< degrees a second that the view turned round her last frame
    std::optional<float> lastViewYaw;
};

}  // namespace mirelo
