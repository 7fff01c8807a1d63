#include "game/presentation/ui/small_widgets.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/input_action.h"
#include "game/presentation/ui/screen_fade.h"

namespace mirelo {

void AnimateUI::OnFrame() {
    rawImage->uvRect.min += scrolling * Time::Delta();
}

namespace {

bool Meet(const Rect& a, const Rect& b) {
    const Vec2 shared = Overlap(a, b).size;
    return shared.x > 0 && shared.y > 0;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2(by), rect.size + Vec2(2 * by)};
}

/// The window's own rectangle, or the ears and tabs that stand out of it.
bool Covers(const UiRect& window, const Rect& part) {
    if (Meet(window.ScreenRect(), part)) return true;
    return std::ranges::any_of(window.Owner().Children(), [&part](const SceneObject* child) {
        const auto* rect = child->Get<UiRect>();
        return rect && rect->Shown() && Meet(rect->ScreenRect(), part);
    });
}

}  // namespace

bool WindowInFrontCovers(const Rect& part) {
    const UiFocusScope* front = Use<UiSystem>().FrontScope();
    if (!front) return false;
    // A question asked over a screen, such as a shop's "Buy?", leaves the screen's window showing round it.
    SceneObject* screen = &front->Owner();
    for (SceneObject* above = screen->Parent(); above; above = above->Parent())
        if (above->Get<UiFocusScope>()) screen = above;
    return std::ranges::any_of(screen->GetAllInChildren<UiPopIn>(), [&part](const UiPopIn* window) {
        const UiRect& box = window->Owner().Require<UiRect>();
        return box.Shown() && Covers(box, part);
    });
}

void GivesWayToWindows::OnLateFrame() {
    const auto covered = [](const UiRect* part) { return part && WindowInFrontCovers(part->ScreenRect()); };
    const bool partGone = alongWith && !alongWith->Visible();
    const float light = dark ? 1 - dark->Darkness() : 1;
    // What the dark hid goes unsaid after it, rather than fade out over the morning: the notices tell of it.
    if (auto* graphic = Owner().Get<UiGraphic>(); graphic && light <= 0) graphic->CrossFadeAlpha(0, 0);
    Owner().Require<CanvasGroup>().alpha =
        partGone || covered(&Owner().Require<UiRect>()) || covered(alongWith.Get()) ? 0 : light;
}

namespace {

// Of their size, where there is little room: the smallest at which their smallest lines still read, in a row in the
// corner; and the smallest they go to at all, rather than cover what stands below them.
constexpr float kReadableNotices = 0.7f;
constexpr float kSmallestNotices = 0.6f;
constexpr float kShrinkStep = 0.05f;

/// The rows of prompts at the foot of the screen in front, such as a shop's "Buy" and "Back", in pixels.
std::vector<Rect> FootersInFront() {
    std::vector<Rect> footers;
    if (const UiFocusScope* front = Use<UiSystem>().FrontScope())
        for (const UiRect* part : front->Owner().GetAllInChildren<UiRect>())
            if (part->Owner().name == kFooterName && part->Shown()) footers.push_back(part->ScreenRect());
    return footers;
}

}  // namespace

void NoticeColumn::OnLateFrame() {
    UiRect& box = Owner().Require<UiRect>();
    if (!under || !under->Shown() || !box.GetCanvas()) return;
    const float scale = box.GetCanvas()->Scale();
    const Vec2 home = under->LocalToScreen(gap);
    const Vec2 size = glm::max(box.Size(), room) * scale;
    // Under a part faded out, as the creator fades the HUD to show her, they would hang over her face.
    if (!under->Visible() || WindowInFrontCovers({home - Vec2(0, size.y), size}))
        StandInCorner(box, scale);
    else
        StandAtHome(box, home, scale);
}

