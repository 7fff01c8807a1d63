#include "game/player/camera/see_through.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr int kFramesBetweenLooks = 6;
constexpr PropertyId kInk = "_Ink";  // how strongly the outline of a thing drawn solid is inked
// Metres: the waist and the face. What hides no more than her feet and knees, such as a bed she stands beside, leaves
// her easy to read.
constexpr float kSightedHeights[] = {0.6f, 1.25f};
constexpr float kSightedSides[] = {-0.2f, 0, 0.2f};  // metres across the view: the shoulders and the middle
constexpr float kLegHeights[] = {0.1f, 0.35f};       // metres: her feet and her knees
// A hedge that she walks on behind is looked for where the sight lines to her legs will be this long ahead, so that it
// has cleared away by then: the next look and the clearing itself take about as long.
constexpr float kLegsLookAheadSeconds = 0.25f;
constexpr float kFootingMetres = 0.3f;
// Wider than the widest bed or sofa, a piece of furniture is a room's wallpaper or floor, never a seat.
constexpr float kWidestSeatMetres = 3;
constexpr float kJumpMetres = 2;
constexpr float kFarthestEyeMetres = 12;
// A body's box is measured again only every few frames, while it may turn or stretch, as on a potion.
constexpr float kBodyReachSlackMetres = 0.5f;
constexpr float kLookedAroundEyeMetres = 1.5f;  // besides the way to the player
constexpr float kUprightShare = 2;              // how many times as tall as wide a trunk or a post is, at least
// A piece whose bottom is higher than this off the ground its thing stands on hangs, such as a lamp-post's banner. One
// that hangs at the camera's height fills the view as a trunk does, although it is shorter and not as slim.
constexpr float kHangsAboveMetres = 0.3f;
constexpr float kHangingUprightShare = 1;
// What stands no higher than this below the lens is looked down on, as a fence or a bench is, and does not loom.
constexpr float kLoomsBelowLensMetres = 0.5f;
// Of the way to her: what stands beside her, as near as she is, is drawn no bigger than she is.
constexpr float kLoomsNearerShare = 0.9f;
// A signpost's post made exactly as tall as the least hiding height is that tall, however its bounds round.
constexpr float kHeightSlackMetres = 0.01f;
// A low thing no wider than this, such as a chest, a bench or a bush, reads as one thing: a ghost of its lid over a
// solid box hides her as much as before and looks broken. A longer one, such as a bridge, fades where it is in the way.
constexpr float kOneThingMetres = 2.5f;
// Of her body's height: her knees and her middle, which a load held over her head hides first.
constexpr float kLoadSightedShares[] = {0.25f, 0.5f};

/// Calls `each` with the corners of every triangle of the piece, in its object's space, until it returns true.
template <class Each>
bool AnyTriangle(const Mesh& mesh, const MeshPiece& piece, const Each& each) {
    const auto& points = mesh.positions;
    const auto& indices = piece.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (each(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]])) return true;
    return false;
}

bool Crosses(const SceneObject& object, const Mesh& mesh, const MeshPiece& piece, Vec3 from, Vec3 to) {
    const Vec3 start = object.WorldToLocal(from), end = object.WorldToLocal(to);
    return AnyTriangle(mesh, piece,
                       [&](Vec3 a, Vec3 b, Vec3 c) { return SegmentCrossesTriangle(start, end, a, b, c); });
}

// A surface lies on its collider, or near it, and the camera rests a little way off.
constexpr float kColliderSlackMetres = 0.15f;

Bounds AroundCollider(const Collider& collider) {
    Bounds box = collider.WorldBounds();
    box.min -= kColliderSlackMetres;
    box.max += kColliderSlackMetres;
    return box;
}

bool InAny(const std::vector<Bounds>& boxes, Vec3 point) {
    return std::ranges::any_of(boxes, [point](const Bounds& box) { return box.Contains(point); });
}

/// Whether the piece comes within `reach` of a point anywhere that `held` does not hold it.
template <class Held>
bool Reaches(const SceneObject& object, const Mesh& mesh, const MeshPiece& piece, Vec3 point, float reach,
             const Held& held) {
    const Vec3 scale = object.WorldScale();
    const float localReach = reach / std::min({scale.x, scale.y, scale.z});
    const Vec3 local = object.WorldToLocal(point);
    return AnyTriangle(mesh, piece, [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 nearest = ClosestPointOnTriangle(local, a, b, c);
        return SqrLength(nearest - local) < localReach * localReach && !held(object.LocalToWorld(nearest));
    });
}

float Volume(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y * size.z;
}

// A lamp-post's banner hangs a hair's breadth off the post, and the paw painted on it a hair's breadth off the cloth.
constexpr float kHangingGapMetres = 0.02f;

bool NearlyMeet(const Bounds& a, const Bounds& b) {
    Bounds grown = a;
    grown.min -= kHangingGapMetres;
    grown.max += kHangingGapMetres;
    return grown.Overlaps(b);
}

/// Whether a holder rises to what it holds, as a post or a trunk does, rather than being the broad foot that a pole
/// stands in, such as a parasol's table, which is no band down the picture once the pole is gone.
bool HoldsItUp(const Bounds& holder) {
    const Vec3 size = holder.Size();
    return size.y >= kHangingUprightShare * std::max(size.x, size.z);
}

/// Whether the piece lies between the bottom and the top of another, as a banner or a sign does beside its post.
bool HangsWithin(const Bounds& piece, const Bounds& holder) {
    return piece.min.y > holder.min.y + kHangingGapMetres && piece.max.y < holder.max.y;
}

/// Whether a piece that meets another is smaller and so fades with it, such as a trunk's bough, unless it is the one
/// that holds the other up, as a signpost's post is slimmer than its signs.
bool SmallerThan(const Bounds& piece, const Bounds& holder) {
    return Volume(piece) < Volume(holder) && !HangsWithin(holder, piece);
}

/// How much of the view's width the piece spans, seen from above.
float SpanDegrees(const Bounds& piece, Vec3 eye) {
    const float width = std::max(piece.Size().x, piece.Size().z);
    const float away = Length(Flat(piece.Center() - eye));
    return away <= width / 2 ? 180 : 2 * Degrees(std::atan(width / 2 / away));
}

/// How near the middle of the picture, seen from above, the box comes: as the nearest of its corners does, unless the
/// way to the player passes through it.
float AngleOffTheLine(const Bounds& box, Vec3 eye, Vec3 toPlayer) {
    Bounds footprint = box;
    footprint.min.y = eye.y - 1;
    footprint.max.y = eye.y + 1;
    if (SegmentMeetsBox(eye, eye + toPlayer, footprint)) return 0;
    float least = 180;
    for (const float x : {box.min.x, box.max.x})
        for (const float z : {box.min.z, box.max.z})
            least = std::min(least, Angle(Vec3(x - eye.x, 0, z - eye.z), toPlayer));
    return least;
}

