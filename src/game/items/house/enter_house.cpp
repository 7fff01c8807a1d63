#include "game/items/house/enter_house.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/player/camera/doorway.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

using ExtensionMethods::PointInBox;

namespace {

struct Leg {
    Vec3 next;  ///< where to head now
    float metres = 0;
};

float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(b - a));
}

/// From one place outside the box to another: straight when it is not in the way, else round one or two of its
/// corners, whichever way is shorter. Heading for a corner only until the next leg is clear, she cuts past it. From
/// or to a place in the box, straight.
Leg RoundBox(Vec3 from, Vec3 to, const Bounds& box) {
    // Clear of the posts at the corners, with her width.
    constexpr float kPastCornerMetres = 1.2f;
    const float height = box.Center().y;
    const auto level = [height](Vec3 place) { return Vec3(place.x, height, place.z); };
    const auto clear = [&](Vec3 a, Vec3 b) { return !SegmentMeetsBox(level(a), level(b), box); };
    if (box.Contains(level(from)) || box.Contains(level(to)) || clear(from, to)) return {to, FlatDistance(from, to)};
    std::vector<Vec3> corners;
    for (const float x : {box.min.x - kPastCornerMetres, box.max.x + kPastCornerMetres})
        for (const float z : {box.min.z - kPastCornerMetres, box.max.z + kPastCornerMetres})
            corners.emplace_back(x, to.y, z);
    Leg best{to, kInfinity};
    const auto consider = [&best](Vec3 next, float metres) {
        if (metres < best.metres) best = {next, metres};
    };
    for (const Vec3& first : corners) {
        if (!clear(from, first)) continue;
        const float toFirst = FlatDistance(from, first);
        if (clear(first, to)) consider(first, toFirst + FlatDistance(first, to));
        // Along a side to the next corner, which the box never stands in the way of.
        for (const Vec3& second : corners) {
            const bool alongSide = (second.x == first.x) != (second.z == first.z);
            if (alongSide && clear(second, to))
                consider(first, toFirst + FlatDistance(first, second) + FlatDistance(second, to));
        }
    }
    return best;
}

}  // namespace

bool ViewComesRoundOut(const StepOut& step) {
    // Slower than this she is pushed or put there rather than walking.
    constexpr float kLeastWalkMetresPerSecond = 0.2f;
    // Her way further than this from her facing, she backs out or is still turning round.
    constexpr float kForwardDegrees = 45;
    // The view nearer her way than this is behind her already; further than the next, it looks at her face.
    constexpr float kBehindHerDegrees = 60;
    constexpr float kOnHerFaceDegrees = 120;
    // Across the view, her way this near straight out takes her out through the door rather than along the wall.
    constexpr float kSquareOutDegrees = 20;
    constexpr float kQuarterTurnDegrees = 90;
    if (!step.automaticCamera || Length(step.velocity) < kLeastWalkMetresPerSecond) return false;
    const float way = YawOf(step.velocity);
    const float offFacing = std::abs(DeltaAngle(step.herYaw, way));
    const float offOut = std::abs(DeltaAngle(step.doorOutYaw, way));
    const float viewOff = std::abs(DeltaAngle(step.viewYaw, way));
    if (offFacing > kForwardDegrees || offOut >= kQuarterTurnDegrees || viewOff <= kBehindHerDegrees) return false;
    return viewOff > kOnHerFaceDegrees || offOut <= kSquareOutDegrees;
}

void EnterHouse::OnCreate() {
    playerchar = MireloGlobal::player();
    Furniture = BottomFurniture;
}

void EnterHouse::OnFrame() {
    if (playerchar->tiny) return;
    const Vec3 place = playerchar->Owner().Position();
    if (PointInBox(*yardBounds, place) != insideYard) insideYard ? ExitYardBounds() : EnterYardBounds();
    if (!insideYard && !insideHouse) return;
    if (PointInBox(*houseBounds, place) != insideHouse) insideHouse ? ExitHouseBounds() : EnterHouseBounds();
    if (!insideHouse) return;
    if ((place.y > upstairsHeight->Position().y) == upstairs) return;
    upstairs ? Downstairs() : Upstairs();
}

