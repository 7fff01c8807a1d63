/*
 * Turns an animal, a rolling ball of wool or a broom into something the player can ride.
 * AddRideControls works on an animal whose motor, body, mount, mount triggers and petting spots
 * are already set up, and its data row picks one of two paths: `rolls` rebuilds it as a ball
 * driven by RollerController and RollerInput, otherwise it gets ridden gears and perhaps drifting.
 * AddBroomstick assembles a whole ride from an empty object. Control changes hands through the
 * mount's OnMounted and OnDismounted events, so the wiring matters as much as the numbers.
 */
#include "content/animals/rides.h"

#include <cmath>

#include "content/world/world_scene.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/interaction_system.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/script/data.h"
#include "game/animals/care/petbutton.h"
#include "game/animals/movement/animal_ai.h"
#include "game/animals/movement/mirelo_swim.h"
#include "game/animals/riding/animal_control_extra.h"
#include "game/animals/riding/broom_ai.h"
#include "game/animals/riding/mount.h"
#include "game/animals/riding/roller_controller.h"
#include "game/animals/riding/roller_input.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/presentation/world/water.h"

namespace mirelo {
namespace {

// The collider, the seat, the petting spots and the ground check all derive from this, so a
// different size of ball needs a change here alone.
constexpr float kWoolRadius = 0.28f;  // at scale 1

// Sits just above the ground and a little behind the animal's middle. Each puff starts at 0.4 of
// its size, is full a quarter of the way through its life and then shrinks to nothing.
ParticleSystem& AddDust(SceneObject& root) {
    auto& dust = root.AddChild("Drift Dust", {0, 0.03f, -0.15f}).Add<ParticleSystem>();
    dust.material = ParticleMaterial(ParticleSprite::Dot);
    dust.startColor = Color::Hex(0xfff0dc, 0.85f);
    dust.startLifetime = {0.4f, 0.7f};
    dust.startSpeed = {0.1f, 0.3f};
    dust.startSize = {0.09f, 0.17f};
    dust.acceleration = kUp * 0.6f;
    dust.sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0}};
    return dust;
}

// Most of these come as a lower and an upper bound, which have to stay in that order.
void MakeDrifter(AnimalControlExtra& extra, kitty_AI& kitty) {
    extra.driftControl = true;
    extra.rpmAccel = 450;
    extra.rpmDecel = 200;
    extra.tractionRise = 0.06f;
    extra.tractionFall = 0.03f;
    extra.drift = {2.2f, 4, 300};
    extra.minPos = 2.2f;
    extra.maxPos = 5.2f;
    extra.posRise = 2;
    extra.minPosLerp = 2.2f;
    extra.maxPosLerp = 7;
    extra.minRot = 200;
    extra.maxRot = 420;
    extra.minRotLerp = 6;
    extra.maxRotLerp = 12;
    extra.minDust = 0.2f;
    extra.driftDust = AddDust(kitty.Owner());
}

/// Her walk is about 2.9 m/s and her run 6.3 m/s: ridden, the trot outpaces the one, and the gallop that a ride starts
/// in outpaces the other.
std::array<AnimalMotor::Gear, 3> RiddenGears(const kitty_AI& kitty) {
    constexpr float kTrotMetresPerSecond = 3.8f;
    constexpr float kGallopMetresPerSecond = 7.8f;
    // The motor's speeds are at scale 1, and a mount is ridden at its big size.
    const float perScale = 1 / std::sqrt(kitty.bigScale);
    // A copy, so the gears that the animal uses by itself stay as they are. Only two speeds
    // change; the other values of each gear carry over. With a bigScale of 4, perScale is 0.5, and
    // the trot is stored as 1.9 and the gallop as 3.9.
    std::array<AnimalMotor::Gear, 3> gears = kitty.m_Animal->gears;
    gears[AnimalMotor::kMiddleGear - 1].speed = kTrotMetresPerSecond * perScale;
    gears[AnimalMotor::kFastestGear - 1].speed = kGallopMetresPerSecond * perScale;
    return gears;
}

// Reworks an animal that already has its body, capsule, AI and mount triggers; Require expects the
// capsule to be there.
void MakeBall(kitty_AI& kitty) {
    SceneObject& root = kitty.Owner();
    kitty.noSizeChange = kitty.DisablePickup = kitty.disablePuppet = kitty.isMount = true;
    kitty.mAI->customAI = true;
    kitty.mAI->playWithToys = false;
    // With no offset the zone stays centred on its parent, whichever way that turns.
    kitty.mountTriggers->SetLocalPosition({});
    kitty.m_Body->mass = RollerInput::kRollingMass;
    kitty.m_Body->drag = 0.7f;
    kitty.m_Body->angularDrag = 1.6f;
    kitty.m_Body->maxAngularVelocity = 12;
    // A low weight, so that it comes to rest the right way up.
    kitty.m_Body->centerOfMass = -kUp * 0.025f;

    auto& wool = root.Require<CapsuleCollider>();
    wool.center = {};
    wool.radius = kWoolRadius;
    // A capsule as high as it is wide has no straight part, which makes it a sphere: 0.56 high for
    // a radius of 0.28.
    wool.height = 2 * kWoolRadius;
    wool.material = {.friction = 1};

    auto& floaty = root.Add<FloatOnWater>();
    floaty.floatCenter = root;
    floaty.swimHeight = -0.15f;
    floaty.bouyancy = 22;
}

