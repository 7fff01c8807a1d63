#include "game/cooking/run/offscreen_indicator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/items/house/enter_house.h"
#include "game/player/char_controller.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kEdgeMargins = 1.3f;  // pointer lengths
constexpr float kTipClearUnits = 20;  // beside the point a bubble points to, which it never covers as it moves aside
constexpr float kSparePixels = 1;     // between a bubble beside its thing and the sight of it
constexpr float kFigureGapUnits = 8;  // between a bubble over its thing and her, as it moves aside off her
constexpr float kHabitUnits = 24;     // a move aside the way it went last frame is let off, so that it keeps still
constexpr float kHoldAsideSeconds = 0.4f;   // it keeps to the way it last turned aside, not to flicker between sides
constexpr float kAsideDeadPixels = 1;       // a move aside, or a difference between two, smaller than this goes no way
constexpr float kPointingDown = -90;        // degrees on the screen, as a bubble rests over its thing
constexpr float kLabelOffsetUnits = 66;     // from a bubble's middle to its name's, past the disc's rim
constexpr float kLongestNameUnits = 200;    // across; a longer one shrinks to fit
constexpr float kFigureStepMetres = 0.1f;   // down a figure, between the points looked at past what may hide them
constexpr float kRoofLookMetres = 1;        // over a marker's point, about where its bubble is seen
constexpr float kLeastSlant = 0.5f;         // the sine of the angle below level of a pointer from beside its thing
constexpr float kFlattestSlant = 0.3f;      // and where that leaves no room, as under the paper's edge
constexpr float kNearlyLevelSlant = 0.05f;  // and where even that does not, as over a piece just below its edge
constexpr float kLeastFlatAhead = 0.3f;     // of the camera's forward along the ground, under which it looks down
constexpr float kEdgeTurnDegreesPerSecond = 270;  // of a bubble at the screen's edge, round to a new way
// A pointer ends at least this much nearer its own thing than any other, to read as its.
constexpr float kOwnByUnits = 12;
// A pointer over its thing that stops further short of it than this seems to mark what it stops at.
constexpr float kShortOfTipUnits = 12;
// Down its figure from over it, the points a bubble beside it may reach, as its head when a panel covers over it.
constexpr int kFigureTips = 8;
// As far down as this many times from over it to its waist: about to the feet, as of someone whose head and middle the
// quest panel covers.
constexpr float kPastWaistShare = 1.8f;
// And how far under the level of the point it reaches a bubble beside it may stand, where it has no room level with it.
constexpr float kBesideBelowDegrees = 45;
// Off the paper, where its full margin leaves a bubble no room over or level with its thing: in canvas units, enough to
// keep its bob off the paper's rim.
constexpr float kCloseToPanelsUnits = 8;
// Beside its thing, it slants down to it at least this much where it can, rather than level with it.
constexpr float kOverLevelDegrees = 3;
// Round its thing, where the usual places leave it over a panel: the ways looked along, and how far, in pointer
// lengths.
constexpr float kRingStepDegrees = 15;
constexpr std::array kRingReaches{1.f, 1.5f, 2.f, 3.f, 4.f, 5.f};
// Nearer the lens than this, in her size, a point swings across the picture as the camera sways: it counts as out of
// sight.
constexpr float kLeastSightMetres = 2;

/// Where a bubble rests, where its bob takes it this frame, and which way its pointer points.
struct Pose {
    Vec2 rest, bobbed;
    float heading = kPointingDown;
    float aside = 0;  // how far it stands to the right of its thing, with no room over it
};

/// What a bubble moves aside for this frame, and where it may go.
struct Clearance {
    std::vector<Rect> obstacles;
    Rect room;
    Vec2 habit;  // the way it moved aside last frame
    Vec2 sway;   // as far as it bobs, each way
};

float HeadingTo(Vec3 tip, Vec2 from) {
    return Degrees(std::atan2(tip.y - from.y, tip.x - from.x));
}

/// The name goes on the side away from the pointer, so that neither hides the other: 1 above, -1 below.
float NameSide(float heading) {
    return std::sin(Radians(heading)) < 0 ? 1.f : -1.f;
}

/// The pixels of the name written by a bubble resting at `rest`, if it writes one.
std::optional<Rect> NameReach(const SceneObject& bubble, float scale, Vec2 rest, float heading) {
    SceneObject* name = bubble.Find(OffScreenIndicator::kLabel);
    if (!name || !name->ActiveSelf()) return std::nullopt;
    const Vec2 size = name->Require<UiRect>().Size() * scale;
    const Vec2 middle = rest + Vec2(0, NameSide(heading) * kLabelOffsetUnits * scale);
    return Rect{middle - size / 2.0f, size};
}

/// A bubble's disc as it rests at `rest`, `sway` more each way for its bob, and its name.
Rect DiscAndName(const SceneObject& bubble, float scale, Vec2 rest, float heading, Vec2 sway) {
    const Vec2 size = bubble.Require<UiRect>().ScreenRect().size;  // the last layout's
    const Rect disc{rest - size / 2.0f - sway, size + 2.0f * sway};
    const std::optional<Rect> name = NameReach(bubble, scale, rest, heading);
    return name ? Around(disc, {name->min - sway, name->size + 2.0f * sway}) : disc;
}

/// The pixels of a bubble resting at `rest`, pointer and name included, and `sway` more each way for its bob.
Rect Reach(const SceneObject& bubble, float scale, Vec2 rest, float heading, Vec2 sway) {
    // The pointer's picture hangs below the middle as it rests; turned, the box round it grows.
    const UiRect& pointer = bubble.Require("Pointer").Children()[0]->Require<UiRect>();
    const float turn = Radians(heading);
    const Vec2 along(std::cos(turn), std::sin(turn));
    const Vec2 middle = rest - along * pointer.anchoredPosition.y * scale;
    const Vec2 half = pointer.Size() * scale / 2.0f;
    const Vec2 across(std::abs(along.y) * half.x + std::abs(along.x) * half.y,
                      std::abs(along.x) * half.x + std::abs(along.y) * half.y);
    const Rect pointed{middle - across - sway, 2.0f * (across + sway)};
    return Around(DiscAndName(bubble, scale, rest, heading, sway), pointed);
}

