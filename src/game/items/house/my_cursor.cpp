#include "game/items/house/my_cursor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "game/free_floor.h"
#include "game/input_action.h"
#include "game/items/house/cafe_wallpaper.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/against_walls.h"
#include "game/items/house/furnishing/area_navigation.h"
#include "game/items/house/furnishing/clear_spot.h"
#include "game/items/house/furnishing/furniture_colors.h"
#include "game/items/house/furnishing/furniture_input.h"
#include "game/items/house/furnishing/grass_flattener.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/items/house/furnishing/stacked_pieces.h"
#include "game/items/house/furnishing/stairs_way.h"
#include "game/items/inventory/inventory.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"
#include "game/opening_lead.h"
#include "game/player/camera/doorway.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/movement/push_object.h"
#include "game/player/movement/third_person_character.h"
#include "game/player/use_object.h"
#include "game/presentation/world/complex_trigger.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/menus/auto_saver.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kRayStartMetres = 1.4f;
constexpr float kRayLengthMetres = 1.5f;
// The ring as the cursor model draws it. A held piece stands on its soft disc, just over where it would be set down;
// one small enough to stand within the ring rides over it instead, so that it is not hidden inside it.
constexpr float kOverDiscMetres = 0.045f;
constexpr float kOverRingMetres = 0.12f;
constexpr float kWithinRingMetres = 0.25f;  // from the ring's middle to its inner edge
constexpr float kBobMetres = 0.1f;
constexpr float kSpawnLiftMetres = 0.01f;
/// Of the held piece's width: a neighbour it only grazes does not lift it.
constexpr float kOverlapShare = 0.8f;
constexpr float kWallReachMetres = 0.25f;
constexpr float kSpawnGuardSeconds = 0.2f;
/// A point on the yard box's face would count as outside it.
constexpr float kYardInsetMetres = 0.05f;
/// Steeper than this is a wall, not a floor, a ramp or a stair.
constexpr float kWallMostUp = 0.5f;
/// Slower than this into a wall is sliding along it.
constexpr float kBumpMetresPerSecond = 1;
constexpr float kBumpQuietSeconds = 0.3f;
// How far out of the café's box its outer walls reach, with the hedge before them; the yard's fence stands further off.
constexpr float kCafeWallMetres = 1.0f;
/// Over a doorstep and under a windowsill.
constexpr float kWallProbeMetres = 0.1f;
/// How quickly the marker grows back out of a gap; it shrinks into one at once.
constexpr float kMarkerGrowthPerSecond = 4;
constexpr const char* kWayIn = "Bring it in through the door";
/// Past the piece in hand, so that a door has swung out of its way before it gets there, also when the door is first
/// touched a physics step later in the cursor's way, as the steps fall between the frames.
constexpr float kDoorLeadMetres = 1.0f;
/// How far beside the front door's jambs the wall, pushed at, leads the cursor along to the door: up to the potted
/// shrubs that flank it. Further along, the wall only stops it, with a knock.
constexpr float kDoorwayLeadMetres = 1.2f;
/// Pushed at the wall there however aslant, even away from the door, the piece still goes to it.
constexpr float kAnySlant = 1;
/// Of the piece's clearance, each side, on its way through the doorway.
constexpr float kJambClearanceMetres = 0.05f;
/// Left between a new piece and the walls round it, so that the first press of a move key moves it before it meets one.
constexpr float kSpawnRoomMetres = 0.15f;
/// How near the end of a way on the mesh must come to where she is put down for her to stand there.
constexpr float kReachedMetres = 0.3f;
/// Left between her and a fence, a hedge or a wall, where the cursor was pressed up against one.
constexpr float kWallRoomMetres = 0.05f;
constexpr float kAnkleMetres = 0.2f;
/// How far from the cursor she may be set, to stand clear of a wall, in rings so far apart of so many spots.
constexpr float kOffWallMetres = 0.6f;
constexpr float kOffWallRingMetres = 0.1f;
constexpr int kOffWallDirections = 8;
/// Off the stairs by more than half the widest piece, so that any piece taken out there stands clear of them.
constexpr float kClearOfStairsMetres = 1.2f;

std::optional<RaycastHit> LookDown(const SceneObject& cursor, LayerMask layers) {
    return Use<Physics>().Raycast(cursor.Position() + kUp * kRayStartMetres, -kUp, kRayLengthMetres, layers);
}

