#include "game/items/house/stairs_guide.h"

#include "engine/physics/collider.h"
#include "game/opening_lead.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kLeastPush = 0.1f;       // of a full push
constexpr float kIntoWall = 0.45f;       // cosine: within about 63 degrees of square on
constexpr float kStraightBack = 0.8f;    // cosine: near enough straight at the corner's end wall
constexpr float kRoughly = 0.64f;        // cosine: within 50 degrees, a little more than a player means by "towards"
constexpr float kLevelTreads = 0.7f;     // metres before the head that count as the landing
constexpr float kAgainstMetres = 0.35f;  // from a wall's face, where it stops her

// The mouth at the foot: before the first step, and beside the steps low enough to be stepped onto from the side.
constexpr float kMouthAheadMetres = 1.5f;
constexpr float kMouthBesideMetres = 1.1f;  // beyond the open side
constexpr float kMouthAlongMetres = 0.8f;   // past the first step
constexpr float kFirstStepMetres = 0.3f;    // where she is led, on the middle line; its side is under a step high
constexpr float kOnTheFlight = 0.2f;        // metres inside the open side where she counts as on the steps
constexpr float kFloorMetres = 0.15f;       // over the foot's floor, where her feet are still on it
constexpr float kOnFirstStepMetres = 0.3f;  // over the foot's floor: on the floor or the first step
constexpr float kToTheMiddle = 1.5f;        // of a sideways lean for each metre off the middle line
// Beside the flight on the room's floor, where a push into its side means onto it: along the side to the foot.
constexpr float kBesideFlightMetres = 1.1f;   // beyond the open side
constexpr float kBeforeFootMetres = 0.3f;     // back from the first riser, still beside the foot
constexpr float kBesideHighEndMetres = 0.2f;  // past the newel, round the end of a shelf against the high end
constexpr float kClearOfSideMetres = 0.9f;    // from the side, clear of a shelf against it and her own girth
constexpr float kAwayFromSide = 0.5f;         // of a lean out into the room for each of one along the side
constexpr float kOnAlong = 0.34f;             // cosine: within about 70 degrees of the way up the flight
constexpr float kIntoSide = 0.3f;             // cosine: up to about 72 degrees off square on to the side
constexpr float kSamePush = 0.9f;             // cosine: within about 25 degrees of the push that led her on
constexpr float kOnTopMetres = 0.05f;         // under the head, where she is off the slope and on the level treads

constexpr float kRailBesideMetres = 1.0f;  // from the gallery's rail into the room
constexpr float kPastNewelMetres = 0.25f;  // where a push into the stairwell goes in by itself
constexpr float kBackAlongRail = 0.65f;    // sine: about 40 degrees back from square on to the rail
constexpr float kNookMetres = 0.8f;        // behind the guard at the stairwell's far end
constexpr float kUpstairsMetres = 0.3f;    // under the head, where her feet are on the upper floor
// Beside the rail's last metre and before the opening past the newel, where a push into the stairwell that leans back
// along the flight means the way down: she is led in over the level treads, past the newel's side.
constexpr float kBeforeNewelMetres = 1.0f;
constexpr float kWayInPastNewelMetres = 0.35f;
constexpr float kWayInAcrossMetres = 0.3f;  // from the middle line, on the room's side
// Climbed past the newel, the push she climbed with turns her out into the room, leaning off the newel at first.
constexpr float kOffNewelLean = 0.5f;    // of one along the way up, for each of one into the room
constexpr float kOffNewelMetres = 0.5f;  // beyond the open side, where she is clear of the newel
// Against the wall beyond the head, from the landing or the room beside it, where a push into it means down.
constexpr float kEndWallBesideMetres = 2.55f;  // beyond the open side, up to the head of the bed against that wall
constexpr float kTowardsTheBed = 0.26f;        // sine: heading further aside of square than this, she means the bed

Vec3 Along(Vec3 push, Vec3 way) {
    return way * Length(push);
}

}  // namespace

StairsGuide::Spot StairsGuide::SpotOf(Vec3 feet) const {
    const Vec3 fromFoot = feet - foot->Position();
    return {Dot(Flat(fromFoot), wayUp), -Dot(Flat(fromFoot), wallSide), fromFoot.y};
}

bool StairsGuide::OnTheFlight(const Spot& at) const {
    const bool onTheWidth = at.along >= 0 && at.across < sideWallMetres - kOnTheFlight;
    const bool onTheSteps = at.along >= 0 && at.across < sideWallMetres && at.height > kFloorMetres;
    return onTheWidth || onTheSteps;
}

std::optional<Vec3> StairsGuide::AtTheFoot(const Spot& at, Vec3 feet, Vec3 push) const {
    const float halfWidth = sideWallMetres;
    if (OnTheFlight(at)) {
        // Climbing on the room's half of the open steps, she is drawn to the middle: off their side is a drop.
        if (at.along > openMetres || at.height < kFloorMetres || at.across <= 0) return {};
        return Along(push, Normalized(wayUp + wallSide * (at.across * kToTheMiddle)));
    }
    const bool inMouth = at.height < kOnFirstStepMetres && at.along > -kMouthAheadMetres &&
                         at.along < kMouthAlongMetres && at.across < halfWidth + kMouthBesideMetres;
    if (!inMouth) return {};
    const Vec3 firstStep = foot->Position() + wayUp * kFirstStepMetres;
    return Along(push, Normalized(Flat(firstStep - feet)));
}