/// How far a bubble resting at `from`, pointer and all, moves aside to keep clear.
Vec2 ShiftClear(const SceneObject& bubble, float scale, Vec2 from, float heading, const Clearance& clear) {
    return ClearingShift(Reach(bubble, scale, from, heading, clear.sway), clear.obstacles, clear.room, Vec2(1),
                         clear.habit);
}

/// Where on its thing a bubble may point, in the world: first at `top`, and as low as `low` where that is wanted.
struct Figure {
    Vec3 top, low;
};

/// Where the camera sees the room over the marked one's head through a roof or an awning, as over a villager behind a
/// stall, its bubble points just over their head, so as to read as theirs and not the roof's; and there, or lower down
/// them, at the highest point that the camera sees.
Figure PointedAt(const TargetMarker& marker, const Camera& camera, LayerMask hiders) {
    const Vec3 point = marker.ThingPoint();
    const float size = marker.Size();
    const Vec3 low = point - kUp * (marker.figureMetres * size);
    if (hiders == 0) return {point, low};
    Physics& physics = Use<Physics>();
    const Vec3 eye = camera.Owner().Position();
    const bool roofed =
        marker.overHeadMetres > 0 && physics.Linecast(eye, point + kUp * kRoofLookMetres, hiders).has_value();
    const Vec3 top = roofed ? point - kUp * (marker.overHeadMetres * size) : point;
    const int steps = static_cast<int>(std::max(top.y - low.y, 0.f) / kFigureStepMetres);
    for (int step = 0; step <= steps; ++step) {
        const Vec3 at = top - kUp * (static_cast<float>(step) * kFigureStepMetres);
        if (!physics.Linecast(eye, at, hiders)) return {at, low};
    }
    return {top, low};
}

/// Which way a bubble with no room over its thing stands beside it: the way it went last, else towards the middle.
float SideFor(Vec2 movedAside, Vec3 tip, const Rect& screen) {
    if (movedAside.x != 0) return movedAside.x > 0 ? 1.f : -1.f;
    return tip.x < screen.Center().x ? 1.f : -1.f;
}

/// Over its thing, it rests a pointer's length above it and bobs up and down. A thing in sight near the screen's edge,
/// as a far villager is at the top under a camera that looks down, keeps it inside `room`, to move aside from there:
/// at the edge on the way to it, it would point off the screen at what is in plain view. Where the top leaves no room
/// over it, the bubble rests no higher than `highest`, a pointer's length to one side, slanting down to its thing,
/// lower down it as far as `low` if need be: under it, pointing up, it would seem to mark what is above.
Pose Hovering(Vec3& tip, Vec3 low, float reach, float bob, bool inSight, const Rect& room, float highest, float side) {
    Pose pose;
    pose.rest = Vec2(tip) + Vec2(0, reach);
    if (inSight) {
        if (pose.rest.y > highest) {
            const float wanted = highest - reach * kLeastSlant;
            if (tip.y > wanted && tip.y > low.y)
                tip = glm::mix(tip, low, std::min((tip.y - wanted) / (tip.y - low.y), 1.f));
            const float drop = std::clamp(highest - tip.y, 0.f, reach);
            pose.aside = side * std::sqrt(reach * reach - drop * drop);
            pose.rest = {tip.x + pose.aside, highest};
        }
        pose.rest = glm::clamp(pose.rest, room.min, room.Max());
    }
    pose.bobbed = pose.rest + Vec2(0, bob);
    return pose;
}

/// The way to a point off the screen as she would walk there: from her along the ground, by the camera's right and
/// ahead, as the stick moves her. From the lens, the way to someone just beside or behind it swings from one side of
/// the screen to the other as the camera sways. Under a camera that looks about straight down, or at a tenth of her
/// size, the way from the lens.
Vec2 WayOnScreen(const Camera& camera, Vec3 point) {
    const SceneObject& lens = camera.Owner();
    const Vec3 ahead = Flat(lens.Forward());
    const char_controller* her = MireloGlobal::player().Get();
    if (her && !her->tiny && Length(ahead) > kLeastFlatAhead) {
        const Vec3 way = Flat(point - her->Owner().Position());
        const Vec2 walked(Dot(way, Normalized(Flat(lens.Right()))), Dot(way, Normalized(ahead)));
        if (walked != Vec2(0)) return Normalized(walked);
    }
    return Normalized(Vec2(lens.WorldToLocal(point)));
}

}  // namespace

Vec2 RestShortOfPanels(Vec2 middle, Vec2 rest, const Rect& reach, std::span<const Rect> panels) {
    const Vec2 way = rest - middle;
    float nearest = 1;
    for (const Rect& panel : panels) {
        // Where the bubble's middle may not go for its reach to stay off the panel.
        const Vec2 low = panel.min - reach.Max(), high = panel.Max() - reach.min;
        float enter = 0, leave = 1;
        bool missed = false;
        for (int axis = 0; axis < 2 && !missed; ++axis) {
            if (way[axis] == 0) {
                missed = middle[axis] <= low[axis] || middle[axis] >= high[axis];
                continue;
            }
            float in = (low[axis] - middle[axis]) / way[axis], out = (high[axis] - middle[axis]) / way[axis];
            if (in > out) std::swap(in, out);
            enter = std::max(enter, in), leave = std::min(leave, out);
            missed = enter >= leave;
        }
        // One the middle of the screen already lies in is no edge to stop at.
        const bool fromInside = enter <= 0;
        if (!missed && !fromInside) nearest = std::min(nearest, enter);
    }
    return middle + way * nearest;
}