/// Where the piece held over the cursor, with that foot, would stand: on what is below where its foot fits, else on
/// what is next below, such as the floor, where it slides out from beside what it would not fit on.
std::optional<Vec3> StandingPoint(const SceneObject& cursor, LayerMask layers, const Bounds& foot) {
    const auto below = BearingBelow(cursor.Position() + kUp * kRayStartMetres, kRayLengthMetres, layers, foot);
    return below ? std::optional(below->point) : std::nullopt;
}

Bounds SolidBounds(SceneObject& piece) {
    Bounds box;
    for (const Collider* solid : piece.GetAllInChildren<Collider>())
        if (!solid->isTrigger) box.Include(solid->WorldBounds());
    return box;
}

/// The middle of the piece's level extent, which bears it: a neighbour it only grazes neither lifts it nor carries it.
Bounds FootOf(SceneObject& piece) {
    const Bounds box = SolidBounds(piece);
    if (box.Empty()) return box;
    const Vec3 inset = Flat(box.Size()) * (1 - kOverlapShare) * 0.5f;
    return {box.min + inset, box.max - inset};
}

void SetColliders(SceneObject& piece, int solidLayer, const PhysicsMaterial& material) {
    for (Collider* collider : piece.GetAllInChildren<Collider>()) {
        if (!collider->isTrigger) collider->Owner().layer = solidLayer;
        collider->material = material;
        collider->Refresh();
    }
}

/// The cursor passes through furniture, and she must not come back inside a piece: beside it instead, where the view
/// sees her past it, on the side where the camera looks first.
Vec3 FreeToWalk(const char_controller& player, Vec3 feet) {
    const Camera* camera = Camera::Main();
    Bounds body = BodyBox(*player.playerCapsule);
    const Vec3 shift = feet - player.Owner().Position();
    body.min += shift;
    body.max += shift;
    ShutIn her{feet, body, camera ? camera->Owner().Forward() : player.Owner().Forward()};
    if (camera) her.seenFrom = camera->Owner().Position();
    return OutOfFurniture(her);
}

bool WithinFlat(const Bounds& box, Vec3 place) {
    return place.x >= box.min.x && place.x <= box.max.x && place.z >= box.min.z && place.z <= box.max.z;
}

/// She could walk from one place to the other on the yard's own ground: not out through its gate, nor to a spot
/// beyond its fence or shut in between a hedge and a wall.
bool WalkableWithin(const Bounds& yard, Vec3 from, Vec3 to) {
    const NavPath way = Use<Navigation>().FindPath(from, to);
    if (way.status != PathStatus::Complete || way.corners.empty()) return false;
    if (Length(Flat(way.corners.back() - to)) > kReachedMetres) return false;
    return std::ranges::all_of(way.corners, [&](Vec3 corner) { return WithinFlat(yard, corner); });
}

/// With her back to the camera, so that walking forward takes her straight on rather than round towards the view.
Quat WalkingOn(const char_controller& player) {
    constexpr float kLeastFlatShare = 0.1f;  // of a camera looking nearly straight down, which gives no way ahead
    const Camera* camera = Camera::Main();
    const Vec3 ahead = camera ? Flat(camera->Owner().Forward()) : Vec3();
    if (Length(ahead) < kLeastFlatShare) return player.Owner().Rotation();
    return LookRotation(Normalized(ahead));
}

}  // namespace

void my_cursor::OnCreate() {
    player = MireloGlobal::player();
    moveMat = player->thirp->moveMat;
    staticMat = player->thirp->staticMat;
    m_Rigidbody = Owner().Require<Rigidbody>();
    moverCollider = Owner().Require<Collider>();
    f_Trigger = Owner().GetInChildren<BoxCollider>();
    moverRender = Owner().GetInChildren<Renderer>(Inactive::Include);
    inputs = Owner().Require<FurnitureInput>();
    grass = Owner().Require<GrassFlattener>();
    SetOn(false);
}

void my_cursor::OnDestroy() {
    Use<Input>().SetCategoryEnabled(InputCategory::FurnitureMode, false);
}

// Entering and leaving

bool my_cursor::CanOpen() const {
    return !m_CursorEnabled && !player->Mounted() && !player->Riding() && player->m_House;
}