std::optional<Vec3> StairsGuide::BesideTheFlight(const Spot& at, Vec3 feet, Vec3 push) {
    const float halfWidth = sideWallMetres;
    const bool beside = at.height < kFloorMetres && at.along > -kBeforeFootMetres &&
                        at.along < newelMetres + kBesideHighEndMetres && at.across > halfWidth - kOnTheFlight &&
                        at.across < halfWidth + kBesideFlightMetres;
    const Vec3 way = Normalized(push);
    if (!beside || Dot(way, wallSide) < kIntoSide) return {};
    // Past the open steps, a push leaning well up the flight means on towards the lounge, and the side slides her so.
    if (at.along > openMetres && Dot(way, wayUp) > kOnAlong) return {};
    // Beside the first step she steps on by herself, and goes where she is pushed.
    if (!ledOnBy && at.along < kFirstStepMetres) return {};
    // The side is too high to step onto but at the very foot: she slides along it there and is led on.
    ledOnBy = Normalized(push);
    if (at.along > kMouthAlongMetres) {
        // Close by the side, away from it too, round what stands against it rather than into its end.
        const float away = at.across < halfWidth + kClearOfSideMetres ? kAwayFromSide : 0;
        return Along(push, Normalized(-wayUp - wallSide * away));
    }
    const Vec3 firstStep = foot->Position() + wayUp * kFirstStepMetres;
    return Along(push, Normalized(Flat(firstStep - feet)));
}

std::optional<Vec3> StairsGuide::UpTheFlight(const Spot& at, Vec3 push) {
    if (!ledOnBy || Dot(Normalized(push), *ledOnBy) < kSamePush) {
        ledOnBy.reset();
        return {};
    }
    // At the top her push is her own again, rather than one into the wall there that would take her back down.
    const float headHeight = head->Position().y - foot->Position().y;
    if (at.height > headHeight - kOnTopMetres) return push;
    if (!OnTheFlight(at)) return {};
    // Led on from the side, the same push takes her up the middle, though it points into the wall rather than up.
    return Along(push, Normalized(wayUp + wallSide * (at.across * kToTheMiddle)));
}

std::optional<Vec3> StairsGuide::AtTheGallery(const Spot& at, Vec3 feet, Vec3 push) const {
    const float halfWidth = sideWallMetres;
    const Vec3 way = Normalized(push);
    if (std::abs(at.height - (head->Position().y - foot->Position().y)) > kUpstairsMetres) return {};
    // By the opening, into the stairwell and back along the flight: in and down, not away along the rail.
    const float openingEnd = Dot(Flat(head->Position() - foot->Position()), wayUp) + endWallMetres;
    const bool byOpening = at.along > newelMetres - kBeforeNewelMetres && at.along < openingEnd &&
                           at.across > halfWidth && at.across < halfWidth + kRailBesideMetres;
    if (byOpening && Dot(way, wallSide) > kRoughly && Dot(way, wayUp) < 0) {
        const Vec3 wayIn =
            foot->Position() + wayUp * (newelMetres + kWayInPastNewelMetres) - wallSide * kWayInAcrossMetres;
        return Along(push, Normalized(Flat(wayIn - feet)));
    }
    // Into the rail, from beside it: along it to the way down. Leaning back towards the far end, she means to slide
    // along the rail that way, and does.
    const float railMetres = newelMetres + kPastNewelMetres;
    const OpeningLead railLead{
        .reachMetres = railMetres, .beforeMetres = kRailBesideMetres, .slantAway = kBackAlongRail};
    const BesideOpening byRail{
        .besideMetres = railMetres - at.along, .outMetres = at.across - halfWidth, .towardsOpening = wayUp};
    if (Dot(way, wallSide) > kRoughly) {
        if (const std::optional<Vec3> along = LedAlongToOpening(railLead, byRail, way)) return Along(push, *along);
    }
    // Into the guard at the far end: out of the nook behind it, towards the room and the rail.
    const bool inNook = at.along < 0 && at.along > -kNookMetres && at.across < halfWidth;
    if (inNook && Dot(way, wayUp) > kIntoWall) return Along(push, -wallSide);
    return {};
}

std::optional<Vec3> StairsGuide::AlongTheBanister(const Spot& at, Vec3 push) const {
    const float headHeight = head->Position().y - foot->Position().y;
    const bool high = at.height > headHeight / 2 && at.along < newelMetres;
    const Vec3 way = Normalized(push);
    // Leaning well back down the flight, she means down.
    if (!high || !OnTheFlight(at) || Dot(way, -wallSide) < kIntoSide || Dot(way, wayUp) < -kBackAlongRail) return {};
    return Along(push, wayUp);
}

