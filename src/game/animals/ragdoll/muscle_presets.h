#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/ragdoll/ragdoll.h"

namespace mirelo {

class Data;

/// The ragdoll's moods.
namespace preset {
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kFreeze = "Freeze";  ///< the step between two others when an animal is handed over
inline constexpr const char* kPickup = "Pickup";
inline constexpr const char* kStored = "Stored";
inline constexpr const char* kFlop = "Flop";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kWiggle = "Wiggle";
inline constexpr const char* kHindLegs = "HindLegs";
inline constexpr const char* kTugOfWar = "TugOfWar";
}  // namespace preset

/// What one muscle is like in a preset.
struct MuscleProps {
    MuscleWeights weights;
    bool Gravity = false;
    bool Kinematic = false;
    bool FreezeRotation = false;
    float rbDrag = 0;
};

struct MusclePropsGroup {
    std::vector<MuscleGroup> groups;
    MuscleProps props;
};

/// A preset: what every muscle blends to.
struct ScriptableMuscleProps {
    /// The last override that names the group, or else the defaults.
    const MuscleProps& For(MuscleGroup group) const;

    float duration = 1;  ///< seconds
    Ragdoll::Mode m_Mode = Ragdoll::Mode::Active;
    bool AngularLimits = true;
    bool InternalCollisions = true;
    bool springBones = false;
    MuscleProps defaults;
    std::vector<MusclePropsGroup> groupOverrides;
};

/// Forces on some body parts that swell and fade along a curve, which repeats.
struct BodyProps2 {
    std::vector<BodyPart> parts;
    float curveSpeed = 1;
    Curve forceCurve;
    float forceToTarget = 0;
    float expForceToTarget = 0;  ///< grows with the distance
    Vec3 constantForce;
    Vec3 constantTorque;
    float SlerpSpring = 0;
    Vec3 SlerpAngle;  ///< the vector part of a rotation whose w is 1
};

/// A force animation.
struct ScriptableMuscleAnimation {
    float Speed = 1;
    float Strength = 1;
    std::vector<BodyProps2> Rigidbodies;
};

/// Presets and force animations by name.
struct MuscleLibrary {
    /// From a table like assets/animals/ragdoll.lua.
    static std::shared_ptr<const MuscleLibrary> From(const Data& data);

    std::map<std::string, ScriptableMuscleProps, std::less<>> presets;
    std::map<std::string, ScriptableMuscleAnimation, std::less<>> animations;
};

MuscleWeights Lerp(const MuscleWeights& from, const MuscleWeights& to, float t);

}  // namespace mirelo
