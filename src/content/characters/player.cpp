#include "content/characters/player.h"

#include "content/animals/animal_handling.h"
#include "content/audio/emitters.h"
#include "content/characters/human.h"
#include "content/characters/player_effects.h"
#include "content/creator/wardrobe.h"
#include "content/kit/kit.h"
#include "content/kitchen/kitchen.h"
#include "content/things/fixtures.h"
#include "content/world/world_scene.h"
#include "engine/animation/animator.h"
#include "engine/animation/interaction_system.h"
#include "engine/dialogue/proximity_selector.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "game/input_action.h"
#include "game/items/house/bed.h"
#include "game/layers.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/hide_when_close.h"
#include "game/player/camera/my_cam.h"
#include "game/player/carry/arms_load.h"
#include "game/player/carry/grab_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/player/context_prompt.h"
#include "game/player/magic_poofer.h"
#include "game/player/movement/push_object.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/movement/third_person_input.h"
#include "game/player/movement/walk_round.h"
#include "game/player/parts/arms_off_walls.h"
#include "game/player/parts/ik_animate_physics.h"
#include "game/player/tiny_player.h"
#include "game/presentation/ui/bark_bubble.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/offered_prompts.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

const Vec3 kStart{308, 48.52f, -52.5f};
constexpr float kRadius = 0.24f;
constexpr float kHairMetres = 0.12f;   // above the body's height, for the prompts to keep clear of
constexpr float kPromptMetres = 0.3f;  // of the grab prompt over what it names
// The talk prompt goes most of the way to a new place by whom it names in this long, in seconds.
constexpr float kPromptEaseSeconds = 0.1f;
// From seeing the talk prompt to a finger landing on it, in seconds: a tap where it was drawn that long ago still
// talks.
constexpr float kTapLingerSeconds = 0.3f;
constexpr float kReachAheadMetres = 1;  // from her middle to the front of what the grab button reaches
constexpr float kReachRadius = 0.6f;
// Where she greets someone standing before her: closer than she reaches for things.
const ContextPrompt::Sense kTalkReach{.middle = {0, 0.5f, 0.27f}, .radius = 0.5f, .height = 1.8f};
constexpr float kPace = 1.25f;
constexpr float kThrowNewtons = 220;
/// Above the brow and forward, clear of the face: as high as the short arms reach past the big head.
const Vec3 kOverhead{0, 1.52f, 0.28f};
/// The hands hold a load by its lower sides, left and right of its middle.
const Vec3 kOverheadGrip{0.22f, -0.22f, -0.04f};
const Vec3 kAnimalOverheadGrip{0.24f, -0.02f, -0.04f};  // at a big animal's flanks, as high as its belly
const Vec3 kCameraOffset{0, 1.15f, 0};
/// What her swinging arms are drawn in against: all that stands, but the ground they never swing down into.
constexpr LayerMask kArmsKeepOff = (layer::kScenery & ~LayerBit(layer::kTerrain)) | LayerBit(layer::kDoor);
constexpr float kCameraPitch = 14;
constexpr float kCameraDistance = 4.5f;
constexpr float kCameraTurnSpeed = 150;
// Of the turn speed, for each unit of look axis: a mouse turns the view half round in about 450 px, a finger in about
// 1000 canvas units.
constexpr float kMouseLookShare = 0.027f;
constexpr float kDragLookShare = 0.012f;

void AddCapsule(SceneObject& root) {
    auto& body = root.Add<Rigidbody>();
    body.mass = 30;
    body.interpolate = true;
    body.continuous = true;
    body.constraints = freeze::kRotation;
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.radius = kRadius;
    capsule.height = kHumanHeight;
    capsule.center = kUp * (kHumanHeight / 2);
    // Townsfolk step aside; the player goes where the stick says.
    root.Add<NavObstacle>().radius = kRadius;
}