bool my_cursor::OpenCursor() {
    if (!CanOpen()) return false;
    player->ClearUseObject();
    if (autoSaver) autoSaver->AutoSave(true);
    musicTrigger->active = false;
    enteredAt = player->Owner().Position();
    player->HidePlayer();
    if (ControlHUD* hud = MireloGlobal::controlHUD()) hud->ModeFurniture();
    furnitureParent = house->Furniture;

    Owner().SetParent(nullptr);
    Owner().SetPose(player->Owner().Position(), Euler(EulerAngles(house->root->Rotation()) + kUp * 180.0f));
    for (MeshCombinerRuntime* area : {MeshCombinerBottom, MeshCombinerTop, MeshCombinerYard}) area->EditMode();
    lastClearOfStairs = enteredAt;
    SetOn(true);
    KeepCursorInView(true);
    player->Owner().SetParent(&Owner());
    SetHeld(nullptr);
    return true;
}

void my_cursor::CloseCursor() {
    if (!m_CursorEnabled) return;
    // Before the piece in hand goes, so that every piece of its kind shows the colours chosen.
    if (furnitureColors->Shown()) furnitureColors->CloseFurniture();
    ClearHands();
    SetOn(false);
    KeepCursorInView(false);
    SettleFurniture();
    player->Owner().SetParent(nullptr);
    player->Owner().SetPose(WhereDoneLeavesHer(), WalkingOn(*player));
    // The view was on the cursor, within the piece just put down: easing out from there, it rose over the piece.
    if (my_Cam* cam = MireloGlobal::cam()) cam->Settle();
    player->ShowPlayer();
    musicTrigger->ActiveDelay();
    if (DesignerOpen()) wallpaper->CloseDesigner();
}

// Where the cursor stands, or the nearest spot clear of the walls there, when she could have walked to it within the
// yard; else where she began.
Vec3 my_cursor::WhereDoneLeavesHer() const {
    const Bounds yard = house->yardBounds->WorldBounds();
    const Vec3 atCursor = player->Owner().Position();
    for (float metres = 0; metres <= kOffWallMetres; metres += kOffWallRingMetres)
        for (int turn = 0; turn < (metres > 0 ? kOffWallDirections : 1); ++turn) {
            const Vec3 spot = atCursor + AngleAxis(360.0f / kOffWallDirections * turn, kUp) * kForward * metres;
            if (ClearOfWalls(spot) && WalkableWithin(yard, enteredAt, spot)) return FreeToWalk(*player, spot);
        }
    return FreeToWalk(*player, enteredAt);
}

// Above her ankles, so that the floor and a doorstep are no wall; a gate's or a door's leaf is one.
bool my_cursor::ClearOfWalls(Vec3 feet) const {
    const Bounds body = BodyBox(*player->playerCapsule);
    const Vec3 middle = body.Center() + feet - player->Owner().Position() + kUp * (kAnkleMetres / 2);
    const Vec3 half = body.Size() / 2.0f + Vec3(kWallRoomMetres, -kAnkleMetres / 2, kWallRoomMetres);
    const auto found = Use<Physics>().OverlapBox(middle, half, {}, wallMask | MaskOf(layer::kDoor));
    return std::ranges::none_of(found, [](const Collider* wall) { return !wall->isTrigger; });
}

void my_cursor::PutBackAndClose() {
    if (m_CursorEnabled) PutBack();
    CloseCursor();
}

void my_cursor::ToggleCursor() {
    if (m_CursorEnabled) return CloseCursor();
    OpenCursor();
}

void my_cursor::SetOn(bool on) {
    m_CursorEnabled = on;
    m_Current = nullptr;
    m_Rigidbody->isKinematic = !on;
    m_Rigidbody->velocity = {};
    ShowMarker(on);
    moverCollider->SetEnabled(on);
    f_Trigger->SetEnabled(on);
    inputs->SetEnabled(on);
    Use<Input>().SetCategoryEnabled(InputCategory::FurnitureMode, on);
}

void my_cursor::KeepCursorInView(bool on) {
    my_Cam* cam = MireloGlobal::cam();
    if (!cam) return;
    if (!on) {
        cam->minDistance = walkingMinDistance;
        return;
    }
    walkingMinDistance = std::exchange(cam->minDistance, std::max(cam->minDistance, leastCameraMetres));
    cam->SetDistance(std::max(cam->GetDistance(), cam->minDistance));
}