/// Whether any of the box is seen by the main camera.
bool InThePicture(const Bounds& box) {
    const Camera& camera = *Camera::Main();
    Bounds seen;  // of the corners ahead of the lens, on the screen
    for (int corner = 0; corner < 8; ++corner) {
        if (const Vec3 on = camera.WorldToViewport(box.Corner(corner)); on.z > 0) seen.Include(on);
    }
    return !seen.Empty() && seen.max.x > 0 && seen.min.x < 1 && seen.max.y > 0 && seen.min.y < 1;
}

/// Draws `material` as `solid` is, at that opacity; once solid again, its outline inked in that far.
void Tint(Material& material, const Material& solid, float opacity, bool solidAgain, float ink) {
    material = solid;
    if (solidAgain) return material.SetFloat(kInk, ink);
    material.state.blend = Blend::Alpha;
    material.state.depthFirst = true;
    material.SetMainColor(solid.MainColor().WithAlpha(opacity));
}

}  // namespace

// A banner or a sign, however broad, hangs from the post that it meets within its height, unless it rests on something
// lower, as a stall's counter top does on the counter rather than on the post beside it.
SeeThrough::Pieces::Pieces(const Mesh& mesh)
    : pieces(SplitIntoPieces(mesh)), touching(pieces.size()), heldBy(pieces.size()), strungFrom(pieces.size()) {
    std::vector<std::vector<std::size_t>> meeting(pieces.size());
    for (std::size_t a = 0; a < pieces.size(); ++a)
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            const Bounds &one = pieces[a].bounds, &other = pieces[b].bounds;
            if (NearlyMeet(one, other)) meeting[a].push_back(b), meeting[b].push_back(a);
        }
    const auto restsElsewhere = [&](std::size_t piece, std::size_t holder) {
        return std::ranges::any_of(meeting[piece], [&](std::size_t under) {
            return under != holder && pieces[under].bounds.min.y < pieces[piece].bounds.min.y - kHangingGapMetres;
        });
    };
    for (std::size_t holder = 0; holder < pieces.size(); ++holder)
        for (const std::size_t piece : meeting[holder]) {
            const Bounds &held = pieces[piece].bounds, &by = pieces[holder].bounds;
            if (SmallerThan(held, by) || (HangsWithin(held, by) && !restsElsewhere(piece, holder)))
                touching[holder].push_back(piece), heldBy[piece].push_back(holder);
        }
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) FindWhatItIsStrungFrom(piece, meeting[piece]);
}

// A string hangs within posts that stand apart, as bunting does between its two, and rests on nothing else, though the
// smaller things that hang from it, such as pennants, come lower. Held so by both, it rests on neither, so that neither
// holds it above.
void SeeThrough::Pieces::FindWhatItIsStrungFrom(std::size_t piece, const std::vector<std::size_t>& meeting) {
    const Bounds& string = pieces[piece].bounds;
    std::vector<std::size_t> posts;
    for (const std::size_t other : meeting) {
        const Bounds& by = pieces[other].bounds;
        if (HangsWithin(string, by))
            posts.push_back(other);
        else if (by.min.y < string.min.y - kHangingGapMetres && !SmallerThan(by, string))
            return;
    }
    const auto apart = [&](std::size_t one) {
        return std::ranges::any_of(
            posts, [&](std::size_t other) { return !NearlyMeet(pieces[one].bounds, pieces[other].bounds); });
    };
    if (std::ranges::any_of(posts, apart)) strungFrom[piece] = std::move(posts);
}

bool SeeThrough::Standing::HoldsTheCamera(Vec3 point) const {
    return InAny(stoppers, point) && !InAny(slim, point);
}

void SeeThrough::OnFirstFrame() {
    for (SceneObject* thing : scenery) Add(*thing, leastHidingHeight).outdoors = true;
    for (SceneObject* thing : fittings) Add(*thing, leastFittingHeight);
    // A continued game lays out its furniture, and so has a room looked over, before this frame.
    for (SceneObject* room : rooms) Refit(*room);
    for (SceneObject* door : doors) Add(*door, leastFittingHeight).swings = true;
    for (SceneObject* thing : opening) {
        Standing& opens = Add(*thing, leastHidingHeight);
        opens.outdoors = opens.swings = true;
    }
    for (SceneObject* person : people)
        for (Collider* body : person->GetAllInChildren<Collider>(Inactive::Include))
            if (!body->isTrigger) {
                crowd.push_back(Figure{person, body});
                break;
            }
    for (SceneObject* bunting : hung) {
        Figure& strung = crowd.emplace_back(Figure{bunting});
        for (MeshRenderer* renderer : bunting->GetAllInChildren<MeshRenderer>(Inactive::Include))
            strung.drawn.emplace_back(renderer);
    }
}

SeeThrough::Standing& SeeThrough::Add(SceneObject& thing, float hidingHeight, const SceneObject* room) {
    Standing& found = standing.emplace_back();
    found.leastHidingHeight = hidingHeight;
    found.room = room;
    if (room == &thing) piecesIn[room] = thing.Children().size();
    for (MeshRenderer* renderer : thing.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // A room's pieces are drawn by one mesh, but for a moment in furniture mode, each by itself.
        if (!renderer->mesh || (room && !renderer->Enabled())) continue;
        Part& part = found.parts.emplace_back(Part{renderer, renderer->mesh});
        Measure(part);
        found.bounds.Include(part.bounds);
    }
    if (room == &thing)
        for (SceneObject* piece : thing.Children()) {
            Bounds around;
            for (const MeshRenderer* renderer : piece->GetAllInChildren<MeshRenderer>(Inactive::Include))
                if (renderer->mesh) around.Include(renderer->WorldBounds());
            if (!around.Empty()) found.furniture.push_back(around);
        }
    for (const Collider* collider : thing.GetAllInChildren<Collider>(Inactive::Include)) {
        if (collider->isTrigger) continue;
        const bool stops = MaskHas(cameraStoppers, collider->Owner().layer);
        (stops ? found.stoppers : found.slim).push_back(AroundCollider(*collider));
    }
    return found;
}

// What was veiled there is shown whole again, and the room's pieces are found anew. Its old meshes may be gone, and
// another take their place in memory.
void SeeThrough::Refit(SceneObject& room) {
    const auto inRoom = [&room](const Standing& thing) { return thing.room == &room; };
    const auto veiledThere = [&](const Veiled& cut) {
        return std::ranges::any_of(standing, [&](const Standing& thing) {
            return inRoom(thing) &&
                   std::ranges::any_of(thing.parts, [&](const Part& part) { return &part == cut.part; });
        });
    };
    for (Veiled& cut : veiled)
        if (veiledThere(cut)) Unveil(cut);
    std::erase_if(veiled, veiledThere);
    for (const Standing& thing : standing)
        if (inRoom(thing))
            for (const Part& part : thing.parts) piecesOf.erase(part.mesh.get());
    std::erase_if(standing, inRoom);
    Add(room, leastFittingHeight, &room);
}