void NoticeColumn::StandAtHome(UiRect& box, Vec2 home, float scale) {
    auto& stack = Owner().Require<UiStack>();
    stack.direction = UiStack::Direction::Column;
    stack.align = Anchor::Left;
    box.pivot = Anchor::TopLeft;
    // The whole column ends above what stands below it.
    float lowest = -kInfinity;
    for (const UiRect* part : over)
        if (part && part->Shown()) lowest = std::max(lowest, part->ScreenRect().Max().y + overGap * scale);
    // Here every notice shows, those that made way in a shop's corner too, as small as the room asks.
    ShowNewestThatFit([](std::size_t) { return true; });
    const float tall = Measured(UiStack::Direction::Column, 0) * scale;
    // Where what hangs under that part, such as many quest cards, leaves too little room below it, the column stands
    // beside it instead, level with its top.
    if (beside && beside->Shown() && tall > 0 && (home.y - lowest) / tall < kReadableNotices) {
        const Rect by = beside->ScreenRect();
        home = {by.Max().x + besideGap * scale, by.Max().y};
    }
    box.screenPosition = home;
    Owner().SetLocalScale(tall > 0 ? std::clamp((home.y - lowest) / tall, kSmallestNotices, 1.f) : 1.f);
}

// In a row, since a column would climb up under the window.
void NoticeColumn::StandInCorner(UiRect& box, float scale) {
    auto& stack = Owner().Require<UiStack>();
    stack.direction = UiStack::Direction::Row;
    stack.align = Anchor::Bottom;
    box.pivot = Anchor::BottomLeft;
    const Vec2 corner = cornerMargin * scale;
    box.screenPosition = corner;
    const float right = RightOfRow(corner, scale);
    // The whole row as it will be laid out, so that a new notice does not run in under the window or the prompts.
    const auto shrinkToFit = [&](std::size_t from, float least) {
        const Vec2 row = Vec2(std::max(Measured(UiStack::Direction::Row, from), room.x), room.y) * scale;
        float shrink = 1;
        while (shrink > least && (WindowInFrontCovers({corner, row * shrink}) || corner.x + row.x * shrink > right))
            shrink -= kShrinkStep;
        return std::pair(shrink, corner.x + row.x * shrink <= right);
    };
    const std::size_t from =
        ShowNewestThatFit([&](std::size_t from) { return shrinkToFit(from, kReadableNotices).second; });
    Owner().SetLocalScale(shrinkToFit(from, kSmallestNotices).first);
}

// Where even the smallest that reads would not fit, the oldest notices, already read, make way early; they show again
// for the rest of their time once there is room, as when the window in front closes.
std::size_t NoticeColumn::ShowNewestThatFit(const std::function<bool(std::size_t from)>& fits) {
    const std::vector<SceneObject*>& notices = Owner().Children();
    std::size_t from = 0;
    while (from + 1 < notices.size() && !fits(from)) ++from;
    for (std::size_t index = 0; index < notices.size(); ++index)
        if (notices[index]->ActiveSelf() != (index >= from)) notices[index]->SetActive(index >= from);
    return from;
}

// Measured afresh rather than as last laid out, so that a notice just shown or hidden counts at once.
float NoticeColumn::Measured(UiStack::Direction along, std::size_t from) const {
    float length = 0;
    int shown = 0;
    const std::vector<SceneObject*>& notices = Owner().Children();
    for (std::size_t index = from; index < notices.size(); ++index) {
        auto& box = notices[index]->Require<UiRect>();
        const float width = box.MeasureWidth();
        length += along == UiStack::Direction::Row ? width : box.MeasureHeight(width);
        ++shown;
    }
    const auto& stack = Owner().Require<UiStack>();
    const Vec2 padding = stack.padding.Total();
    return length + std::max(shown - 1, 0) * stack.spacing + (along == UiStack::Direction::Row ? padding.x : padding.y);
}

float NoticeColumn::RightOfRow(Vec2 corner, float scale) const {
    const Rect screen = Owner().Parent()->Require<UiRect>().ScreenRect();
    float right = screen.Max().x - corner.x;
    const float top = corner.y + room.y * scale;
    for (const Rect& footer : FootersInFront())
        if (footer.min.y < top) right = std::min(right, footer.min.x - overGap * scale);
    return right;
}

// Measured as a column whichever way it stands, so that it does not flick between the two.
void StepsAside::OnLateFrame() {
    const UiRect& box = Owner().Require<UiRect>();
    auto& stack = Owner().Require<UiStack>();
    if (!box.GetCanvas()) return;
    stack.direction = UiStack::Direction::Column;
    const float column = stack.PreferredHeight(stack.PreferredWidth());
    const float top = box.ScreenRect().min.y + (column + gap) * box.GetCanvas()->Scale();
    const bool crowded = std::ranges::any_of(above, [top](const UiRect* part) {
        return part && part->Shown() && part->ScreenRect().size.y > 0 && part->ScreenRect().min.y < top;
    });
    stack.direction = crowded ? UiStack::Direction::Row : UiStack::Direction::Column;
}