void my_cursor::ShowMarker(bool shown) {
    moverRender->Owner().SetActive(shown);
    if (marker) marker->SetActive(shown);
}

void my_cursor::SettleFurniture() {
    grass->RestoreGrass();
    grass->ApplyAll();
    for (MeshCombinerRuntime* area : {MeshCombinerBottom, MeshCombinerTop, MeshCombinerYard}) area->DoCombine();
    if (!house->upstairs) house->HideTop();

    c_navMesh->UpdateNavMesh();
    RefreshAreaNavigation(*furnitureParent);
    StartRoutine(RefreshLink(cafeLink, {0, 1, 5, 10}));
}

// Moving

void my_cursor::DoMove(float h, float v) {
    const Camera* camera = Camera::Main();
    const Vec3 forward = camera ? Normalized(Flat(camera->Owner().Forward())) : kForward;
    const Vec3 move = LeadIntoDoorway(Flat(forward * v + (camera ? camera->Owner().Right() : kRight) * h));
    m_Move = move;
    moverCollider->material = move == Vec3() ? staticMat : moveMat;

    KeepPieceOffTheStairs();
    const Vec3 place = Owner().Position();
    const Vec3 goal = OffTheStairs(place, WithinYard(place + move * moveSpeed));
    m_Rigidbody->velocity = Flat(goal - place) / Time::PhysicsStep() + kUp * m_Rigidbody->velocity.y;
    if (doorPusher && move != Vec3()) doorPusher->Owner().SetRotation(LookRotation(move));
    if (!house->yardBounds->WorldBounds().Contains(place)) Owner().SetPosition(goal);
}

Vec3 my_cursor::OffTheStairs(Vec3 place, Vec3 goal) const {
    if (!stairs || !heldPickup || heldPickup->isWall) return goal;
    return place + StepOffTheStairs(StairsWay(stairs->WorldBounds()), SolidBounds(heldPickup->Owner()), goal - place);
}

bool my_cursor::PieceOnTheStairs() const {
    return stairs && heldPickup && !heldPickup->isWall &&
           StairsWay(stairs->WorldBounds()).Overlaps(SolidBounds(heldPickup->Owner()));
}

void my_cursor::KeepPieceOffTheStairs() {
    if (!stairs) return;
    const Bounds way = StairsWay(stairs->WorldBounds());
    const Vec3 room(kClearOfStairsMetres, 0, kClearOfStairsMetres);
    if (!Bounds{way.min - room, way.max + room}.Contains(Owner().Position())) lastClearOfStairs = Owner().Position();
    if (!PieceOnTheStairs()) return;
    Owner().SetPosition(lastClearOfStairs);
    m_Rigidbody->velocity = {};
}

Vec3 my_cursor::WithinYard(Vec3 place) const {
    const Bounds yard = house->yardBounds->WorldBounds();
    return Bounds{yard.min + kYardInsetMetres, yard.max - kYardInsetMetres}.ClosestPoint(place);
}

void my_cursor::OnFrame() {
    if (!m_CursorEnabled) return;
    FitMarker();
    WithdrawWayIn();
    if (!heldPickup || furnitureColors->Shown()) return;
    if (allowOnTop && !heldPickup->isWall && !heldPickup->isCarpet) {
        // Its foot as held over the cursor, not where it was last shown sliding to.
        heldPickup->Owner().SetLocalPosition(pickupPos);
        const auto below = StandingPoint(Owner(), placeMask, FootOf(heldPickup->Owner()));
        pickupPos = below ? Flat(pickupPos) + kUp * Owner().WorldToLocal(*below).y : defaultPickupPos;
        // On what the piece would be set down, such as a table's top.
        if (marker) marker->SetLocalPosition(kUp * pickupPos.y);
    }
    ShowWhereItLands();
}

// Where putting it down would set it: a piece that would slide out from inside another is carried where it would
// slide to, so that what is seen in hand is where it lands.
void my_cursor::ShowWhereItLands() {
    SceneObject& held = heldPickup->Owner();
    held.SetLocalPosition(pickupPos);
    const float bob = std::abs(std::sin(2 * kPi * Time::Now())) * kBobMetres;
    if (heldPickup->isWall) return held.SetLocalPosition(pickupPos + kUp * bob);
    const Vec3 slide = SlideToClear(*heldPickup, Crowded());
    const float rise = slide == Vec3() ? RiseOverPieces() : 0;
    held.SetPosition(held.Position() + slide + kUp * (OverTheRing() + rise + bob));
}

