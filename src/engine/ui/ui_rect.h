#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Canvas;
class UiPainter;
class UiRect;

/// Points of a rectangle as shares of its size, for anchors, pivots and alignment.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Padding {
    Padding(float all = 0) : Padding(all, all) {}
    Padding(float sides, float ends) : Padding(sides, ends, sides, ends) {}
    Padding(float left, float top, float right, float bottom) : min(left, bottom), max(right, top) {}

    Vec2 Total() const { return min + max; }

    Vec2 min;  // left, bottom
    Vec2 max;  // right, top
};

/// A component that gives its object's rectangle content: a size, places for its children, or a look.
class UiElement : public Component {
public:
    UiRect& Box() const;

    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    /// Runs once the rectangle has its size, before its children are placed.
    virtual void Arrange() {}
    /// Paints from (0, 0) to `Box().Size()`. Runs only when a picture is taken, so it must not change the game.
    virtual void Paint(UiPainter&) {}

private:
    mutable UiRect* box = nullptr;
};

/// Where an object lies on its canvas, in canvas units with y up. The object's own scale and roll apply about the
/// pivot. On an axis whose two anchors meet, a size of 0 means "as big as the content".
class UiRect : public Component {
public:
    /// Pins the rectangle's own `anchor` point to the same point of its parent.
    UiRect& Pin(Vec2 anchor, Vec2 offset = {});
    /// Covers the parent, less the margins.
    UiRect& Fill(Padding margins = {});
    UiRect& Sized(float width, float height);
    UiRect& Flex(float share = 1);

    // The results of the last layout, which runs after the late hooks or on `UiSystem::UpdateLayout`.

    Vec2 Size() const { return size; }
    /// It was on an enabled canvas then, and is still active.
    bool Shown() const;
    /// Shown, and neither faded out nor wholly outside its mask.
    bool Visible() const;
    Canvas* GetCanvas() const { return canvas; }
    /// Local points run from (0, 0) at the bottom left to `Size()`; screen points are pixels.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    /// The same, by where it was placed, before any `swell`.
    Vec2 ScreenToPlaced(Vec2 screen) const;
    /// Where the mouse and fingers find it, in pixels.
    Rect PlacedScreenRect() const;
    Rect ScreenRect() const;
    /// The part of `ScreenRect` that masks leave to be seen.
    Rect UnmaskedScreenRect() const;
    /// Where the pivot is, in pixels.
    Vec2 ScreenPosition() const { return screenPosition ? *screenPosition : LocalToScreen(pivot * size); }

    // For elements, during a layout.

    float MeasureWidth();
    float MeasureHeight(float width);
    /// The children that a row, column or grid places.
    const std::vector<UiRect*>& LayoutChildren() const { return layoutChildren; }
    void PlaceAt(Rect inParent) { slot = inParent; }

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    /// The size beyond the distance between the anchors.
    Vec2 sizeDelta;
    /// Limits on a size that comes from the content; wrapping text grows downward at `maxWidth`.
    Vec2 minSize;
    float maxWidth = kInfinity;
    /// In a row or column: this rectangle's share of the room that the others leave.
    float flex = 0;
    /// Keeps its anchors inside a row, column or grid.
    bool ignoreLayout = false;
    /// Moves it after it has been placed, for animation.
    Vec2 shift;
    /// Grows it about its pivot for the eye alone: the mouse and fingers still find it at its placed size, so a
    /// swollen control never takes a click in the gap beside it or on its neighbour.
    float swell = 1;
    /// While set, the pivot is at this pixel whatever the anchors say.
    std::optional<Vec2> screenPosition;
    bool maskable = true;

private:
    friend class Canvas;
    friend class Selectable;
    friend class UiSystem;

    Rect AnchoredIn(Vec2 parentSize);
    Rect CanvasBounds() const;

    Ref<Canvas> canvas;
    std::int64_t pass = -1;
    Vec2 size;
    Mat3 toCanvas;
    Mat3 placedToCanvas;  // without any swell, this one's or its parents'
    Rect clip;            // on the canvas
    const UiRect* mask = nullptr;
    float alpha = 1;
    bool interactable = true;
    bool takesPointers = true;

    // Valid only during a layout.
    std::vector<UiElement*> elements;
    std::vector<UiRect*> children;
    std::vector<UiRect*> layoutChildren;
    std::optional<Rect> slot;
    std::optional<float> measuredWidth;
    std::optional<Vec2> measuredHeight;  // the width asked for, and the answer
};

/// The part that two rectangles share; it has no size when they do not meet.
Rect Overlap(Rect a, Rect b);
/// The smallest rectangle round both.
Rect Around(Rect a, Rect b);
/// Whether `box` lies inside `room` and meets none of the obstacles but at their edges.
bool ClearIn(Rect box, std::span<const Rect> obstacles, Rect room);
/// The shortest move, along one axis to an obstacle's edge, that takes `box` off all the obstacles and keeps it in
/// `room`; none when it is clear already or nothing would do. A pixel along each axis counts as `effort` of them.
/// A move the way `habit` points, such as the one a box took last frame, counts as the habit's length shorter, so
/// that a box between two almost equal places does not flit from one to the other. The first `firm` obstacles, such
/// as the panels round the screen, never give way: with some, where no one move does, two such moves one after the
/// other may, and where nothing clears it of all it still moves off those, onto as few of the rest as it can.
Vec2 ClearingShift(Rect box, std::span<const Rect> obstacles, Rect room, Vec2 effort = Vec2(1), Vec2 habit = Vec2(0),
                   std::size_t firm = 0);
/// The small move that pushes `box` off the obstacles it has come to overlap, such as a label whose neighbour has
/// crept into it, keeping it in `room`; none when that takes more than `reach` pixels.
std::optional<Vec2> NudgeClear(Rect box, std::span<const Rect> obstacles, Rect room, float reach);
/// Where the visible parts lie on the screen, each grown all round by `gap` pixels.
std::vector<Rect> VisibleAreas(std::span<const Ref<UiRect>> parts, float gap);

/// A new child with a rectangle, centred and as big as its content.
UiRect& AddRect(SceneObject& parent, std::string name);

}  // namespace mirelo