/// Off until something, such as petting, wants the hand to touch things.
CapsuleCollider& AddHandCollider(SceneObject& hand) {
    SceneObject& holder = hand.AddChild(hand.name + " Collider");
    holder.layer = layer::kPlayerParts;
    auto& collider = holder.Add<CapsuleCollider>();
    collider.radius = 0.04f;
    collider.height = 0.1f;
    collider.SetEnabled(false);
    return collider;
}

/// Off until an animal is held in the arms.
void AddArmsLoad(SceneObject& root, char_controller& player) {
    SceneObject& load = root.AddChild("Arms Load");
    load.layer = layer::kArmsLoad;
    auto& arms = root.Add<ArmsLoad>();
    arms.player = player;
    arms.bumper = load.Add<SphereCollider>();
    arms.bumper->SetEnabled(false);
    arms.obstacle = load.Add<NavObstacle>();
    arms.obstacle->SetEnabled(false);
    SceneObject& overhead = root.AddChild("Overhead Load");
    overhead.layer = layer::kOverheadLoad;
    arms.overhead = overhead.Add<CapsuleCollider>();
    arms.overhead->direction = 2;
    arms.overhead->SetEnabled(false);
    arms.overheadAcross = kRadius;
}

BoxCollider& AddHurtBox(SceneObject& root) {
    SceneObject& holder = root.AddChild("Hurt Box");
    BoxCollider& box = AddTriggerBox(holder, {2 * kRadius, kHumanHeight, 2 * kRadius});
    holder.layer = layer::kPlayerParts;
    return box;
}

void AddLocomotion(SceneObject& root, char_controller& player, Animator& animator) {
    auto& legs = root.Add<MThirdPersonCharacter>();
    legs.m_Mask = layer::kGround;
    legs.roundMask = LayerBit(layer::kNpc);
    legs.m_GroundCheckDistance = 0.5f;
    legs.m_StationaryTurnSpeed = 560;
    legs.m_MovingTurnSpeed = 640;
    legs.m_MoveSpeedMultiplier = legs.m_AnimSpeedMultiplier = kPace;
    legs.staticMat = {.friction = 3, .frictionCombine = Combine::Maximum};
    legs.moveMat = {.friction = 0, .frictionCombine = Combine::Minimum};
    legs.m_JumpPower = 6;
    // Small, because a balloon's fixed multipliers must not outweigh gravity.
    legs.m_GravityMultiplier = 0.1f;
    legs.holdJumpMult = 8;
    legs.lowFallMult = 26;
    legs.fallMult = 14;
    legs.MaxSpeed = 3.2f;
    legs.airDrag = 0.97f;
    legs.airAccel = 7;
    legs.swimHeight = 0.85f;
    legs.FloatSpeed = 220;
    legs.sound = AddEmitter(root.AddChild("Voice", kUp), "Player");
    legs.sound->fetchLoop = "Swim";
    legs.sound->manualFade = true;
    legs.sound->autoFadeIn = legs.sound->autoFadeOut = 3;
    AddRipples(root, animator, legs.swimHeight);
    legs.shadow = AddBlobShadow(root);
    root.Add<WalkRound>();
    player.disableWhilePaused = {legs, root.Add<MThirdPersonInput>()};

    animator.updateMode = AnimatorUpdate::PhysicsStep;
    animator.rootMotionScale = 1 / kPace;
}

/// The limbs keep time with the animator, which runs on the physics clock.
void AddLimbStepper(SceneObject& root, const Human& human) {
    auto& stepper = root.Add<IKAnimatePhysics>();
    stepper.interactionSystem = human.interactions;
    stepper.components = {human.ik};
}

