#pragma once

#include "engine/ui/pointer_area.h"

namespace mirelo {

/// Moves a tall `content` child up and down behind its own rectangle, by drag, wheel or scrollbar, and keeps the
/// selection in view. Put a `UiMask` beside it.
class UiScrollView : public UiPointerArea {
public:
    UiScrollView();

    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const { return range > 0 ? 1 - offset / range : 1; }
    void SetVerticalPosition(float position);
    /// Glides just far enough to show it.
    void ScrollTo(const UiRect& item);
    /// Lets a pointer drag the view by `track`, in which `handle` then shows the part in view.
    void SetScrollbar(UiPointerArea& track, UiRect& handle);

    void OnFrame() override;
    void Arrange() override;

    Ref<UiRect> content;

private:
    void Drag(const UiPointer& pointer);
    void DragScrollbar(const UiPointer& pointer);
    void FollowSelection();
    void JumpTo(float newOffset) { offset = goal = Clamp(newOffset, 0, range); }

    // In canvas units from the top.
    float offset = 0;
    float goal = 0;
    float range = 0;
    float dragSpeed = 0;  // a frame
    ObjectId followed;
    Ref<UiPointerArea> bar;
    Ref<UiRect> barHandle;
};

}  // namespace mirelo