namespace {

float LeastSight() {
    const char_controller* her = MireloGlobal::player().Get();
    return her ? kLeastSightMetres * her->Owner().WorldScale().y : 0;
}

/// The way to a gate or a door off the screen: ahead of the lens, as just under the picture's bottom, the way it lies
/// on the screen, so that the bubble at the edge stands where it comes into the picture, not at the bottom's middle for
/// a gate about to come in at the corner; else as she would walk there.
Vec2 WayToWayPoint(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToScreen(point);
    const Vec2 across = Vec2(seen) - camera.PixelRect().Center();
    if (seen.z > LeastSight() && across != Vec2(0)) return Normalized(across);
    return WayOnScreen(camera, point);
}

bool AtEdgeLastFrame(const TargetMarker::EdgeHeading& heading) {
    return Time::Frame() - heading.frame <= 1;
}

/// Turns from where it pointed in the frame before at a steady pace; one that was not at the edge then points at once,
/// unless it takes over from the other bubble of the same marker, as the one on the way gives way to the one over the
/// thing once she reaches the gate: then it turns on from where that one pointed, as one mark.
/// One that stood inside the screen in the frame before turns on from the side where it stood, as a bubble over a gate
/// near the edge goes to the edge once the gate slips out of the picture.
float EasedHeading(TargetMarker::EdgeHeading& last, const TargetMarker::EdgeHeading& other,
                   const TargetMarker::Rested& inside, Vec2 centre, Vec2 way) {
    const float wanted = Degrees(std::atan2(way.y, way.x));
    if (!AtEdgeLastFrame(last) && AtEdgeLastFrame(other)) last = other;
    if (!AtEdgeLastFrame(last) && Time::Frame() - inside.frame <= 1 && inside.at != centre) {
        const Vec2 from = inside.at - centre;
        last = {Degrees(std::atan2(from.y, from.x)), Time::Frame() - 1};
    }
    const bool turning = AtEdgeLastFrame(last);
    last.degrees =
        turning ? MoveTowardsAngle(last.degrees, wanted, kEdgeTurnDegreesPerSecond * Time::RealDelta()) : wanted;
    last.frame = Time::Frame();
    return last.degrees;
}

/// Off the screen, or too near its edge, it rests at the edge on the way to its thing and bobs in and out.
Pose AtEdge(const Camera& camera, float heading, float margin, float bob) {
    Pose pose;
    const float turn = Radians(heading);
    const Vec2 towards = camera.PixelRect().Center() + Vec2(std::cos(turn), std::sin(turn));
    pose.rest = UIFollowTransform::ScreenPointEdgeClamp(towards, margin, pose.heading);
    pose.bobbed = UIFollowTransform::ScreenPointEdgeClamp(towards, margin + bob, pose.heading);
    return pose;
}

bool MeetsAny(const Rect& box, const std::vector<Rect>& obstacles) {
    return std::ranges::any_of(obstacles, [&box](const Rect& other) {
        const Rect shared = Overlap(box, other);
        return shared.size.x > 0 && shared.size.y > 0;
    });
}

/// Whether a bubble resting so, its name included, would have to move aside.
bool Crowded(const SceneObject& bubble, float scale, const Pose& pose, const Clearance& clear) {
    const Rect box = DiscAndName(bubble, scale, pose.rest, pose.heading, clear.sway);
    const bool inRoom = glm::all(glm::greaterThanEqual(box.min, clear.room.min)) &&
                        glm::all(glm::lessThanEqual(box.Max(), clear.room.Max()));
    return !inRoom || MeetsAny(box, clear.obstacles);
}

/// Moved aside, a bubble over its thing leaves it in sight: the top of it, and a pointer's length below.
Rect AroundTip(Vec3 tip, float reach, float scale) {
    const float side = kTipClearUnits * scale;
    return {Vec2(tip) - Vec2(side, reach), {2 * side, reach + side}};
}

/// Under its thing, pointing up, a bubble would seem to mark what is above it: moved aside, it stays over it or beside
/// it, slanting down to it, its disc at most half a pointer's length lower than where it rests over it.
Rect UnderTip(const SceneObject& bubble, float scale, Vec3 tip, float reach, const Clearance& clear) {
    const Vec2 over = Vec2(tip) + Vec2(0, reach);
    const float lowest = DiscAndName(bubble, scale, over, kPointingDown, clear.sway).min.y - reach * (1 - kLeastSlant);
    const Rect& room = clear.room;
    return {room.min, {room.size.x, std::max(lowest - room.min.y, 0.f)}};
}

/// Over its thing, the bubble first moves aside as it rests; then its pointer turns to the thing, and so may reach
/// back onto what it moved off, and it moves aside again for that. Returns the whole move.
Vec2 MoveAsideOver(const SceneObject& bubble, float scale, Vec3 tip, Pose& pose, const Clearance& clear) {
    const Rect resting = DiscAndName(bubble, scale, pose.rest, pose.heading, clear.sway);
    Vec2 shift = ClearingShift(resting, clear.obstacles, clear.room, Vec2(1), clear.habit);
    if (shift != Vec2(0)) {
        pose.heading = HeadingTo(tip, pose.rest + shift);
        shift += ShiftClear(bubble, scale, pose.rest + shift, pose.heading, clear);
    }
    pose.rest += shift;
    pose.heading = HeadingTo(tip, pose.rest);
    return shift;
}

/// Over its thing, it moves aside off `figures` too, as off her, where it can and still keep clear of `firm`, such as
/// the HUD's panels and the news over them, and the screen's edges; where it cannot, those come first and it may
/// stand over her.
Vec2 MoveAsideOffFigures(const SceneObject& bubble, float scale, Vec3 tip, Pose& pose, const Clearance& clear,
                         const std::vector<Rect>& figures, const std::vector<Rect>& firm) {
    if (!figures.empty()) {
        Clearance offThem = clear;
        offThem.obstacles.insert(offThem.obstacles.end(), figures.begin(), figures.end());
        Pose tried = pose;
        const Vec2 shift = MoveAsideOver(bubble, scale, tip, tried, offThem);
        if (ClearIn(Reach(bubble, scale, tried.rest, tried.heading, clear.sway), firm, clear.room)) {
            pose = tried;
            return shift;
        }
    }
    return MoveAsideOver(bubble, scale, tip, pose, clear);
}

/// Where no move aside takes it, pointer and all, off the panels and the news, as with its thing just under
/// "Quest complete!" at the top: the place round its thing clear of the first of `tiers` that leaves one, pointing to
/// it, as near its thing as that leaves room for, and of those the nearest `near`. The last tier should be what it
/// must never cover.
std::optional<Vec2> RestRoundTip(const SceneObject& bubble, float scale, Vec3 tip, float reach, Vec2 near,
                                 const std::vector<std::vector<Rect>>& tiers, const Clearance& clear) {
    for (const std::vector<Rect>& obstacles : tiers) {
        for (const float reaches : kRingReaches) {
            std::optional<Vec2> best;
            for (float degrees = 0; degrees < 360; degrees += kRingStepDegrees) {
                const float turn = Radians(degrees);
                const Vec2 rest = Vec2(tip) + Vec2(std::cos(turn), std::sin(turn)) * (reaches * reach);
                const Rect box = Reach(bubble, scale, rest, HeadingTo(tip, rest), clear.sway);
                if (!ClearIn(box, obstacles, clear.room)) continue;
                if (!best || Length(rest - near) < Length(*best - near)) best = rest;
            }
            if (best) return best;
        }
    }
    return std::nullopt;
}

/// Moves the bubble to the place round its thing that `RestRoundTip` finds, pointing to it; whether there was one.
bool RestRoundTipIfFound(const SceneObject& bubble, float scale, Vec3 tip, float reach, Pose& pose,
                         const std::vector<std::vector<Rect>>& tiers, const Clearance& clear) {
    const std::optional<Vec2> found = RestRoundTip(bubble, scale, tip, reach, pose.rest, tiers, clear);
    if (!found) return false;
    pose.rest = *found;
    pose.heading = HeadingTo(tip, pose.rest);
    return true;
}

/// At the screen's edge: the shift off everything it keeps clear of; where that leaves it on a panel or the news, the
/// shift off those alone, if it clears them, since those it must never cover.
Vec2 ShiftClearOfPanels(const SceneObject& bubble, float scale, const Pose& pose, const Clearance& clear,
                        const std::vector<Rect>& panels) {
    const auto meetsPanels = [&](Vec2 shift) {
        return MeetsAny(Reach(bubble, scale, pose.rest + shift, pose.heading, clear.sway), panels);
    };
    const Vec2 shift = ShiftClear(bubble, scale, pose.rest, pose.heading, clear);
    if (!meetsPanels(shift)) return shift;
    const Clearance offPanels{panels, clear.room, clear.habit, clear.sway};
    const Vec2 offThem = ShiftClear(bubble, scale, pose.rest, pose.heading, offPanels);
    return meetsPanels(offThem) ? shift : offThem;
}

/// Before it is placed, as its name takes room that it keeps clear too. On the way, over the stairs, the door, a gate
/// or a shop's corner, it shows what it leads through, with the same face or house as over the thing on its badge, so
/// that the player follows the one mark for one goal and never takes the way for where they stand; and without the
/// name, which there reads as if they stood on the stairs.
void Write(SceneObject& bubble, const TargetMarker& marker, const std::optional<HouseWay>& way,
           const std::array<Sprite, 4>& signs) {
    const Sprite own = marker.icon ? marker.icon : "icons/paw";
    const Sprite sign = way ? signs[static_cast<std::size_t>(way->through)] : Sprite{};
    bubble.Require("Picture").Require<UiImage>().sprite = sign ? sign : own;
    if (SceneObject* badge = bubble.Find(OffScreenIndicator::kBadge)) {
        badge->SetActive(static_cast<bool>(sign));
        badge->Require("Picture").Require<UiImage>().sprite = own;
    }
    SceneObject* name = bubble.Find(OffScreenIndicator::kLabel);
    if (!name) return;
    name->SetActive(!marker.label.empty() && (!way || marker.namedOnTheWay));
    auto& text = name->Require<UiText>();
    text.text = marker.label;
    // As wide as it is written, so as to keep clear of no more than it takes.
    UiRect& room = name->Require<UiRect>();
    room.Sized(std::min(text.PreferredWidth() + 2 * text.outlineWidth, kLongestNameUnits), room.Size().y);
}

void Show(SceneObject& bubble, Vec2 at, float heading) {
    bubble.Require<UiRect>().screenPosition = at;
    bubble.Require("Pointer").SetLocalRotation(Euler(0, 0, heading + 90));
    if (SceneObject* name = bubble.Find(OffScreenIndicator::kLabel))
        name->Require<UiRect>().anchoredPosition = {0, NameSide(heading) * kLabelOffsetUnits};
}

/// The pixel its pointer reaches as the bubble rests, its bob aside, which would have it dip in and out of another.
Vec2 PointerEnd(const Pose& pose, float reach) {
    const float turn = Radians(pose.heading);
    return pose.rest + Vec2(std::cos(turn), std::sin(turn)) * reach;
}

/// Pixels from `point` to a thing as it shows: to what it draws, nought within it; for a thing that draws nothing of
/// itself, to the line down it from the point over it.
float GapTo(Vec2 point, const OffScreenIndicator::Shown& thing) {
    if (thing.drawn) return thing.drawn->GapTo(point);
    const Vec3 nearest = ClosestPointOnSegment(Vec3(point, 0), Vec3(thing.top, 0), Vec3(thing.bottom, 0));
    return Length(point - Vec2(nearest));
}

/// Whether a pointer ending at `end` ends about as near one of `others` as its own thing, or nearer.
bool EndsNearAnother(Vec2 end, const OffScreenIndicator::Shown& own,
                     const std::vector<OffScreenIndicator::Shown>& others, float scale) {
    const float gap = GapTo(end, own) + kOwnByUnits * scale;
    return std::ranges::any_of(others, [&](const auto& other) { return GapTo(end, other) < gap; });
}

/// As far below its middle, where the marker stands, as the point over it is above.
OffScreenIndicator::Shown ShownOn(const Camera& camera, const TargetMarker& marker) {
    const Vec2 top(camera.WorldToScreen(marker.ThingPoint()));
    const Vec2 middle(camera.WorldToScreen(marker.Owner().Position()));
    return {top, 2.0f * middle - top, DrawnOnScreen(camera, marker.Owner())};
}

/// Where a bubble over its thing goes this frame: where its thing shows, and the room it rests in.
struct Hover {
    Vec3 top, low;  // on the screen: where it points first, and the lowest it may point on its figure
    float reach = 0;
    float bob = 0;
    bool inSight = false;
    Rect inset;         // the screen less the margins a bubble keeps from its edges
    float highest = 0;  // where it rests, as high as its disc and name stay on the screen as it bobs
    // Beside its thing, how far over it and to its side a bubble rests for its disc, at the lowest of its bob, to stay
    // over the tip and off the sight of it.
    Vec2 clearOfTip;