void AddCarrying(SceneObject& root, char_controller& player) {
    auto& front = root.Add<GrabObject>();
    front.holdPoint = root.AddChild("Hold Point", {0.14f, 0.8f, 0.33f});
    front.armLimits = {0.2f, 0.22f};
    front.JiggleSpeed = 1.2f;
    front.mouseSpeedMultiplier = 0.8f;
    front.letGoDelay = 0.15f;
    player.m_Holdpoint = root.AddChild("Bottle Point", {0, 0.8f, 0.3f});

    auto& overhead = root.Add<PickupOverhead>();
    overhead.holdPoint = root.AddChild("Overhead Point", kOverhead);
    overhead.movePoint = overhead.holdPoint->AddChild("Move Point");
    overhead.obj = overhead.movePoint->Add<InteractionObject>();
    overhead.obj->AddTarget(Effector::LeftHand, kOverheadGrip * Vec3(-1, 1, 1));
    overhead.obj->AddTarget(Effector::RightHand, kOverheadGrip);
    overhead.obj->reachSeconds = 0.15f;
    overhead.animalGrip = overhead.movePoint->AddChild("Animal Grip").Add<InteractionObject>();
    overhead.animalGrip->AddTarget(Effector::LeftHand, kAnimalOverheadGrip * Vec3(-1, 1, 1));
    overhead.animalGrip->AddTarget(Effector::RightHand, kAnimalOverheadGrip);
    overhead.animalGrip->reachSeconds = overhead.obj->reachSeconds;
    overhead.pickUpTime = 0.2f;
    overhead.letGoDelay = 0.1f;
    overhead.throwForce = kThrowNewtons;
    overhead.forwardDrop = 0.35f;
    overhead.pourEuler = {55, 0, 0};
    overhead.pourOffset = {0, -0.5f, 0.29f};
    overhead.pourTiltSpeed = 3.5f;
    overhead.pourMoveSpeed = 0.04f;

    player.throwLine = player.throwLineBig = AddThrowArc(root, kOverhead, 1, TinyPlayer::kNormalGravity);
    player.throwLineTiny = AddThrowArc(root, kOverhead, kKitchenScale, TinyPlayer::kTinyGravity);
}

InteractionObject& AddCrouch(SceneObject& root) {
    auto& crouch = root.AddChild("Crouch").Add<InteractionObject>();
    crouch.AddTarget(Effector::Body, {0, 0.36f, -0.08f});
    crouch.AddTarget(Effector::LeftHand, {-0.13f, 0.38f, 0.2f});
    crouch.AddTarget(Effector::RightHand, {0.13f, 0.38f, 0.2f});
    return crouch;
}

SceneObject& AddSense(SceneObject& root, const char* name, Vec3 position, float radius, float height) {
    SceneObject& sense = root.AddChild(name, position);
    sense.layer = layer::kTrigger;
    // A body of its own keeps what it touches from counting as touching the player.
    sense.Add<Rigidbody>().isKinematic = true;
    auto& trigger = sense.Add<CapsuleCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
    trigger.height = height;
    return sense;
}

void AddSenses(SceneObject& root) {
    // A thing a step ahead, or at her elbow, looks within reach from behind her: she need not press against it.
    // Low, so that it rises only as far as the top of what it names.
    auto& prompt =
        AddSense(root, "Reach", {0, 0.5f, kReachAheadMetres - kReachRadius}, kReachRadius, 1.8f).Add<ContextPrompt>();
    prompt.worldOffset = kUp * kPromptMetres;
    prompt.talkReach = kTalkReach;
    AddDoorPusher(root);
}

UIControl& AddFloatingPrompt(SceneObject& canvas, const char* action, const char* label, const char* icon) {
    UIControl& prompt = kit::Prompt(canvas, action, label, icon);
    prompt.Owner().Add<UIFollowTransform>().selfEnable = true;
    prompt.Owner().SetActive(false);
    return prompt;
}

// Once she sits or lies down, and in bed not until the morning has faded up.
void AddStandUpPrompt(SceneObject& canvas, char_controller& player) {
    UIControl& prompt = kit::Prompt(canvas, InputAction::Jump, "Stand up", "jump");
    kit::Box(prompt.Owner()).Pin(Anchor::Bottom, {0, 170});
    prompt.Owner().SetActive(false);
    Animator& animator = player.Owner().Require<Animator>();
    canvas.Add<OfferedPrompts>().Offer(prompt, [&player, &animator] {
        const std::string& state = animator.CurrentState().name;
        const auto* bed = dynamic_cast<const Bed*>(player.lastUse.Get());
        return player.sitting && (state == "SitDown" || state.starts_with("LieDown")) && !(bed && bed->Asleep());
    });
}

