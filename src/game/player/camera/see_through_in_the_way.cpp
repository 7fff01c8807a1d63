#include "game/player/camera/see_through_shapes.h"

namespace mirelo {

using namespace see_through;

void SeeThrough::FindWhatHidesThePlayer(Vec3 eye) {
    ForgetWhatWasInTheWay();
    FollowHerWay();
    pointed = pointedAt ? pointedAt() : nullptr;
    seat = seatInUse ? seatInUse() : nullptr;
    offered = offeredUse ? offeredUse() : nullptr;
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
                if (thing.whole) {
                    ghost = ghost || Hides(part, piece, eye);
                    continue;
                }
                FadeWithWhatHangsFromIt(thing, part, piece, going);
                whole = whole || going == Going::Whole;
                ghost = ghost || going == Going::Ghost;
            }
        }
        // A rail that only fills a side of the picture is no reason for all the bridge to vanish from beside her.
        if (thing.whole) {
            const Going all = !ghost ? Going::Stays : AnyOfItWithin(thing, eye, reach) ? Going::Whole : Going::Ghost;
            GoAllTogether(thing, all);
            continue;
        }
        if (whole) ClearTheRestAtTheLens(thing, eye, reach);
        if (ghost && (OneLowThing(thing) || OneLowFitting(thing))) FadeAllOfIt(thing);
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
    if (KeptSolid(thing, part, piece)) return Going::Stays;
    if (thing.outdoors && LoomsAtTheLens(part, piece, eye)) return Going::Whole;
    const bool mayBe = MayBeInTheWay(thing, bounds, eye) || (thing.outdoors && HidesHerMiddle(part, piece, eye));
    if (!mayBe) return OneLowThing(thing) && HidesHerLegsBesideTheLens(part, piece, eye) ? Going::Away : Going::Stays;
    const float upright = HangsAtTheLensHeight(thing, bounds, eye) ? kHangingUprightShare : kUprightShare;
    const bool hides = Hides(part, piece, eye);
    const bool crowds = Crowds(bounds, eye, upright) || (thing.outdoors && SignsCrowd(thing, part, piece, eye));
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

// Each of a signpost's arms is too low and broad to stand up in the picture as a trunk does, and its post too slim to
// fill much of it, yet all the arms fanned out round the post fill as much of the view as a trunk.
bool SeeThrough::SignsCrowd(Standing& thing, Part& part, std::size_t piece, Vec3 eye) {
    const Bounds& post = part.pieceBounds[piece];
    const auto hangsOnIt = [&](std::size_t held) { return HangsWithin(part.pieceBounds[held], post); };
    if (!HoldsItUp(post) || std::ranges::none_of(part.split->touching[piece], hangsOnIt)) return false;
    Bounds all;
    for (const auto& [of, held] : WhatGoesWith(thing, part, piece, false)) all.Include(of->pieceBounds[held]);
    return Crowds(all, eye, 0);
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

// A ghost of a display case's glass over its solid counter looks broken, as a chest's lid does over its box.
bool SeeThrough::OneLowFitting(const Standing& thing) const {
    const Vec3 size = thing.bounds.Size();
    return thing.fitting && size.y < leastHidingHeight && std::max(size.x, size.z) <= kOneThingMetres;
}

// Its box, lid and bands, whichever renderer draws them, and whichever of them stands before her middle. Of a fitting,
// what lies flat on the floor, such as a floor lamp's foot, hides nothing and stays.
void SeeThrough::FadeAllOfIt(Standing& thing) {
    for (Part& part : thing.parts) {
        if (!part.renderer || !Drawn(thing, part)) continue;
        Split(part);
        for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece) {
            const bool flat = thing.fitting && part.pieceBounds[piece].max.y < thing.bounds.min.y + leastFittingHeight;
            if (flat || Underfoot(part, piece)) continue;
            Veil& veil = VeilOf(part, piece);
            veil.hides = true;
            if (thing.swings) veil.hidUntil = Time::RealNow() + lingerSeconds;
        }
    }
}

bool SeeThrough::StandsOnIt(Standing& thing) {
    return std::ranges::any_of(thing.parts, [&](Part& part) {
        if (!part.renderer) return false;
        Split(part);
        for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece)
            if (Underfoot(part, piece)) return true;
        return false;
    });
}

// Her feet on its deck, any of it gone would leave her on a floating plank or beside a rail hanging in the air.
void SeeThrough::GoAllTogether(Standing& thing, Going most) {
    thing.underHer = StandsOnIt(thing);
    const bool going = most != Going::Stays && !thing.underHer;
    for (Part& part : thing.parts) {
        if (!part.renderer) continue;
        Split(part);
        for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece) {
            if (!going && std::ranges::none_of(veiled, [&](const Veiled& cut) { return cut.part == &part; })) break;
            Veil& veil = VeilOf(part, piece);
            veil.hides = going && most == Going::Ghost;
            veil.fills = going && most == Going::Away;
            veil.clears = going && most == Going::Whole;
        }
    }
}

