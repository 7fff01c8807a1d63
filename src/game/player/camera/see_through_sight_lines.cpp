#include "game/player/camera/see_through_shapes.h"

namespace mirelo {

using namespace see_through;

// Half the player hidden, as behind a mirror beside her, is hidden too much.
bool SeeThrough::Hides(const Part& part, std::size_t piece, Vec3 eye) const {
    return AnySightFan(eye, [&](Vec3 left, Vec3 right) {
        return AroundFan(eye, left, right).Overlaps(part.pieceBounds[piece]) &&
               CutsAcross(part.renderer->Owner(), *part.mesh, part.Piece(piece), eye, left, right);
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

// Farther off than looming, but still well before her, a villager standing at the picture's edge, as in the café's
// yard with the view looking into the room, is drawn cut off there: half a figure filling a corner, and takes the eye
// off her. Not the one she is about to talk to, whom she has come to see.
bool SeeThrough::CutOffBeforeHer(const Bounds& body, Vec3 eye) const {
    const float toBody = Length(Flat(body.Center() - eye)), toHer = Length(Flat(player->Position() - eye));
    return toBody < loomingShare * toHer && CutOffByThePicture(body) && PictureShare(body) >= coveringShare;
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

// Turning the view past a lamp by the lens, its lantern came between a third of the picture and her, yet was neither
// wide enough to fill a side nor near enough to loom.
bool SeeThrough::CoversThePicture(const Part& part, std::size_t piece, Vec3 eye) const {
    if (part.pieceBounds[piece].min.y < eye.y - kCoversBelowLensMetres) return false;
    // With the smaller pieces on it, as a lantern's roof with its glass: each covers little of the picture alone.
    Bounds box = part.pieceBounds[piece];
    for (const std::size_t held : part.split->touching[piece]) box.Include(part.pieceBounds[held]);
    // Only what hangs about the lens's height, as a lantern does: a rail across the foot of the picture covers little
    // of what its box does, and a table looked down on under its parasol is seen for what it is.
    if (box.max.y < eye.y - kLoomsBelowLensMetres || box.min.y < eye.y - kCoversBelowLensMetres) return false;
    const float near = std::min(besideTheLens, loomingShare * Distance(eye, player->Position()));
    return PictureShare(box) >= coveringShare && ComesWithin(part, piece, eye, near);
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
    const Bounds& box = part.pieceBounds[piece];
    if (!FillsASide(box, eye)) return false;
    if (ComesWithin(part, piece, eye, besideTheLens)) return true;
    // Zoomed out, as over the café's cut-down walls upstairs, a broad treetop well before her fills a side of the
    // picture as one right by the lens does; bunting strung as broad is only a thin line across it.
    const float farther = loomingShare * Distance(eye, player->Position());
    return farther > besideTheLens && UprightDegrees(box, eye) >= fillingUprightDegrees &&
           ComesWithin(part, piece, eye, farther);
}

// Looking steeply down, the camera sees what stands beside it and a little behind it too.
bool SeeThrough::FillsASide(const Bounds& box, Vec3 eye) const {
    const bool ahead = Dot(box.Center() - eye, Camera::Main()->Owner().Forward()) > 0;
    return ahead && SpanDegrees(box, eye) >= fillingDegrees;
}

}  // namespace mirelo