void AddPrompts(Scene& scene, char_controller& player) {
    ContextPrompt& prompt = player.Owner().Require("Reach").Require<ContextPrompt>();
    SceneObject& canvas = kit::Layer(scene.Add("Context Prompts"), kit::Order::WorldMarkers);
    prompt.uiControl = AddFloatingPrompt(canvas, InputAction::Grab, "Pick up", "hand");
    prompt.UIFollow = prompt.uiControl->Owner().Require<UIFollowTransform>();
    prompt.talkControl = AddFloatingPrompt(canvas, InputAction::UISubmit, ContextPrompt::kTalkLabel, "talk");
    prompt.talkPrompt = prompt.talkControl->Owner().Get<UIFollowTransform>();
    prompt.talkPrompt->worldOffset = kUp * 1.75f;
    // A fixed height over their feet stood far above a short keeper's hair seen close, and sank into a tall one's: it
    // sits on what shows of them.
    prompt.talkPrompt->overDrawnTop = true;
    // Over someone sitting down or getting up, or as it steps aside for something, it glides: a finger on its way to
    // it finds it still about where it was seen.
    prompt.talkPrompt->easeSeconds = kPromptEaseSeconds;
    prompt.talkControl->touchButton->lingerSeconds = kTapLingerSeconds;
    // Offered someone out of the picture, as behind the camera, it hung over the plaza where nobody stood: it stands
    // over her instead, who may turn and talk.
    prompt.talkPrompt->onlyInSight = true;
    prompt.talkPrompt->unseenStandIn = player.Owner();
    prompt.talkPrompt->ghostsInSight = true;
    // What she offers to lift, hidden behind her, is named where it is, over her, and out of the picture, over her
    // head: not beside something else.
    prompt.UIFollow->onlyInSight = true;
    prompt.UIFollow->unseenStandIn = player.m_Head;
    prompt.UIFollow->keepOffTagged = {tag::kFood, tag::kGrabObject, tag::kAnimal};
    for (UIFollowTransform* follow : {prompt.UIFollow.Get(), prompt.talkPrompt.Get()}) {
        follow->keepClearOf = {PlayerFigure(player)};
        follow->clearOfMarkers = true;
    }
    // Side by side, neither prompt stands over what the other names.
    prompt.UIFollow->clearOfNamedBy = {prompt.talkPrompt};
    prompt.talkPrompt->clearOfNamedBy = {prompt.UIFollow};
    // A toy in the hand keeps its prompt while someone can be talked to: the two stand apart.
    prompt.UIFollow->keepClearOfPanels.emplace_back(prompt.talkPrompt->Owner().Require<UiRect>());
    // Someone greeting her as she comes up says it over the offer to talk, not behind it.
    if (auto* barks = scene.Root().GetInChildren<BarkBubble>(Inactive::Include))
        for (const UIFollowTransform* follow : {prompt.UIFollow.Get(), prompt.talkPrompt.Get()})
            barks->keepClearOf.emplace_back(follow->Owner().Require<UiRect>());
    AddStandUpPrompt(canvas, player);
}

AutoOrbitCamera& AddOrbitCamera(SceneObject& camera, SceneObject& player) {
    auto& orbit = camera.Add<AutoOrbitCamera>();
    orbit.focus = player;
    orbit.offset = kCameraOffset;
    orbit.distance = kCameraDistance;
    orbit.focusRadius = 0.4f;
    orbit.focusCentering = 0.97f;
    orbit.rotationSpeed = kCameraTurnSpeed;
    orbit.autoSpeed = 180;
    orbit.alignDelay = 2;
    orbit.minVerticalAngle = -20;
    orbit.maxVerticalAngle = 70;
    orbit.obstructionMask = layer::kCameraBlockers;
    orbit.SetEnabled(false);
    return orbit;
}

}  // namespace

