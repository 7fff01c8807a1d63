#include "game/presentation/ui/bark_bubble.h"

#include <cmath>
#include <span>

#include "engine/dialogue/dialogue_system.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/window/screen.h"
#include "game/presentation/ui/small_widgets.h"

namespace mirelo {
namespace {

// Counts a pixel up or down as this many sideways, so that only a move that can go no other way goes up or down.
constexpr float kSidewaysFirst = 1e3f;
// Beside a head, a pixel up or down counts as this many sideways: a little lower or higher keeps it by the head, but
// rising over the offer to talk would take its tail through it.
constexpr float kLevelFirst = 3;
// A new line is sized over two layouts, the text's box and then the bubble round it; till then it has no place.
constexpr std::int64_t kSettleFrames = 2;

/// How far from the middle of a pill of that size a ray in that direction, of length 1, leaves it. A pill is a straight
/// band with round ends.
float PillEdge(Vec2 size, Vec2 direction) {
    const float radius = std::min(size.x, size.y) / 2;
    const Vec2 band = glm::max(size / 2.0f - radius, Vec2(0));  // half the straight part
    const int along = band.x > 0 ? 0 : 1, across = 1 - along;
    if (direction[across] != 0) {
        const float flat = radius / std::abs(direction[across]);
        if (std::abs(direction[along]) * flat <= band[along]) return flat;
    }
    // Through the round end about `end`: the farther root of |t * direction - end| = radius.
    const Vec2 end = glm::sign(direction) * band;
    const float reach = glm::dot(direction, end);
    return reach + std::sqrt(std::max(reach * reach - glm::dot(end, end) + radius * radius, 0.0f));
}

/// Where the parts lie, each grown all round by `gap`. A row shown with none of its buttons up keeps the spot where
/// they come up, so that one coming up is not drawn under the bubble.
std::vector<Rect> AreasKeptFree(std::span<const Ref<UiRect>> parts, float gap) {
    std::vector<Rect> areas = VisibleAreas(parts, gap);
    for (const Ref<UiRect>& part : parts) {
        if (!part || !part->Shown()) continue;
        const Rect area = part->ScreenRect();
        if (area.size.x <= 0 || area.size.y <= 0) areas.push_back({area.min - gap, area.size + 2 * gap});
    }
    return areas;
}

}  // namespace

void BarkBubble::OnCreate() {
    Dialogue().OnBark.Wire(*this, &BarkBubble::Show);
    Dialogue().OnConversationStart.Wire(*this, &BarkBubble::Hide);
}

void BarkBubble::Show(const DialogueLine& line) {
    Hide();
    // Over a conversation it would seem to be part of it.
    if (!line.speaker || Dialogue().IsConversationActive()) return;
    text->text = line.text.Plain();
    follow->Owner().SetActive(true);
    speaker = FigureOf(*line.speaker);
    SceneObject* head = speaker->Find("Head");
    byHead = head != nullptr;
    follow->worldOffset = kUp * (byHead ? overHeadMetres : overFeetMetres);
    follow->SetTransform(head ? head : line.speaker.Get());
    shownFrame = Time::Frame();
    if (group) group->alpha = 0;
    hiding = After(seconds, [this] { Hide(); });
}

void BarkBubble::OnLateFrame() {
    UiRect& bubble = follow->Owner().Require<UiRect>();
    if (!bubble.Shown() || !follow->WorldTransform || !follow->MainCamera) return;
    const float scale = bubble.GetCanvas()->Scale();
    const Rect screen{{}, Vec2(Use<Screen>().size)};
    const Rect room{screen.min + edgeMargin * scale, screen.size - 2 * edgeMargin * scale};
    // The size is the last layout's, whole while it pops in; the place is this frame's.
    const Vec2 size = bubble.Size() * scale;
    Vec2 aim;
    const Rect over = Place(room, size, scale, aim);
    const Rect box = ClearOfParts(over, aim, scale, room);
    bubble.screenPosition = box.min + bubble.pivot * size;
    PointTail(box, aim, scale);
    const bool settled = Time::Frame() - shownFrame >= kSettleFrames;
    const bool covered =
        WindowInFrontCovers({box.min - kBubbleClearance * scale, box.size + 2 * kBubbleClearance * scale});
    const bool seen = speaker && InSight(*follow->MainCamera, *speaker) && WithinHearing(*speaker);
    if (group) group->alpha = settled && seen && !covered ? 1 : 0;
}

/// Over the speaker's head, kept on the screen. `aim` is the pixel that the tail points to.
Rect BarkBubble::Place(Rect room, Vec2 size, float scale, Vec2& aim) const {
    const Vec3 head = follow->WorldTransform->Position() + follow->worldOffset;
    aim = Vec2(follow->MainCamera->WorldToScreen(head));
    const Vec2 bottom = aim + Vec2(0, tailLength * scale);
    return Clamped({bottom - Vec2(size.x / 2, 0), size}, room);
}

// Pushed down past the head it speaks for, a bubble would seem to come from what pushed it; so it would when something,
// such as the offer to talk, lies across its tail's way down to the head: the tail would point at that, as if it were
// what is said. Then it stands beside the head instead, level with it and clear of it, and points to it: going aside
// from where it stood over the offer or under the news at the top, it would end across the screen from whoever spoke.
Rect BarkBubble::ClearOfParts(Rect box, Vec2& aim, float scale, Rect room) const {
    const std::vector<Rect> parts = AreasKeptFree(keepClearOf, kBubbleClearance * scale);
    const Vec2 shift = mirelo::ClearingShift(box, parts, room);
    const Rect over{box.min + shift, box.size};
    if (!room.Contains(aim)) return over;
    const bool pushedDown = over.min.y < aim.y;
    if (!pushedDown && ClearIn(DownToHead(over, aim), parts, room)) return over;
    if (const std::optional<Rect> beside = BesideHead(box.size, parts, scale, room)) {
        aim = HeadOnScreen(aim);
        return *beside;
    }
    const Vec2 sideways = mirelo::ClearingShift(box, parts, room, Vec2(1, kSidewaysFirst));
    return sideways.x != 0 ? Rect{box.min + sideways, box.size} : over;
}

// Level with the top of the head, clear of the head itself and of the parts; over one without a head, just over the
// pixel aimed at. None where there is no such place on the screen.
std::optional<Rect> BarkBubble::BesideHead(Vec2 size, std::vector<Rect> parts, float scale, Rect room) const {
    const Vec2 top =
        HeadOnScreen(Vec2(follow->MainCamera->WorldToScreen(follow->WorldTransform->Position() + follow->worldOffset)));
    float low = tailLength * scale;
    if (byHead) {
        // The head and the body under it, which the bubble must leave in view.
        const Vec2 bone = Vec2(follow->MainCamera->WorldToScreen(follow->WorldTransform->Position()));
        const float width = std::max(top.y - bone.y, 0.0f) + 2 * tailLength * scale;
        const float over = top.y + tailLength * scale;
        parts.push_back({{top.x - width / 2, room.min.y}, {width, std::max(over - room.min.y, 0.0f)}});
        low = -size.y / 2;
    }
    const Rect level = Clamped({top + Vec2(-size.x / 2, low), size}, room);
    const Vec2 beside = mirelo::ClearingShift(level, parts, room, Vec2(1, byHead ? kLevelFirst : kSidewaysFirst));
    const Rect placed{level.min + beside, size};
    if (!ClearIn(placed, parts, room)) return std::nullopt;
    return placed;
}

// The top of the head, under the offer to talk that stands over it; over one without a head, the pixel aimed at.
Vec2 BarkBubble::HeadOnScreen(Vec2 aim) const {
    if (!byHead) return aim;
    return Vec2(follow->MainCamera->WorldToScreen(follow->WorldTransform->Position() + kUp * headTopMetres));
}

Rect BarkBubble::Clamped(Rect box, Rect room) {
    return {glm::clamp(box.min, room.min, glm::max(room.Max() - box.size, room.min)), box.size};
}

Rect BarkBubble::DownToHead(Rect box, Vec2 aim) {
    const float bottom = std::min(aim.y, box.min.y);
    return {{box.min.x, bottom}, {box.size.x, box.Max().y - bottom}};
}

void BarkBubble::PointTail(Rect box, Vec2 aim, float scale) {
    if (!tail) return;
    const Vec2 direction = Normalized(aim - box.Center());
    tail->Owner().SetActive(direction != Vec2(0));
    if (direction == Vec2(0)) return;
    // A corner points out, as far beyond the edge as the tail is long; the bubble hides the rest.
    const float halfDiagonal = tail->Size().x * scale / std::sqrt(2.0f);
    const Vec2 middle = box.Center() + direction * (PillEdge(box.size, direction) + tailLength * scale - halfDiagonal);
    const Quat turn = Euler(0, 0, Degrees(std::atan2(direction.y, direction.x)) + 45);
    for (UiRect* part : {tail.Get(), tailFace.Get()}) {
        if (!part) continue;
        part->screenPosition = middle;
        part->Owner().SetLocalRotation(turn);
    }
}

// From across the village a line would float over the scenery with nobody to be made out saying it.
bool BarkBubble::WithinHearing(const SceneObject& figure) const {
    return Distance(figure.Position(), follow->MainCamera->Owner().Position()) <= hearingMetres;
}

void BarkBubble::Hide() {
    hiding.Stop();
    follow->Owner().SetActive(false);
    if (tail) tail->Owner().SetActive(false);
}

}  // namespace mirelo
