#include "game/player/camera/clear_of_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/dialogue/dialogue_system.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {
namespace {

bool Meet(Rect a, Rect b) {
    const Vec2 shared = Overlap(a, b).size;
    return shared.x > 0 && shared.y > 0;
}

// Pixels of the picture for each metre across, a metre before the lens.
float PixelsPerMetreAtOne(const Camera& lens) {
    return lens.PixelRect().size.y / (2 * std::tan(Radians(lens.fieldOfView) / 2));
}

float DepthOf(const Camera& lens, Vec3 point) {
    const SceneObject& eye = lens.Owner();
    return Dot(point - eye.Position(), eye.Forward());
}

// Pixels leftwards past every part that it would meet, the band past the picture's right edge level with the parts on
// the right counted as hidden too.
float SlideLeftClear(Rect seen, const std::vector<Rect>& parts, Rect picture, float gap) {
    std::vector<Rect> hidden;
    std::optional<Rect> band;
    for (const Rect& part : parts) {
        hidden.push_back({part.min - Vec2(gap), part.size + Vec2(2 * gap)});
        if (part.Center().x > picture.Center().x) band = band ? Around(*band, part) : part;
    }
    if (band) {
        const float beyond = std::max(seen.Max().x, picture.Max().x) - picture.Max().x;
        hidden.push_back({{picture.Max().x - gap, band->min.y}, {beyond + 2 * gap, band->size.y}});
    }
    float slide = 0;
    // Each pass clears it of those it meets where it has come to; one more than there are of them clears it of all.
    for (std::size_t pass = 0; pass <= hidden.size(); ++pass) {
        const Rect at{{seen.min.x - slide, seen.min.y}, seen.size};
        float more = 0;
        for (const Rect& part : hidden)
            if (Meet(at, part)) more = std::max(more, at.Max().x - part.min.x);
        if (more <= 0) break;
        slide += more;
    }
    return slide;
}

// Pixels that it may slide rightwards before it meets a part level with it, or the picture's edge, `gap` short of them.
float RoomRightwards(Rect seen, const std::vector<Rect>& parts, Rect picture, float gap) {
    float room = picture.Max().x - gap - seen.Max().x;
    for (const Rect& part : parts) {
        const bool level = part.min.y - gap < seen.Max().y && part.Max().y + gap > seen.min.y;
        if (level && part.min.x >= seen.Max().x) room = std::min(room, part.min.x - gap - seen.Max().x);
    }
    return room;
}

// The same rectangle seen in a mirror down the middle of the picture.
Rect Mirrored(Rect box, Rect picture) {
    return {{picture.min.x + picture.Max().x - box.Max().x, box.min.y}, box.size};
}

}  // namespace

float ClearOfButtons::SlideClear(Rect seen, const std::vector<Rect>& buttons, Rect picture, float gap) {
    if (buttons.empty()) return 0;
    if (seen.Center().x >= picture.Center().x) return SlideLeftClear(seen, buttons, picture, gap);
    // On the left, as under the stick, it slides rightwards: leftwards as seen in a mirror.
    std::vector<Rect> mirrored;
    for (const Rect& button : buttons) mirrored.push_back(Mirrored(button, picture));
    return -SlideLeftClear(Mirrored(seen, picture), mirrored, picture, gap);
}

