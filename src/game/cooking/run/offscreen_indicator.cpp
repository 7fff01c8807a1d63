#include "game/cooking/run/offscreen_indicator.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

constexpr float kBobUnits = 9;
constexpr float kBobsPerSecond = 1.3f;
constexpr float kEdgeMargins = 1.3f;  // pointer lengths
constexpr float kTipClearUnits = 20;  // beside the point a bubble points to, which it never covers as it moves aside
constexpr float kHabitUnits = 24;     // a move aside the way it went last frame is let off, so that it keeps still

}  // namespace

void OffScreenIndicator::OnLateFrame() {
    const Camera* camera = Camera::Main();
    std::size_t used = 0;
    TargetMarkers& markers = Use<TargetMarkers>();
    markers.drawnAt.clear();
    for (TargetMarker* marker : markers.all) {
        if (!camera || (marker->relevant && !marker->relevant())) continue;
        if (used == bubbles.size()) bubbles.emplace_back(bubbleTemplate.Instantiate(&Owner()));
        markers.drawnAt.push_back(Point(*bubbles[used++], *marker, *camera));
    }
    for (std::size_t index = 0; index < bubbles.size(); ++index) bubbles[index]->SetActive(index < used);
}

void OffScreenIndicator::OnDisable() {
    Use<TargetMarkers>().drawnAt.clear();
}

Rect OffScreenIndicator::Point(SceneObject& bubble, TargetMarker& marker, const Camera& camera) const {
    const float scale = Owner().GetInParents<Canvas>()->Scale();
    const float sway = kBobUnits * scale;
    const float bob = sway * std::sin(2 * kPi * kBobsPerSecond * Time::Now());
    const float reach = pointerLength * scale;
    const float margin = reach * kEdgeMargins;
    const Rect screen = camera.PixelRect();
    const Vec3 tip = camera.WorldToScreen(marker.Point());
    const Vec2 size = bubble.Require<UiRect>().ScreenRect().size;  // the last layout's

    // Where it rests, and where it bobs to from there.
    Vec2 rest = Vec2(tip) + Vec2(0, reach);
    Vec2 bobbed = rest + Vec2(0, bob);
    float heading = -90;
    std::vector<Rect> obstacles = VisibleAreas(keepClearOf, kBubbleClearance * scale);
    const bool over = tip.z > 0 && Rect{screen.min + margin / 2, screen.size - margin}.Contains(rest);
    if (over) {
        // Moved aside, it leaves what it points to in sight: the top of it, and a pointer's length below.
        const float side = kTipClearUnits * scale;
        obstacles.push_back({Vec2(tip) - Vec2(side, reach), {2 * side, reach + side}});
    } else {
        const Vec2 towards = screen.Center() + Normalized(Vec2(camera.Owner().WorldToLocal(marker.Point())));
        rest = UIFollowTransform::ScreenPointEdgeClamp(towards, margin, heading);
        bobbed = UIFollowTransform::ScreenPointEdgeClamp(towards, margin + bob, heading);
    }
    // From where it rests and as far as it bobs, so that it keeps still beside what it keeps clear of, pointer and
    // all. Over its thing, the pointer turns to it once moved aside, and so may reach back onto what it moved off.
    const Vec2 swaying = over ? Vec2(0, sway) : Vec2(sway);
    const Rect room{screen.min - swaying, screen.size + 2.0f * swaying};
    const Vec2 habit = Normalized(marker.bubbleMovedAside) * kHabitUnits * scale;
    const auto clearing = [&](Vec2 from) {
        return ClearingShift(Reach(bubble, from, heading, swaying), obstacles, room, Vec2(1), habit);
    };
    const auto pointTo = [&tip](Vec2 from) { return Degrees(std::atan2(tip.y - from.y, tip.x - from.x)); };
    Vec2 shift =
        over ? ClearingShift({rest - size / 2.0f - swaying, size + 2.0f * swaying}, obstacles, room, Vec2(1), habit)
             : clearing(rest);
    if (over && shift != Vec2(0)) {
        heading = pointTo(rest + shift);
        shift += clearing(rest + shift);
    }
    marker.bubbleMovedAside = shift;
    rest += shift;
    if (over) heading = pointTo(rest);

    bubble.Require<UiRect>().screenPosition = bobbed + shift;
    bubble.Require("Pointer").SetLocalRotation(Euler(0, 0, heading + 90));
    bubble.Require("Picture").Require<UiImage>().sprite = marker.icon ? marker.icon : "icons/paw";
    return Reach(bubble, rest, heading, swaying);
}

Rect OffScreenIndicator::Reach(const SceneObject& bubble, Vec2 rest, float heading, Vec2 sway) const {
    const float scale = Owner().GetInParents<Canvas>()->Scale();
    const Vec2 size = bubble.Require<UiRect>().ScreenRect().size;  // the last layout's
    // The pointer's picture hangs below the middle as it rests; turned, the box round it grows.
    const UiRect& pointer = bubble.Require("Pointer").Children()[0]->Require<UiRect>();
    const float turn = Radians(heading);
    const Vec2 along(std::cos(turn), std::sin(turn));
    const Vec2 middle = rest - along * pointer.anchoredPosition.y * scale;
    const Vec2 half = pointer.Size() * scale / 2.0f;
    const Vec2 across(std::abs(along.y) * half.x + std::abs(along.x) * half.y,
                      std::abs(along.x) * half.x + std::abs(along.y) * half.y);
    const Vec2 low = glm::min(rest - size / 2.0f, middle - across) - sway;
    const Vec2 high = glm::max(rest + size / 2.0f, middle + across) + sway;
    return {low, high - low};
}

}  // namespace mirelo