void EnterHouse::OnLateFrame() {
    const Ref<my_Cam> camera = MireloGlobal::cam();
    if (viewOut.Swinging()) {
        if (!camera || insideHouse || !playerchar->Roaming())
            viewOut.Stop();
        else
            viewOut.Step(*camera, YawOf(playerchar->Owner().Forward()), TurnLog::Cause::Arriving);
    }
    if (viewUp.Swinging()) {
        if (!camera || !insideHouse || !upstairs || !playerchar->Roaming() || HeadingDownTheFlight())
            viewUp.Stop();
        else
            viewUp.Step(*camera, AcrossTheRoomYaw(), TurnLog::Cause::Arriving);
    }
}

bool EnterHouse::AnimalUpstairs(const SceneObject& animal) const {
    const Vec3 place = animal.Position();
    return !upstairs && place.y > upstairsHeight->Position().y && PointInBox(*houseBounds, place);
}

bool EnterHouse::HidesFromView(const SceneObject& thing) const {
    const Vec3 place = thing.Position();
    if (!PointInBox(*houseBounds, place)) return false;
    // From outside, the ground floor shows over its cut walls and the upper one lies under the roof.
    const bool seenFromUpstairs = insideHouse && upstairs;
    return (place.y > upstairsHeight->Position().y) != seenFromUpstairs;
}

std::optional<HouseWay> EnterHouse::WayTo(const SceneObject& thing) const {
    // Just over the floor: with the walls cut away for the view, a point higher up would hang in the room beyond,
    // over whatever stands there.
    constexpr float kOverWayMetres = 0.15f;
    using Through = HouseWay::Through;
    const Vec3 place = thing.Position();
    const bool thingInYard = PointInBox(*yardBounds, place);
    const bool thingInside = PointInBox(*houseBounds, place);
    // Stepping into the doorway on her way out she is as good as out: the way goes on from there, rather than stand on
    // her in the door.
    const bool indoors = insideHouse && (thingInside || !InTheDoorway());
    if (!indoors && !yardGates.empty() && insideYard != thingInYard) {
        if (const std::optional<Vec3> gate = ThroughGate(thing))
            return HouseWay{*gate + kUp * kOverWayMetres, Through::Gate};
        // In the gate she is as good as through it: the way goes on from its far side, to the door for a thing in the
        // house, rather than straight at the thing past the fence beside her.
        if (!thingInYard) return std::nullopt;
    }
    const bool thingUpstairs = place.y > upstairsHeight->Position().y;
    const SceneObject* way = nullptr;
    Through through = Through::Door;
    if (!indoors) {
        // On the doorstep she walks straight in to someone downstairs, whom a bubble at her feet would seem to stand
        // beside.
        if (thingInside && (thingUpstairs || !OnTheDoorstep())) way = doorway;
    } else if (!thingInside) {
        way = WayOnStairs(false);
        // On their lower half the stairs are behind her: their sign at the foot read as "go up" to her there.
        if (way && !LowOnTheFlight()) {
            through = Through::Stairs;
        } else if (!way) {
            // The door itself, which she sees from inside; a point past it, out on the doorstep, showed through the
            // wall beside the door and led her into the wall.
            way = doorway;
        }
    } else {
        way = WayOnStairs(thingUpstairs);
        through = Through::Stairs;
    }
    if (!way) return std::nullopt;
    return HouseWay{way->Position() + kUp * kOverWayMetres, through};
}

bool EnterHouse::InTheDoorway() const {
    // Her feet this far before the wall's face: a step into the opening.
    constexpr float kIntoDoorwayMetres = 0.3f;
    const Doorway* opening = doorway->GetInParents<Doorway>();
    return opening && opening->Holds(playerchar->Owner().Position(), kIntoDoorwayMetres);
}

bool EnterHouse::OnTheDoorstep() const {
    // Her feet this far before the wall's face: across the mat.
    constexpr float kDoorstepMetres = 1.8f;
    const Doorway* opening = doorway->GetInParents<Doorway>();
    return opening && opening->Holds(playerchar->Owner().Position(), kDoorstepMetres);
}