float NoticesBetween::HalfRoom(const UiRect& column) const {
    const Rect notices = column.ScreenRect();
    const float middle = notices.Center().x;
    float half = kInfinity;
    for (const UiRect* part : besides) {
        // Only what reaches down beside the notices, not the row of buttons above them.
        if (!part || !part->Shown() || part->ScreenRect().min.y >= notices.Max().y) continue;
        const Rect box = part->ScreenRect();
        if (box.Max().x <= middle) half = std::min(half, middle - box.Max().x);
        if (box.min.x >= middle) half = std::min(half, box.min.x - middle);
    }
    return half;
}

void NoticesBetween::OnLateFrame() {
    UiRect& column = Owner().Require<UiRect>();
    const Canvas* canvas = column.GetCanvas();
    if (!canvas) return;
    const float scale = canvas->Scale();
    if (WindowInFrontCovers(HomeRect(column, scale))) {
        // What stands at the foot is measured as it will be drawn, not as it was laid out a frame before.
        Use<UiSystem>().UpdateLayout();
        StandAtFoot(column, scale);
    } else
        StandAtHome(column);
    const float room = 2 * (HalfRoom(column) / scale - gap);
    const float width = std::clamp(room, least, widest);
    for (SceneObject* notice : Owner().Children()) notice->Require<UiRect>().maxWidth = width;
}

Rect NoticesBetween::HomeRect(const UiRect& column, float scale) const {
    const Rect screen = Owner().Parent()->Require<UiRect>().ScreenRect();
    const Vec2 size = glm::max(column.Size(), Vec2(least, noticeHigh)) * scale;
    const Vec2 top(screen.Center().x, screen.Max().y - belowTop * scale);
    return {top - Vec2(size.x / 2, size.y), size};
}

void NoticesBetween::StandAtHome(UiRect& column) {
    column.pivot = Anchor::Top;
    column.screenPosition.reset();
    Owner().SetLocalScale(1);
}

std::vector<Rect> NoticesBetween::PartsAtFoot(float footTop) const {
    std::vector<Rect> parts;
    for (const UiRect* part : besides)
        if (part && part->Shown() && part->ScreenRect().size.y > 0 && part->ScreenRect().min.y < footTop)
            parts.push_back(part->ScreenRect());
    // The prompts of the screen in front stand at the foot too, level with the notices.
    std::ranges::copy(FootersInFront(), std::back_inserter(parts));
    return parts;
}

// Below the window, in the middle when that is free; else beside or above what already stands at the foot, such as
// the notices of new things, rather than over it.
void NoticesBetween::StandAtFoot(UiRect& column, float scale) {
    const Rect screen = Owner().Parent()->Require<UiRect>().ScreenRect();
    const Vec2 size = glm::max(column.Size(), Vec2(least, noticeHigh)) * scale;
    const Vec2 middle(screen.Center().x, screen.min.y + footLift * scale);
    const std::vector<Rect> parts = PartsAtFoot(middle.y + size.y);
    std::vector<Vec2> feet{middle};
    for (const Rect& part : parts) {
        feet.emplace_back(part.Max().x + gap * scale + size.x / 2, middle.y);
        feet.emplace_back(part.min.x - gap * scale - size.x / 2, middle.y);
        feet.emplace_back(middle.x, part.Max().y + gap * scale);
    }
    // Kept some way off every part, not just off the one it stands by: a foot above the shop's prompts that only grazes
    // a taller notice beside them would leave the popping pill touching it.
    const float apart = gap * scale / 2;
    const auto clear = [&](Vec2 foot, float shrink) {
        const Vec2 shrunk = size * shrink;
        const Rect box{foot - Vec2(shrunk.x / 2, 0), shrunk};
        return !WindowInFrontCovers(box) && box.min.x >= screen.min.x && box.Max().x <= screen.Max().x &&
               std::ranges::none_of(parts, [&](const Rect& part) { return Meet(Grown(part, apart), box); });
    };
    for (float shrink = 1; shrink > kSmallestNotices - kShrinkStep / 2; shrink -= kShrinkStep)
        for (const Vec2& foot : feet)
            if (clear(foot, shrink)) return PlaceAtFoot(column, foot, shrink);
    // With no room anywhere, a moment's notice may reach up under the window's edge, but not over another.
    Vec2 foot = middle;
    const float halfWide = size.x * kSmallestNotices / 2;
    for (const Rect& part : parts)
        if (part.min.x < middle.x + halfWide && part.Max().x > middle.x - halfWide)
            foot.y = std::max(foot.y, part.Max().y + gap * scale / 2);
    float shrink = 1;
    while (shrink > kSmallestNotices && WindowInFrontCovers({foot - Vec2(size.x * shrink / 2, 0), size * shrink}))
        shrink -= kShrinkStep;
    PlaceAtFoot(column, foot, shrink);
}

