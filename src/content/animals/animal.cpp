#include "content/animals/animal.h"

#include "content/animals/animal_controller.h"
#include "content/animals/animal_ragdoll.h"
#include "content/animals/rides.h"
#include "content/audio/emitters.h"
#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/look_at.h"
#include "engine/animation/spring_bones.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/script/data.h"
#include "game/animals/care/animal_ingredients.h"
#include "game/animals/care/animal_item.h"
#include "game/animals/care/animal_sounds.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/looks/retarget_fix.h"
#include "game/animals/looks/set_skin.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/movement/mirelo_swim.h"
#include "game/animals/ragdoll/behaviour_pickup.h"
#include "game/animals/ragdoll/muscle_properties.h"
#include "game/animals/riding/mount.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/presentation/audio/footsteps.h"
#include "game/shell/records/save_animal.h"

namespace mirelo {
namespace {

constexpr float kSmallScale = 0.8f;
constexpr float kBigScale = 2.2f;
constexpr float kMass = 12;
constexpr float kBodyRadius = 0.16f;                  // at scale 1
constexpr float kDrapedBellyUnderRootMetres = 0.07f;  // draped over the hands, at scale 1
constexpr float kPlayerRadius = 0.24f;
// Measured to its middle: a big one's head and tail reach over a metre past it, so that a player at its tail, as near
// as she would stand to a small one, is further from its middle than the usual band.
constexpr float kBigCloseBandMetres = 2.5f;
constexpr float kShadowMetres = 0.55f;
constexpr float kShakeNewtonsInArms = 58;    // it hangs with 46, drawn to the lap
constexpr float kShakeNewtonsOverhead = 36;  // a walk gives 25, a jump 43
constexpr float kCradlePull = 10000;         // newtons for each metre astray, times the frame time
const Vec3 kLap{0, 0.7f, 0.2f};              // in front of the holder's tummy

void AddBody(kitty_AI& kitty, const Model& model) {
    SceneObject& root = kitty.Owner();
    kitty.m_Body = root.Add<Rigidbody>();
    kitty.m_Body->mass = kMass;
    kitty.m_Body->constraints = freeze::kRotation;
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.direction = 2;
    capsule.radius = kBodyRadius;
    capsule.height = 0.6f;
    capsule.center = {0, 0.31f, 0.04f};
    capsule.material = {.friction = 0, .frictionCombine = Combine::Minimum};

    kitty.Anim = root.Add<Animator>();
    kitty.Anim->SetController(AnimalController(model));
    kitty.m_Animal = root.Add<AnimalMotor>();
    kitty.m_Animal->groundLayers = layer::kScenery;
    kitty.m_Animal->canFly = kitty.m_Type == kitty_AI::Animal_Type::Bird;
    const char* const gaits[] = {"Walk", "Trot", "Run"};
    for (std::size_t i = 0; i < std::size(gaits); ++i)
        if (const auto clip = kitty.Anim->Controller()->FindClip(gaits[i]); clip && clip->velocity.z > 0)
            kitty.m_Animal->clipSpeeds[i] = clip->velocity.z;
    kitty.swimmer = root.Add<MireloSwim>();
}

void AddMind(kitty_AI& kitty, const Data& row, char_controller& player) {
    SceneObject& root = kitty.Owner();
    kitty.agent = root.Add<NavAgent>();
    kitty.mAI = root.Add<AnimalAI>();
    kitty.mAI->wanderRange = row["range"].Float(5);
    kitty.mAI->randomWander = row["restless"].Bool(false);
    kitty.mAI->eagerPace = 2;

    kitty.Look = root.Add<LookAt>();
    kitty.Look->head = kitty.headBone;
    kitty.Look->target = player.RigRoot->Require("Head");
    kitty.Look->range = 4.5f;
}

void AddVoice(kitty_AI& kitty, const Data& row) {
    SceneObject& root = kitty.Owner();
    const std::string bank = row["voice"].Text(kitty_AI::TypeName(kitty.m_Type));
    AddWorldSource(root);
    kitty.animalSounds = root.Add<AnimalSounds>();
    kitty.animalSounds->soundList = &SoundBank(bank);
    kitty.animalSounds->vocalChance = 0.04f;
    kitty.animalSounds->randomPitch = 0.1f;

    auto& splash = root.Add<SoundBehavior>();
    splash.state = animal_pose::kSwim;
    splash.soundList = kitty.animalSounds->soundList;
    splash.cooldowns = 1;

    if (kitty.m_Type != kitty_AI::Animal_Type::Cat) return;
    ReactiveAudio& purr = AddEmitter(root.AddChild("Purr"), bank);
    purr.fetchLoop = "Purr";
    purr.manualFade = true;
    purr.autoFadeIn = 2.5f;
    purr.autoFadeOut = 0.8f;
    kitty.animalSounds->purrAudio = purr;
}

void AddPaws(SceneObject& root, const SceneObject& model, kitty_AI::Animal_Type kind) {
    SceneObject& left = model.Require("FootL");
    Footsteps& steps = AddFootsteps(root, left, model.Require("FootR"), root.WorldToLocal(left.Position()).y);
    steps.frontUp = steps.backUp = steps.frontDown + 0.008f;
    if (kind == kitty_AI::Animal_Type::Bird) return;
    steps.backLeft.foot = model.Require("HandL");
    steps.backRight.foot = model.Require("HandR");
}

void AddHead(kitty_AI& kitty, SceneObject& model, const Data& row) {
    SceneObject& crown = model.Require("HeadTop");
    kitty.headBone = model.Require("Head");
    kitty.pelvis = model.Require("Hips");
    kitty.mouthParent = model.Require("Mouth");
    kitty.m_Head = crown.AddChild("Head Seat", {}, Euler(0, 90, 0));
    auto& skull = kitty.m_Head->Add<SpringCollider>();
    skull.radius = 0.13f;
    skull.center = -kUp * skull.radius;
    kitty.centerMass = -kUp * 0.015f;

    kitty.item = kitty.Owner().Add<AnimalItem>();
    kitty.item->head = crown;
    kitty.item->localScale = Vec3(row["hat_scale"].Float(0.7f));
}

void AddGrips(kitty_AI& kitty, const SceneObject& model) {
    SceneObject& root = kitty.Owner();
    const Vec3 shoulder = root.WorldToLocal(model.Require("UpperArmR").Position());
    const float chestHeight = root.WorldToLocal(model.Require("Spine").Position()).y;
    kitty.grabObj = root.AddChild("Grip", {0, chestHeight, shoulder.z - 0.05f}).Add<InteractionObject>();
    kitty.grabObj->reachSeconds = 0.25f;
    kitty.grabObj->AddTarget(Effector::LeftHand, -kRight * 0.14f);
    kitty.grabObj->AddTarget(Effector::RightHand, kRight * 0.14f);

    auto& pickup = root.Add<PickupObject>();
    pickup.localEuler = {0, 90, 0};
    // Only a big one is carried overhead: its belly rests at the hold point, over her head, and not through it.
    pickup.localOffset = kUp * kDrapedBellyUnderRootMetres * kitty.bigScale;
    pickup.forceMultiplier = kMass * 0.8f;
    pickup.catapultable = false;
}

/// In the arms, its loose bottom is drawn in against the holder's tummy.
void AddCradle(kitty_AI& kitty, char_controller& player) {
    SceneObject& object = kitty.puppet->Owner().AddChild("In Arms");
    auto& pull = object.Add<ForceTowards>();
    SceneObject* lap = player.Owner().Find("Lap");
    pull.target = lap ? *lap : player.Owner().AddChild("Lap", kLap);
    pull.force = kCradlePull;
    pull.SetEnabled(false);
    kitty.inArms = object.Add<Behaviour_Pickup>();
    // The same weights as the preset, so that the two blends agree.
    kitty.inArms->props = *kitty.MuscleProperties->StrProp(preset::kPickup);
    // As when it was picked up, it does not look round at the holder.
    kitty.inArms->EnableLookAt = false;
    kitty.inArms->SetEnabled(false);
}

ParticleSystem& AddHearts(SceneObject& crown) {
    auto& hearts = crown.AddChild("Hearts", kUp * 0.1f).Add<ParticleSystem>();
    hearts.material = ParticleMaterial(ParticleSprite::Heart);
    hearts.playOnEnable = false;
    hearts.rate = 2.5f;
    hearts.startLifetime = {1.1f, 1.5f};
    hearts.startSpeed = {0.1f, 0.25f};
    hearts.startSize = {0.11f, 0.17f};
    hearts.startRotation = {-20, 20};
    hearts.palette = {Color::Hex(0xe97f98), Color::Hex(0xff9fbf)};
    hearts.acceleration = kUp * 0.7f;
    hearts.sizeOverLife = {{0, 0}, {0.15f, 1}, {0.75f, 1}, {1, 0}};
    return hearts;
}

constexpr float kElbowRoomMetres = 0.07f;

/// How far forward of its middle she strokes an animal from. A big one's head is wider than its body and as high as
/// hers: she stands at its flank, behind the head, clear of it. A small one's head is below hers.
float PettingAlong(const SceneObject& root, const SceneObject& model, float scale) {
    constexpr float kBesideTheShouldersMetres = 0.1f;
    constexpr float kSkullDepthMetres = 0.14f;  // from the head's middle to its back, at scale 1
    constexpr float kHerHeadMetres = 0.3f;      // half across her head and hair, wider than her body
    if (scale < 1) return kBesideTheShouldersMetres;
    const float headBack = root.WorldToLocal(model.Require("HeadTop").Position()).z - kSkullDepthMetres;
    return std::min(kBesideTheShouldersMetres, headBack - (kHerHeadMetres + kElbowRoomMetres) / scale);
}

Petbutton& AddPetter(kitty_AI& kitty, const SceneObject& model, const char* name, float scale) {
    constexpr float kPalmMetres = 0.025f;
    SceneObject& object = kitty.Owner().AddChild(name, kForward * PettingAlong(kitty.Owner(), model, scale));
    object.SetActive(false);
    const float aside = kBodyRadius + (kPlayerRadius + kElbowRoomMetres) / scale;

    auto& fur = object.Add<InteractionObject>();
    fur.AddTarget(Effector::RightHand, {});
    auto& trigger = object.Add<InteractionTrigger>();
    trigger.interactionObject = fur;
    trigger.effectors = {Effector::RightHand};
    trigger.radius = aside + 0.3f / scale;

    auto& petter = object.Add<Petbutton>();
    petter.kittyAI = kitty;
    petter.leftPos = object.AddChild("Left Spot", -kRight * aside, Euler(0, 90, 0));
    petter.rightPos = object.AddChild("Right Spot", kRight * aside, Euler(0, -90, 0));
    petter.positionSpeed = 1.6f;
    petter.rotationSpeed = 360;
    petter.speed = 0.32f * std::sqrt(scale);
    petter.forceCrouch = scale < 1;
    SceneObject& back = model.Require("Back");
    // The player cannot reach the crown of a big animal, and starts at its shoulders.
    const Petbutton::Target start =
        scale < 1 ? Petbutton::Target{model.Require("HeadTop"), Vec3(0, kPalmMetres, -0.04f), 1.8f}
                  : Petbutton::Target{back, Vec3(0, kPalmMetres, 0.05f * scale), 1.8f};
    petter.tList = {start,
                    {back, kUp * kPalmMetres, 1},
                    {back, Vec3(0, kPalmMetres, -0.1f * scale), 1},
                    {back, Vec3(0, 0.14f, 0), 1.8f}};
    return petter;
}

void AddPetters(kitty_AI& kitty, const SceneObject& model) {
    ParticleSystem& hearts = AddHearts(model.Require("HeadTop"));
    kitty.smallPet = AddPetter(kitty, model, "Small Petting", kitty.smolScale);
    kitty.bigPet = AddPetter(kitty, model, "Big Petting", kitty.bigScale);
    for (Petbutton* petter : {kitty.smallPet, kitty.bigPet})
        petter->OnStroking.Wire(hearts, [&hearts](bool stroking) { stroking ? hearts.Play() : hearts.Stop(); });
}

void AddSaddle(kitty_AI& kitty, const SceneObject& model) {
    SceneObject& root = kitty.Owner();
    kitty.mount = root.Add<Mount>();
    Mount& mount = *kitty.mount;
    mount.animal = kitty.m_Animal;
    mount.saddleBone = model.Require("Back");
    mount.seatOffset = -kUp * Mount::kSeatedHipMetres;
    mount.seat = root.AddChild("Seat", root.WorldToLocal(mount.saddleBone->Position()));
    mount.input = root.Add<MountInput>();
    mount.input->SetEnabled(false);
    mount.OnMounted.Wire(kitty, &kitty_AI::OnMount);
    mount.OnDismounted.Wire(kitty, &kitty_AI::OnDismount);

    // They show only while the player is within the close band, and from then on reach the player wherever she stands.
    kitty.mountTriggers = AddMountTrigger(root, 0.3f, kitty.DisableDistanceClose / kitty.bigScale);
    kitty.mountTriggers->SetActive(false);
}

void AddStock(kitty_AI& kitty, const Data& drops) {
    kitty.ingredients = kitty.Owner().Add<AnimalIngredients>();
    AnimalIngredients& stock = *kitty.ingredients;
    stock.thresholdSmall = kShakeNewtonsInArms;
    stock.thresholdBig = kShakeNewtonsOverhead;
    stock.dailySpawns = 4;
    stock.upMult = 150;
    stock.velocityMult = 3.2f;
    for (const Data& name : drops.Items()) {
        const auto kind = IngredientNamed(name.Text());
        if (!kind) name.Fail("is no ingredient");
        stock.ingredients.push_back({.ingredient = *kind, .min = 2, .max = 4});
    }
    ReactiveAudio& pop = AddEmitter(kitty.Owner().AddChild("Drop Sound"), "Toys");
    stock.OnDropPiece.Wire(pop, [&pop] { pop.PlayRandom("Pop"); });
}

/// Makes it plumper, or fluffier, around some of its bones.
void AddFigure(kitty_AI& kitty, SceneObject& model, const Data& figure) {
    if (!figure) return;
    auto& fix = model.Add<RetargetFix>();
    fix.reference = model;
    fix.TargetMesh = kitty.mainMesh;
    fix.GetBones();
    for (const auto& [name, scale] : figure.Fields()) {
        const auto entry =
            std::ranges::find(fix.bones, model.Find(name), [](const auto& each) { return each.bone.Get(); });
        if (entry == fix.bones.end()) scale.Fail("is no bone of its model");
        entry->vertexScale = scale.Vector3();
    }
}

/// Holds some bones at the angle they rest at, whatever the clips, the ragdoll and the springs do to them.
void AddStillBones(SceneObject& model, const Data& still) {
    for (const Data& name : still.Items()) {
        SceneObject* bone = model.Find(name.Text());
        if (!bone) name.Fail("is no bone of its model");
        auto& fixer = bone->Add<RotationFixer>();
        // Taken now: a saved game may pose the animal before its first frame.
        fixer.useStartAngle = false;
        fixer.targetAngle = EulerAngles(bone->LocalRotation());
    }
}

}  // namespace

std::string ModelOf(const Data& row) {
    return "animals/" + row["model"].Text();
}

void AddSkin(Renderer& renderer, const Data& picture) {
    if (picture) renderer.Owner().Add<SetSkin>().m_Texture = Texture::Load(picture.Text());
}

kitty_AI& AddAnimal(SceneObject& root, const Data& row, char_controller& player) {
    root.tag = tag::kAnimal;
    auto& kitty = root.Add<kitty_AI>();
    const auto kind = kitty_AI::ParseType(row["kind"].Text());
    if (!kind) row["kind"].Fail("is no kind of animal");
    kitty.m_Type = *kind;
    kitty.sizeClass = row["big"].Bool(false) ? kitty_AI::kBig : kitty_AI::kSmall;
    kitty.smolScale = row["small_scale"].Float(kSmallScale);
    kitty.bigScale = row["big_scale"].Float(kBigScale);
    kitty.Stance = row["stance"].Int(0);
    if (kitty.sizeClass == kitty_AI::kBig) kitty.DisableDistanceClose = kBigCloseBandMetres;

    SceneObject& model = SpawnModel(root, ModelOf(row));
    kitty.mainMesh = model.GetInChildren<SkinnedMeshRenderer>();
    kitty.mainMesh->blobShadowWidth = kShadowMetres;
    AddSkin(*kitty.mainMesh, row["skin"]);
    // These measure the bones, so they come before the animator poses them.
    AddHead(kitty, model, row);
    AddGrips(kitty, model);
    AddPaws(root, model, *kind);
    AddRagdoll(kitty, model);
    AddCradle(kitty, player);
    AddFigure(kitty, model, row["figure"]);
    AddStillBones(model, row["still"]);
    AddBody(kitty, *model.Require<ModelInstance>().model);
    AddMind(kitty, row, player);
    AddVoice(kitty, row);
    AddPetters(kitty, model);
    AddSaddle(kitty, model);
    AddRideControls(kitty, model, row);
    AddStock(kitty, row["drops"]);
    root.Add<SaveAnimal>().key = "Animal " + root.name;

    const bool big = kitty.sizeClass == kitty_AI::kBig;
    root.layer = big ? layer::kBigAnimal : layer::kSmallAnimal;
    root.SetLocalScale(big ? kitty.bigScale : kitty.smolScale);
    return kitty;
}

}  // namespace mirelo
