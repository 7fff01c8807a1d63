#include "content/things/fixtures.h"

#include <algorithm>
#include <cmath>

#include "content/audio/emitters.h"
#include "content/characters/human.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/items/house/chair.h"
#include "game/layers.h"
#include "game/player/camera/cam_zone.h"
#include "game/player/player_zone_trigger.h"

namespace mirelo {

BoxCollider& AddTriggerBox(SceneObject& object, Vec3 size) {
    object.layer = layer::kTrigger;
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = kUp * (size.y / 2);
    return box;
}

UseObject& AddUsable(SceneObject& object, std::string label, Vec3 size) {
    object.tag = tag::kUseObject;
    AddTriggerBox(object, size);
    auto& usable = object.Add<UseObject>();
    usable.promptLabel = std::move(label);
    return usable;
}

Chair& AddSeat(SceneObject& parent, Vec3 seatTop) {
    SceneObject& seat = parent.AddChild("Seat", seatTop - kUp * kHumanSeatHeight);
    seat.tag = tag::kUseObject;
    // Where she sits down from straight away: before the seat, since sitting down takes her straight from where she
    // stands onto it. Wide enough to reach a stool pushed up to a table from its side. From behind or beside it she
    // is offered it too, and walks round to there first.
    constexpr Vec3 kBeforeSeatSize{1, 0.6f, 0.85f};
    constexpr float kBeforeSeatFromMetres = 0.05f;
    constexpr float kBehindSeatMetres = 0.5f;
    const Bounds before{{-kBeforeSeatSize.x / 2, 0, kBeforeSeatFromMetres},
                        {kBeforeSeatSize.x / 2, kBeforeSeatSize.y, kBeforeSeatFromMetres + kBeforeSeatSize.z}};
    const Bounds reach{{before.min.x, 0, -kBehindSeatMetres}, before.max};
    BoxCollider& area = AddTriggerBox(seat, reach.Size());
    area.center = reach.Center();
    auto& chair = seat.Add<Chair>();
    chair.beforeSeat = before;
    // She has turned to face out before she is over the cushion, so that her knees never sweep through it.
    chair.posSpeed = 1.2f;
    chair.turnSpeed = 20;
    ReactiveAudio& sound = AddEmitter(seat, "Player");
    chair.OnUse.Wire(sound, [&sound] { sound.PlayRandom("Sit"); });
    return chair;
}

SceneObject& AddSwingDoor(SceneObject& hinge, std::string_view model, Vec2 size, float wallDepth) {
    constexpr float kPushHeight = 0.75f;
    constexpr float kGap = 0.08f;  // all round, so that it never catches on its frame
    constexpr float kThick = 0.08f;
    // The pin stands on the jamb's face, halfway through the wall: swung wide, a leaf reaching nearer it than that
    // would cut into the jamb and wedge there, held open.
    const float byPin = std::max(kGap, wallDepth / 2 + kThick);
    const Vec3 middle{size.x / 2, kPushHeight, 0};
    SceneObject& door = hinge.AddChild("Door", middle);
    door.tag = tag::kDoor;
    door.layer = layer::kDoor;
    SpawnModel(door, model, -middle);

    auto& leaf = door.Add<BoxCollider>();
    leaf.size = {size.x - kGap - byPin, size.y - 3 * kGap, kThick};
    leaf.center = kRight * ((byPin - kGap) / 2) + kUp * (size.y / 2 - kPushHeight);
    leaf.material = {.friction = 0, .frictionCombine = Combine::Minimum};
    auto& body = door.Add<Rigidbody>();
    body.mass = 4;
    body.useGravity = false;
    body.interpolate = true;

    auto& pin = door.Add<HingeJoint>();
    pin.anchor = -kRight * (size.x / 2);
    pin.axis = kUp;
    pin.useLimits = pin.useSpring = true;
    pin.minAngle = -100;
    pin.maxAngle = 100;
    pin.spring = {.spring = 12, .damper = 8};
    return door;
}

namespace {

/// An unseen slab, thin unless told, whose face runs from `from` to `to` on the side of `outwards`, the slab lying
/// behind that line so that nothing stands proud of it. It runs on past `to` by `sunkMetres`, to end well inside a
/// wall.
void AddSlope(SceneObject& guides, Vec3 from, Vec3 to, Vec3 outwards, float height, float sunkMetres,
              float thickMetres = 0.1f) {
    const Vec3 along = Normalized(to - from);
    Vec3 out{-along.z, 0, along.x};
    if (Dot(out, outwards) < 0) out = -out;
    const Vec3 middle = (from + to) / 2.0f + along * (sunkMetres / 2) - out * (thickMetres / 2);
    SceneObject& slope = guides.AddChild("Slope", middle, LookRotation(along));
    slope.layer = layer::kPlayerBlocker;
    auto& box = slope.Add<BoxCollider>();
    box.size = {thickMetres, height, Distance(from, to) + sunkMetres};
    box.center = kUp * (height / 2);
}

/// How thick a slab whose face runs from `from` to `to`, both given from the wall's face, must be for its back to lie
/// wholly behind that face, by `inWallMetres`, leaving no hollow between them.
float ThickToWall(Vec3 from, Vec3 to, Vec3 outwards, float inWallMetres) {
    const Vec3 along = Normalized(to - from);
    const float upright = std::abs(along.x * outwards.z - along.z * outwards.x);  // of the slab's face to the wall's
    return (std::max(Dot(from, outwards), Dot(to, outwards)) + inWallMetres) / upright;
}

// How far past a jamb she may walk at the wall and still be led in, and how far out the guides stand: further along
// than out, so that a keyboard's few degrees off straight still find the opening.
constexpr float kGuideReachMetres = 0.45f;
constexpr float kGuideStandOutMetres = 0.3f;
// The jamb runs straight on out of the wall this far before the guide leans away, so that she who crosses the opening
// at a slant, close by the wall, meets it and slides along it and through, rather than out along the lean.
constexpr float kJambStubMetres = 0.1f;
constexpr float kGuideHeightMetres = 1.2f;
constexpr float kGuideSunkMetres = 0.4f;     // into the wall, leaving no lip
constexpr float kGuideInWallMetres = 0.05f;  // the back of a solid guide, behind the wall's face
// Their far side runs back to the wall this gently, so that she who slides along the wall towards the door, even
// pushing into it at a slant, slides on over it rather than stopping against a steep face.
constexpr float kFarSideDegrees = 15;
// Indoors she heads for the door from beside it, pushed nearer straight at the wall than the far side leans, and would
// slide down it into the wall and be held there: inside, the guides lean little and stand out less.
constexpr float kInsideFarSideDegrees = 8;
constexpr float kInsideStandOutMetres = 0.2f;

/// The peak beside one jamb (`away` is -1 at the hinge's, 1 at the other) on one face of the wall. Its near side
/// starts at the jamb's corner, so the opening keeps its width, and past the stub slopes out and away from the
/// opening; its far side slopes back into the wall.
void AddJambGuide(SceneObject& guides, Vec3 corner, float away, DoorwayFlanks flanks) {
    const float face = corner.z;
    const bool inside = face < 0;
    const float standOut = inside ? kInsideStandOutMetres : kGuideStandOutMetres;
    const float farSide = standOut / std::tan(Radians(inside ? kInsideFarSideDegrees : kFarSideDegrees));
    const Vec3 outwards{0, 0, Sign(face)};
    const Vec3 peak = corner + kRight * (away * kGuideReachMetres) + outwards * standOut;
    const Vec3 stub = corner + outwards * kJambStubMetres;
    AddSlope(guides, corner, stub, kRight * -away, kGuideHeightMetres, 0);
    AddSlope(guides, stub, peak, outwards, kGuideHeightMetres, 0);
    if (!inside && flanks.standOut > 0) {
        // Sloping back into the wall before what flanks the doorway, it would leave a nook there that she who pushes
        // at the wall stops in: it runs on out to its front instead, and she slides past. Solid back into the wall, it
        // leaves no hollow behind it for her to be put down in, as from furniture mode.
        const Vec3 front = corner + kRight * (away * flanks.along) + outwards * flanks.standOut;
        const Vec3 faceAt{0, 0, face};
        AddSlope(guides, peak, front, outwards, kGuideHeightMetres, 0,
                 ThickToWall(peak - faceAt, front - faceAt, outwards, kGuideInWallMetres));
    } else {
        AddSlope(guides, peak, corner + kRight * (away * (kGuideReachMetres + farSide)), outwards, kGuideHeightMetres,
                 kGuideSunkMetres);
    }
}

}  // namespace

void AddDoorwayGuides(SceneObject& hinge, Vec2 size, float wallDepth, DoorwayFlanks flanks) {
    SceneObject& guides = hinge.AddChild("Doorway Guides");
    for (const float away : {-1.0f, 1.0f}) {
        const float jamb = away < 0 ? 0 : size.x;
        for (const float face : {-wallDepth / 2, wallDepth / 2}) AddJambGuide(guides, {jamb, 0, face}, away, flanks);
    }
}

PlayerZoneTrigger& AddPlayerZone(SceneObject& object, Vec3 size) {
    constexpr float kBelowGround = 0.3f;  // the test is of the player's feet
    auto& zone = object.Add<PlayerZoneTrigger>();
    zone.box = AddTriggerBox(object, size);
    zone.box->center.y -= kBelowGround;
    zone.box->SetEnabled(false);
    return zone;
}

CamZone& AddCameraZone(SceneObject& object, Vec3 size) {
    auto& zone = object.Add<CamZone>();
    zone.SetEnabled(false);
    AddPlayerZone(object, size).OnEnter.Wire(zone, &CamZone::EnterZone);
    return zone;
}

}  // namespace mirelo
