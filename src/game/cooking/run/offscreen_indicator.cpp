#include "game/cooking/run/offscreen_indicator.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

constexpr float kBobUnits = 9;
constexpr float kBobsPerSecond = 1.3f;
constexpr float kEdgeMargins = 1.3f;  // pointer lengths
constexpr float kGap = 12;            // canvas units between a bubble and what it keeps clear of

}  // namespace

void OffScreenIndicator::OnLateFrame() {
    const Camera* camera = Camera::Main();
    std::size_t used = 0;
    TargetMarkers& markers = Use<TargetMarkers>();
    markers.drawnAt.clear();
    for (const TargetMarker* marker : markers.all) {
        if (!camera || (marker->relevant && !marker->relevant())) continue;
        if (used == bubbles.size()) bubbles.emplace_back(bubbleTemplate.Instantiate(&Owner()));
        markers.drawnAt.push_back(Point(*bubbles[used++], *marker, *camera));
    }
    for (std::size_t index = 0; index < bubbles.size(); ++index) bubbles[index]->SetActive(index < used);
}

void OffScreenIndicator::OnDisable() {
    Use<TargetMarkers>().drawnAt.clear();
}

Rect OffScreenIndicator::Point(SceneObject& bubble, const TargetMarker& marker, const Camera& camera) const {
    const float scale = Owner().GetInParents<Canvas>()->Scale();
    const float bob = kBobUnits * scale * std::sin(2 * kPi * kBobsPerSecond * Time::Now());
    const float margin = pointerLength * kEdgeMargins * scale;
    const Rect screen = camera.PixelRect();
    const Vec3 tip = camera.WorldToScreen(marker.Point());

    Vec2 place = Vec2(tip) + Vec2(0, pointerLength * scale + bob);
    float heading = -90;
    const bool over = tip.z > 0 && Rect{screen.min + margin / 2, screen.size - margin}.Contains(place);
    if (!over) {
        const Vec2 towards = Normalized(Vec2(camera.Owner().WorldToLocal(marker.Point())));
        place = UIFollowTransform::ScreenPointEdgeClamp(screen.Center() + towards, margin + bob, heading);
    }
    UiRect& box = bubble.Require<UiRect>();
    const Vec2 size = box.ScreenRect().size;  // the last layout's
    place += ClearingShift({place - size / 2.0f, size}, keepClearOf, kGap * scale, screen);
    box.screenPosition = place;
    bubble.Require("Pointer").SetLocalRotation(Euler(0, 0, heading + 90));
    bubble.Require("Picture").Require<UiImage>().sprite = marker.icon ? marker.icon : "icons/paw";
    // From where it rests and as far as it bobs, so that what keeps clear of it keeps still.
    const float sway = kBobUnits * scale;
    if (!over) {
        const Vec2 reach = glm::max(size / 2.0f, Vec2(pointerLength * scale)) + sway;
        return {place - reach, 2.0f * reach};
    }
    const Vec2 rest = place - Vec2(0, bob);
    const Vec2 low = rest - Vec2(size.x / 2, pointerLength * scale + sway);
    const Vec2 high = rest + Vec2(size.x / 2, size.y / 2 + sway);
    return {low, high - low};
}

}  // namespace mirelo