float my_cursor::OverTheRing() const {
    const Vec3 across = Flat(SolidBounds(heldPickup->Owner()).Size());
    return Length(across) / 2 <= kWithinRingMetres ? kOverRingMetres : kOverDiscMetres;
}

// A small piece held over a bigger one, as a dish over a cat bed, would be hidden inside it: it rides over it, plainly
// seen, while the ring still shows where it would be set down. Judged from where it would rest, so that its rising
// does not undo itself; and by each piece's own box, as soft pieces have no solid to be found while the mode is open.
float my_cursor::RiseOverPieces() const {
    SceneObject& held = heldPickup->Owner();
    Bounds footprint = FootOf(held);
    if (footprint.Empty()) return 0;
    const float above = held.Position().y - Owner().LocalToWorld(pickupPos).y;
    footprint.min.y -= above;
    footprint.max.y -= above;
    float top = footprint.min.y;
    for (SceneObject* area : {house->BottomFurniture, house->TopFurniture, house->YardFurniture}) {
        if (!area) continue;
        for (const PickUpItem* piece : area->GetAllInChildren<PickUpItem>()) {
            const Collider* solid = piece->Owner().Get<Collider>();
            if (!solid || piece->isCarpet || piece->isWall || piece->Owner().IsWithin(held)) continue;
            const Bounds other = solid->WorldBounds();
            if (other.Overlaps(footprint)) top = std::max(top, other.max.y);
        }
    }
    return top - footprint.min.y;
}

float my_cursor::RoomForMarker(Vec3 across) const {
    const Vec3 middle = Owner().Position() + kUp * kWallProbeMetres;
    float room = markerReach;
    for (const Vec3& out : {across, -across})
        if (const auto hit = Use<Physics>().Raycast(middle, out, markerReach, wallMask))
            room = std::min(room, hit->distance);
    return room;
}

// Along the house's two ways, which its walls and fences follow.
void my_cursor::FitMarker() {
    if (!ring) return;
    const float growth = kMarkerGrowthPerSecond * Time::Delta();
    const Vec3 now = ring->LocalScale();
    const float x = std::min(RoomForMarker(Owner().Right()) / markerReach, now.x + growth);
    const float z = std::min(RoomForMarker(Owner().Forward()) / markerReach, now.z + growth);
    ring->SetLocalScale({x, 1, z});
}

void my_cursor::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == tag::kFurniture) m_Current = other;
}

void my_cursor::OnTriggerStay(Collider& other) {
    if (!m_Current && !heldPickup) OnTriggerEnter(other);
}

void my_cursor::OnTriggerExit(Collider& other) {
    if (m_Current == &other) m_Current = nullptr;
}

void my_cursor::OnCollisionEnter(const Collision& contact) {
    if (!IsWall(contact)) return;
    const bool quiet = Time::Now() - wallTouchedAt > kBumpQuietSeconds;
    wallTouchedAt = Time::Now();
    if (!m_CursorEnabled || !quiet || Dot(contact.relativeVelocity, contact.normal) <= kBumpMetresPerSecond) return;
    // From the yard the café's walls stop the cursor as they would her; nothing else says where the way in is.
    if (AgainstCafeFromYard(contact)) TellWayIn();
    OnBump.Raise();
}

bool my_cursor::AgainstCafeFromYard(const Collision& contact) const {
    if (!InYardArea() || !house->houseBounds) return false;
    Bounds cafe = house->houseBounds->WorldBounds();
    cafe.min -= Vec3(kCafeWallMetres);
    cafe.max += Vec3(kCafeWallMetres);
    return cafe.Contains(contact.point);
}

float my_cursor::HalfWidthAlong(Vec3 way) const {
    const Bounds box = heldPickup ? SolidBounds(heldPickup->Owner()) : moverCollider->WorldBounds();
    if (box.Empty()) return 0;
    const Vec3 half = box.Size() / 2.0f;
    return std::abs(way.x) * half.x + std::abs(way.z) * half.z;
}

void my_cursor::WithdrawWayIn() {
    if (!toldWayIn || InYardArea()) return;
    Use<Alerts>().Withdraw(Translate(kWayIn));
    toldWayIn = false;
}

