/*
 * Scrolls content by keeping two distances from its top: where it is and where it is heading.
 * Dragging and the scrollbar set both at once, while the wheel, the coast after a drag and a newly
 * selected control move only the goal, which OnFrame then glides towards. Arrange measures the
 * content, sets the range that limits both, and places the content and the handle.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/ui_system.h"

namespace mirelo {
namespace {

// In canvas units.
constexpr float kWheelStep = 110;
constexpr float kRevealMargin = 40;
constexpr float kCoastFrames = 10;
constexpr float kGlideShare = 0.25f;  // of the way left, each frame

}  // namespace

UiScrollView::UiScrollView() {
    OnDrag.Wire(*this, &UiScrollView::Drag);
    // A drag that ended at 6 units a frame coasts 60 further. The speed is cleared so that a later
    // press without a drag adds nothing.
    OnPointerUp.Wire(*this, [this] { goal += std::exchange(dragSpeed, 0) * kCoastFrames; });
    OnWheel.Wire(*this, [this](float notches) { goal -= notches * kWheelStep; });
}

void UiScrollView::SetVerticalPosition(float position) {
    // The range comes from the last Arrange; before the first it is 0, and any position lands at
    // the top.
    JumpTo((1 - position) * range);
}

void UiScrollView::SetScrollbar(UiPointerArea& track, UiRect& handle) {
    bar = track;
    barHandle = handle;
    track.OnPointerDown.Wire(*this, &UiScrollView::DragScrollbar);
    track.OnDrag.Wire(*this, &UiScrollView::DragScrollbar);
}

void UiScrollView::Drag(const UiPointer& pointer) {
    dragSpeed = Box().ScreenToLocal(pointer.position).y - Box().ScreenToLocal(pointer.position - pointer.delta).y;
    JumpTo(offset + dragSpeed);
}

void UiScrollView::DragScrollbar(const UiPointer& pointer) {
    const float half = barHandle->Size().y / 2;
    // The handle centres on the pointer: on a track of 400 with a handle of 100, 50 is the bottom,
    // 200 the middle and 350 the top.
    SetVerticalPosition(InverseLerp(half, bar->Box().Size().y - half, bar->Box().ScreenToLocal(pointer.position).y));
}

// For a view 300 high and an item 500 to 560 deep, the goal must lie between 300 and 460, margins
// included. The top edge is applied last, so it wins when the item is too tall to fit.
void UiScrollView::ScrollTo(const UiRect& item) {
    if (!item.Shown()) return;
    const auto depthOf = [this](Vec2 pixel) { return content->Size().y - content->ScreenToLocal(pixel).y; };
    goal = std::max(goal, depthOf(item.ScreenRect().min) + kRevealMargin - Box().Size().y);
    goal = std::min(goal, depthOf(item.ScreenRect().Max()) - kRevealMargin);
}

void UiScrollView::FollowSelection() {
    const Selectable* selected = Use<UiSystem>().Selected();
    if (!selected || !selected->Box().Shown() || !Box().Shown()) return;
    // Noted before the pointer checks, so a control picked by pointer is not scrolled to once the
    // pointer leaves.
    if (std::exchange(followed, selected->Id()) == selected->Id()) return;
    // What a pointer chose must stay under it.
    if (selected->Hovered() || selected->Held() || selected->Box().GetCanvas() != Box().GetCanvas()) return;
    if (selected->Owner().IsWithin(content->Owner())) ScrollTo(selected->Box());
}

void UiScrollView::OnFrame() {
    FollowSelection();
    goal = Clamp(goal, 0, range);
    // With 100 to go it moves 25, then 18.75; the minimum of 1 lets it arrive.
    offset = MoveTowards(offset, goal, std::max(std::abs(goal - offset) * kGlideShare, 1.0f));
}

void UiScrollView::Arrange() {
    const Vec2 view = Box().Size();
    const float height = std::max(content->MeasureHeight(view.x), view.y);
    range = height - view.y;
    offset = Clamp(offset, 0, range);
    // Content 1000 high in a view of 300 starts with its bottom at -700, which puts its top at the
    // view's top.
    content->PlaceAt({{0, offset - range}, {view.x, height}});
    if (!bar) return;
    if (auto* group = bar->Owner().Get<CanvasGroup>()) group->alpha = range > 1 ? 1 : 0;
    barHandle->anchorMin.y = (range - offset) / std::max(height, 1.0f);
    barHandle->anchorMax.y = 1 - offset / std::max(height, 1.0f);
}

}  // namespace mirelo