    /// Rests over its thing, or a pointer's length to `side` of it, no higher than `under`; `tip` is where it points.
    Pose Beside(float side, float under, Vec3& tip) const {
        tip = top;
        return Hovering(tip, low, reach, bob, inSight, inset, under, side);
    }

    /// To `side` of its thing and over it whatever the bob, slanting down to it, as close as that leaves it: the
    /// pointer may then stop short of the tip by a few pixels, which reads better than a disc dipping past it.
    Pose BesideOver(float side, Vec3& tip) const {
        Pose pose = Beside(side, std::min(highest, top.y + std::max(reach * kLeastSlant, clearOfTip.y)), tip);
        if (pose.aside != 0 && std::abs(pose.aside) < clearOfTip.x) {
            pose.aside = side * clearOfTip.x;
            pose.rest.x = pose.bobbed.x = tip.x + pose.aside;
        }
        return pose;
    }
};

/// A place a pointer's length from its thing, at its level or over it, or as far as `below` degrees under its level to
/// either side, whose pointer reaches the thing, clear of all it keeps clear of: of those, the nearest `near`. A
/// `below` under nought keeps it that far over its level.
std::optional<Pose> RoundTipReaching(const SceneObject& bubble, float scale, Vec3 tip, const Hover& hover, Vec2 near,
                                     const Clearance& clear, float below = 0) {
    std::optional<Pose> best;
    const float last = 180 + below;
    for (float degrees = -below;; degrees = std::min(degrees + kRingStepDegrees, last)) {
        const float turn = Radians(degrees);
        Pose pose;
        pose.rest = Vec2(tip) + Vec2(std::cos(turn), std::sin(turn)) * hover.reach;
        pose.bobbed = pose.rest + Vec2(0, hover.bob);
        pose.heading = HeadingTo(tip, pose.rest);
        const bool fits =
            ClearIn(Reach(bubble, scale, pose.rest, pose.heading, clear.sway), clear.obstacles, clear.room);
        if (fits && (!best || Length(pose.rest - near) < Length(best->rest - near))) best = pose;
        if (degrees >= last) break;
    }
    return best;
}

/// A place a pointer's length beside its thing, reaching it, clear of all it keeps clear of and not `astray`: over the
/// point over it, slanting down to it, where that leaves room, else level with it; else lower down it, as beside the
/// head of someone under a panel; and where the panels leave no room at its level either, as in the corner under the
/// clock and the money, a little below it; down past its waist where the panels cover the rest. Never straight under
/// it, pointing up, which would seem to mark what is above it. Where only below is left, as under the paper's edge, it
/// comes closer to the paper, `closer`, to stand over it or level with it after all.
template <typename Astray>
std::optional<Pose> BesideDownFigure(const SceneObject& bubble, float scale, const Hover& hover, Vec2 near,
                                     const Clearance& clear, const Clearance& closer, const Astray& astray) {
    const auto first = [&](const Clearance& tier, std::initializer_list<float> belows) -> std::optional<Pose> {
        for (int step = 0; step <= kFigureTips; ++step) {
            const float down = kPastWaistShare * static_cast<float>(step) / kFigureTips;
            const Vec3 tip = hover.top + (hover.low - hover.top) * down;
            for (const float below : belows)
                if (const std::optional<Pose> round = RoundTipReaching(bubble, scale, tip, hover, near, tier, below);
                    round && !astray(*round))
                    return round;
        }
        return std::nullopt;
    };
    const std::initializer_list<float> overOrLevel{-kOverLevelDegrees, 0.f};
    if (std::optional<Pose> level = first(clear, overOrLevel)) return level;
    std::optional<Pose> below = first(clear, {kBesideBelowDegrees});
    if (!below) return std::nullopt;
    std::optional<Pose> closeBy = first(closer, overOrLevel);
    return closeBy ? closeBy : below;
}

Hover HoverFor(const SceneObject& bubble, const Camera& camera, const Figure& figure, float reach, float scale) {
    const float sway = OffScreenIndicator::kBobUnits * scale;
    const Rect screen = camera.PixelRect();
    const float margin = reach * kEdgeMargins;
    Hover hover;
    hover.top = camera.WorldToScreen(figure.top);
    hover.low = camera.WorldToScreen(figure.low);
    hover.reach = reach;
    hover.bob = sway * std::sin(2 * kPi * OffScreenIndicator::kBobsPerSecond * Time::Now());
    hover.inSight = hover.top.z > LeastSight() && screen.Contains(Vec2(hover.top));
    hover.inset = {screen.min + margin / 2, screen.size - margin};
    // A pixel to spare.
    const float overRest = DiscAndName(bubble, scale, Vec2(0), kPointingDown, Vec2(0, sway)).Max().y + 1;
    hover.highest = std::min(hover.inset.Max().y, screen.Max().y - overRest);
    const Vec2 disc = bubble.Require<UiRect>().ScreenRect().size / 2.0f;
    hover.clearOfTip = Vec2(kTipClearUnits * scale + disc.x, disc.y + sway) + kSparePixels;
    return hover;
}

/// What a bubble keeps clear of this frame, and where it may go.
Clearance ClearanceFor(std::vector<Rect> obstacles, bool over, Vec2 movedAside, const Rect& screen, float scale) {
    const float sway = OffScreenIndicator::kBobUnits * scale;
    // It keeps clear from where it rests and as far as it bobs, so that it keeps still beside what it keeps clear of.
    // Over its thing it bobs on the screen; at the edge, in and out of it.
    const Vec2 swaying = over ? Vec2(0, sway) : Vec2(sway);
    const Rect room = over ? screen : Rect{screen.min - swaying, screen.size + 2.0f * swaying};
    return {std::move(obstacles), room, Normalized(movedAside) * kHabitUnits * scale, swaying};
}

/// Beside its thing, as under the menu buttons, it takes the other side where that is clear and this is not. With no
/// room over its thing, as just under the paper's edge, it stands close beside it, slanting down to it, rather than
/// further off.
void TakeRoomBeside(const SceneObject& bubble, float scale, const Hover& hover, float side, const Clearance& clear,
                    Pose& pose, Vec3& tip) {
    if (pose.aside != 0 && Crowded(bubble, scale, pose, clear)) {
        Vec3 otherTip;
        const Pose other = hover.Beside(-side, hover.highest, otherTip);
        if (!Crowded(bubble, scale, other, clear)) pose = other, tip = otherTip;
    }
    if (!hover.inSight || pose.aside != 0 || !Crowded(bubble, scale, pose, clear)) return;
    Vec3 besideTip;  // where the pose tried points
    const auto takeIfRoom = [&](const Pose& there) {
        if (Crowded(bubble, scale, there, clear)) return false;
        pose = there, tip = besideTip;
        return true;
    };
    for (const float way : {side, -side})
        if (takeIfRoom(hover.BesideOver(way, besideTip))) return;
    // Where even that leaves no room, as just under the paper's edge, flatter, its disc lower than the tip.
    for (const float slant : {kFlattestSlant, kNearlyLevelSlant})
        for (const float way : {side, -side})
            if (takeIfRoom(hover.Beside(way, std::min(hover.highest, hover.top.y + hover.reach * slant), besideTip)))
                return;
}

/// Over its thing, it moves aside off what it keeps clear of, pointer and all, leaving its thing in sight and not
/// going under it where it can. Returns the whole move.
Vec2 MoveAsideOverThing(const SceneObject& bubble, float scale, Vec3 tip, float reach, Pose& pose, Clearance clear,
                        const std::vector<Rect>& figures, const std::vector<Rect>& panels) {
    const Vec2 resting = pose.rest;
    const std::vector<Rect> firm = clear.obstacles;
    clear.obstacles.push_back(AroundTip(tip, reach, scale));
    // Where there is no room over it or beside it, as under a panel at the top, it may go under after all.
    Clearance overIt = clear;
    overIt.obstacles.push_back(UnderTip(bubble, scale, tip, reach, clear));
    Pose tried = pose;
    Vec2 shift = MoveAsideOffFigures(bubble, scale, tip, tried, overIt, figures, firm);
    if (ClearIn(DiscAndName(bubble, scale, tried.rest, tried.heading, clear.sway), overIt.obstacles, clear.room))
        pose = tried;
    else
        shift = MoveAsideOffFigures(bubble, scale, tip, pose, clear, figures, firm);
    // Its pointer turned to its thing may still reach into a panel or the news, with no move aside left.
    if (MeetsAny(Reach(bubble, scale, pose.rest, pose.heading, clear.sway), panels)) {
        std::vector<Rect> offAll = overIt.obstacles;
        offAll.insert(offAll.end(), figures.begin(), figures.end());
        if (RestRoundTipIfFound(bubble, scale, tip, reach, pose, {offAll, overIt.obstacles, clear.obstacles, panels},
                                clear))
            shift = pose.rest - resting;
    }
    return shift;
}

/// What a bubble over its thing lays itself out round, the same whichever side of it it takes.
struct Surroundings {
    std::vector<Rect> figures, panels;
    bool onTheWay = false;
    OffScreenIndicator::Shown own;
    std::vector<OffScreenIndicator::Shown> others;
    std::vector<Rect> firm, close;  // all it keeps clear of; the same, less far of what it may stand close to
};

/// A bubble over its thing, laid out to one side.
struct Laid {
    Pose pose;
    Vec3 tip;
    Vec2 shift;