/// The wool turns under the hand, so the strokes keep to the frame that stays level.
void PetFromFrame(kitty_AI& kitty, SceneObject& frame) {
    // The hands start 0.43 from the middle, 0.15 clear of the wool, and the trigger's radius of
    // 0.56 reaches past them.
    constexpr float kAside = kWoolRadius + 0.15f;
    // The big petting spot takes over as the only one in use, so what follows changes both names
    // at once.
    Petbutton& petter = *(kitty.Petter = kitty.bigPet);
    petter.Owner().SetParent(&frame);
    petter.Owner().SetLocalPosition(-kUp * kWoolRadius);
    petter.Owner().Require<InteractionTrigger>().radius = kAside + 0.13f;
    petter.leftPos->SetLocalPosition(-kRight * kAside);
    petter.rightPos->SetLocalPosition(kRight * kAside);
    // A point on the upper right of the ball, 1.5 cm outside the surface. The direction is
    // normalized first, so the distance from the middle is 0.295 whatever its proportions.
    SceneObject& wool = frame.AddChild("Wool", Normalized(Vec3(1, 0.7f, 0)) * (kWoolRadius + 0.015f));
    petter.tList = {
        {wool, {-0.06f, 0.08f, 0.16f}, 1}, {wool, {0.04f, -0.06f, 0.14f}, 1}, {wool, {0.08f, 0.06f, 0.15f}, 1.8f}};
    petter.OnStroking.Wire(kitty, [&kitty](bool stroking) {
        kitty.m_Animal->Show(stroking ? animal_pose::kPetted : animal_pose::kLocomotion);
    });
}

// MakeBall comes first, as it gives the body and collider the shape that the distances here
// assume.
void MakeRoller(kitty_AI& kitty, SceneObject& model) {
    MakeBall(kitty);
    SceneObject& root = kitty.Owner();
    auto& roller = root.Add<RollerController>();
    roller.followDistance = 2.5f;
    roller.forwardForce = 260;
    roller.maxSpeed = 2.2f;
    roller.turnForce = 0.12f;
    roller.mountTurnSpeed = 240;
    roller.jumpForce = 26000;
    roller.m_Mask = layer::kScenery;
    // The controller gets sizes at the big scale, unlike the collider, which is set at scale 1. At
    // a bigScale of 2 the radius is 0.56 and the check reaches 0.81, a quarter of a metre below
    // the wool.
    roller.groundCheckDistance = kWoolRadius * kitty.bigScale + 0.25f;
    roller.bodyRadius = kWoolRadius * kitty.bigScale;
    roller.mountParent = root.AddChild("Roller Seat");
    roller.look = model;

    PetFromFrame(kitty, *roller.mountParent);
    auto& input = root.Add<RollerInput>();
    // Off until a ride; OnMounted, wired at the end, hands over to RollerInput::Mount.
    input.SetEnabled(false);
    input.moveTarget = root.AddChild("Roller Steering");
    input.moveMultiplier = 3.5f;
    input.mountSpeed = 5;
    input.camTarget = roller.mountParent->AddChild("Roller View", -kUp * 0.05f);

    Mount& mount = *kitty.mount;
    // No motor, input or saddle bone takes part in this ride: the roller moves the ball, and the
    // seat hangs from the level frame instead of a bone.
    mount.animal = nullptr;
    mount.input = nullptr;
    mount.saddleBone = nullptr;
    mount.dismountDistance = 1.2f;
    // The parent is changed before the position, which is measured from the new parent: on top of
    // the wool, and level while the ball turns below.
    mount.seat->SetParent(roller.mountParent);
    mount.seat->SetLocalPosition(kUp * kWoolRadius);
    mount.OnMounted.Wire(input, &RollerInput::Mount);
}

void AddSparkles(SceneObject& bristles) {
    auto& sparkles = bristles.Add<ParticleSystem>();
    sparkles.material = ParticleMaterial(ParticleSprite::Sparkle);
    // A slow trickle at rest that thickens with speed: at 4.6 m/s, 2 and 23 make about 25 a
    // second.
    sparkles.rate = 2;
    sparkles.ratePerMetre = 5;
    sparkles.startLifetime = {0.6f, 1};
    sparkles.startSpeed = {0.05f, 0.25f};
    sparkles.startSize = {0.09f, 0.17f};
    sparkles.palette = {Color::Hex(0xffe27a), Color::Hex(0xffb7d0), kWhite};
    sparkles.sizeOverLife = {{0, 0}, {0.15f, 1}, {1, 0}};
}

}  // namespace