void NoticesBetween::PlaceAtFoot(UiRect& column, Vec2 foot, float shrink) {
    column.pivot = Anchor::Bottom;
    column.screenPosition = foot;
    Owner().SetLocalScale(shrink);
}

void AnySelect::OnFrame() {
    const Input& input = Use<Input>();
    if (input.Axis(InputAction::MoveHorizontal) == 0 && input.Axis(InputAction::MoveVertical) == 0) return;
    SceneObject* selection = Use<UiSystem>().SelectedObject();
    if (!current) current = selection;
    if (!selection || !selection->ActiveInHierarchy() || selection == current) return;
    current = selection;
    OnSelectAny.Raise();
}

void NameTag::Rename(const Selectable& button, std::string field) {
    for (Named& named : buttons)
        if (named.button.Get() == &button) named.field = std::move(field);
}

// The mouse names what it lights, as the button's tint shows: not once the keys moved on while it rested.
const NameTag::Named* NameTag::Pointed() const {
    const UiPointerArea* lit = Use<UiSystem>().PointerLit();
    const Named* selected = nullptr;
    for (const Named& named : buttons) {
        if (!named.button || named.field.empty() || !named.button->Owner().ActiveInHierarchy()) continue;
        if (named.button.Get() == lit) return &named;
        if (named.button->IsSelected()) selected = &named;
    }
    return selected;
}

void NameTag::OnLateFrame() {
    const Named* named = Pointed();
    tag->Owner().SetActive(named);
    if (!named) return;
    if (label->Field() != named->field) label->SetField(named->field);
    const UiRect& room = *tag->Owner().Parent()->Get<UiRect>();
    tag->anchorMin = tag->anchorMax = Vec2(0);
    tag->anchoredPosition = room.ScreenToLocal(PlaceBy(*named->button));
}

namespace {

/// Pixels of other buttons on the screen that a box would cover.
float ButtonsCovered(const Rect& box, const Selectable& own) {
    float covered = 0;
    for (const Selectable* other : FindComponents<Selectable>()) {
        if (other == &own) continue;
        const Vec2 shared = Overlap(box, other->Owner().Require<UiRect>().ScreenRect()).size;
        if (shared.x > 0 && shared.y > 0) covered += shared.x * shared.y;
    }
    return covered;
}

}  // namespace

// Of the places in order of preference, the first that covers no other button, or else the one that covers least. A
// name wider than its button reaches no further out than the buttons do, where it would cover what stands beside them,
// such as the names under a grid's pictures.
Vec2 NameTag::PlaceBy(const Selectable& button) const {
    const Rect own = button.Owner().Require<UiRect>().ScreenRect();
    const Vec2 size = tag->ScreenRect().size;
    const float right = ButtonsRight() - size.x / 2;
    const float heights[] = {own.min.y, own.min.y + size.y / 2, own.Max().y, own.Max().y - size.y / 2};
    const float middles[] = {std::max(std::min(own.Center().x, right), own.Center().x - size.x / 2),
                             std::min(own.Max().x - size.x / 2, right)};
    Vec2 best = {own.Center().x, own.min.y};
    float leastCovered = kInfinity;
    for (const float y : heights) {
        for (const float x : middles) {
            const float covered = ButtonsCovered({{x - size.x / 2, y - size.y / 2}, size}, button);
            if (covered >= leastCovered) continue;
            best = {x, y};
            leastCovered = covered;
            if (covered == 0) return best;
        }
    }
    return best;
}

float NameTag::ButtonsRight() const {
    float right = -kInfinity;
    for (const Named& named : buttons)
        if (named.button && named.button->Owner().ActiveInHierarchy())
            right = std::max(right, named.button->Owner().Require<UiRect>().ScreenRect().Max().x);
    return right;
}

}  // namespace mirelo