// Whom she talks to, or else what the prompt offers her, and in the kitchen what the bubbles over the counter and the
// cloth mark.
std::vector<ClearOfButtons::Seen> ClearOfButtons::MustSee(const Camera& lens) const {
    std::vector<SceneObject*> things;
    if (SceneObject* speaker = Dialogue().Conversant())
        things.push_back(&FigureOf(*speaker));
    else if (SceneObject* talk = offered ? offered() : nullptr)
        things.push_back(&FigureOf(*talk));
    std::vector<Seen> seen;
    for (SceneObject* thing : things) {
        const std::optional<Rect> drawn = DrawnOnScreen(lens, *thing);
        const float depth = DepthOf(lens, thing->Position());
        if (drawn && depth > 0) seen.push_back({*drawn, depth});
    }
    const float point = kPointShare * lens.PixelRect().size.y;
    for (const TargetMarkers::Drawn& bubble : Use<TargetMarkers>().drawnFor) {
        if (!bubble.marker || bubble.onTheWay) continue;
        SceneObject& thing = bubble.marker->Owner();
        if (!bubble.marker->step && !thing.Get<IngredientObject>()) continue;
        const Vec3 at = lens.WorldToScreen(bubble.marker->ThingPoint());
        if (at.z <= 0) continue;
        const std::optional<Rect> drawn = DrawnOnScreen(lens, thing);
        seen.push_back({drawn ? *drawn : Rect{Vec2(at) - Vec2(point), Vec2(2 * point)}, at.z});
    }
    return seen;
}

std::optional<ClearOfButtons::Seen> ClearOfButtons::HerSeen(const my_Cam& camera) const {
    if (!camera.p_Control) return std::nullopt;
    SceneObject& her = camera.p_Control->Owner();
    const std::optional<Rect> drawn = DrawnOnScreen(*camera.cam, her);
    const float depth = DepthOf(*camera.cam, her.Position());
    if (!drawn || depth <= 0) return std::nullopt;
    return Seen{*drawn, depth};
}

void ClearOfButtons::Step(const my_Cam& camera, float deltaTime) {
    float wanted = 0;
    const Camera* lens = camera.cam.Get();
    const bool walledIn = lens && camera.p_Control &&
                          Distance(lens->Owner().Position(), camera.p_Control->Owner().Position()) <
                              kLeastRoomShare * camera.distanceTarget;
    if (walledIn) settling = true;
    const std::vector<Rect> covered =
        lens && !lens->orthographic && buttons && !walledIn ? buttons() : std::vector<Rect>();
    if (!covered.empty()) {
        const Rect picture = lens->PixelRect();
        const float focal = PixelsPerMetreAtOne(*lens);
        const float gap = kGapShare * picture.size.y;
        // Where each stands with the camera where it would be, so that once clear it stays slid.
        const auto unslid = [&](Seen seen) {
            seen.pixels.min.x += metres * focal / seen.depth;
            return seen;
        };
        const std::optional<Seen> her = HerSeen(camera);
        for (const Seen& seen : MustSee(*lens)) {
            // Well nearer the lens than she is, it would sweep across the picture as the view slides, and may go
            // behind what stands beside the lens.
            if (her && her->depth - seen.depth > kNearerMetres) continue;
            const Seen at = unslid(seen);
            const float pixels = SlideClear(at.pixels, covered, picture, gap);
            if (std::abs(pixels) > kMostShare * picture.size.x) continue;
            // Never out of the picture on the far side.
            const float room =
                pixels > 0 ? at.pixels.min.x - picture.min.x - gap : picture.Max().x - gap - at.pixels.Max().x;
            const float metresFor =
                std::copysign(std::min(std::abs(pixels), std::max(0.0f, room)), pixels) * at.depth / focal;
            if (std::abs(metresFor) > std::abs(wanted)) wanted = metresFor;
        }
        // Nearer the lens, she slides farther than what she looks at: never onto the stick or the buttons, nor out of
        // the picture.
        if (her && wanted != 0) {
            const Seen at = unslid(*her);
            const float room = wanted > 0 ? at.pixels.min.x - picture.min.x - kHerLeftShare * picture.size.x
                                          : RoomRightwards(at.pixels, covered, picture, gap);
            wanted = std::copysign(std::min(std::abs(wanted), std::max(0.0f, room) * at.depth / focal), wanted);
        }
    }
    const float seconds = std::abs(wanted) > std::abs(metres) ? kEaseOutSeconds : kEaseBackSeconds;
    const float ease = std::exchange(settling, false) ? 1 : 1 - std::exp(-deltaTime / seconds);
    metres = Lerp(metres, wanted, ease);
}

}  // namespace mirelo