bool SeeThrough::MayFade(const SceneObject& object) const {
    const auto holds = [&object](const SceneObject* thing) { return thing && object.IsWithin(*thing); };
    return std::ranges::any_of(scenery, holds) || std::ranges::any_of(fittings, holds) ||
           std::ranges::any_of(rooms, holds) || std::ranges::any_of(doors, holds) ||
           std::ranges::any_of(opening, holds);
}

void SeeThrough::Measure(Part& part) {
    const SceneObject& placed = part.renderer->Owner();
    part.measuredPose = placed.PoseVersion();
    part.bounds = part.renderer->WorldBounds();
    if (!part.split) return;
    part.pieceBounds.clear();
    for (const MeshPiece& piece : part.split->pieces)
        part.pieceBounds.push_back(piece.bounds.Transformed(placed.WorldMatrix()));
}

// In furniture mode each piece is drawn by itself, and the one in hand is moved about; a door or a lid swings.
void SeeThrough::FollowWhatMoves() {
    for (Standing& thing : standing) {
        if (!thing.room && !thing.swings) continue;
        bool moved = false;
        for (Part& part : thing.parts)
            if (part.renderer && part.renderer->Owner().PoseVersion() != part.measuredPose) Measure(part), moved = true;
        if (!moved) continue;
        thing.bounds = {};
        for (const Part& part : thing.parts) thing.bounds.Include(part.bounds);
    }
}

// A piece bought or brought out in furniture mode is put down in a room, and fades there at once, as the others do.
void SeeThrough::TakeInWhatIsPutDown() {
    for (SceneObject* room : rooms) {
        if (!room || room->Children().size() == piecesIn[room]) continue;
        piecesIn[room] = room->Children().size();
        for (SceneObject* piece : room->Children())
            if (piece->GetInChildren<MeshRenderer>() && !Knows(*piece)) Add(*piece, leastFittingHeight, room);
    }
}

bool SeeThrough::Knows(const SceneObject& piece) const {
    return std::ranges::any_of(standing, [&piece](const Standing& thing) {
        return std::ranges::any_of(thing.parts, [&piece](const Part& part) {
            return part.renderer && part.renderer->Owner().IsWithin(piece);
        });
    });
}

void SeeThrough::Unveil(Veiled& cut) {
    for (Veil& veil : cut.veils)
        if (veil.faded) Destroy(veil.faded->Owner());
    if (cut.rest) Destroy(cut.rest->Owner());
    if (cut.part->renderer) ShowSolid(cut, true);
}

// A room that is hidden, as the upper floor is from below, only casts shadows; a veiled part does too. A piece in hand
// is what the player is placing, so it stays in sight.
bool SeeThrough::Drawn(const Standing& thing, const Part& part) const {
    if (!thing.room) return true;
    if (!part.renderer->Owner().IsWithin(*thing.room)) return false;
    return std::ranges::find(veiled, &part, &Veiled::part) != veiled.end() ||
           (part.renderer->Enabled() && part.renderer->shadows != ShadowCasting::ShadowsOnly);
}

void SeeThrough::OnLateFrame() {
    TakeInWhatIsPutDown();
    FollowWhatMoves();
    FollowTheLoad();
    if (const Camera* camera = Camera::Main()) {
        const Vec3 eye = camera->Owner().Position();
        if (settling || Time::Frame() % kFramesBetweenLooks == 0)
            FindWhatHidesThePlayer(eye), FindWhoHidesThePlayer(eye);
        // The camera can swing into something within a few frames, so this is looked at in every one.
        FindWhatIsAtTheLens(eye);
    }
    ShowWhoSheTalksWith();
    FadeFigures();
    // A room's old mesh may go before the room is looked over again.
    std::erase_if(veiled, [](const Veiled& cut) { return !cut.part->renderer; });
    for (Veiled& cut : veiled) {
        for (Veil& veil : cut.veils) Fade(veil, *cut.part->renderer);
        if (std::erase_if(cut.veils, [](const Veil& veil) { return !veil.faded; }) > 0) cut.recut = true;
        if (cut.recut) Recut(cut);
    }
    std::erase_if(veiled, [](const Veiled& cut) { return cut.veils.empty(); });
    settling = false;
}

float SeeThrough::Step(float seconds) const {
    return settling ? 1 : Time::RealDelta() / seconds;
}

// Only a part that the camera comes near is split, the first time, so that the village loads without a stall. Things of
// one model share their pieces.
SeeThrough::Part& SeeThrough::Split(Part& part) {
    if (part.split) return part;
    auto& split = piecesOf[part.mesh.get()];
    if (!split) split = std::make_shared<const Pieces>(*part.mesh);
    part.split = split;
    Measure(part);
    return part;
}

void SeeThrough::FindWhatHidesThePlayer(Vec3 eye) {
    ForgetWhatWasInTheWay();
    FollowHerWay();
    pointed = pointedAt ? pointedAt() : nullptr;
    seat = seatInUse ? seatInUse() : nullptr;
    if (Distance(eye, player->Position()) > kFarthestEyeMetres) return;
    const float reach = AtTheLensReach(eye);
    const Bounds looked = LookedOver(eye);
    for (Standing& thing : standing) {
        if (!thing.bounds.Overlaps(looked)) continue;
        bool whole = false, ghost = false;
        for (Part& part : thing.parts) {
            if (!part.renderer || !part.bounds.Overlaps(looked) || !Drawn(thing, part)) continue;
            Split(part);
            for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece) {
                if (!part.pieceBounds[piece].Overlaps(looked)) continue;
                const Going going = HowItGoes(thing, part, piece, eye, reach);
                if (going == Going::Stays) continue;
                FadeWithWhatHangsFromIt(thing, part, piece, going);
                whole = whole || going == Going::Whole;
                ghost = ghost || going == Going::Ghost;
            }
        }
        if (whole) ClearTheRestAtTheLens(thing, eye, reach);
        if (ghost && OneLowThing(thing)) FadeAllOfIt(thing);
    }
}

// Put somewhere, as by a saved game, she has no way.
void SeeThrough::FollowHerWay() {
    const Vec3 here = player->Position();
    const float seconds = Time::Now() - lastLookedAt;
    const Vec3 moved = here - std::exchange(lastSeenAt, here);
    herVelocity = seconds > 0 && Length(moved) < kJumpMetres && !settling ? moved / seconds : Vec3{};
    lastLookedAt = Time::Now();
}

// Half the way to her, or a ghost there is a pale band across much of the view; but never so far that, zoomed out, a
// post a few metres off counts.
float SeeThrough::AtTheLensReach(Vec3 eye) const {
    return std::min(ghostShare * Distance(eye, player->Position()), farthestAtTheLens);
}

Bounds SeeThrough::LookedOver(Vec3 eye) const {
    Bounds looked = Bounds::Around(eye, Vec3(2 * kLookedAroundEyeMetres));
    looked.Include(player->Position());
    return looked;
}