PushObject& AddDoorPusher(SceneObject& root) {
    auto& push = AddSense(root, "Door Pusher", {0, 0.75f, 0.3f}, 0.6f, 1.2f).Add<PushObject>();
    push.offset = {0, 0, -0.6f};
    push.distanceTolerance = 0.2f;
    push.force = 70;
    return push;
}

char_controller& AddPlayerBody(SceneObject& root) {
    root.tag = tag::kPlayer;
    root.layer = layer::kPlayer;
    AddCapsule(root);
    const Human human = AddHuman(root, kBareLook);
    root.Add<ArmsOffWalls>().walls = kArmsKeepOff;
    AddClothes(root, false);

    auto& player = root.Add<char_controller>();
    player.RigRoot = human.model;
    player.m_Head = human.head.AddChild("Head Seat", kUp * 0.42f);
    player.LeftHand = AddHandCollider(human.leftHand);
    player.RightHand = AddHandCollider(human.rightHand);
    player.m_HurtBox = AddHurtBox(root);
    player.int_self = AddCrouch(root);
    player.proximitySelector = root.Add<ProximitySelector>();
    root.Add<CharInput>();
    root.Add<TinyPlayer>();
    AddLocomotion(root, player, human.animator);
    AddLimbStepper(root, human);
    AddCarrying(root, player);
    AddArmsLoad(root, player);
    AddSenses(root);
    AddAnimalHandling(player);
    AddFootsteps(root, human.leftFoot, human.rightFoot, kHumanAnkleHeight);
    AddRushingAir(root);
    auto& closeUp = root.AddChild("Close-up Limit", kCameraOffset).Add<HideWhenClose>();
    closeUp.model = human.model;
    // Nearer than this the lens is in her hair. With the view held turned into a wall close behind her, the camera
    // comes in to a little farther than this, and she must stay drawn.
    closeUp.distance = 0.5f;
    return player;
}

my_Cam& AddPlayerCameras(SceneObject& camera, SceneObject& player) {
    const Quat view = Euler(kCameraPitch, YawOf(player.Forward()), 0);
    camera.SetPose(player.Position() + view * (kCameraOffset - kForward * kCameraDistance), view);

    auto& follow = camera.Add<my_Cam>();
    follow.target = player;
    follow.offset = kCameraOffset;
    follow.headMetres = kHumanHeight + kHairMetres;
    follow.smoothFollow = true;
    follow.followSpeed = 12;
    follow.rotationSensitivity = kCameraTurnSpeed;
    follow.mouseMultiplier = kMouseLookShare;
    follow.dragMultiplier = kDragLookShare;
    follow.distance = kCameraDistance;
    follow.minDistance = 1;
    follow.maxDistance = 10;
    follow.zoomSpeed = 8;
    follow.blockingLayers = layer::kCameraBlockers;
    follow.blockingRadius = 0.1f;
    follow.roofs = LayerBit(layer::kRoof);
    // It jumps in front of a wall at once, and only comes back gently.
    follow.blockingSmoothTime = 0;
    follow.blockedOffset = 1.5f;
    follow.autoCam = AddOrbitCamera(camera, player);
    return follow;
}

UIFollowTransform::Body PlayerFigure(const char_controller& player) {
    return {player.Owner(), kHumanHeight + kHairMetres, kRadius};
}

MagicPoofer& AddPoofer(SceneObject& object) {
    auto& poofer = object.Add<MagicPoofer>();
    poofer.particleTemplate = {"Puff", BuildPuff};
    poofer.poofSound = AddWorldSource(object.AddChild("Poof Sound"));
    poofer.poofSound->clip = SoundBank("Objects").GetClip("Poof")->clip;
    return poofer;
}

void AddPlayer(World& world) {
    SceneObject& root = world.scene.Add("Player", kStart);
    char_controller& player = AddPlayerBody(root);
    AddPrompts(world.scene, player);

    world.hub.m_Player = player;
    world.hub.m_Cam = AddPlayerCameras(world.scene.Require("Main Camera"), root);
    world.hub.m_Poofer = AddPoofer(world.scene.Add("Magic Poofer"));
    world.hub.m_Poofer->isMain = true;
}

}  // namespace mirelo
