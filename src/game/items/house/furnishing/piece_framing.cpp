#include "game/items/house/furnishing/piece_framing.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/player/camera/my_cam.h"

namespace mirelo {
namespace {

// Of the picture each way: even with a panel laid out oddly large, some of the picture is left to show the piece in.
constexpr float kLeastFreeShare = 0.1f;
constexpr float kNearestMetres = 0.4f;  // nearer, the lens would clip into a small piece
constexpr float kFarthestMetres = 40.0f;
constexpr int kSearchSteps = 40;

Vec2 HalfTangents(const PieceView& view) {
    const float up = std::tan(Radians(view.fieldOfView) * 0.5f);
    return {up * view.aspect, up};
}

// The lens that sees the piece's middle at the middle of the free part, `metres` ahead.
Vec3 LensFor(Vec3 middle, float metres, const PieceView& view) {
    const Vec2 tangents = HalfTangents(view);
    const Vec2 across = (view.free.Center() * 2.0f - Vec2(1)) * tangents * metres;
    return middle - view.rotation * Vec3(across.x, across.y, metres);
}

bool Fits(const Bounds& piece, Vec3 lens, const PieceView& view) {
    const Vec2 half = view.free.size * 0.5f * kPieceFillShare;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 off = glm::abs(PictureShare(piece.Corner(corner), lens, view) - view.free.Center());
        if (off.x > half.x || off.y > half.y) return false;
    }
    return true;
}

bool LaidOut(const UiRect* rect) {
    return rect && rect->Size().x > 0 && rect->Size().y > 0;
}

}  // namespace

Vec3 OffsetBeside(const my_Cam& cam, const Bounds& shown, const UiRect* beside, const UiRect* below) {
    const Camera* lens = Camera::Main();
    if (!lens || !cam.target) return cam.offset;
    const Rect picture = lens->PixelRect();
    PieceView view{cam.Owner().Rotation(), cam.GetDistance(), lens->fieldOfView, lens->Aspect()};
    if (LaidOut(beside))
        view.free.size.x =
            std::clamp((beside->ScreenRect().min.x - picture.min.x) / picture.size.x, kLeastFreeShare, 1.0f);
    if (LaidOut(below))
        view.free.size.y =
            std::clamp((below->ScreenRect().min.y - picture.min.y) / picture.size.y, kLeastFreeShare, 1.0f);
    return OffsetFraming(shown, cam.target->Position(), view);
}

Vec2 PictureShare(Vec3 point, Vec3 lens, const PieceView& view) {
    const Vec3 seen = glm::inverse(view.rotation) * (point - lens);
    if (seen.z <= 0) return Vec2(kInfinity);
    return (Vec2(seen.x, seen.y) / (seen.z * HalfTangents(view)) + Vec2(1)) * 0.5f;
}

Vec3 OffsetFraming(const Bounds& piece, Vec3 followed, const PieceView& view) {
    const Vec3 middle = piece.Center();
    // Farther only ever fits better, so the nearest fit is found by halving.
    float near = kNearestMetres, far = kFarthestMetres;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float mid = (near + far) * 0.5f;
        (Fits(piece, LensFor(middle, mid, view), view) ? far : near) = mid;
    }
    const Vec3 lens = LensFor(middle, far, view);
    const Vec3 centre = lens + view.rotation * kForward * view.zoomMetres;
    return glm::inverse(view.rotation) * (centre - followed);
}

}  // namespace mirelo