// Pinned at the wall beside the door, the piece would stay short of the way in however she pushed.
Vec3 my_cursor::LeadIntoDoorway(Vec3 move) const {
    const bool againstWall = Time::Now() - wallTouchedAt <= kBumpQuietSeconds;
    if (!frontDoor || !againstWall || !InYardArea() || !house->houseBounds || move == Vec3()) return move;
    const SceneObject& door = frontDoor->Owner();
    const Vec3 along = Flat(door.Right());
    const Vec3 middle = door.Position() + along * (frontDoor->size.x / 2);
    const Vec3 toHouse = house->houseBounds->WorldBounds().Center() - middle;
    const Vec3 in = Flat(door.Forward()) * (Dot(door.Forward(), toHouse) < 0 ? -1.0f : 1.0f);
    const float pushIn = Dot(move, in);
    if (pushIn <= 0) return move;
    // For the piece, the opening ends where it would catch on a jamb.
    const float aside = Dot(Owner().Position() - middle, along);
    const float fits = std::max(0.0f, frontDoor->size.x / 2 - HalfWidthAlong(along) - kJambClearanceMetres);
    const OpeningLead lead{.reachMetres = frontDoor->size.x / 2 + kDoorwayLeadMetres - fits,
                           .beforeMetres = kDoorwayLeadMetres,
                           .slantAway = kAnySlant};
    const BesideOpening byDoor{.besideMetres = std::abs(aside) - fits,
                               .outMetres = Dot(middle - Owner().Position(), in),
                               .towardsOpening = along * (aside > 0 ? -1.0f : 1.0f)};
    const std::optional<Vec3> towardsDoor = LedAlongToOpening(lead, byDoor, Normalized(move));
    if (!towardsDoor) return move;
    return in * pushIn + *towardsDoor * std::max(pushIn, Dot(move, *towardsDoor));
}

// Pressed on against a wall, the body keeps leaving and touching it again, which is no new bump; but pushed at again
// from rest, the café's wall must still say where the way in is.
void my_cursor::OnCollisionStay(const Collision& contact) {
    if (!IsWall(contact)) return;
    wallTouchedAt = Time::Now();
    if (m_CursorEnabled && Dot(m_Move, contact.normal) < 0 && AgainstCafeFromYard(contact)) TellWayIn();
}

void my_cursor::TellWayIn() {
    ShowAlert(kWayIn);
    toldWayIn = true;
}

// She may stand pressed against the hedge: a piece taken out there would start against it, and a push at the hedge
// would neither move it nor knock.
void my_cursor::StepOutFromWalls() {
    Vec3 shift;
    for (const Vec3& way : {Owner().Right(), Owner().Forward()}) {
        const float room = kSpawnRoomMetres + HalfWidthAlong(way);
        const Vec3 middle = Owner().Position() + kUp * kWallProbeMetres;
        for (const Vec3& out : {way, -way})
            if (const auto hit = Use<Physics>().Raycast(middle, out, room, wallMask))
                shift -= out * (room - hit->distance);
    }
    if (shift != Vec3()) Owner().SetPosition(WithinYard(Owner().Position() + shift));
}

// A swinging door gives way, so only what stands still is a wall.
bool my_cursor::IsWall(const Collision& contact) {
    return !contact.other.AttachedRigidbody() && std::abs(contact.normal.y) <= kWallMostUp;
}

// Pieces

void my_cursor::Selection() {
    if (tempWait) return;
    if (heldPickup) return PutDown();
    if (PickUpItem* piece = Candidate()) Take(*piece);
}

PickUpItem* my_cursor::Candidate() const {
    // A ray misses what it starts in, such as a lamp on a table.
    for (const Collider* tall :
         Use<Physics>().OverlapSphere(Owner().Position() + kUp * kRayStartMetres, 0.01f, rayMask))
        if (auto* piece = tall->Owner().GetInParents<PickUpItem>()) return piece;
    if (const auto hit = LookDown(Owner(), rayMask))
        if (auto* piece = hit->collider->Owner().GetInParents<PickUpItem>()) return piece;
    return m_Current ? m_Current->Owner().Get<PickUpItem>() : nullptr;
}

