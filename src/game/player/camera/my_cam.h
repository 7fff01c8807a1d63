#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/player/camera/above_ground.h"
#include "game/player/camera/clear_of_buttons.h"
#include "game/player/camera/in_use_in_view.h"
#include "game/player/camera/lens_room.h"
#include "game/player/camera/offered_in_view.h"
#include "game/player/camera/rise_over.h"
#include "game/player/camera/throw_watch.h"
#include "game/player/camera/turn_log.h"

namespace mirelo {

class AutoOrbitCamera;
class Camera;
class char_controller;
class SeeThrough;

/// The camera that follows the player. Activities take it over through its fields; whoever sets a mode clears it.
class my_Cam : public Component {
public:
    /// After whatever moves its target, before whatever follows it on screen.
    static constexpr int kPriority = 50;

    enum class UpdateMode { EveryFrame, PhysicsStep, LateFrame, PhysicsStepLate };

    /// Pressed nearer her head than this, as with her back to a shop's wall under its eaves, the picture is all hair:
    /// either camera rises on over her head, until there is `kHairRoomMetres` of room without that; left there, the
    /// follow camera turns along the wall.
    static constexpr float kHairMetres = 1.25f;
    static constexpr float kHairRoomMetres = 1.75f;
    /// Held in by a wall, never nearer her head than this at her full size: the lens stands up over it instead.
    static constexpr float kNearestToHerHeadMetres = 0.8f;

    void SetTarget(SceneObject* t);
    /// Adopts the present view as the orbit's angles, after a scripted turn.
    void SetAngle();
    /// Swings the orbit, and the automatic camera's, round towards a heading by at most `maxDegrees`; the debug log
    /// puts the turn down to `cause`.
    void TurnTowardsYaw(float yaw, float maxDegrees, TurnLog::Cause cause = TurnLog::Cause::OtherTurners);
    /// For the debug log: whoever turns the orbit's yaw `x` by hand says what they are.
    void TellTurn(TurnLog::Cause cause, float degrees) { turnLog.Tell(cause, degrees); }
    /// Degrees of yaw that the player's look input turned the view by since this was last taken, whichever camera is
    /// in use.
    float TakeHandTurn() { return std::exchange(handTurned, 0.0f); }
    /// Something she threw along `heading`, a yaw in degrees: the view looks after it as it flies and lands.
    void WatchThrow(SceneObject& thrown, float heading) { throwWatch.Start(thrown, heading, x); }
    /// Turns the view to that heading at once, whichever camera is in use, keeping its tilt.
    void LookAlong(float yaw);
    void SetPos();
    void SetFixedCamera(SceneObject& fixy);
    void StopFixed();
    void Override(float h, float v) { overrideControl = {h, v}; }
    void SetSmooth(bool smoothie) { smoothFollow = smoothie; }
    /// Follows without lag for a moment.
    void DelaySmooth();
    void SkipSmooth(Vec3 newpos);
    /// Brings the view to rest at once, walls, rises and fades and all, as when the world first shows.
    void Settle();
    /// Keeps the lag behind a target that jumped from `oldPos`.
    void TeleportCam(Vec3 oldPos);
    /// Draws only the interface that stands in the world, as a menu.
    void WorldUI(bool tog);
    /// Whether it draws only that interface, which stands just before the lens.
    bool ShowsWorldUI() const { return showsWorldUI; }
    /// How fast the followed one goes on the level, metres a second.
    Vec3 Walking() const { return walking; }
    /// Hands the screen and the ears to another camera, or takes them back.
    void TempToggle(bool tog);
    /// The point that share of the way from the followed one to a second focus, which the view centres on.
    static Vec3 Between(Vec3 followed, const SceneObject& second, float share);
    /// The zoom of whichever camera is in use.
    float GetDistance() const;
    void SetDistance(float newDist);
    void GetMask() const;
    /// This frame's zoom input in metres; nearer is negative.
    float ZoomStep() const;
    /// The least pitch, in degrees, that keeps a lens orbiting `head` at that zoom up off the ground, for either
    /// camera.
    float LeastPitchOffTheGround(Vec3 head, float yaw, float zoom) const;
    /// The player's size, as a share of her full size: tiny in the kitchen.
    float HerSize() const;
    /// The lens, lifted where it comes too near the ground or water below it.
    Vec3 LiftedOffTheGround(Vec3 lens) const;
    void UpdateTransform();
    void UpdateTransform(float deltaTime);
    void UpdateShaders();

