#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace mirelo {

class Animator;
class Rigidbody;

/// The states of an animal's animator that game code asks for.
namespace animal_pose {
inline constexpr const char* kLocomotion = "Locomotion";
inline constexpr const char* kJump = "Jump";
inline constexpr const char* kFall = "Fall";
inline constexpr const char* kSwim = "Swim";
inline constexpr const char* kFly = "Fly";
inline constexpr const char* kSit = "Sit";
inline constexpr const char* kSleep = "Sleep";
inline constexpr const char* kPetted = "Petted";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kHeld = "Held";
inline constexpr const char* kDraped = "Draped";
/// The value of "IDAction" that turns a held animal on its back.
inline constexpr int kBellyUpAction = 77;
}  // namespace animal_pose

/// An animal's legs: moves its Rigidbody the way it is asked, and plays the gait that fits. The collider floats clear
/// of the ground, which the motor finds and follows by itself, so that steps and slopes never snag it.
class AnimalMotor : public Component {
public:
    enum class State { Idle, Locomotion, Jump, Fall, Swim, Fly, Climb };

    /// At scale 1. A bigger animal goes faster by the square root of its scale.
    struct Gear {
        float speed;             ///< metres a second
        float response;          ///< how quickly the speed is reached, per second
        float turnSpeed;         ///< degrees a second
        float grip = 100;        ///< how quickly sideways sliding stops, per second
        float turnResponse = 9;  ///< how quickly a turn closes on its heading, per second
    };

    static constexpr int kSlowestGear = 1;
    static constexpr int kMiddleGear = 2;
    static constexpr int kFastestGear = 3;

    std::array<Gear, 3> gears{{{0.7f, 6, 300}, {1.5f, 6, 380}, {3.4f, 4, 420}}};
    /// How fast the walk, trot and run clips travel at scale 1.
    std::array<float, 3> clipSpeeds{0.5f, 1.1f, 2.4f};
    int gear = kMiddleGear;
    float speedMultiplier = 1;
    /// How quickly it rights itself and leans to a slope, per second.
    float alignSpeed = 15;
    float jumpHeight = 0.6f;  ///< metres at scale 1
    bool canFly = false;
    bool neverLands = false;  ///< it flies all the time, and skims ground and water
    LayerMask groundLayers = kAllLayers;
    /// From the feet to the surface while it swims, at scale 1.
    float swimDepth = 0.28f;
    /// Shown in place of standing, when not empty.
    std::string restPose;
    /// It sits down after standing this many seconds.
    float sitAfter = 1.6f;

    bool inWater = false;
    Vec3 waterSurface;

    /// A direction in the world, of length 1 for the gear's full speed. It holds until it is changed.
    void Move(Vec3 direction) { input = ClampLength(direction, 1); }
    Vec3 MoveInput() const { return input; }
    void StopMoving() { input = {}; }
    /// Turns to face that way while it stands; given seconds, in about that time.
    void LookAlong(Vec3 direction, float seconds = 0);
    void Teleport(Vec3 position);
    void SpeedUp() { gear = std::min(gear + 1, kFastestGear); }

    State ActiveState() const { return state; }
    bool Grounded() const { return state == State::Idle || state == State::Locomotion; }
    /// Held up off the ground, falling no further, for long enough that it will not wriggle free by itself.
    bool Perched() const;
    /// It is being asked to go somewhere.
    bool Moving() const { return input != Vec3(); }
    /// A jump needs ground or water underfoot.
    void Activate(State next);
    /// A jump that rises a little above that much and lands that far ahead, at the height where the direction leads.
    void Leap(Vec3 direction, float reachMetres, float riseMetres);
    /// A low, quick leap along an arc to that spot, through whatever is in the way, as out from under a piece of
    /// furniture put down over it.
    void ScrambleTo(Vec3 spot);
    bool Scrambling() const { return scramble.has_value(); }

    /// Stands still in an animator state for that long.
    void PlayAction(std::string_view pose, float seconds);
    void InterruptAction() { actionSeconds = 0; }
    bool InAction() const { return actionSeconds > 0; }
    /// Fades to an animator state unless that was the last one asked for. It works while the motor is disabled too.
    void Show(std::string_view pose);

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    struct Footing {
        float height;
        float pitch;
    };
    struct Scramble {
        Vec3 from, to;
        float seconds;
        float elapsed = 0;
    };

    void FollowScramble();
    void EndScramble();

    std::optional<float> GroundAt(Vec3 point, float depth) const;
    std::optional<Footing> FindFooting(float depth) const;
    bool Afloat(const std::optional<Footing>& footing) const;
    void ChooseState(const std::optional<Footing>& footing);
    float Turn(float pitch);
    void NoteRidingUp(float footingHeight, float heading);
    Vec3 AlongWhatBlocks(Vec3 velocity) const;
    void Drive(float heading);
    void HoldHeight(float height);
    void Fall(float heading);
    Vec3 OffPerch(Vec3 forward) const;
    void Soar();
    void Animate();
    std::string_view PoseOnFoot() const;
    const Gear& CurrentGear() const { return gears[std::clamp(gear, kSlowestGear, kFastestGear) - 1]; }
    float Scale() const { return Owner().WorldScale().x; }

    Ref<Rigidbody> body;
    Ref<Animator> animator;
    State state = State::Idle;
    Vec3 input;
    std::optional<float> lookHeading;
    float lookSpeed = 0;
    float speed = 0;
    float turning = 0;  ///< degrees a second
    float stateSeconds = 0;
    float lastRise = 0;        ///< metres a second upwards, falling, at the step before
    float perchedSeconds = 0;  ///< falling, how long it has been held up
    float heldUpSeconds = 0;   ///< falling, how long it has sunk no faster than a wriggle
    float restSeconds = 0;
    float actionSeconds = 0;
    std::string actionPose;
    std::string shownPose;
    std::optional<Scramble> scramble;
    Vec3 blockedFace;          ///< level, out of what it rode up
    float blockedSeconds = 0;  ///< how much longer it does not push into it
};

}  // namespace mirelo