void my_cursor::Take(PickUpItem& piece) {
    TakeAlongRiders(piece);
    for (UseObject* usable : piece.Owner().GetAllInChildren<UseObject>())
        if (usable->inUse) usable->StopImmediate(nullptr);
    LiftFromArea(piece);
    heldFrom = {piece.Owner().Parent(), piece.Owner().Position(), piece.Owner().Rotation()};
    piece.Owner().SetParent(&Owner());
    Hold(piece);
    OnPickupFurniture.Raise();
}

void my_cursor::item_Spawn(const Item& item) {
    ClearHands();
    SceneObject& object = item.itemModel.Instantiate(Owner().Position() + kUp * kSpawnLiftMetres, {}, &Owner());
    auto& piece = object.Require<PickUpItem>();
    piece.Init();
    object.SetLocalRotation(Euler(piece.furnitureRotation));
    if (piece.isWall) {
        object.SetLocalPosition(object.LocalPosition() + kForward * kWallReachMetres);
    } else if (piece.isCarpet) {
        // So that two carpets never flicker through each other.
        object.SetLocalPosition(object.LocalPosition() + kUp * Rng().Range(0.0f, kSpawnLiftMetres));
    }
    if (!piece.noParent) furnitureColors->LoadFurniture(piece);
    heldFrom = {};
    Hold(piece);
    StepOutFromWalls();
    OnSpawnFurniture.Raise();
    tempWait = true;
    After(kSpawnGuardSeconds, [this] { tempWait = false; });
}

void my_cursor::Hold(PickUpItem& piece) {
    pickupPos = defaultPickupPos = piece.Owner().LocalPosition();
    if (piece.furnitureHint) piece.furnitureHint->SetActive(true);
    SetColliders(piece.Owner(), layer::kDoorBlocker, moveMat);
    FurnitureAgainstWalls::Lift(piece.Owner());
    SetHeld(&piece);
}

void my_cursor::PutDown() {
    KeepPieceOffTheStairs();
    heldPickup->Owner().SetLocalPosition(pickupPos);
    SlideClearOfPieces();
    SetDown(*house->Furniture);
}

// Set down inside another piece, it slides out to the nearest spot beside it, and the cursor with it.
void my_cursor::SlideClearOfPieces() {
    const Vec3 shift = SlideToClear(*heldPickup, Crowded());
    if (shift != Vec3()) Owner().SetPosition(Owner().Position() + shift);
}

Crowding my_cursor::Crowded() const {
    return {MaskOf(layer::kFurniture), wallMask, placeMask};
}

void my_cursor::SetDown(SceneObject& area) {
    PickUpItem& piece = *heldPickup;
    SceneObject& object = piece.Owner();
    furnitureParent = area;
    if (const auto* walls = area.Get<FurnitureAgainstWalls>()) walls->Mark(object);
    StandInArea(piece);
    SetDownRiders();
    if (!piece.noParent) object.Require<Renderer>().material = tempMat;
    if (piece.furnitureHint) piece.furnitureHint->SetActive(false);
    SetHeld(nullptr);
    OnPiecePutDown.Raise(object);
    OnPlaceFurniture.Raise();
}

void my_cursor::PickupItem() {
    if (!heldPickup) return;
    SceneObject& object = heldPickup->Owner();
    if (!heldPickup->Pickup()) return AlertNoRoom();
    LowerRiders();
    grass->RemoveObject(object);
    object.SetActive(false);
    SetHeld(nullptr);
    OnStoreFurniture.Raise();
}

// What rides on it goes back with it, as it moved with it.
void my_cursor::PutBack() {
    if (!heldPickup || !heldFrom.area) return ClearHands();
    heldPickup->Owner().SetPose(heldFrom.position, heldFrom.rotation);
    SetDown(*heldFrom.area);
}

void my_cursor::ClearHands() {
    PickupItem();
    if (heldPickup) PutDown();
}

void my_cursor::SetHeld(PickUpItem* piece) {
    heldPickup = piece;
    if (marker) marker->SetLocalPosition({});
    m_Current = nullptr;
    f_Trigger->SetEnabled(!piece);
    if (doorPusher) {
        // Empty-handed, it leaves the world: its body would be tested against all round it every step for nothing.
        doorPusher->Owner().SetActive(piece);
        if (piece) FitDoorPusher(*piece);
    }
    for (SceneObject* object : whileHolding) object->SetActive(piece);
    for (SceneObject* object : notHolding) object->SetActive(!piece);
    for (MeshCombinerRuntime* area : {MeshCombinerBottom, MeshCombinerTop, MeshCombinerYard})
        area->ToggleColliders(!piece);
}