void SeeThrough::ForgetWhatWasInTheWay() {
    for (Veiled& cut : veiled)
        for (Veil& veil : cut.veils) veil.hides = veil.fills = veil.clears = false;
}

// Out of doors, what comes right at the lens and hides her, crowds the view or runs down the picture clears away whole;
// further off, what hides her fades to a ghost and what only crowds the view clears away.
SeeThrough::Going SeeThrough::HowItGoes(Standing& thing, Part& part, std::size_t piece, Vec3 eye, float reach) {
    const Bounds& bounds = part.pieceBounds[piece];
    // Low scenery out of doors that hides only a shoulder or her legs stays; one that stands before the middle of her,
    // as the café's menu board does before a camera looking from low down behind it, hides her.
    if (Underfoot(part, piece) || PickedOut(thing, bounds)) return Going::Stays;
    const SceneObject& drawing = part.renderer->Owner();
    if ((pointed && drawing.IsWithin(*pointed)) || (seat && drawing.IsWithin(*seat))) return Going::Stays;
    if (thing.outdoors && LoomsAtTheLens(part, piece, eye)) return Going::Whole;
    const bool mayBe = MayBeInTheWay(thing, bounds, eye) || (thing.outdoors && HidesHerMiddle(part, piece, eye));
    if (!mayBe) return OneLowThing(thing) && HidesHerLegsBesideTheLens(part, piece, eye) ? Going::Away : Going::Stays;
    const float upright = HangsAtTheLensHeight(thing, bounds, eye) ? kHangingUprightShare : kUprightShare;
    const bool hides = Hides(part, piece, eye), crowds = Crowds(bounds, eye, upright);
    if (thing.outdoors && (hides || crowds || RunsDownThePicture(bounds, eye, upright)) &&
        AnyOfItAtTheLens(thing, part, piece, eye, reach))
        return Going::Whole;
    if (hides) return Going::Ghost;
    if (crowds) return Going::Away;
    // A door leaf right beside the lens, as when the camera stands by it indoors, fills a side of the picture; cut
    // down with its wall, it is only a stump.
    if (thing.swings && !thing.outdoors)
        return !CutDown(part, bounds) && BesideTheLens(part, piece, eye) ? Going::Whole : Going::Stays;
    if (!thing.outdoors) return Going::Stays;
    // A pennant right over the lens is too small to fill a side of the picture, yet hangs across the top of it.
    if (Overhead(thing, bounds) && StringOf(part, piece) && ComesWithin(part, piece, eye, reach)) return Going::String;
    return BesideTheLens(part, piece, eye) ? Going::Whole : Going::Stays;
}

bool SeeThrough::MayBeInTheWay(const Standing& thing, const Bounds& piece, Vec3 eye) const {
    return piece.Size().y + kHeightSlackMetres >= thing.leastHidingHeight || Overhead(thing, piece) ||
           HangsAtTheLensHeight(thing, piece, eye);
}

bool SeeThrough::Overhead(const Standing& thing, const Bounds& piece) const {
    return piece.min.y - thing.bounds.min.y > overheadHeight;
}

bool SeeThrough::HangsAtTheLensHeight(const Standing& thing, const Bounds& piece, Vec3 eye) {
    return piece.min.y - thing.bounds.min.y > kHangsAboveMetres && piece.min.y < eye.y && eye.y < piece.max.y;
}

bool SeeThrough::AnyOfItAtTheLens(Standing& thing, Part& part, std::size_t piece, Vec3 eye, float reach) {
    return std::ranges::any_of(WhatGoesWith(thing, part, piece, true),
                               [&](const auto& going) { return ComesWithin(*going.first, going.second, eye, reach); });
}

std::optional<std::size_t> SeeThrough::StringOf(const Part& part, std::size_t piece) {
    const Pieces& split = *part.split;
    const auto strung = [&split](std::size_t one) { return !split.strungFrom[one].empty(); };
    if (strung(piece)) return piece;
    const auto on = std::ranges::find_if(split.heldBy[piece], strung);
    return on == split.heldBy[piece].end() ? std::nullopt : std::optional(*on);
}

// The flowers on an arch's post, which meet neither the post nor the leaves, would otherwise float in the air by the
// lens once the post is gone.
void SeeThrough::ClearTheRestAtTheLens(Standing& thing, Vec3 eye, float reach) {
    for (Part& part : thing.parts) {
        if (!part.renderer || !part.split || !Drawn(thing, part)) continue;
        for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece)
            if (ComesWithin(part, piece, eye, reach) && !Underfoot(part, piece)) VeilOf(part, piece).clears = true;
    }
}

bool SeeThrough::OneLowThing(const Standing& thing) const {
    const Vec3 size = thing.bounds.Size();
    return thing.outdoors && size.y < thing.leastHidingHeight && std::max(size.x, size.z) <= kOneThingMetres;
}

// Its box, lid and bands, whichever renderer draws them, and whichever of them stands before her middle.
void SeeThrough::FadeAllOfIt(Standing& thing) {
    for (Part& part : thing.parts) {
        if (!part.renderer || !Drawn(thing, part)) continue;
        Split(part);
        for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece) {
            if (Underfoot(part, piece)) continue;
            Veil& veil = VeilOf(part, piece);
            veil.hides = true;
            if (thing.swings) veil.hidUntil = Time::RealNow() + lingerSeconds;
        }
    }
}

// A trunk's boughs would hang in the air without it, a lampshade's beads without the shade, and a lamp-post's banner
// and its glowing head, which another renderer draws, without the post; a floor lamp whose shade hides her fades down
// to its foot. What hides her some way off fades to a ghost, which shows where it stands; what only fills the view
// clears away, as a ghost of it would lie across the picture as a pale band. Right at the lens, the post or trunk
// that holds it up goes too, so that no pole stands there with nothing on top.
void SeeThrough::FadeWithWhatHangsFromIt(Standing& thing, Part& part, std::size_t piece, Going going) {
    const std::size_t from = going == Going::String ? *StringOf(part, piece) : piece;
    for (const auto& [of, fading] : WhatGoesWith(thing, part, from, going == Going::Whole)) {
        Veil& veil = VeilOf(*of, fading);
        (going == Going::Ghost ? veil.hides : going == Going::Away ? veil.fills : veil.clears) = true;
        if (thing.swings) veil.hidUntil = Time::RealNow() + lingerSeconds;
    }
}

std::vector<SeeThrough::PieceOf> SeeThrough::WhatGoesWith(Standing& thing, Part& part, std::size_t piece,
                                                          bool withWhatHoldsItUp) {
    std::vector<PieceOf> going;
    std::vector<PieceOf> fading{{&part, piece}};
    std::vector<PieceOf> meeting;
    std::set<std::pair<const Part*, std::size_t>> seen{{&part, piece}};
    while (!fading.empty()) {
        const auto [holder, next] = fading.back();
        fading.pop_back();
        going.emplace_back(holder, next);
        meeting.clear();
        AddWhatMeets(thing, *holder, next, withWhatHoldsItUp, meeting);
        for (const auto& [of, hanging] : meeting)
            if (seen.emplace(of, hanging).second && !Underfoot(*of, hanging)) fading.emplace_back(of, hanging);
    }
    return going;
}

