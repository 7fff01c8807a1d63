/*
 * Turns a table of limbs into the muscles of a ragdoll, sized from where the model's bones stand
 * at the time of the call, so it has to run before anything poses them. The ragdoll and its muscle
 * components sit on an inactive child of the animal, while the spring bones go on the animal
 * itself.
 */
#include "content/animals/animal_ragdoll.h"

#include "engine/animation/spring_bones.h"
#include "engine/script/data.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/ragdoll/muscle_animator.h"
#include "game/animals/ragdoll/muscle_properties.h"
#include "game/layers.h"

namespace mirelo {
namespace {

/// One muscle, from a bone to another one, or by a fixed step when that is not named.
struct Limb {
    const char* bone;
    const char* end;
    // Index of the parent's row in kLimbs, or -1 for the root. Inserting a row shifts these
    // numbers: Tail2 names Tail1 as 7.
    int parent;
    BodyPart part;
    MuscleGroup group;
    float radius, mass;
    Vec3 limits;
};

const Vec3 kLegLimits{110, 25, 70};
const Vec3 kTailLimits{120, 60, 70};
const Limb kLimbs[] = {
    {"Hips", nullptr, -1, BodyPart::Hips, MuscleGroup::Hips, 0.09f, 2, {}},
    {"Spine", nullptr, 0, BodyPart::Spine, MuscleGroup::Spine, 0.09f, 4, {50, 45, 30}},
    {"Head", "HeadTop", 1, BodyPart::Head, MuscleGroup::Head, 0.09f, 1.2f, {105, 75, 45}},
    {"UpperArmL", "HandL", 1, BodyPart::UpperArmL, MuscleGroup::Arm, 0.03f, 0.4f, kLegLimits},
    {"UpperArmR", "HandR", 1, BodyPart::UpperArmR, MuscleGroup::Arm, 0.03f, 0.4f, kLegLimits},
    {"ThighL", "FootL", 0, BodyPart::ThighL, MuscleGroup::Leg, 0.03f, 0.4f, kLegLimits},
    {"ThighR", "FootR", 0, BodyPart::ThighR, MuscleGroup::Leg, 0.03f, 0.4f, kLegLimits},
    {"Tail1", "Tail2", 0, BodyPart::Tail, MuscleGroup::Tail, 0.025f, 0.3f, kTailLimits},
    {"Tail2", "Tail3", 7, BodyPart::Tail, MuscleGroup::Tail, 0.025f, 0.25f, kTailLimits},
};

/// Muscles stop short of the paws and the crown, so that they never press on the ground or on a hat.
constexpr float kLimbShare = 0.75f;
constexpr float kShortestLimbMetres = 0.06f;
constexpr float kTrunkMetres = 0.1f;

MuscleShape ShapeOf(const Limb& limb, const SceneObject& model) {
    SceneObject& bone = model.Require(limb.bone);
    // The tip is in the bone's own space. With no end bone the root reaches backward and other
    // limbs forward.
    Vec3 tip = kForward * (limb.parent < 0 ? -kTrunkMetres : kTrunkMetres);
    if (limb.end) tip = bone.WorldToLocal(model.Require(limb.end).Position()) * kLimbShare;
    // An end 0.07 away gives 0.0525, which is stretched to 0.06 in the same direction. A zero tip
    // has no direction, so it points up.
    if (Length(tip) < kShortestLimbMetres) tip = (tip == Vec3() ? kUp : Normalized(tip)) * kShortestLimbMetres;
    return {bone, limb.parent, limb.part, limb.group, tip, limb.radius, limb.mass, limb.limits};
}

std::shared_ptr<const MuscleLibrary> Presets() {
    // Loaded on the first call, then shared by every animal.
    static const auto library = MuscleLibrary::From(Data::Load("animals/ragdoll.lua"));
    return library;
}

}  // namespace

void AddRagdoll(kitty_AI& kitty, SceneObject& model) {
    SceneObject& holder = kitty.Owner().AddChild("Puppet");
    holder.layer = layer::kRagdoll;
    holder.SetActive(false);
    kitty.puppet = holder.Add<Ragdoll>();
    kitty.puppet->character = kitty.Owner();
    // Keeps the table's order, which the parent indices rely on.
    for (const Limb& limb : kLimbs) kitty.puppet->shapes.push_back(ShapeOf(limb, model));

    kitty.MuscleAnimator = holder.Add<MuscleAnimator>();
    kitty.MuscleProperties = holder.Add<MuscleProperties>();
    kitty.MuscleProperties->library = kitty.MuscleAnimator->library = Presets();

    // Ears and the last tail bone are optional: a model without them simply gets fewer springs.
    kitty.d_Bone = kitty.Owner().Add<SpringBones>();
    kitty.d_Bone->maxDegrees = 30;
    for (const char* name : {"EarL", "EarR", "Tail3"})
        if (SceneObject* bone = model.Find(name)) kitty.d_Bone->AddBone(*bone, kUp * 0.1f);
}

}  // namespace mirelo