void my_cursor::FitDoorPusher(PickUpItem& piece) {
    auto* reach = doorPusher->Owner().Get<CapsuleCollider>();
    if (!reach) return;
    const Bounds box = SolidBounds(piece.Owner());
    const Vec3 size = box.Empty() ? Vec3() : box.Size();
    reach->radius = std::max(size.x, size.z) / 2 + kDoorLeadMetres;
    reach->height = std::max(reach->height, 2 * reach->radius);
    reach->Refresh();
}

void my_cursor::Rotate(bool clockwise) {
    if (!heldPickup) return;
    OnRotate.Raise();
    SceneObject& object = heldPickup->Owner();
    const float degrees = clockwise ? m_RotateAmount : -m_RotateAmount;
    object.RotateAround((heldPickup->isWall ? Owner() : object).Position(), kUp, degrees);
    // The bob puts the piece back at its offset every frame, so that must turn too.
    if (heldPickup->isWall) defaultPickupPos = pickupPos = AngleAxis(degrees, kUp) * pickupPos;
}

void my_cursor::Highlight() {
    if (heldPickup && !m_Current) heldPickup->Owner().Require<Renderer>().material = tempMat;
}

void my_cursor::LiftFromArea(PickUpItem& piece) {
    if (piece.unparentDisplay && piece.display) piece.display->SetParent(&piece.Owner());
    if (piece.flattenGrass && InYardArea()) grass->PickupObject(piece.Owner());
}

void my_cursor::StandInArea(PickUpItem& piece) {
    SceneObject& object = piece.Owner();
    object.SetParent(furnitureParent);
    SetColliders(object, piece.RestingLayer(), restingMat);
    if (piece.unparentDisplay && piece.display) piece.display->SetParent(nullptr);
    grass->RemoveObject(object);
    if (piece.flattenGrass && furnitureParent == house->YardFurniture) {
        grass->AddObject(object);
        grass->PlaceObject(object);
    }
}

// What stands on the held piece rides along as its child: it moves, bobs and turns with it for free.

void my_cursor::TakeAlongRiders(PickUpItem& piece) {
    SceneObject* const areas[] = {house->BottomFurniture, house->TopFurniture, house->YardFurniture};
    riders.clear();
    for (PickUpItem* rider : PiecesStandingOn(piece, areas, placeMask)) {
        LiftFromArea(*rider);
        rider->Owner().SetParent(&piece.Owner());
        riders.emplace_back(rider);
    }
}

void my_cursor::SetDownRiders() {
    for (PickUpItem* rider : std::exchange(riders, {}))
        if (rider) StandInArea(*rider);
}

void my_cursor::LowerRiders() {
    furnitureParent = house->Furniture;
    // Lowest first, so that what stood on another comes down onto it where it has landed.
    for (PickUpItem* rider : std::exchange(riders, {}))
        if (rider) {
            LowerOntoWhatIsBelow(*rider, placeMask);
            StandInArea(*rider);
        }
}

bool my_cursor::InYardArea() const {
    return house->Furniture == house->YardFurniture;
}

// Colours

bool my_cursor::DesignerOpen() const {
    return wallpaper->DesignerShown();
}

bool my_cursor::EditorShown() const {
    return furnitureColors->Shown() || DesignerOpen();
}

void my_cursor::CustomizeColors() {
    if (DesignerOpen()) {
        if (!wallpaper->PickerShown()) wallpaper->CloseDesigner();
    } else if (heldPickup) {
        furnitureColors->SelectObject(heldPickup->Owner());
    } else if (wallpaper->colorPicker && wallpaper->Owner().ActiveInHierarchy() && CanDressRooms()) {
        wallpaper->OpenDesign();
    }
}

bool my_cursor::CanTake() const {
    return m_CursorEnabled && !heldPickup && Candidate();
}

const PickUpItem* my_cursor::PieceToName() const {
    if (!m_CursorEnabled) return nullptr;
    return heldPickup ? heldPickup.Get() : Candidate();
}

bool my_cursor::CanDressRooms() const {
    return !heldPickup && house && house->insideHouse;
}

}  // namespace mirelo