void SeeThrough::AddWhatMeets(Standing& thing, Part& holder, std::size_t piece, bool withWhatHoldsItUp,
                              std::vector<PieceOf>& meeting) {
    const Bounds& held = holder.pieceBounds[piece];
    const Pieces& split = *holder.split;
    // A string's posts stand by themselves, with what they hold, such as the knobs on top.
    static const std::vector<std::size_t> kNoPosts;
    const std::vector<std::size_t>& posts = thing.outdoors ? split.strungFrom[piece] : kNoPosts;
    const auto onItsPosts = [&](std::size_t hanging) {
        return std::ranges::any_of(posts, [&](std::size_t post) {
            return std::ranges::find(split.heldBy[hanging], post) != split.heldBy[hanging].end();
        });
    };
    for (const std::size_t touching : split.touching[piece])
        if (!onItsPosts(touching)) meeting.emplace_back(&holder, touching);
    if (withWhatHoldsItUp && posts.empty())
        for (const std::size_t holding : split.heldBy[piece])
            if (HoldsItUp(holder.pieceBounds[holding])) meeting.emplace_back(&holder, holding);
    // A piece of furniture fades whole: a bed without its frame would leave its posts standing, and a shelf without
    // its sides its top and drawers floating. A room's pieces are drawn by one mesh, and one pushed up against it, or
    // standing on it, stays solid.
    if (thing.room)
        for (const std::size_t same : OfTheSameFurniture(thing, holder, piece))
            if (same != piece) meeting.emplace_back(&holder, same);
    AddSmallerPartsMeeting(thing, holder, held, meeting);
}

void SeeThrough::AddSmallerPartsMeeting(Standing& thing, const Part& holder, const Bounds& held,
                                        std::vector<PieceOf>& meeting) {
    for (Part& other : thing.parts) {
        if (&other == &holder || !other.renderer || !NearlyMeet(other.bounds, held) || !Drawn(thing, other)) continue;
        Split(other);
        for (std::size_t hanging = 0; hanging < other.pieceBounds.size(); ++hanging)
            if (NearlyMeet(other.pieceBounds[hanging], held) && SmallerThan(other.pieceBounds[hanging], held))
                meeting.emplace_back(&other, hanging);
    }
}

// Half the player hidden, as behind a mirror beside her, is hidden too much.
bool SeeThrough::Hides(const Part& part, std::size_t piece, Vec3 eye) const {
    return AnySightLine(eye, [&](Vec3 seen) {
        return SegmentMeetsBox(eye, seen, part.pieceBounds[piece]) &&
               Crosses(part.renderer->Owner(), *part.mesh, part.Piece(piece), eye, seen);
    });
}

// Looked over from beside it, a hedge or a bush is a blob of leaves across the foot of the picture that hides her legs.
// Out by her, it is drawn no bigger than she is, and hides no more than her feet and knees, as a bed does.
// Walking on, the camera follows her: with both a little ahead, the next piece of a hedge clears before it hides her.
bool SeeThrough::HidesHerLegsBesideTheLens(const Part& part, std::size_t piece, Vec3 eye) const {
    const float near = std::min(besideTheLens, loomingShare * Distance(eye, player->Position()));
    const Vec3 ahead = herVelocity * kLegsLookAheadSeconds;
    return std::ranges::any_of(std::array{Vec3{}, ahead}, [&](Vec3 on) {
        return FillsASide(part.pieceBounds[piece], eye + on) && ComesWithin(part, piece, eye + on, near) &&
               HidesHerAt(kLegHeights, part, piece, eye + on, player->Position() + on);
    });
}

float SeeThrough::HerSize() const {
    return player->WorldScale().y;
}

bool SeeThrough::HidesHerMiddle(const Part& part, std::size_t piece, Vec3 eye) const {
    return HidesHerAt(kSightedHeights, part, piece, eye);
}

bool SeeThrough::HidesHerAt(std::span<const float> heights, const Part& part, std::size_t piece, Vec3 eye) const {
    return HidesHerAt(heights, part, piece, eye, player->Position());
}

bool SeeThrough::HidesHerAt(std::span<const float> heights, const Part& part, std::size_t piece, Vec3 eye,
                            Vec3 her) const {
    return std::ranges::any_of(heights, [&](float height) {
        const Vec3 seen = her + kUp * height * HerSize();
        return SegmentMeetsBox(eye, seen, part.pieceBounds[piece]) &&
               Crosses(part.renderer->Owner(), *part.mesh, part.Piece(piece), eye, seen);
    });
}

template <class Meets>
bool SeeThrough::AnySightLine(Vec3 eye, const Meets& meets) const {
    const Vec3 feet = player->Position();
    const Vec3 across = Normalized(Cross(kUp, Flat(feet - eye)));
    return std::ranges::any_of(kSightedHeights, [&](float height) {
        return std::ranges::any_of(
            kSightedSides, [&](float side) { return meets(feet + (kUp * height + across * side) * HerSize()); });
    });
}

bool SeeThrough::Offered(const Figure& one) const {
    const SceneObject* offered = offeredTalk ? offeredTalk() : nullptr;
    return offered && one.object && offered->IsWithin(*one.object);
}

template <class Meets>
bool SeeThrough::RightBeforeHer(const Meets& meets) const {
    const Vec3 feet = player->Position();
    return std::ranges::all_of(kSightedHeights, [&](float height) { return meets(feet + kUp * height * HerSize()); });
}

// A body is about as broad as the box around it as it stands now, so that box stands for it; hair and a hat stand above
// the collider. Whoever she is talking to, or is about to, stays in sight.
void SeeThrough::FindWhoHidesThePlayer(Vec3 eye) {
    const Vec3 feet = player->Position();
    Bounds looked = Bounds::Around(eye, Vec3(2 * kLookedAroundEyeMetres));
    looked.Include(feet);
    const bool near = Distance(eye, feet) <= kFarthestEyeMetres;
    for (Figure& one : crowd) {
        one.hides = one.crowds = false;
        if (one.carried) {
            one.hides = LoadHidesHer(one, eye);
            continue;
        }
        if (!near || !one.body || !one.object->ActiveInHierarchy()) continue;
        const Bounds box = one.body->WorldBounds();
        MeasureReach(one, box);
        if (!box.Overlaps(looked) || TalksWithHer(one)) continue;
        Bounds body;
        for (const MeshRenderer* renderer : one.object->GetAllInChildren<MeshRenderer>())
            body.Include(renderer->WorldBounds());
        // The one she is about to talk to is the one she looks at: only standing right before her do they fade. One
        // who looms before the lens clears away whether or not they hide her, as a ghost so near is a pale figure
        // laid over her.
        one.offered = Offered(one);
        // Company at her side is part of the picture, not in its way: only right at the lens do they clear away.
        if (BesideHer(box, eye)) continue;
        const auto meets = [&](Vec3 seen) { return SegmentMeetsBox(eye, seen, body); };
        const bool looms = LoomsBeforeHer(body, eye);
        one.hides = !looms && (one.offered ? RightBeforeHer(meets) : AnySightLine(eye, meets));
        if (one.hides) one.hidUntil = Time::RealNow() + lingerSeconds;
        if (looms) one.hidUntil = 0;
        one.crowds = !one.hides && CrowdsTheLens(body, eye);
        if (one.crowds) one.crowdedUntil = Time::RealNow() + lingerSeconds;
    }
}