bool EnterHouse::JustOutOfTheDoor() const {
    // The teleport's mat lies further out than this, and she lands there facing in.
    constexpr float kJustOutMetres = 1.3f;
    return FlatDistance(playerchar->Owner().Position(), doorway->Position()) < kJustOutMetres;
}

std::optional<StepOut> EnterHouse::SteppingOut() const {
    const Ref<my_Cam> camera = MireloGlobal::cam();
    if (!camera || !JustOutOfTheDoor()) return std::nullopt;
    return StepOut{.herYaw = YawOf(playerchar->Owner().Forward()),
                   .velocity = Flat(playerchar->rigidbody->velocity),
                   .viewYaw = camera->x,
                   .doorOutYaw = YawOf(doorway->Forward()),
                   .automaticCamera = camera->updateShadersOnly};
}

bool EnterHouse::LensOutside() const {
    const Ref<my_Cam> camera = MireloGlobal::cam();
    if (!camera) return false;
    Vec3 lens = camera->Owner().Position();
    lens.y = playerchar->Owner().Position().y;
    return !PointInBox(*houseBounds, lens);
}

float EnterHouse::AcrossTheRoomYaw() const {
    return YawOf(Flat(playerchar->Owner().Position() - houseBounds->WorldBounds().Center()));
}

// At an end of the stairs she is off them, at whichever end it is.
constexpr float kOnTheStairsMetres = 1;

const SceneObject* EnterHouse::WayOnStairs(bool toUpstairs) const {
    // Anywhere on the flight she is on her way: a bubble at the end she came from would sit on her or behind her. At
    // the end she makes for she is off them. Climbing, once the upper floor shows, what she climbs to is in sight and
    // the bubble stands over it rather than on the landing; going down, the foot is still to be reached before the way
    // out turns from it.
    const Vec3 her = playerchar->Owner().Position();
    const SceneObject* end = toUpstairs ? stairsHead : stairsFoot;
    if (Distance(her, end->Position()) <= kOnTheStairsMetres) return nullptr;
    if (OnTheFlight()) return toUpstairs && upstairs ? nullptr : end;
    if (upstairs == toUpstairs) return nullptr;
    return toUpstairs ? stairsFoot : stairsHead;
}

bool EnterHouse::OnTheFlight() const {
    const Vec3 her = playerchar->Owner().Position();
    const Vec3 flight = ClosestPointOnSegment(her, stairsHead->Position(), stairsFoot->Position());
    return Distance(her, flight) <= kOnTheStairsMetres;
}

// Pushed back down the stairs, she is leaving the room that the view was coming round into: the push tells it before
// she has turned.
bool EnterHouse::HeadingDownTheFlight() const {
    const Vec3 down = Flat(stairsFoot->Position() - stairsHead->Position());
    const Vec3 pushed = playerchar->thirp ? Flat(playerchar->thirp->m_Move) : Vec3{};
    const Vec3 way = Length(pushed) > 0 ? pushed : Flat(playerchar->Owner().Forward());
    return OnTheFlight() && Dot(way, down) > 0;
}

bool EnterHouse::LowOnTheFlight() const {
    const float halfway = (stairsFoot->Position().y + stairsHead->Position().y) / 2;
    return OnTheFlight() && playerchar->Owner().Position().y < halfway;
}