// The sphere is centred `height` above the root. The broomstick's 0.5 and 1.3 make it reach from
// 0.8 below its origin to 1.8 above.
SceneObject& AddMountTrigger(SceneObject& root, float height, float radius) {
    SceneObject& trigger = root.AddChild("Mount Triggers", kUp * height);
    trigger.layer = layer::kTrigger;
    // A body of its own keeps the zones that it touches from counting as touching the mount.
    trigger.Add<Rigidbody>().isKinematic = true;
    auto& reach = trigger.Add<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = radius;
    trigger.Add<MountTrigger>();
    return trigger;
}

void AddRideControls(kitty_AI& kitty, SceneObject& model, const Data& row) {
    // `rolls` wins over `drift`: a roller returns here and gets none of the gear controls below.
    if (row["rolls"].Bool(false)) return MakeRoller(kitty, model);
    auto& extra = kitty.Owner().Add<AnimalControlExtra>();
    // Read once, so canFly has to be settled on the motor before this runs.
    extra.flying = kitty.m_Animal->canFly;
    extra.riddenGears = RiddenGears(kitty);
    // By itself it walks like any other.
    kitty.mount->OnMounted.Wire(extra, &AnimalControlExtra::BeginRide);
    kitty.mount->OnDismounted.Wire(extra, &AnimalControlExtra::EndRide);
    if (row["drift"].Bool(false)) MakeDrifter(extra, kitty);
}

// Shared by the ridden broomstick and the toy broom; each caller sets its own gears on the
// returned motor. The model needs a part called "Bristles".
AnimalMotor& AddFlyingBroom(SceneObject& root, std::string_view name) {
    SceneObject& model = SpawnModel(root, name);
    model.Add<Animator>().SetController(AnimatorController::ForClips(model.Require<ModelInstance>().model->clips));
    AddSparkles(model.Require("Bristles"));
    auto& body = root.Add<Rigidbody>();
    body.mass = 8;
    body.useGravity = false;
    // Bumps can push it about but not tip it over.
    body.constraints = freeze::kRotation;
    auto& bumper = root.Add<SphereCollider>();
    bumper.radius = 0.4f;
    // Raised by its own radius, so that the bottom of the sphere lies at the root's origin.
    bumper.center = kUp * bumper.radius;
    // Taking the minimum makes the friction zero against whatever it touches, so it slides along
    // walls.
    bumper.material = {.friction = 0, .frictionCombine = Combine::Minimum};

    auto& motor = root.Add<AnimalMotor>();
    motor.groundLayers = layer::kScenery;
    motor.canFly = motor.neverLands = true;
    root.Add<MireloSwim>();
    root.Add<BroomAI>();
    return motor;
}

void AddBroomstick(World& world) {
    SceneObject& root = world.scene.Add("Broomstick");
    root.SetActive(false);
    root.layer = layer::kBigAnimal;
    AnimalMotor& motor = AddFlyingBroom(root, "toys/broomstick");
    // The upper two gears are alike, so the fastest is no faster than the middle one.
    motor.gears = {{{2.2f, 7, 200}, {4.6f, 2.5f, 170}, {4.6f, 2.5f, 170}}};
    motor.gear = AnimalMotor::kSlowestGear;

    auto& ai = root.Require<BroomAI>();
    // The mooring is a child of the player and moves with her, which is what makes the broom
    // follow.
    ai.target = world.hub.m_Player->Owner().AddChild("Broom Mooring", kUp * 0.1f);
    ai.stoppingDistance = 2;
    ai.maxSpeed = 2;
    ai.coll = root.Require<Collider>();

    auto& mount = root.Add<Mount>();
    mount.animal = motor;
    mount.saddleBone = root.Require("Saddle");
    mount.seatOffset = -kUp * Mount::kSeatedHipMetres;
    mount.seat = root.AddChild("Seat");
    mount.dismountDistance = 0.8f;
    mount.input = root.Add<MountInput>();
    mount.input->SetEnabled(false);
    // The AI rests during a ride, so that it does not steer the motor against the rider.
    mount.OnMounted.Wire(ai, &Component::SetEnabled, false);
    mount.OnDismounted.Wire(ai, [&ai, &motor] {
        // Back to the slow gear before the AI resumes, or it would follow her at the speed the
        // ride ended in.
        motor.gear = AnimalMotor::kSlowestGear;
        ai.SetEnabled(true);
    });
    root.Add<AnimalControlExtra>().flying = true;
    AddMountTrigger(root, 0.5f, 1.3f);
}

}  // namespace mirelo