std::optional<Vec3> StairsGuide::AtTheWalls(Vec3 feet, Vec3 push) {
    const float strength = Length(push);
    const Vec3 fromHead = feet - head->Position();
    const float lean = Dot(push, wayUp) / strength;
    const bool onLanding = Dot(fromHead, wayUp) > -kLevelTreads;
    const bool atSide = Dot(fromHead, wallSide) > sideWallMetres - kAgainstMetres;
    const bool atEnd = onLanding && Dot(fromHead, wayUp) > endWallMetres - kAgainstMetres;
    const bool intoWall = (atSide && Dot(push / strength, wallSide) > kIntoWall) || (atEnd && lean > kIntoWall);
    if (!intoWall || lean > kStraightBack || !ExtensionMethods::PointInBox(*bounds, feet)) {
        guiding = Guiding::No;
        return {};
    }
    // Once on her way, the same push keeps her on it, though it leans the other way along the flight.
    if (guiding == Guiding::No) guiding = !onLanding && lean > 0 ? Guiding::Up : Guiding::Down;
    // Down by the wall, off it, the push would lean her back up: held on, it takes her all the way down.
    if (guiding == Guiding::Down) ledDownBy = Normalized(push);
    return Along(push, guiding == Guiding::Up ? wayUp : -wayUp);
}

float StairsGuide::HeadHeight() const {
    return head->Position().y - foot->Position().y;
}

float StairsGuide::HeadAlong() const {
    return Dot(Flat(head->Position() - foot->Position()), wayUp);
}

void StairsGuide::NoteClimb(const Spot& at, Vec3 push) {
    const Vec3 way = Normalized(push);
    if (climbedWith && Dot(way, *climbedWith) < kSamePush) climbedWith.reset();
    const bool climbing = OnTheFlight(at) && at.height > kFloorMetres && at.height < HeadHeight() - kOnTopMetres;
    if (climbing && (ledOnBy || Dot(way, wayUp) > kRoughly)) climbedWith = way;
}

std::optional<Vec3> StairsGuide::IntoTheRoom(const Spot& at, Vec3 push) const {
    const bool upstairs = std::abs(at.height - HeadHeight()) < kUpstairsMetres;
    const bool pastNewel = at.along > newelMetres + kPastNewelMetres || at.across > sideWallMetres;
    if (!climbedWith || !upstairs || !pastNewel) return {};
    const float lean = at.across < sideWallMetres + kOffNewelMetres ? kOffNewelLean : 0;
    return Along(push, Normalized(-wallSide + wayUp * lean));
}

void StairsGuide::NoteEndWallPush(const Spot& at, Vec3 push) {
    const bool upstairs = std::abs(at.height - HeadHeight()) < kUpstairsMetres;
    const bool atEnd = at.along > HeadAlong() + endWallMetres - kAgainstMetres;
    const bool byLanding = at.across < sideWallMetres + kEndWallBesideMetres;
    const Vec3 way = Normalized(push);
    const bool forTheBed = Dot(way, -wallSide) > kTowardsTheBed;
    if (!climbedWith && upstairs && atEnd && byLanding && !forTheBed && Dot(way, wayUp) > kIntoWall) ledDownBy = way;
}

std::optional<Vec3> StairsGuide::LedDown(const Spot& at, Vec3 feet, Vec3 push) {
    if (!ledDownBy) return {};
    if (Dot(Normalized(push), *ledDownBy) < kSamePush) {
        ledDownBy.reset();
        return {};
    }
    const bool upstairs = std::abs(at.height - HeadHeight()) < kUpstairsMetres;
    if (upstairs && at.along > newelMetres && at.across > sideWallMetres - kOnTheFlight) {
        // Beside the landing, onto it first: straight for the head she would catch on the newel.
        const Vec3 landing = head->Position() + wayUp * (endWallMetres / 2);
        return Along(push, Normalized(Flat(landing - feet)));
    }
    if (!OnTheFlight(at)) return Along(push, -wayUp);
    return Along(push, Normalized(-wayUp + wallSide * (at.across * kToTheMiddle)));
}

void StairsGuide::OnFrame() {
    const char_controller& player = *MireloGlobal::player();
    if (!player.thirp) return;
    MThirdPersonCharacter& walker = *player.thirp;
    const Vec3 push = Flat(walker.m_Move);
    if (Length(push) < kLeastPush) {
        guiding = Guiding::No;
        ledOnBy.reset();
        climbedWith.reset();
        ledDownBy.reset();
        return;
    }
    const Vec3 feet = player.Owner().Position();
    const Spot at = SpotOf(feet);
    NoteClimb(at, push);
    NoteEndWallPush(at, push);
    std::optional<Vec3> guided = LedDown(at, feet, push);
    if (!guided) guided = IntoTheRoom(at, push);
    if (!guided) guided = UpTheFlight(at, push);
    if (!guided) guided = AtTheWalls(feet, push);
    if (!guided) guided = BesideTheFlight(at, feet, push);
    if (!guided && Dot(Normalized(push), wayUp) > kRoughly) guided = AtTheFoot(at, feet, push);
    if (!guided) guided = AlongTheBanister(at, push);
    if (!guided) guided = AtTheGallery(at, feet, push);
    if (guided) walker.m_Move = *guided;
}

}  // namespace mirelo
