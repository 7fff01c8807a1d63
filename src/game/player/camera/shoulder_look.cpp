#include "game/player/camera/shoulder_look.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace mirelo {
namespace {

// In metres at her full size.
constexpr float kRoomWantedMetres = 2.2f;  // held nearer than this behind, the picture begins to fill with her
constexpr float kSlideMetres = 0.9f;       // the full slide: her head at the picture's side, the way ahead beside it
constexpr float kLensRadiusMetres = 0.2f;  // what the slide keeps off a wall at its side
constexpr float kEaseSeconds = 0.2f;
// The other side is taken only when it takes the lens this much farther aside from her head, so that the view does not
// flit between them.
constexpr float kSideSwapShare = 1.5f;
constexpr float kFreshShare = 0.01f;  // below this, a slide begins afresh, to whichever side has more room

}  // namespace

float ShoulderLook::ShareFor(float fromHead, float roomWanted) {
    return roomWanted > 0 ? Clamp01(1 - fromHead / roomWanted) : 0;
}

Vec3 ShoulderLook::Update(Vec3 lens, Vec3 head, Vec3 right, LayerMask walls, float seconds, float size) {
    const float wanted = kSlideMetres * size;
    const bool fresh = share < kFreshShare;
    share = SmoothDamp(share, ShareFor(Distance(lens, head), kRoomWantedMetres * size), speed, kEaseSeconds, seconds);
    if (share <= 0) return lens;
    // The side whose whole slide takes it farther aside from her head: the lens need not be square behind it.
    const float here = RoomTowards(lens, right * side, wanted, walls, size);
    const float there = RoomTowards(lens, right * -side, wanted, walls, size);
    const auto aside = [&](float towards, float room) {
        return std::abs(Dot(lens + right * towards * room - head, right));
    };
    float room = here;
    if (aside(-side, there) > aside(side, here) * (fresh ? 1 : kSideSwapShare)) {
        side = -side;
        room = there;
    }
    return lens + right * (side * std::min(wanted * share, room));
}

float ShoulderLook::RoomTowards(Vec3 lens, Vec3 side, float wanted, LayerMask walls, float size) {
    // A line, not a sphere: the lens may rest against the wall behind her, which a sphere would meet at once.
    const float radius = kLensRadiusMetres * size;
    const auto wall = Use<Physics>().Raycast(lens, side, wanted + radius, walls);
    return wall ? std::clamp(wall->distance - radius, 0.0f, wanted) : wanted;
}

}  // namespace mirelo