    Vec2 MovedAside() const { return shift + Vec2(pose.aside, 0); }
};

/// Which way, each of across and up, a move aside goes: -1, 0 or 1.
Vec2 WayAside(Vec2 moved) {
    const auto way = [](float pixels) {
        return std::abs(pixels) < kAsideDeadPixels ? 0.f : std::copysign(1.f, pixels);
    };
    return {way(moved.x), way(moved.y)};
}

/// Lays a bubble out over its thing, standing to `side` where there is no room right over it. It changes nothing, so
/// that each side may be tried.
Laid LayOutOverThing(const SceneObject& bubble, float scale, const Hover& hover, float side, const Clearance& clear,
                     const Surroundings& around) {
    Laid laid;
    Pose& pose = laid.pose;
    Vec3& tip = laid.tip;
    Vec2& shift = laid.shift;
    pose = hover.Beside(side, hover.highest, tip);
    TakeRoomBeside(bubble, scale, hover, side, clear, pose, tip);
    const Pose unmoved = pose;
    shift = MoveAsideOverThing(bubble, scale, tip, hover.reach, pose, clear, around.figures, around.panels);
    if (around.onTheWay) return laid;
    // Moved aside so far that its pointer ends nearer another piece than its own, as off her onto the cheese behind
    // the egg it marks, it would be read as the other's. It tries moving aside off what it must keep clear of alone,
    // then resting where it first rested, each clear of all it keeps clear of; then, with another thing's top so close
    // to its own that nothing is clear of both, a pointer's length round its own, off other bubbles, the panels and
    // other things' tops; and last straight over it, whatever it hides there.
    const auto astray = [&](const Pose& tried) {
        return EndsNearAnother(PointerEnd(tried, hover.reach), around.own, around.others, scale);
    };
    Clearance firm = clear;
    firm.obstacles = around.firm;
    // Moved aside, a pose rests where it was moved to.
    const auto clearIn = [&](const Pose& tried, const Clearance& of) {
        return ClearIn(Reach(bubble, scale, tried.rest, tried.heading, of.sway), of.obstacles, of.room);
    };
    const auto offOtherTops = [&](const Pose& tried) {
        const Rect disc = DiscAndName(bubble, scale, tried.rest, tried.heading, clear.sway);
        return std::ranges::none_of(around.others,
                                    [&](const OffScreenIndicator::Shown& other) { return disc.Contains(other.top); });
    };
    if (astray(pose)) {
        Pose firmOnly = unmoved;
        const Vec2 firmShift = MoveAsideOver(bubble, scale, tip, firmOnly, clear);
        Vec3 overTip;
        const Pose straight = hover.Beside(side, hover.highest, overTip);
        const std::optional<Pose> round = RoundTipReaching(bubble, scale, tip, hover, pose.rest, firm);
        const auto take = [&](const Pose& tried, Vec2 moved, bool fits) {
            if (!fits || astray(tried)) return false;
            pose = tried, shift = moved;
            return true;
        };
        const bool taken = take(firmOnly, firmShift, clearIn(firmOnly, clear)) ||
                           take(unmoved, Vec2(0), clearIn(unmoved, clear)) ||
                           (round && take(*round, Vec2(0), offOtherTops(*round)));
        // Straight over it the pointer ends on its own, whatever stands just behind.
        if (!taken) pose = straight, shift = Vec2(0);
    }
    // Moved aside so far that its pointer stops short of its thing, as off the quest panel over someone under it,
    // it would seem to mark what it stops at, the stairs behind them: it stands a pointer's length beside them
    // instead, reaching them, where that is clear of the panels, the other bubbles and her, whom a move aside off
    // her leaves in sight.
    if (Length(PointerEnd(pose, hover.reach) - Vec2(tip)) > kShortOfTipUnits * scale) {
        Clearance besideThem = firm, closeBeside = firm;
        closeBeside.obstacles = around.close;
        for (Clearance* tier : {&besideThem, &closeBeside})
            tier->obstacles.insert(tier->obstacles.end(), around.figures.begin(), around.figures.end());
        if (const std::optional<Pose> beside =
                BesideDownFigure(bubble, scale, hover, pose.rest, besideThem, closeBeside, astray))
            pose = *beside, shift = Vec2(0);
    }
    return laid;
}

/// Of the two sides of its thing, the one that moves it aside less; `first` where they move it about the same.
Laid LesserMoveAside(const Laid& first, const Laid& other) {
    return Length(other.MovedAside()) + kAsideDeadPixels < Length(first.MovedAside()) ? other : first;
}

/// Off the screen, or too near its edge: it rests at the edge on the way to `point`, turning there at a steady pace,
/// and moves aside along it. Returns the move aside.
Vec2 WaitAtEdge(const SceneObject& bubble, float scale, TargetMarker& marker, bool onTheWay, const Camera& camera,
                Vec3 point, const Hover& hover, const Clearance& clear, const std::vector<Rect>& panels, Pose& pose) {
    TargetMarker::EdgeHeading& last = onTheWay ? marker.wayEdgeHeading : marker.edgeHeading;
    const TargetMarker::EdgeHeading& other = onTheWay ? marker.edgeHeading : marker.wayEdgeHeading;
    const float heading = EasedHeading(last, other, marker.restedInside, camera.PixelRect().Center(),
                                       onTheWay ? WayToWayPoint(camera, point) : WayOnScreen(camera, point));
    pose = AtEdge(camera, heading, hover.reach * kEdgeMargins, hover.bob);
    // A panel in a corner, as the money counter, is edge too: it slides along the panel's rim as it turns, rather than
    // hopping from one side of the panel to the other.
    const Rect reach = Reach(bubble, scale, Vec2(0), pose.heading, clear.sway);
    const Vec2 shortOf = RestShortOfPanels(camera.PixelRect().Center(), pose.rest, reach, panels) - pose.rest;
    pose.rest += shortOf;
    const Vec2 shift = ShiftClearOfPanels(bubble, scale, pose, clear, panels);
    pose.rest += shift;
    return shortOf + shift;
}

}  // namespace

