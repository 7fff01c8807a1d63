/*
 * Assembles an animated person on a root object: the body model brings the bones, worn models are
 * skinned onto them, and the components that move the person go on the root. The face is taken
 * from the first model with usable features, and gets blinks, talk and the named expressions.
 * Pieces put on at the start or later through Wear go through the same outline and feature steps
 * as the body. HumanModels lists what this work reads, so the two must change together.
 */
#include "content/characters/human.h"

#include <fmt/format.h>

#include "content/characters/human_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/look_at.h"
#include "engine/animation/spring_bones.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/shader.h"
#include "game/creator/blend_shape_sync.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/presentation/animation/skirt_drape.h"
#include "game/presentation/rendering/light_on_people.h"

namespace mirelo {
namespace {

constexpr float kShadowMetres = 0.7f;
constexpr float kPalmMetres = 0.05f;
/// The arms are short and the head is big, so a load is held above the brow rather than the crown, where a little
/// give in the arms, too little to see, lets the hands meet it.
constexpr float kArmStretch = 1.1f;
constexpr float kLookRangeMetres = 6;
/// Arms that barely stretch leave the knees and back to bring the hands down to the ground.
constexpr float kCrouchMetres = 0.5f;
constexpr float kLeanDegrees = 70;

struct Expression {
    const char* name;
    std::vector<std::pair<const char*, float>> weights;
};

std::vector<Expression> Expressions() {
    return {
        {"Default", {}},
        // Open eyes, as in the portraits: shut happy arches read as a frown at talking distance.
        {"Happy", {{"Smile", 100}}},
        {"Laugh", {{"BlinkL", 100}, {"BlinkR", 100}, {"Joy", 100}, {"Smile", 100}}},
        {"Smile", {{"Smile", 100}}},
        {"Talk", {{"Talk", 100}}},
        // The brows and the mouth carry it: lowered lids would stop her blinking for as long as it lasts.
        {"Sad", {{"Sad", 100}}},
        {"Angry", {{"Angry", 100}, {"BlinkL", 25}, {"BlinkR", 25}}},
        {"Surprised", {{"Surprised", 100}}},
        {"Wink", {{"BlinkL", 100}, {"Smile", 70}}},
        {"Sleep", {{"BlinkL", 100}, {"BlinkR", 100}}},
    };
}

IKLimb Arm(SceneObject& model, const std::string& side, float outwards) {
    // The hand's local position gives the direction from its parent bone, and the palm is put 5 cm
    // along it: a hand at (0, 0.2, 0) gives (0, 0.05, 0).
    SceneObject& hand = model.Require("Hand" + side);
    return {model.Require("UpperArm" + side),
            model.Require("Forearm" + side),
            hand,
            Normalized(hand.LocalPosition()) * kPalmMetres,
            {outwards, -0.6f, -0.1f},
            kArmStretch};
}

IKLimb Leg(SceneObject& model, const std::string& side) {
    return {model.Require("Thigh" + side), model.Require("Shin" + side), model.Require("Foot" + side), {}};
}

FullBodyIK& AddLimbs(SceneObject& root, SceneObject& model) {
    auto& ik = root.Add<FullBodyIK>();
    ik.hips = model.Require("Hips");
    ik.spine = model.Require("Spine");
    ik.head = model.Require("Head");
    ik.maxCrouchMetres = kCrouchMetres;
    ik.maxLeanDegrees = kLeanDegrees;
    ik.leftArm = Arm(model, "L", -1);
    ik.rightArm = Arm(model, "R", 1);
    ik.leftLeg = Leg(model, "L");
    ik.rightLeg = Leg(model, "R");
    return ik;
}

LookAt& AddGaze(SceneObject& root, SceneObject& model) {
    auto& lookAt = root.Add<LookAt>();
    lookAt.head = model.Require("Head");
    lookAt.helpers = {model.Require("Chest"), model.Require("Neck")};
    lookAt.maxYaw = 55;
    lookAt.maxPitch = 20;
    lookAt.range = kLookRangeMetres;
    return lookAt;
}

void AddHairSprings(SceneObject& model) {
    auto& springs = model.Add<SpringBones>();
    springs.maxDegrees = 30;
    springs.inertia = 0.65f;
    for (const char* bone : {"HairL", "HairR", "HairBack", "Tail"}) springs.AddChain(model.Require(bone));
}

/// The skin and what is drawn on it are one surface to the outlines.
void JoinOutlines(SceneObject& spawned, const SceneObject& humanModel) {
    // The group number comes from the person's model, not the piece, so that clothes put on later
    // join the body's group. One is added to the slot so that slot 0 gives 1 and not 0.
    for (const char* slot : {"Skin", "Face", "decal", "Iris", "Brows", "Blush"}) {
        for (MeshRenderer* piece : spawned.Require<ModelInstance>().Slot(slot))
            piece->outlineGroup = humanModel.Id().slot + 1;
    }
}

/// A face made of patches keeps an eye only a few pixels tall looking open, as the painted face does.
void DrawFeaturesAwake(const SceneObject& spawned) {
    for (MeshRenderer* piece : spawned.Require<ModelInstance>().Slot("decal")) {
        // Kept because its address names the shared material: pieces with the same plain material
        // share one clone, and the plain one stays unchanged for whatever else uses it.
        const MaterialPtr plain = piece->material;
        piece->material = Use<Graphics>().SharedMaterial(fmt::format("features {}", fmt::ptr(plain.get())), [&] {
            MaterialPtr features = plain->Clone();
            features->shader = Shader::Find("features");
            return features;
        });
    }
}

// Gives null when the slot is empty or its first renderer is not skinned, which tells AddHuman to
// look elsewhere.
BlendShapeAnimator* AddFace(SceneObject& spawned, const char* slot = "decal") {
    const std::vector<MeshRenderer*> features = spawned.Require<ModelInstance>().Slot(slot);
    auto* mesh = features.empty() ? nullptr : dynamic_cast<SkinnedMeshRenderer*>(features.front());
    if (!mesh) return nullptr;

    auto& face = spawned.Add<BlendShapeAnimator>();
    face.current.mesh = mesh;
    face.current.blendShapes.resize(mesh->BlendShapeCount());
    // Shapes from BlinkL onwards belong to the face; those before it shape the body and are no
    // business of the expressions.
    face.eyeLBlinkShape = face.firstFaceShape = mesh->BlendShapeIndex("BlinkL");
    face.eyeRBlinkShape = mesh->BlendShapeIndex("BlinkR");
    face.talkShape = mesh->BlendShapeIndex("Talk");
    // A random first wait keeps people built together from blinking in step.
    face.blinkTimerR = Rng().Range(1.0f, face.blinkTimer);
    face.Profile = std::make_shared<ScriptableBlendShapes>();
    face.Profile->sourceMesh = mesh;
    for (const Expression& expression : Expressions()) {
        // A copy of the current state, taken after the resize, so the preset has the mesh and a
        // zero for each shape before its own weights are set.
        MeshBlendShapes& preset = face.Profile->Shapes.emplace_back(face.current);
        preset.NameID = expression.name;
        for (const auto& [shape, weight] : expression.weights)
            preset.blendShapes.at(mesh->BlendShapeIndex(shape)) = weight;
    }
    face.Profile->OnLoaded();
    return &face;
}

void AddBodyShape(SceneObject& root, SkinnedMeshRenderer& body) {
    auto& shape = root.Add<BlendShapeSync>();
    shape.randomIndex = kHumanBodyShapes;
    shape.current.mesh = body;
    shape.UpdateAll();
}

}  // namespace

Human AddHuman(SceneObject& root, const HumanLook& look) {
    SceneObject& model = SpawnModel(root, look.body);
    JoinOutlines(model, model);
    DrawFeaturesAwake(model);
    model.GetInChildren<SkinnedMeshRenderer>(Inactive::Include)->blobShadowWidth = kShadowMetres;
    BlendShapeAnimator* face = AddFace(model);
    for (const std::string& name : look.worn) {
        SceneObject& worn = Wear(model, name);
        if (!face) face = AddFace(worn);
    }
    // Neither the body nor the clothes gave a face, so the painted one in the body's own Face slot
    // is tried. Only then does the person get a BlendShapeSync, for the same mesh.
    if (!face) {
        face = AddFace(model, "Face");
        if (face) AddBodyShape(root, *face->current.mesh);
    }
    AddHairSprings(model);
    LightAsAPerson(model);
    model.Add<SkirtDrape>().halves = {{model.Require("SkirtL"), model.Require("SkirtBackL")},
                                      {model.Require("SkirtR"), model.Require("SkirtBackR")}};

    auto& animator = root.Add<Animator>();
    // The clips move the bones below the model's Root, not the object that holds the Animator.
    animator.SetController(HumanController(), &model.Require("Root"));
    auto& anim = root.Add<SimpleAnim>();
    anim.m_Animator = animator;
    // The list is evaluated left to right, so the gaze is added before the limbs, then the
    // interaction system and the shoulders. The references last only as long as the objects and
    // components they name.
    return {model,
            model.Require("Head"),
            model.Require("HandL"),
            model.Require("HandR"),
            model.Require("FootL"),
            model.Require("FootR"),
            animator,
            anim,
            AddGaze(root, model),
            AddLimbs(root, model),
            root.Add<InteractionSystem>(),
            root.Add<ShoulderRotator>(),
            face};
}

std::vector<std::string> HumanModels(const HumanLook& look) {
    std::vector<std::string> models{look.body, kHumanMotions};
    models.insert(models.end(), look.worn.begin(), look.worn.end());
    return models;
}

// Adds no face animator: a model put on after AddHuman leaves the person's existing face in
// charge.
SceneObject& Wear(SceneObject& humanModel, const std::string& model) {
    SceneObject& worn = SpawnSkin(humanModel, model);
    JoinOutlines(worn, humanModel);
    DrawFeaturesAwake(worn);
    return worn;
}

AnimStyles HumanStyles() {
    // Clips come from the shared controller. The first idle and the first run are the ones its
    // Locomotion state already plays, so choosing them changes nothing.
    const auto style = [](const char* clip) { return AnimOverride{.newClip = HumanController()->FindClip(clip)}; };
    return {{style("Idle Arm"), style("Idle Shy"), style("Idle Proud")},
            {style("SillyRun"), style("Run Sporty"), style("Run Aeroplane")}};
}

}  // namespace mirelo