// Within a step of her and no nearer the lens than the seat next to hers, whichever way the camera looks: seen along
// the bench, a ghost of the one beside her would be laid over her as if she sat in them.
bool SeeThrough::BesideHer(const Bounds& body, Vec3 eye) const {
    const Vec3 fromHer = Flat(body.Center() - player->Position()), toLens = Flat(eye - player->Position());
    const float lensMetres = Length(toLens);
    const float nearer = lensMetres > 0 ? Dot(fromHer, toLens) / lensMetres : 0;
    const auto* her = player->Get<char_controller>();
    const float nearest = her && her->sitting ? seatAlongNearerMetres : besideNearerMetres;
    return Length(fromHer) <= besideHerMetres * HerSize() && nearer <= nearest * HerSize();
}

void SeeThrough::MeasureReach(Figure& one, const Bounds& body) {
    const Vec3 from = one.body->Owner().Position();
    one.bodyReach = Length(glm::max(glm::abs(body.min - from), glm::abs(body.max - from)));
}

bool SeeThrough::TalksWithHer(const Figure& one) {
    const SceneObject* talking = Dialogue().IsConversationActive() ? Dialogue().Conversant() : nullptr;
    return talking && one.object && talking->IsWithin(*one.object);
}

// The looks come round only now and then, and a faded figure lingers and comes back by degrees: the one she talks to is
// seen whole from the first frame of the talk instead.
void SeeThrough::ShowWhoSheTalksWith() {
    for (Figure& one : crowd) {
        if (!TalksWithHer(one)) continue;
        one.hides = one.crowds = one.atLens = false;
        one.hidUntil = one.crowdedUntil = 0;
        one.opacity = one.ink = 1;
    }
}

// Only a load thrown or carried overhead: one in her arms is below her face, and a watering can poured from
// overhead hides little of her.
SceneObject* SeeThrough::LoadOverhead() const {
    const auto* holder = player ? player->Get<char_controller>() : nullptr;
    if (!holder || !holder->holdingOverhead || !holder->pickupObj || holder->pickupObj->pour) return nullptr;
    return holder->m_Holding.Get();
}

// A load set down, thrown or swapped for another is drawn as before at once, not left a ghost on the counter.
void SeeThrough::FollowTheLoad() {
    SceneObject* load = LoadOverhead();
    const auto held = std::ranges::find(crowd, true, &Figure::carried);
    if (held != crowd.end() && held->object == load) return;
    if (held != crowd.end()) {
        GiveBack(*held);
        crowd.erase(held);
    }
    if (load) crowd.emplace_back(Figure{load}).carried = true;
}

// Both her knees and her middle are hidden, as by a broad pizza seen from above; her head is under it anyway.
bool SeeThrough::LoadHidesHer(const Figure& load, Vec3 eye) const {
    const auto* holder = player->Get<char_controller>();
    if (!load.object || !holder || !holder->playerCapsule) return false;
    Bounds drawn;
    for (const MeshRenderer* renderer : load.object->GetAllInChildren<MeshRenderer>())
        drawn.Include(renderer->WorldBounds());
    if (drawn.Empty()) return false;
    const Bounds body = holder->playerCapsule->WorldBounds();
    return std::ranges::all_of(kLoadSightedShares, [&](float share) {
        const Vec3 seen(body.Center().x, Lerp(body.min.y, body.max.y, share), body.Center().z);
        return SegmentMeetsBox(eye, seen, drawn);
    });
}

void SeeThrough::GiveBack(Figure& one) {
    for (Look& look : one.looks)
        if (look.renderer && look.renderer->material == look.faded) look.renderer->material = look.solid;
    one.looks.clear();
}

// One who only crowds the view clears away, as scenery does; a ghost of them would be a pale band.
float SeeThrough::GoalOf(const Figure& one) const {
    if (one.carried) return one.hides ? loadOpacity : 1;
    const float now = Time::RealNow();
    return one.atLens ? 0 : now < one.hidUntil ? leastOpacity : now < one.crowdedUntil ? 0 : 1;
}

// A figure's own renderers are drawn faded in place, and given back their materials once solid again; one that has
// since been given another material, such as a villager's by a potion, keeps that.
void SeeThrough::FadeFigures() {
    for (Figure& one : crowd) {
        const float goal = GoalOf(one);
        if (one.looks.empty()) {
            if (goal >= 1 || !one.object) continue;
            for (MeshRenderer* renderer : one.object->GetAllInChildren<MeshRenderer>())
                if (renderer->material && renderer->shadows != ShadowCasting::ShadowsOnly)
                    one.looks.push_back(Look{renderer, renderer->material, renderer->material->Clone()});
        }
        const float seconds = one.atLens ? clearSeconds : fadeSeconds;
        one.opacity = MoveTowards(one.opacity, goal, Step(seconds));
        const bool solidAgain = one.opacity >= 1 && goal >= 1;
        one.ink = solidAgain ? MoveTowards(one.ink, 1, Step(inkSeconds)) : 0;
        const bool done = one.ink >= 1;
        for (Look& look : one.looks) {
            if (!look.renderer) continue;
            if (look.renderer->material != look.faded) look.solid = look.renderer->material;
            Tint(*look.faded, *look.solid, one.opacity, solidAgain, one.ink);
            look.renderer->material = done ? look.solid : look.faded;
        }
        if (done) one.looks.clear();
    }
}

// A trunk beside the line to the player, even right beside her, can still fill a third of the picture; one at its edge
// is no bother, nor a treetop that the camera is under, nor a trunk well away.
bool SeeThrough::Crowds(const Bounds& piece, Vec3 eye, float uprightShare) const {
    const Vec3 size = piece.Size();
    const float width = std::max(size.x, size.z);
    if (size.y < uprightShare * width) return false;
    const Vec3 toPiece = Flat(piece.ClosestPoint(eye) - eye), toPlayer = Flat(player->Position() - eye);
    return Length(toPiece) < Length(toPlayer) && AngleOffTheLine(piece, eye, toPlayer) < crowdingAngle &&
           SpanDegrees(piece, eye) >= crowdingDegrees;
}