void OffScreenIndicator::OnLateFrame() {
    const Camera* camera = Camera::Main();
    std::size_t used = 0;
    TargetMarkers& markers = Use<TargetMarkers>();
    markers.drawnAt.clear();
    markers.drawnFor.clear();
    const auto draw = [&](TargetMarker& marker, bool onTheWay) {
        if (used == bubbles.size()) bubbles.emplace_back(bubbleTemplate.Instantiate(&Owner()));
        const Placed placed = Point(*bubbles[used++], marker, onTheWay, *camera, markers.drawnAt);
        markers.drawnAt.push_back(placed.reach);
        markers.drawnFor.push_back({&marker, onTheWay, placed.pointerEnd});
    };
    thingsPointedAt.clear();
    const std::vector<TargetMarker*> pointing = camera ? OneBubbleAWay(markers.all) : std::vector<TargetMarker*>();
    for (const TargetMarker* marker : pointing)
        if (marker->InView(*camera)) thingsPointedAt.emplace_back(marker, camera->WorldToScreen(marker->ThingPoint()));
    // One goal has one bubble: while the way there is shut it stands on the way, even with the thing in view, so that
    // she is never shown two to choose between, one of them straight at the fence or a wall.
    for (TargetMarker* marker : pointing) draw(*marker, marker->WayPoint().has_value());
    for (std::size_t index = 0; index < bubbles.size(); ++index) bubbles[index]->SetActive(index < used);
}