    static float ClampAngle(float angle, float min, float max);
    /// An axis as this frame's movement, whether it comes from a stick or a mouse.
    static float GetAxisRelative(const char* action, float absoluteToRelMult);
    /// The camera axes come from a mouse or a drag.
    static bool LookIsRelative();
    /// What the look axes are multiplied by this frame to give the turn at full speed: the frame's time for a stick,
    /// the mouse's or the finger's own share for movement.
    float LookScale() const;
    /// Holds the mouse to turn the view in play; shows it for menus and conversations.
    static void UpdateCursor(bool following);

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    // Options
    bool invertY = false;
    float sensSetting = 1;
    bool updateShadersOnly = false;  ///< the automatic camera is in use

    // Taking over
    bool freezeAll = false;    ///< this camera moves even while the automatic one is in use
    bool freezeAngle = false;  ///< turn to `manualRotation` instead of orbiting
    Quat manualRotation;
    std::optional<Quat> talkRotation;  ///< a talk's view, over a held one, until the talk ends
    int viewsPut = 0;                  ///< how often the view was put afresh, as by a hand-over, rather than turned
    float talkSwingUntil = 0;  ///< game seconds: a talk's swing, as back to her view once it ends, runs till then
    float manualSpeed = 10;    ///< degrees a second
    bool fixedCam = false;
    Ref<SceneObject> fixedTarget;
    bool swapMoveCam = false;  ///< `overrideControl` turns the camera
    Vec2 overrideControl;
    /// A second thing to keep in view, such as whom she talks to: the view centres on a point between the two, this
    /// share of the way to it.
    Ref<const SceneObject> dualFocus;
    float dualFocusShare = 0.5f;
    float forceZoom = -1;
    float ManualZoom = 0;  ///< metres a frame

    // Following
    Ref<SceneObject> target;
    Ref<SceneObject> tempTarget;  ///< parked while another is followed
    Ref<const SceneObject> secondaryTarget;
    Ref<SceneObject> rotationSpace;  ///< optional: its up axis tilts the orbit
    UpdateMode updateMode = UpdateMode::LateFrame;
    bool smoothFollow = false;
    Vec3 offset{0, 1.5f, 0.5f};  ///< turns with the camera
    float headMetres = 1.5f;     ///< the top of her head over her feet, at her full size
    Vec3 cafeOffset;             ///< from the house to the point that draws the view in it
    /// The house's point draws the view on its own, with no second focus, as she walks towards it: so that in the open
    /// house the picture takes in the way to the door, which otherwise stays behind the lens.
    bool houseFocusAlone = false;
    float followSpeed = 10;
    float focus = 0;  ///< weight of the house in the followed point

    // Turning
    float x = 0;                       ///< yaw
    float y = 0;                       ///< pitch
    float rotationSensitivity = 3.5f;  ///< degrees a second
    float mouseMultiplier = 1;         ///< of the look axis from a mouse, in place of the frame's time
    float dragMultiplier = 1;          ///< likewise from a finger dragging on the screen
    float yMinLimit = -20;
    float yMaxLimit = 80;
    bool rotateAlways = true;
    bool rotateOnLeftButton = false;
    bool rotateOnRightButton = false;
    bool rotateOnMiddleButton = false;

    // Zoom
    float distance = 10;
    float distanceTarget = 10;
    float minDistance = 4;
    float maxDistance = 10;
    float zoomSpeed = 10;       ///< metres a second
    float zoomSensitivity = 1;  ///< metres a notch
    float controllerZoom = 4;   ///< notches a second

    // Obstacles
    LayerMask blockingLayers = kAllLayers;  ///< all layers: no test
    float blockingRadius = 1;
    float blockingSmoothTime = 0.1f;
    float blockedOffset = 0.5f;
    float seaLevel = -7.677826f;
    /// Roofs, which have no collider: it keeps out from under their tiles, where it would see nothing else, and over a
    /// wall rises no higher than under them.
    LayerMask roofs = 0;
    /// Shows the face of someone offered a talk over her head, without turning.
    OfferedInView offeredInView;
    /// Brings what she uses, such as an animal she pets, out from behind her.
    InUseInView inUseInView;
    /// On a touch screen, slides what she is offered or heading for out from under the buttons.
    ClearOfButtons clearOfButtons;
    /// What fades where it hides the player, brought to rest with the camera.
    Ref<SeeThrough> fading;

