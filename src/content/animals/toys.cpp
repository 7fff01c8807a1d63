/*
 * Builds playable toys from item rows and gives the player the holder that they are played from.
 * AddToyHolder registers BuildToy with the item database; BuildToy looks up the row's `toy` text
 * in a table and passes a new Toy to the builder of that kind. The builders share small helpers
 * for balls, strings, grips and trails, set the flags that decide how animals respond, and wire
 * what happens when play starts, stops or the toy is used. Handlers reach the holder through
 * `toy.control` only when they run, not while the toy is being built. AddToys links the inventory
 * to the holder.
 */
#include "content/animals/toys.h"

#include "content/animals/animal_controller.h"
#include "content/animals/rides.h"
#include "content/audio/emitters.h"
#include "content/things/carryables.h"
#include "content/world/world_scene.h"
#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/animals/movement/animal_motor.h"
#include "game/animals/riding/broom_ai.h"
#include "game/animals/riding/rider.h"
#include "game/animals/toys/toy.h"
#include "game/animals/toys/toy_control.h"
#include "game/animals/toys/toy_props.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/presentation/world/water.h"
#include "game/shell/records/save_inventory.h"

namespace mirelo {
namespace {

// How far a toy that leaves the hands free is noticed, and how far the parade's call carries.
constexpr float kNoticeMetres = 12;
// Both the limit given to the remote's drive and the radius of the ring drawn round the player, so
// the ring shows the true range.
constexpr float kRemoteMetres = 12;
constexpr float kPalmMetres = 0.07f;
const Color kPink = Color::Hex(0xff7fa3);

// Pieces

LineRenderer& AddLine(SceneObject& object, Color color) {
    auto& line = object.Add<LineRenderer>();
    line.material = Material::Unlit();
    line.colors = {{0, color}, {1, color}};
    line.shadows = ShadowCasting::Off;
    return line;
}

// The bouncier of two touching surfaces decides: a ball of 0.55 keeps that on a dead floor. The
// default of 0 leaves the bounce to the other surface.
Rigidbody& AddBall(SceneObject& object, float radius, float mass, float bounciness = 0) {
    auto& shape = object.Add<SphereCollider>();
    shape.radius = radius;
    shape.material = {.bounciness = bounciness, .bounceCombine = Combine::Maximum};
    auto& body = object.Add<Rigidbody>();
    body.mass = mass;
    return body;
}

void PlayOnStart(Toy& toy, const char* sound) {
    // The name is kept as a bare pointer, so it has to outlive the toy; the callers pass literals.
    toy.OnStartPlay.Wire(toy, [&toy, sound] { toy.sound->PlayRandom(sound); });
}

/// The fingers point along `fingers`, in the toy's space.
void AddGrip(Toy& toy, Vec3 place, Vec3 fingers) {
    toy.handTarget = toy.Owner().AddChild("Grip", place);
    toy.OnStartPlay.Wire(toy, [&toy, fingers] {
        // The hand is placed along the fingers from the wrist, so its local position gives their
        // direction at rest, and normalizing drops the length of the palm. The grip then turns
        // that direction onto the wanted one.
        const Vec3 atRest = Normalized(toy.control->hand->LocalPosition());
        toy.handTarget->SetLocalRotation(FromToRotation(atRest, Normalized(fingers)));
    });
}

/// Stays out until it is put away, and leaves the player free.
void MakeHandsFree(Toy& toy) {
    // Builders that want other values set them after this call, as it overwrites these fields.
    toy.toggle = true;
    toy.pausePlayer = toy.useIK = false;
    toy.ToyRange = kNoticeMetres;
}

/// Lies in the world while it is out, with the nearest animal after it.
void MakeChased(Toy& toy) {
    MakeHandsFree(toy);
    toy.noparent = toy.randomChase = toy.dynamicSpeed = true;
    toy.stopDistance = 0.55f;
}

/// The target does not move with the toy while it is out.
void LoosenTarget(Toy& toy) {
    // The two handlers belong together: without the second, the target would stay loose after the
    // toy is put away.
    toy.OnStartPlay.Wire(toy, &Toy::ClearTargetParent);
    toy.OnStopPlay.Wire(toy, &Toy::ReparentTarget);
}

/// Ties `end` to the toy with a string, and starts it at the knot each time the toy comes out.
SpringJoint& AddString(Toy& toy, Rigidbody& end, Vec3 knot, float length, Vec3 start) {
    SceneObject& root = toy.Owner();
    // Kinematic, so the pull of the string moves the hanging end and not the toy.
    root.Add<Rigidbody>().isKinematic = true;
    auto& string = root.Add<SpringJoint>();
    string.connectedBody = end;
    // Keeps the anchor on the far end where the caller puts it, rather than having it worked out
    // from where the two bodies happen to be.
    string.autoConfigureConnectedAnchor = false;
    string.anchor = knot;
    string.maxDistance = length;
    string.spring = 25;
    string.damper = 0.6f;
    end.interpolate = true;

    AddLine(root, Color::Hex(0xfff0dc));
    auto& rope = root.Add<RopeController>();
    rope.whatTheRopeIsConnectedTo = root;
    rope.whatIsHangingFromTheRope = end.Owner();
    rope.ropeWidth = 0.008f;
    toy.OnStartPlay.Wire(end, [&root, &end, knot, start] {
        // The knot turns with the toy, but `start` is added in world space, so "below the knot"
        // stays below however the toy is tilted.
        end.Owner().SetPose(root.LocalToWorld(knot) + start, {});
        // Without this the end would carry the swing from its last outing into the new one.
        end.velocity = end.angularVelocity = {};
    });
    return string;
}

void AddTrail(Toy& toy) {
    auto& trail = toy.Owner().AddChild("Toy Trail").Add<TrailRenderer>();
    trail.material = Material::Unlit();
    trail.shadows = ShadowCasting::Off;
    trail.width = 0.08f;
    trail.lifetime = 0.3f;
    trail.widthCurve = {{0, 1}, {1, 0}};
    trail.colors = {{0, kWhite.WithAlpha(0.7f)}, {1, kPink.WithAlpha(0)}};
    auto& scaler = toy.Owner().Add<TrailScaler>();
    scaler.t1 = trail;
    // Resets the trail at each throw.
    toy.OnThrown.Wire(scaler, &TrailScaler::ResetTrail);
}

// The kinds

void BuildFetch(Toy& toy, const Item& item) {
    // Also the base of the keep-away toy, which changes some of these flags afterwards.
    SceneObject& root = toy.Owner();
    SpawnModel(root, item.modelName);
    MakeHandsFree(toy);
    toy.fetch = toy.fetchReturn = toy.bounceSound = true;
    toy.throwDelay = 0.27f;
    toy.stopDistance = 0.35f;
    Rigidbody& body = AddBall(root, item.row["radius"].Float(0.06f), 0.2f, 0.55f);
    // Starts out kinematic, so that it does not drop out of the hand before a throw.
    body.isKinematic = true;
    body.drag = 0.4f;
    body.angularDrag = 9;
    // Proportional to the mass, 0.2 * 7.5 = 1.5 here, so a heavier or lighter ball would still fly
    // alike.
    toy.throwForce = body.mass * 7.5f;
    auto& floaty = root.Add<FloatOnWater>();
    floaty.floatCenter = root;
    floaty.swimHeight = 0.02f;
    floaty.bouyancy = 0.15f;
    AddGrip(toy, {0, 0.02f, 0.05f}, {0, -0.6f, -1});
    AddTrail(toy);
    // Reset at both ends, so a toy put away in mid-throw does not come out again in that state.
    toy.OnStartPlay.Wire(toy, &Toy::ResetFetch);
    toy.OnStopPlay.Wire(toy, &Toy::ResetFetch);
    toy.OnUse.Wire(toy, &Toy::StartThrow);
}

void BuildKeepAway(Toy& toy, const Item& item) {
    BuildFetch(toy, item);
    // Has to follow BuildFetch, which switches returning on.
    toy.fetchReturn = false;
    toy.fetchAvoid = toy.fetchChew = true;
    toy.Owner().Add<ToySounds>().soundChance = 0.012f;
}

/// Held out, and batted at by every animal nearby.
void MakeTeaser(Toy& toy, std::string_view model, float pitch, float range) {
    SpawnModel(toy.Owner(), model);
    // The toy is tilted by `pitch`, and the grip direction is tilted back by as much, so the
    // fingers still point straight ahead. For the wand, 62 degrees and -62 cancel out.
    toy.startAngle = {pitch, 0, 0};
    toy.ToyRange = range;
    toy.stopDistance = 0.4f;
    AddGrip(toy, {}, Euler(-pitch, 0, 0) * kForward);
    toy.OnStartPlay.Wire(toy, &Toy::PlayClosestAnimal);
    toy.OnStopPlay.Wire(toy, &Toy::ResetClosestAnimal);
}

void BuildWand(Toy& toy, const Item&) {
    SceneObject& feather = toy.Owner().AddChild("Feather");
    SpawnModel(feather, "toys/feather");
    Rigidbody& body = AddBall(feather, 0.05f, 0.05f);
    body.drag = 1.2f;
    body.angularDrag = 4;
    // Animals go for the feather and not the rod. LoosenTarget lets it swing freely from its
    // string during play.
    toy.target = feather;
    LoosenTarget(toy);
    // The string is tied 0.75 up the rod and to a point 4 cm above the feather's middle. The
    // feather starts 0.3 below the knot, well within the 0.72 that the string allows, so it drops
    // into its swing.
    AddString(toy, body, kUp * 0.75f, 0.72f, -kUp * 0.3f).connectedAnchor = kUp * 0.04f;
    MakeTeaser(toy, "toys/wand_rod", 62, 7);
    PlayOnStart(toy, "Jingle");
}

void BuildLaser(Toy& toy, const Item& item) {
    SceneObject& beam = toy.Owner().AddChild("Beam", kUp * 0.11f);
    AddLine(beam, kPink.WithAlpha(0.45f));
    auto& laser = beam.Add<Laser>();
    laser.Mask = layer::kScenery;
    laser.laserWidth = 0.012f;
    // The spot is what the player sees at the end of the beam; the separate target made next is
    // what the animals go after.
    laser.endEffectTransform = toy.Owner().AddChild("Laser Spot");
    laser.navTarget = toy.target = toy.Owner().AddChild("Laser Target");
    LoosenTarget(toy);
    SpawnModel(*laser.endEffectTransform, "toys/laser_spot");
    MakeTeaser(toy, item.modelName, 108, 9);
    // Set on top of the teaser's settings, for this kind only.
    toy.randomChase = true;
}

void BuildLure(Toy& toy, const Item& item) {
    toy.target = toy.Owner().AddChild("Blossom", kUp * 0.25f);
    // The range of 2.2 is far shorter than the other teasers', so the lure works only close by.
    MakeTeaser(toy, item.modelName, 70, 2.2f);
    toy.pauseAnimal = true;
}

void BuildRemote(Toy& toy, const Item& item) {
    constexpr float kRadius = 0.1f;
    SceneObject& root = toy.Owner();
    // The ball is centred on the root, so the model is lowered by the radius to stand where the
    // ball touches the ground.
    SpawnModel(root, item.modelName, -kUp * kRadius);
    MakeChased(toy);
    toy.remoteControl = toy.isMouse = true;
    Rigidbody& body = AddBall(root, kRadius, 1);
    // The ball slides without rolling, which keeps the model upright and its front facing the way
    // it is steered.
    body.constraints = freeze::kRotation;
    body.interpolate = true;
    auto& drive = root.Add<RemoteControl>();
    drive.frontPoint = root.AddChild("Front", kForward * 0.25f);
    drive.playerRange = kRemoteMetres;
    toy.OnStartPlay.Wire(toy, &Toy::StartRemote);
    toy.OnStopPlay.Wire(toy, &Toy::StopRemote);
    toy.OnUse.Wire(toy, [&toy] { toy.sound->PlayRandom("Squeak"); });
    PlayOnStart(toy, "Squeak");
}

void BuildPangolin(Toy& toy, const Item& item) {
    constexpr float kBallRadius = 0.2f;
    SceneObject& root = toy.Owner();
    // The sizes below are in the toy's own space: the ball's radius of 0.2 comes to 0.12 in the
    // world.
    root.SetLocalScale(0.6f);
    MakeChased(toy);
    // The walking and the curled-up shape both exist from the start, and the animator is fitted to
    // the walking one.
    toy.crawling = SpawnModel(root, item.modelName);
    toy.crawlBall = SpawnModel(root, "toys/pangolin_ball", kUp * kBallRadius);
    root.Add<Animator>().SetController(AnimalController(*toy.crawling->Require<ModelInstance>().model));
    Rigidbody& body = AddBall(root, kBallRadius, 1, 0.6f);
    body.angularDrag = 1.2f;
    body.maxAngularVelocity = 25;
    // Raised to match the curled-up model, so that both rest on the root's origin.
    root.Require<SphereCollider>().center = kUp * kBallRadius;
    auto& walking = root.Add<CapsuleCollider>();
    // Along the z axis, from nose to tail; the default would stand the capsule upright.
    walking.direction = 2;
    walking.radius = 0.15f;
    walking.height = 0.55f;
    walking.center = kUp * 0.3f;
    auto& legs = root.Add<AnimalMotor>();
    legs.groundLayers = layer::kScenery;
    // Only the speed of the second gear changes; the rest of the motor's gears keep their
    // defaults.
    legs.gears[1].speed = 1.1f;
    toy.throwForce = 210;
    toy.throwDelay = 3;
    toy.bounceSound = true;
    toy.OnStartPlay.Wire(toy, &Toy::StartPangolin);
    toy.OnStopPlay.Wire(toy, &Toy::ResetPangolin);
    PlayOnStart(toy, "Reel");
}

void BuildBroom(Toy& toy, const Item& item) {
    SceneObject& root = toy.Owner();
    root.SetLocalScale(0.45f);
    MakeChased(toy);
    // Brings the rigidbody, collider, motor and BroomAI that the lines below require, so it has to
    // come before them.
    AddFlyingBroom(root, item.modelName).gears = {{{1.1f, 3, 260}, {1.9f, 3, 260}, {1.9f, 3, 260}}};
    auto& ai = root.Require<BroomAI>();
    ai.randomWander = true;
    ai.wanderRange = 5;
    ai.maxSpeed = 1.5f;
    ai.stoppingDistance = 0.3f;
    // The same point serves the broom as its ground target and the animals as their goal, so they
    // chase along the ground and not up in the air.
    ai.groundTarget = toy.target = root.AddChild("Broom Shadow");
    // It hops over fences and people rather than sticking to them.
    root.Require<Collider>().isTrigger = true;
    toy.OnStartPlay.Wire(toy, &Toy::SpawnBroom);
    toy.OnStartPlay.Wire(toy, &Toy::ClosestFollow);
    toy.OnStopPlay.Wire(toy, &Toy::StopClosestFollow);
    PlayOnStart(toy, "Whistle");
}

void BuildBalloon(Toy& toy, const Item& item) {
    MakeHandsFree(toy);
    SceneObject& object = toy.Owner().AddChild("Balloon");
    SpawnModel(object, item.modelName);
    Rigidbody& body = AddBall(object, 0.2f, 0.05f);
    // Leaves the object's origin at the knot, 4 cm below the bottom of the ball.
    object.Require<SphereCollider>().center = kUp * 0.24f;
    // Nothing pulls it down, so the small upward force is enough to lift it, and the drag keeps
    // the rise gentle.
    body.useGravity = false;
    body.drag = 2.5f;
    body.angularDrag = 6;
    auto& balloon = toy.Owner().Add<ToyBalloon>();
    balloon.balloon = body;
    balloon.floatForce = kUp * 0.6f;
    // Weighted at the knot, where the string pulls, so that her rise into it never tips it over and flings it aside.
    balloon.centermass = {};
    toy.OnStartPlay.Wire(balloon, &ToyBalloon::Equip);
    toy.OnStopPlay.Wire(balloon, &ToyBalloon::Unequip);
    constexpr float kStringMetres = 1.25f;
    SpringJoint& string = AddString(toy, body, {}, kStringMetres, kUp * 0.6f);
    // Taut, so that she never rises past it and it never hangs below her feet.
    string.minDistance = kStringMetres * 0.92f;
    balloon.spring = string;
    PlayOnStart(toy, "Pop");
}

void BuildParade(Toy& toy, const Item& item) {
    SpawnModel(toy.Owner(), item.modelName);
    MakeHandsFree(toy);
    toy.continuous = true;
    toy.stopDistance = 1.1f;
    // Coming out only shows the prompt and jingles. The animals within range start to follow when
    // the toy is used, and stop when it is put away.
    toy.OnStartPlay.Wire(toy, &Toy::SetPrompt, "Ring");
    toy.OnStopPlay.Wire(toy, &Toy::StopFollow);
    toy.OnUse.Wire(toy, &Toy::FollowInRange, kNoticeMetres);
    toy.OnUse.Wire(toy, [&toy] { toy.sound->PlayRandom("Jingle"); });
    PlayOnStart(toy, "Jingle");
}

void BuildOverhead(Toy& toy, const Item& item) {
    SceneObject& root = toy.Owner();
    MakeChased(toy);
    toy.bounceSound = true;
    PickupObject& pickup =
        AddThrowable(root, {.model = item.modelName, .size = Vec3(0.44f), .round = true, .bounciness = 0.7f});
    // The prompt follows the ball: it offers a throw while she holds it and is cleared once it has
    // left her hands.
    pickup.OnPickUp.Wire(toy, &Toy::SetPrompt, kThrowPrompt);
    pickup.OnThrow.Wire(toy, &Toy::SetPrompt, "");
    pickup.OnThrow.Wire(toy, &Toy::ClosestFollow);
    toy.OnStartPlay.Wire(toy, &Toy::PickUpOverhead);
    // One button does both, depending on whether her hands are full at that moment.
    toy.OnUse.Wire(toy, [&toy] { toy.control->player->m_Holding ? toy.ThrowOverhead() : toy.PickUpOverhead(); });
    toy.OnStopPlay.Wire(toy, [&toy] {
        // Only if this toy is what she holds; otherwise putting it away would make her let go of
        // something else.
        if (char_controller& player = *toy.control->player; player.m_Holding == &toy.Owner()) player.Stop_Overhead();
    });
}

// Pairs the text in an item's `toy` field with the function that builds it. A new kind needs a
// builder and a row in the table below.
struct Kind {
    std::string_view name;
    void (*build)(Toy&, const Item&);
};

constexpr Kind kKinds[] = {
    {"fetch", BuildFetch},       {"keep_away", BuildKeepAway}, {"wand", BuildWand},         {"laser", BuildLaser},
    {"lure", BuildLure},         {"remote", BuildRemote},      {"broom", BuildBroom},       {"balloon", BuildBalloon},
    {"pangolin", BuildPangolin}, {"parade", BuildParade},      {"overhead", BuildOverhead},
};

void BuildToy(SceneObject& root, const Item& item) {
    const auto kind = std::ranges::find(kKinds, item.row["toy"].Text(), &Kind::name);
    // An unknown kind is reported against its row and must not reach the call below, where `kind`
    // would point past the table.
    if (kind == std::end(kKinds)) item.row["toy"].Fail("is no kind of toy");
    root.layer = layer::kProp;
    AddEmitter(root, "Toys");
    kind->build(root.Add<Toy>(), item);
}

SceneObject& AddRangeRing(SceneObject& player) {
    constexpr int kCorners = 64;
    SceneObject& ring = player.AddChild("Toy Range", kUp * 0.25f);
    LineRenderer& line = AddLine(ring, kPink.WithAlpha(0.7f));
    // The points are in the player's space, so the ring moves along with her without being
    // rebuilt.
    line.worldSpace = false;
    line.loop = true;
    line.width = 0.09f;
    // 64 corners, 5.625 degrees apart. The first is not repeated at the end, since `loop` closes
    // the ring.
    for (int i = 0; i < kCorners; ++i)
        line.points.push_back(Euler(0, 360.0f * i / kCorners, 0) * kForward * kRemoteMetres);
    ring.SetActive(false);
    return ring;
}

}  // namespace

// Needs the player's rig, with its "HandR" bone, and her Rider to exist already.
ToyControl& AddToyHolder(char_controller& player) {
    const Vec3 rest{0.17f, 0.8f, 0.32f};
    SceneObject& object = player.Owner().AddChild("Toy Holder", rest);
    object.SetActive(false);
    auto& holder = object.Add<ToyControl>();
    holder.player = player;
    holder.restPos = rest;
    holder.rotSpeed = 1.3f;
    holder.posSpeed = 0.6f;
    holder.minPositionMove = 0.5f;
    holder.mouseSpeedMultiplier = 1.2f;
    holder.rangeSphere = AddRangeRing(player.Owner());
    // What sits in it stands upright while the arm hangs.
    SceneObject& wrist = player.RigRoot->Require("HandR");
    // The wrist's offset from its parent bone runs along the forearm, and the palm continues in
    // that line. The grips rely on this when they read the hand's local position.
    const Vec3 fingers = Normalized(wrist.LocalPosition());
    holder.hand = wrist.AddChild("Toy Hand", fingers * kPalmMetres, FromToRotation(-kUp, fingers));

    player.toyControl = holder;
    // Toys are put away as she starts to mount.
    player.Owner().Require<Rider>().OnStartMounting.Wire(player, &char_controller::ToyStopAll);
    ItemDatabase().SetBuilder(ItemType::Toy, BuildToy);
    return holder;
}

void AddToys(World& world) {
    // The holder comes first, because the events below are wired to it.
    ToyControl& holder = AddToyHolder(*world.hub.m_Player);
    world.hub.m_Inventory->OnUseToy.Wire(holder, &ToyControl::EquipToy);
    world.hub.m_Inventory->OnItemGiven.Wire(holder, &ToyControl::ChooseIfNone);
    Inventory& toys = *world.hub.m_Inventory->Toys;
    // Inactive savers are included, and only the one that restores the toy inventory is wired.
    // Once its save is applied the holder can choose a first toy, if none is chosen yet.
    for (SaveInventory* saver : world.scene.Root().GetAllInChildren<SaveInventory>(Inactive::Include))
        if (saver->inventory == &toys)
            saver->OnApplied.Wire(holder, [&holder, &toys] { holder.ChooseFirstIfNone(toys); });
}

}  // namespace mirelo