std::vector<Rect> OffScreenIndicator::FiguresOnScreen(const Camera& camera, float scale) const {
    std::vector<Rect> seen;
    const float gap = kFigureGapUnits * scale;
    for (const UIFollowTransform::Body& figure : keepClearOfFigures) {
        if (!figure.object || !figure.object->ActiveInHierarchy()) continue;
        if (const std::optional<Rect> body = BodyOnScreen(camera, figure))
            seen.push_back({body->min - gap, body->size + 2 * gap});
    }
    return seen;
}

std::vector<Rect> OffScreenIndicator::OtherThingsOnScreen(const TargetMarker& marker, float reach, float scale) const {
    std::vector<Rect> seen;
    for (const auto& [other, tip] : thingsPointedAt)
        if (other != &marker && tip.z > LeastSight()) seen.push_back(AroundTip(tip, reach, scale));
    return seen;
}

std::vector<OffScreenIndicator::Shown> OffScreenIndicator::OthersOnScreen(const TargetMarker& marker,
                                                                          const Camera& camera) const {
    std::vector<Shown> seen;
    // One of the same kind, as another egg, it may point by: it reads as the same.
    const auto add = [&](const TargetMarker& other) {
        if (other.icon != marker.icon && camera.WorldToScreen(other.ThingPoint()).z > LeastSight())
            seen.push_back(ShownOn(camera, other));
    };
    for (const auto& pointed : thingsPointedAt)
        if (pointed.first != &marker) add(*pointed.first);
    for (const TargetMarker* other : Use<TargetMarkers>().laidOut)
        if (other && other != &marker && other->Owner().ActiveInHierarchy() && !other->PointsNow()) add(*other);
    return seen;
}