    Ref<SceneObject> uiCam;
    Ref<AutoOrbitCamera> autoCam;
    Ref<Camera> cam;
    Ref<char_controller> p_Control;
    LayerMask cullMask = kAllLayers;  ///< the camera's, when it was created
    Vec3 smoothPosition;
    Vec3 target_Offset;
    Vec3 position;
    Quat rotation;

private:
    void MoveToFixed();
    /// For the debug log, once a frame: the orbit's yaw as this camera's update found it, and after the look input.
    void LogWhatTurned(float unturned, float looked);
    void UpdateInput();
    bool TurnButtonHeld() const;
    void Turn(Vec2 degrees, float maxPitch);
    void Zoom();
    Vec3 UpdateFocus(float deltaTime);
    float HousePull(Vec3 toHousePoint, float deltaTime);
    /// How far the lens at `lens` backs off as she walks at it, so that the way ahead of her is in the picture.
    Vec3 LeanTowardsTheLens(Vec3 lens, float deltaTime);
    float GroundSeenAhead() const;  ///< metres
    void MoveFollowedPoint(float deltaTime);
    void Follow(float deltaTime);
    /// The offset from the target, with what of it looks past her side brought in as far as the lens is held in.
    Vec3 SidewaysHeldIn(Vec3 fromTarget) const;
    float GroundClearance() const;  ///< metres
    LayerMask Ground() const;
    /// `ahead` of where she is, as she will be.
    Vec3 OnTargetsSide(Vec3 centre, Vec3 ahead = {}) const;
    void AvoidObstacles(Vec3 centre, Vec3 back, float deltaTime);
    /// `chosen`: where the lens would stand at her zoom, with nothing in the way.
    Vec3 KeptOffHerHead(Vec3 lens, Vec3 chosen) const;
    float InSightOfHerHead(Vec3 centre, Vec3 back) const;
    /// Metres from the centre at which the lens sees what the grab prompt offers her, as a ware on show.
    float InSightOfTheOffer(Vec3 centre, Vec3 back) const;
    /// How far the corners of the lens's near plane stand from the eye, and no less than the blocking radius: metres.
    float LensReach() const;
    Quat SwungUp(Quat view, float deltaTime);
    void TurnOffTheWall(float deltaTime);
    /// Degrees of pitch: the steepest the view rises to of itself, or as she tipped it.
    float SteepestView() const;
    /// The top of her head, on foot or riding.
    Vec3 HerHead() const;
    /// Whether her feet and the top of her head are both in the picture as it was last drawn.
    bool FramesHer() const;
    Vec3 AheadOfHer(float seconds) const;
    float RoomBehind(Quat view, Vec3 ahead = {}) const;
    /// The view turned down, if need be, so that her feet stay in the picture with the camera held in close.
    Quat KeepingHerFeetInView(Quat view, float deltaTime);
    /// Degrees down that would keep her feet in the picture, and her head in too.
    float FeetTiltWanted(Quat view) const;
    /// The view tipped up, if need be, so that risen over her it looks out ahead of her rather than down on her head.
    Quat LookingOutOverHer(Quat view);

    float createdAt = 0;
    bool fixedFrame = false;
    float fixedDeltaTime = 0;
    Quat tilt;
    Vec3 lastUp{0, 1, 0};
    float blockedDistance = 10;
    float blockedDistanceV = 0;
    float houseLean = 0;              // share of the house's pull on the view, eased
    Vec3 aheadLean{};                 // metres the lens backs off as she walks at it, eased
    float feetTilt = 0;               // degrees down, eased, to keep her feet in the picture
    float lookedUp = 0;               // degrees up from the risen view, to look out ahead over her
    bool overHerHead = false;         // pressed onto her hair, it rises steeper than of itself
    std::optional<float> offTheWall;  // the yaw that the view turns to, pinned onto her hair by a wall
    float pinnedFor = 0;              // seconds that the lens has been in her hair
    LensRoom lensRoom;
    RiseOver rise;
    AboveGround aboveGround;
    Vec3 lastFollowed{kInfinity};  // where the target was last frame, to know when it was put somewhere else
    Vec3 walking{};                // metres a second on the level, since then
    std::optional<float> lastYaw;  // the orbit's, last frame
    float turning = 0;             // degrees a second that the orbit turned round her, since then
    bool settling = false;
    bool showsWorldUI = false;
    TurnLog turnLog;
    ThrowWatch throwWatch;
    float handTurned = 0;                // degrees, by the look input, until taken
    std::optional<float> loggedYaw;      // the orbit's, at the end of the last frame
    std::optional<float> loggedViewYaw;  // the view's
};

}  // namespace mirelo