// Walking close past the lens, a villager fills a side of the picture as a trunk there does.
bool SeeThrough::CrowdsTheLens(const Bounds& body, Vec3 eye) const {
    const bool beside =
        FillsASide(body, eye) && SqrLength(body.ClosestPoint(eye) - eye) < besideTheLens * besideTheLens;
    return beside || Crowds(body, eye, kUprightShare) || LoomsBeforeHer(body, eye);
}

// However slim, a villager a few steps from the lens and well before her is drawn far bigger than she is, anywhere in
// the picture, and takes the eye off her.
bool SeeThrough::LoomsBeforeHer(const Bounds& body, Vec3 eye) const {
    const float toBody = Length(Flat(body.Center() - eye)), toHer = Length(Flat(player->Position() - eye));
    return toBody < besideTheLens && toBody < loomingShare * toHer && InThePicture(body);
}

// Too low to hide her, a mailbox still fills a side of the picture once the lens is almost as near it as she is.
bool SeeThrough::LoomsAtTheLens(const Part& part, std::size_t piece, Vec3 eye) const {
    const Bounds& box = part.pieceBounds[piece];
    if (box.max.y < eye.y - kLoomsBelowLensMetres) return false;
    const float reach = std::min(loomingMetres, kLoomsNearerShare * Length(Flat(player->Position() - eye)));
    // A trunk at the edge of the picture, its middle out of it, is no bother.
    const Vec3 middle = Camera::Main()->WorldToViewport(box.Center());
    const bool centred = middle.z > 0 && middle.x > 0 && middle.x < 1 && middle.y > 0 && middle.y < 1;
    return centred && ComesWithin(part, piece, eye, reach);
}

void SeeThrough::FindWhatIsAtTheLens(Vec3 eye) {
    for (Veiled& cut : veiled)
        for (Veil& veil : cut.veils) veil.atLens = false;
    const auto near = [&](const Bounds& box) {
        return SqrLength(box.ClosestPoint(eye) - eye) < lensClearance * lensClearance;
    };
    for (Standing& thing : standing) {
        if (!near(thing.bounds)) continue;
        for (Part& part : thing.parts) {
            // A part's renderer may be off because it is veiled, so only its object's being there counts.
            if (!part.renderer || !near(part.bounds) || !part.renderer->Owner().ActiveInHierarchy() ||
                !Drawn(thing, part))
                continue;
            Split(part);
            for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece)
                if (near(part.pieceBounds[piece]) && AtLens(thing, part, piece, eye) && !Underfoot(part, piece))
                    VeilOf(part, piece).atLens = true;
        }
    }
    // So near, what fades because it hides her would lie across the view as a pale ghost, so it clears away too.
    const float ghostReach = AtTheLensReach(eye);
    for (Veiled& cut : veiled)
        for (Veil& veil : cut.veils)
            if (veil.hides && cut.part->renderer && ComesWithin(*cut.part, veil.piece, eye, ghostReach))
                veil.atLens = true;
    for (Figure& one : crowd) {
        if (one.carried) continue;
        if (!one.body) {
            one.atLens = one.object && DrawnWithin(one, eye, ghostReach);
            continue;
        }
        const float reach = std::max(lensClearance, one.hides ? ghostReach : 0);
        const float away = Distance(one.body->Owner().Position(), eye);
        if (one.bodyReach >= 0 && away - one.bodyReach - kBodyReachSlackMetres > reach) {
            one.atLens = false;
            continue;
        }
        const Bounds box = one.body->WorldBounds();
        MeasureReach(one, box);
        one.atLens = SqrLength(box.ClosestPoint(eye) - eye) < reach * reach;
    }
}

// The string sags little, and its pennants fill the box around it. It is looked at every frame, and the camera is
// seldom near it, so the box around it all is measured again only once it has moved.
bool SeeThrough::DrawnWithin(Figure& bunting, Vec3 eye, float reach) {
    if (!bunting.object->ActiveInHierarchy()) return false;
    const auto within = [&](const Bounds& box) { return SqrLength(box.ClosestPoint(eye) - eye) < reach * reach; };
    if (bunting.object->PoseVersion() != bunting.measuredPose || bunting.around.Empty()) {
        bunting.measuredPose = bunting.object->PoseVersion();
        bunting.around = {};
        for (const MeshRenderer* renderer : bunting.drawn)
            if (renderer) bunting.around.Include(renderer->WorldBounds());
    }
    if (!within(bunting.around)) return false;
    return std::ranges::any_of(bunting.drawn, [&](const MeshRenderer* renderer) {
        return renderer && renderer->Owner().ActiveInHierarchy() && renderer->shadows != ShadowCasting::ShadowsOnly &&
               within(renderer->WorldBounds());
    });
}

bool SeeThrough::AtLens(const Standing& thing, const Part& part, std::size_t piece, Vec3 eye) const {
    const auto held = [&thing](Vec3 point) { return thing.HoldsTheCamera(point); };
    return Reaches(part.renderer->Owner(), *part.mesh, part.Piece(piece), eye, lensClearance, held);
}

bool SeeThrough::ComesWithin(const Part& part, std::size_t piece, Vec3 eye, float reach) const {
    if (SqrLength(part.pieceBounds[piece].ClosestPoint(eye) - eye) > reach * reach) return false;
    return Reaches(part.renderer->Owner(), *part.mesh, part.Piece(piece), eye, reach, [](Vec3) { return false; });
}

// Right at the lens, a post or a hanging banner anywhere in the picture runs down it as a band. Where it comes nearest
// the lens's height is what is seen of it straight ahead.
bool SeeThrough::RunsDownThePicture(const Bounds& piece, Vec3 eye, float uprightShare) const {
    const Vec3 size = piece.Size();
    if (size.y < uprightShare * std::max(size.x, size.z)) return false;
    const Vec3 middle = piece.Center();
    const Vec3 level(middle.x, std::clamp(eye.y, piece.min.y, piece.max.y), middle.z);
    const Vec3 seen = Camera::Main()->WorldToViewport(level);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
}

bool SeeThrough::CutDown(const Part& part, const Bounds& piece) {
    const PropertyValue* cut = part.renderer->properties.Find("_CutHeight");
    return cut && std::get<Vec4>(*cut).x < piece.max.y;
}

bool SeeThrough::BesideTheLens(const Part& part, std::size_t piece, Vec3 eye) const {
    return FillsASide(part.pieceBounds[piece], eye) && ComesWithin(part, piece, eye, besideTheLens);
}

// Looking steeply down, the camera sees what stands beside it and a little behind it too.
bool SeeThrough::FillsASide(const Bounds& box, Vec3 eye) const {
    const bool ahead = Dot(box.Center() - eye, Camera::Main()->Owner().Forward()) > 0;
    return ahead && SpanDegrees(box, eye) >= fillingDegrees;
}