void OffScreenIndicator::OnDisable() {
    Use<TargetMarkers>().drawnAt.clear();
    Use<TargetMarkers>().drawnFor.clear();
}

OffScreenIndicator::Placed OffScreenIndicator::Point(SceneObject& bubble, TargetMarker& marker, bool onTheWay,
                                                     const Camera& camera, const std::vector<Rect>& drawnBefore) const {
    const float scale = Owner().GetInParents<Canvas>()->Scale();
    const std::optional<HouseWay> way = onTheWay ? marker.Way() : std::nullopt;
    const Figure figure = way ? Figure{way->point, way->point} : PointedAt(marker, camera, hiders);
    Write(bubble, marker, way, waySigns);
    Vec2& movedAside = way ? marker.wayBubbleMovedAside : marker.bubbleMovedAside;
    float& turnedAsideAt = way ? marker.wayBubbleTurnedAsideAt : marker.bubbleTurnedAsideAt;
    const Hover hover = HoverFor(bubble, camera, figure, pointerLength * scale, scale);
    const float side = SideFor(movedAside, hover.top, camera.PixelRect());
    Vec3 tip;
    Pose pose = hover.Beside(side, hover.highest, tip);
    const bool faded = !way && marker.fadedFromView && marker.fadedFromView();
    const bool over = !faded && (hover.inSight || (hover.top.z > LeastSight() && hover.inset.Contains(pose.rest)));
    const Clearance clear = ClearanceFor(ObstaclesFor(marker, way.has_value(), drawnBefore, scale), over, movedAside,
                                         camera.PixelRect(), scale);
    // What it must never cover, whatever else gives way: the panels and the news.
    const std::vector<Rect> panels = VisibleAreas(keepClearOf, kBubbleClearance * scale);
    Vec2 shift;
    if (over) {
        Surroundings around{FiguresOnScreen(camera, scale), panels, way.has_value()};
        if (!way) {
            around.own = ShownOn(camera, marker);
            around.others = OthersOnScreen(marker, camera);
            around.firm = ObstaclesFor(marker, true, drawnBefore, scale);
            around.close = ObstaclesFor(marker, true, drawnBefore, scale, true);
        }
        Laid laid = LayOutOverThing(bubble, scale, hover, side, clear, around);
        // A while after it last turned aside, it takes the side that moves it less, so that where it stands never
        // hangs on the way it happened to go as she walked and turned, as off her to the far side of an egg at her
        // feet.
        if (Time::RealNow() - turnedAsideAt >= kHoldAsideSeconds)
            laid = LesserMoveAside(laid, LayOutOverThing(bubble, scale, hover, -side, clear, around));
        pose = laid.pose, shift = laid.shift;
    } else {
        shift = WaitAtEdge(bubble, scale, marker, way.has_value(), camera, figure.top, hover, clear, panels, pose);
    }
    // Over its thing, the move aside is in its rest already.
    if (over) marker.restedInside = {pose.rest, Time::Frame()};
    const Vec2 moved = shift + Vec2(pose.aside, 0);
    if (WayAside(moved) != WayAside(movedAside)) turnedAsideAt = Time::RealNow();
    movedAside = moved;
    Show(bubble, pose.bobbed + shift, pose.heading);
    return {Reach(bubble, scale, pose.rest, pose.heading, clear.sway), PointerEnd(pose, hover.reach)};
}

std::vector<Rect> OffScreenIndicator::ObstaclesFor(const TargetMarker& marker, bool onTheWay,
                                                   const std::vector<Rect>& drawnBefore, float scale,
                                                   bool close) const {
    // Two things side by side, as an egg and the butter, or a villager and a cat, have bubbles side by side.
    std::vector<Rect> obstacles;
    if (close) {
        std::vector<Ref<UiRect>> far;
        std::ranges::copy_if(keepClearOf, std::back_inserter(far), [&](const Ref<UiRect>& part) {
            return std::ranges::find(mayStandCloseTo, part) == mayStandCloseTo.end();
        });
        obstacles = VisibleAreas(far, kBubbleClearance * scale);
        const std::vector<Rect> near = VisibleAreas(mayStandCloseTo, kCloseToPanelsUnits * scale);
        obstacles.insert(obstacles.end(), near.begin(), near.end());
    } else {
        obstacles = VisibleAreas(keepClearOf, kBubbleClearance * scale);
    }
    obstacles.insert(obstacles.end(), drawnBefore.begin(), drawnBefore.end());
    // Over a cheese beside the tomato it marks, a bubble would seem the cheese's.
    if (!onTheWay) {
        const std::vector<Rect> others = OtherThingsOnScreen(marker, pointerLength * scale, scale);
        obstacles.insert(obstacles.end(), others.begin(), others.end());
    }
    return obstacles;
}

}  // namespace mirelo
