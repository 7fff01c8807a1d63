/*
 * Builds the muscle library from a data table, and answers which properties a muscle group gets in
 * a preset. MuscleLibrary::From reads presets first and force animations after them, filling
 * absent fields with defaults, and makes sure both maps hold a Default entry. MuscleAnimator and
 * MuscleProperties keep pointers into these maps, so entries must stay in place while they are in
 * use.
 */
#include "game/animals/ragdoll/muscle_presets.h"

#include <algorithm>
#include <ranges>

#include "engine/script/data.h"

namespace mirelo {
namespace {

// Each absent field comes from the base, so a row needs to name only what it changes.
MuscleProps ReadProps(const Data& data, const MuscleProps& base) {
    return {.weights = {data["mapping"].Float(base.weights.mapping), data["pin"].Float(base.weights.pin),
                        data["muscle"].Float(base.weights.muscle), data["damper"].Float(base.weights.damper)},
            .Gravity = data["gravity"].Bool(base.Gravity),
            .Kinematic = data["kinematic"].Bool(base.Kinematic),
            .FreezeRotation = data["freeze_rotation"].Bool(base.FreezeRotation),
            .rbDrag = data["drag"].Float(base.rbDrag)};
}

ScriptableMuscleProps ReadPreset(const Data& data) {
    ScriptableMuscleProps preset;
    preset.duration = data["duration"].Float(1);
    // MuscleBlend::Advance divides by the duration.
    if (preset.duration <= 0) data["duration"].Fail("must be above 0");
    // The name's place in this list becomes the enum value, so the order has to match
    // Ragdoll::Mode. The group and body part lists below work the same way.
    if (data["mode"]) preset.m_Mode = Ragdoll::Mode(data["mode"].OneOf({"Active", "Kinematic", "Disabled"}));
    preset.AngularLimits = data["limits"].Bool(true);
    preset.InternalCollisions = data["internal_collisions"].Bool(false);
    preset.springBones = data["springs"].Bool(false);
    // Has to come before the rows, which take their absent fields from these defaults.
    preset.defaults = ReadProps(data, {});
    for (const Data& row : data.Items()) {
        auto& entry = preset.groupOverrides.emplace_back(MusclePropsGroup{{}, ReadProps(row, preset.defaults)});
        for (const Data& group : row.Items())
            entry.groups.push_back(
                MuscleGroup(group.OneOf({"Hips", "Spine", "Head", "Arm", "Hand", "Leg", "Foot", "Tail", "Prop"})));
    }
    return preset;
}

BodyProps2 ReadForces(const Data& row) {
    BodyProps2 forces;
    for (const Data& part : row.Items())
        forces.parts.push_back(
            BodyPart(part.OneOf({"Head", "Spine", "UpperArmR", "UpperArmL", "ForeArmR", "ForeArmL", "HandR", "HandL",
                                 "Hips", "ThighR", "ThighL", "CalfR", "CalfL", "FootR", "FootL", "Tail"})));
    // In each key x is the time and y the value.
    for (const Data& key : row["curve"].Items()) forces.forceCurve.keys.push_back({key.Vector2().x, key.Vector2().y});
    forces.curveSpeed = row["rate"].Float(1);
    forces.forceToTarget = row["to_target"].Float(0);
    forces.expForceToTarget = row["spring_to_target"].Float(0);
    forces.constantForce = row["force"].Vector3({});
    forces.constantTorque = row["torque"].Vector3({});
    forces.SlerpSpring = row["joint_spring"].Float(0);
    forces.SlerpAngle = row["joint_angle"].Vector3({});
    return forces;
}

}  // namespace

// Searches from the back, so a later row wins: if Leg is in rows 1 and 3, it gets row 3 whole,
// with nothing merged in from row 1.
const MuscleProps& ScriptableMuscleProps::For(MuscleGroup group) const {
    for (const MusclePropsGroup& entry : groupOverrides | std::views::reverse)
        if (std::ranges::find(entry.groups, group) != entry.groups.end()) return entry.props;
    return defaults;
}

std::shared_ptr<const MuscleLibrary> MuscleLibrary::From(const Data& data) {
    auto library = std::make_shared<MuscleLibrary>();
    for (const auto& [name, preset] : data["presets"].Fields()) library->presets[name] = ReadPreset(preset);
    if (!library->presets.contains(preset::kDefault)) data["presets"].Fail("needs a Default");
    // Indexing creates an empty animation, which pushes nothing, so MuscleAnimator::StrAnim can
    // fall back on it for any unknown name. A Default in the table fills this same entry.
    library->animations[preset::kDefault];
    for (const auto& [name, source] : data["animations"].Fields()) {
        ScriptableMuscleAnimation& animation = library->animations[name];
        animation.Speed = source["speed"].Float(1);
        animation.Strength = source["strength"].Float(1);
        for (const Data& row : source.Items()) animation.Rigidbodies.push_back(ReadForces(row));
    }
    return library;
}

MuscleWeights Lerp(const MuscleWeights& from, const MuscleWeights& to, float t) {
    return {Lerp(from.mapping, to.mapping, t), Lerp(from.pin, to.pin, t), Lerp(from.muscle, to.muscle, t),
            Lerp(from.damper, to.damper, t)};
}

}  // namespace mirelo