// Each belongs to the least piece of furniture around its middle, if any; a piece just put down stands by itself.
const std::vector<std::size_t>& SeeThrough::OfTheSameFurniture(const Standing& room, Part& part, std::size_t piece) {
    if (!part.grouped || part.groupedPose != part.measuredPose || part.ofFurniture.size() != part.pieceBounds.size()) {
        const auto pieceAround = [&room](Vec3 point) -> std::size_t {
            std::size_t least = room.furniture.size();
            for (std::size_t one = 0; one < room.furniture.size(); ++one)
                if (const Bounds& around = room.furniture[one];
                    around.Contains(point) &&
                    (least == room.furniture.size() || Volume(around) < Volume(room.furniture[least])))
                    least = one;
            return least;
        };
        // One group more than there are pieces of furniture, for what lies in none.
        part.furnitureGroups.assign(room.furniture.size() + 1, {});
        std::vector<std::size_t> groupOf;
        for (std::size_t one = 0; one < part.pieceBounds.size(); ++one) {
            groupOf.push_back(pieceAround(part.pieceBounds[one].Center()));
            part.furnitureGroups[groupOf.back()].push_back(one);
        }
        part.ofFurniture.clear();
        for (const std::size_t group : groupOf) part.ofFurniture.push_back(&part.furnitureGroups[group]);
        part.groupedPose = part.measuredPose;
        part.grouped = true;
    }
    return *part.ofFurniture[piece];
}

// Only the cursor of furniture mode stands within a piece of furniture, the one that it would pick up or has just put
// down, or she, on the seat or in the bed that she uses. All of that piece stays solid: a chair whose back faded there
// would look as if it were not put down, or as if she sat on air.
bool SeeThrough::PickedOut(const Standing& thing, const Bounds& piece) const {
    if (!thing.room) return false;
    const Vec3 feet = player->Position();
    const auto within = [&feet](const Bounds& box) {
        return box.min.x < feet.x && feet.x < box.max.x && box.min.z < feet.z && feet.z < box.max.z &&
               box.min.y - kFootingMetres < feet.y && feet.y < box.max.y;
    };
    if (within(piece)) return true;
    // A wallpaper or a whole room's merged mesh stands around her wherever she is, and is no seat.
    const auto aSeat = [&within](const Bounds& box) {
        return within(box) && std::max(box.Size().x, box.Size().z) < kWidestSeatMetres;
    };
    // A piece just put down stands by itself until the room is looked over again.
    if (thing.furniture.empty()) return aSeat(thing.bounds);
    const Bounds* around = nullptr;
    for (const Bounds& one : thing.furniture)
        if (aSeat(one) && (!around || Volume(one) < Volume(*around))) around = &one;
    return around && around->Contains(piece.Center());
}

// A bridge or a seat is no reason to leave the player standing on air.
bool SeeThrough::Underfoot(const Part& part, std::size_t piece) const {
    const Vec3 feet = player->Position();
    return Crosses(part.renderer->Owner(), *part.mesh, part.Piece(piece), feet + kUp * kFootingMetres,
                   feet - kUp * kJumpMetres);
}

SeeThrough::Veil& SeeThrough::VeilOf(const Part& part, std::size_t piece) {
    auto cut = std::ranges::find(veiled, &part, &Veiled::part);
    if (cut == veiled.end()) {
        veiled.push_back(Veiled{&part, nullptr, part.renderer->shadows});
        cut = std::prev(veiled.end());
    }
    const auto found = std::ranges::find(cut->veils, piece, &Veil::piece);
    if (found != cut->veils.end()) return *found;

    MeshRenderer& solid = *part.renderer;
    const auto mesh = std::make_shared<const Mesh>(MeshOfTriangles(*part.mesh, part.Piece(piece).indices));
    auto& faded = solid.Owner().AddChild("Veil").Add<MeshRenderer>(mesh, solid.material->Clone());
    faded.shadows = ShadowCasting::Off;
    // No line where it meets the rest of the part, once it is solid again.
    faded.outlineGroup = solid.OutlineGroup();
    cut->recut = true;
    return cut->veils.emplace_back(Veil{piece, faded});
}

// Coming back, it shows no inside, and once it is solid its outline is inked in by degrees before the part takes it
// back, so that the line does not snap on.
void SeeThrough::Fade(Veil& veil, const MeshRenderer& solid) const {
    const bool hides = veil.hides || Time::RealNow() < veil.hidUntil;
    const bool cleared = veil.atLens || veil.clears;
    const float goal = cleared ? 0 : hides ? leastOpacity : veil.fills ? 0 : 1;
    veil.opacity = MoveTowards(veil.opacity, goal, Step(cleared ? clearSeconds : fadeSeconds));
    const bool solidAgain = veil.opacity >= 1 && goal >= 1;
    veil.ink = solidAgain ? MoveTowards(veil.ink, 1, Step(inkSeconds)) : 0;
    veil.faded->SetEnabled(veil.opacity > 0);
    // Drawn as the part is now, such as cut off where the house is cut open, the whole time that it comes back too.
    Tint(*veil.faded->material, *solid.material, veil.opacity, solidAgain, veil.ink);
    veil.faded->properties = solid.properties;
    veil.faded->instanceValues = solid.instanceValues;
    if (veil.ink < 1) return;
    Destroy(veil.faded->Owner());
    veil.faded = nullptr;
}

/// The stand-in draws every piece that is not veiled.
void SeeThrough::Recut(Veiled& cut) {
    cut.recut = false;
    if (cut.veils.empty()) {
        if (cut.rest) Destroy(cut.rest->Owner());
        return ShowSolid(cut, true);
    }
    const Part& part = *cut.part;
    std::vector<std::uint32_t> kept;
    for (std::size_t piece = 0; piece < part.split->pieces.size(); ++piece)
        if (std::ranges::find(cut.veils, piece, &Veil::piece) == cut.veils.end())
            std::ranges::copy(part.Piece(piece).indices, std::back_inserter(kept));
    auto mesh = std::make_shared<const Mesh>(MeshOfTriangles(*part.mesh, kept));
    if (!cut.rest) {
        MeshRenderer& solid = *part.renderer;
        cut.rest = solid.Owner().AddChild("Rest").Add<MeshRenderer>(mesh, solid.material);
        cut.rest->shadows = ShadowCasting::Off;
        cut.rest->outlineGroup = solid.OutlineGroup();
        cut.rest->properties = solid.properties;
        cut.rest->instanceValues = solid.instanceValues;
        ShowSolid(cut, false);
    }
    cut.rest->mesh = std::move(mesh);
}

// A piece that casts a shadow goes on casting it; one that glows, such as a lamp's head, has none to keep.
void SeeThrough::ShowSolid(Veiled& cut, bool shown) {
    MeshRenderer& solid = *cut.part->renderer;
    if (cut.castWas == ShadowCasting::Off) return solid.SetEnabled(shown);
    solid.shadows = shown ? cut.castWas : ShadowCasting::ShadowsOnly;
}

}  // namespace mirelo