std::optional<Vec3> EnterHouse::ThroughGate(const SceneObject& thing) const {
    // The bubble stands in the gate itself, one step on her way: at a point before it, or just past it, it would hop on
    // as she reached it, and from a camera that faces her it would stand behind her each time. Round the fence or the
    // café she is led from corner to corner to a point before the gate, so as to come at it square.
    constexpr float kBeforeGateMetres = 1.2f;
    constexpr float kPastGateMetres = 0.6f;
    // Stepping into the opening, in line with it, she has reached the gate: it gives way to the thing beyond. Further
    // off, or beside the opening as when come along the fence, a straight line on would meet the fence or a post.
    constexpr float kIntoGateMetres = 0.6f;
    constexpr float kInLineMetres = 0.6f;
    // Once reached, it stays passed until she is this far from it, as when she turns off towards the thing beyond.
    constexpr float kLeftBehindMetres = 2;
    // The hedge round the café's walls, with her width.
    constexpr float kHedgeMetres = 0.6f;
    // A gate she is being led to is kept until another makes a walk this much shorter: where two make about the same,
    // a step aside would swing the bubble from one to the other and back.
    constexpr float kKeepToGateMetres = 2;
    const Vec3 place = thing.Position();
    const SceneObject*& ledBy = gateTo[&thing];
    const SceneObject*& reached = gateReached[&thing];
    const Vec3 from = playerchar->Owner().Position();
    const Bounds yard = yardBounds->WorldBounds();
    Bounds cafe = houseBounds->WorldBounds();
    cafe.min -= Vec3(kHedgeMetres, 0, kHedgeMetres);
    cafe.max += Vec3(kHedgeMetres, 0, kHedgeMetres);
    // In the yard the café stands in the way to a gate as the fence does outside.
    const Bounds& inTheWay = insideYard ? cafe : yard;
    Leg best{from, kInfinity};
    const SceneObject* bestGate = nullptr;
    for (const SceneObject* gate : yardGates) {
        const Vec3 middle = gate->Position();
        const Vec3 off = Flat(from - middle);
        const bool inOpening = std::abs(Dot(off, gate->Forward())) <= kIntoGateMetres &&
                               std::abs(Dot(off, gate->Right())) <= kInLineMetres;
        if (inOpening || (gate == reached && Length(off) <= kLeftBehindMetres)) {
            reached = gate;
            ledBy = nullptr;
            return std::nullopt;
        }
        const Vec3 through = gate->Forward() * (insideYard ? 1.f : -1.f);
        const Vec3 before = middle - through * kBeforeGateMetres;
        // From just past the fence's line, which the fence is not in the way of.
        const Vec3 past = middle + through * kPastGateMetres;
        const float onwards =
            kPastGateMetres + (insideYard ? RoundBox(past, place, yard).metres : FlatDistance(past, place));
        const Leg toGate = RoundBox(from, before, inTheWay);
        const bool cornerFirst = FlatDistance(toGate.next, before) > 0;
        const float metres = cornerFirst ? toGate.metres + kBeforeGateMetres : FlatDistance(from, middle);
        const float walk = metres + onwards - (gate == ledBy ? kKeepToGateMetres : 0);
        if (walk < best.metres) best = {cornerFirst ? toGate.next : middle, walk}, bestGate = gate;
    }
    ledBy = bestGate;
    reached = nullptr;
    return best.next;
}

void EnterHouse::EnterYardBounds() {
    insideYard = true;
    playerchar->m_House = root;
    Furniture = YardFurniture;
    OnEnterYard.Raise();
}

void EnterHouse::ExitYardBounds() {
    playerchar->m_House = nullptr;
    insideYard = false;
    OnExitYard.Raise();
}

void EnterHouse::EnterHouseBounds() {
    if (m_Fog) m_Fog->Stop();
    insideHouse = true;
    Downstairs();
    OnEnterHouse.Raise();
}

void EnterHouse::ExitHouseBounds() {
    if (m_Fog) m_Fog->Play();
    insideHouse = false;
    if (const std::optional<StepOut> step = SteppingOut(); step && ViewComesRoundOut(*step)) viewOut.Start();
    Furniture = YardFurniture;
    OnExitHouse.Raise();
}

void EnterHouse::Upstairs() {
    upstairs = true;
    ShowTop();
    OnStorey.Raise(true);
    Furniture = TopFurniture;
    cutplanes->InitiateStairs(playerchar->Owner());
    // Seen from beyond the walls, the upper floor is half lawn and she is lost in a corner: the automatic camera comes
    // round into the room; the follow camera's view is hers to turn.
    const Ref<my_Cam> camera = MireloGlobal::cam();
    if (camera && camera->updateShadersOnly && OnTheFlight() && LensOutside()) viewUp.Start();
}

void EnterHouse::Downstairs() {
    upstairs = false;
    HideTop();
    OnStorey.Raise(false);
    Furniture = BottomFurniture;
}

void EnterHouse::SetTopHidden(bool hidden) {
    TopFurniture->Require<MeshCombinerRuntime>().SetHidden(hidden);
}

}  // namespace mirelo