// A ghost of any of it so near would lie across the view as a pale band, so all of it clears away instead.
bool SeeThrough::AnyOfItWithin(Standing& thing, Vec3 eye, float reach) {
    return std::ranges::any_of(thing.parts, [&](Part& part) {
        if (!part.renderer) return false;
        for (std::size_t piece = 0; piece < Split(part).pieceBounds.size(); ++piece)
            if (ComesWithin(part, piece, eye, reach)) return true;
        return false;
    });
}

void SeeThrough::ClearAllAtTheLens(Standing& thing) {
    for (Part& part : thing.parts) {
        if (!part.renderer) continue;
        Split(part);
        for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece) VeilOf(part, piece).atLens = true;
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
    // In a room, a rug that a chair's legs stand on is another piece of furniture, and stays; a piece that lies in
    // none, as a top plank a hair over its shelf's box, goes with what it meets.
    const auto ofAnother = [&](std::size_t other) {
        if (!thing.room || thing.furniture.empty()) return false;
        OfTheSameFurniture(thing, holder, piece);
        const std::size_t mine = holder.furnitureOf[piece], theirs = holder.furnitureOf[other];
        return mine != theirs && mine < thing.furniture.size() && theirs < thing.furniture.size();
    };
    for (const std::size_t touching : split.touching[piece])
        if (!onItsPosts(touching) && !ofAnother(touching)) meeting.emplace_back(&holder, touching);
    if (withWhatHoldsItUp && posts.empty())
        for (const std::size_t holding : split.heldBy[piece])
            if (HoldsItUp(holder.pieceBounds[holding]) && !ofAnother(holding)) meeting.emplace_back(&holder, holding);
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
            bool cleared = false;
            for (std::size_t piece = 0; piece < part.pieceBounds.size() && !cleared; ++piece) {
                if (!near(part.pieceBounds[piece]) || !AtLens(thing, part, piece, eye) || Underfoot(part, piece))
                    continue;
                if (!thing.whole) {
                    VeilOf(part, piece).atLens = true;
                    continue;
                }
                // Under her feet it stays, or she would stand by a rail hanging in the air.
                if (!thing.underHer) ClearAllAtTheLens(thing);
                cleared = true;
            }
            if (cleared) break;
        }
    }
    ClearWhatCoversThePicture(eye);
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

bool SeeThrough::HidesHer(const Part& part, std::size_t piece) const {
    const auto cut = std::ranges::find(veiled, &part, &Veiled::part);
    if (cut == veiled.end()) return false;
    const auto veil = std::ranges::find(cut->veils, piece, &Veil::piece);
    return veil != cut->veils.end() && (veil->hides || Time::RealNow() < veil->hidUntil);
}

// Swung round past the lens, a lantern grew from a speck to a third of the picture between two looks: what covers much
// of it is looked for in every frame, as what is right at the lens is.
void SeeThrough::ClearWhatCoversThePicture(Vec3 eye) {
    const auto within = [&](const Bounds& box) {
        return SqrLength(box.ClosestPoint(eye) - eye) < besideTheLens * besideTheLens;
    };
    for (Standing& thing : standing) {
        if (thing.whole || !within(thing.bounds)) continue;
        for (Part& part : thing.parts) {
            if (!part.renderer || !within(part.bounds) || !part.renderer->Owner().ActiveInHierarchy() ||
                !Drawn(thing, part))
                continue;
            Split(part);
            for (std::size_t piece = 0; piece < part.pieceBounds.size(); ++piece) {
                const Bounds& box = part.pieceBounds[piece];
                // What hides her fades to a ghost of itself, so that she is seen with it; only what is beside the
                // line to her clears away.
                if (!within(box) || HidesHer(part, piece) || !CoversThePicture(part, piece, eye)) continue;
                if (!Underfoot(part, piece) && !PickedOut(thing, box) && !KeptSolid(thing, part, piece))
                    VeilOf(part, piece).atLens = true;
            }
        }
    }
}

bool SeeThrough::KeptSolid(const Standing& thing, Part& part, std::size_t piece) const {
    const SceneObject& drawing = part.renderer->Owner();
    const SceneObject* furniture = nullptr;
    if (thing.room && !thing.furniture.empty()) {
        OfTheSameFurniture(thing, part, piece);
        const std::size_t of = part.furnitureOf[piece];
        if (of < thing.furnitureObjects.size()) furniture = thing.furnitureObjects[of].Get();
    }
    // A room draws its furniture in one mesh: a piece there is known by the furniture it lies in.
    const auto keeps = [&](const SceneObject* kept) {
        return kept && (drawing.IsWithin(*kept) || (furniture && (furniture == kept || kept->IsWithin(*furniture))));
    };
    return keeps(pointed) || keeps(seat) || keeps(offered);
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
        part.furnitureOf = std::move(groupOf);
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

}  // namespace mirelo
