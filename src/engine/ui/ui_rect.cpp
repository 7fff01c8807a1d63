#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/ui/ui_system.h"

namespace mirelo {
namespace {

template <class Map>
Rect BoundsOf(Rect rect, Map map) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = map(rect.min + corner * rect.size);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

}  // namespace

UiRect& UiElement::Box() const {
    if (!box) box = &Owner().Require<UiRect>();
    return *box;
}

UiRect& UiRect::Pin(Vec2 anchor, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = offset;
    ignoreLayout = true;
    return *this;
}

UiRect& UiRect::Fill(Padding margins) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    pivot = Anchor::Center;
    sizeDelta = -margins.Total();
    anchoredPosition = (margins.min - margins.max) / 2.0f;
    ignoreLayout = true;
    return *this;
}

UiRect& UiRect::Sized(float width, float height) {
    sizeDelta = {width, height};
    return *this;
}

UiRect& UiRect::Flex(float share) {
    flex = share;
    return *this;
}

bool UiRect::Shown() const {
    return canvas && pass == Use<UiSystem>().pass && Owner().ActiveInHierarchy() && canvas->Shown();
}

bool UiRect::Visible() const {
    if (!Shown() || alpha <= 0) return false;
    const Vec2 seen = Overlap(CanvasBounds(), clip).size;
    return seen.x > 0 && seen.y > 0;
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
    return canvas ? canvas->ToScreen(toCanvas * Vec3(local, 1)) : local;
}

Vec2 UiRect::ScreenToLocal(Vec2 screen) const {
    return canvas ? Vec2(glm::inverse(toCanvas) * Vec3(canvas->FromScreen(screen), 1)) : screen;
}

Vec2 UiRect::ScreenToPlaced(Vec2 screen) const {
    return canvas ? Vec2(glm::inverse(placedToCanvas) * Vec3(canvas->FromScreen(screen), 1)) : screen;
}

Rect UiRect::PlacedScreenRect() const {
    if (!canvas) return {{}, size};
    return BoundsOf({{}, size}, [this](Vec2 local) { return canvas->ToScreen(placedToCanvas * Vec3(local, 1)); });
}

Rect UiRect::CanvasBounds() const {
    return BoundsOf({{}, size}, [this](Vec2 local) { return Vec2(toCanvas * Vec3(local, 1)); });
}

Rect UiRect::ScreenRect() const {
    return BoundsOf({{}, size}, [this](Vec2 local) { return LocalToScreen(local); });
}

Rect UiRect::UnmaskedScreenRect() const {
    if (!canvas) return {};
    return BoundsOf(Overlap(CanvasBounds(), clip), [this](Vec2 point) { return canvas->ToScreen(point); });
}

float UiRect::MeasureWidth() {
    if (sizeDelta.x > 0) return sizeDelta.x;
    if (!measuredWidth) {
        float width = minSize.x;
        for (UiElement* element : elements) width = std::max(width, element->PreferredWidth());
        measuredWidth = std::min(width, maxWidth);
    }
    return *measuredWidth;
}

float UiRect::MeasureHeight(float width) {
    if (sizeDelta.y > 0) return sizeDelta.y;
    if (!measuredHeight || measuredHeight->x != width) {
        float height = minSize.y;
        for (UiElement* element : elements) height = std::max(height, element->PreferredHeight(width));
        measuredHeight = Vec2(width, height);
    }
    return measuredHeight->y;
}

Rect UiRect::AnchoredIn(Vec2 parentSize) {
    Vec2 extent = (anchorMax - anchorMin) * parentSize + sizeDelta;
    if (anchorMin.x == anchorMax.x) extent.x = MeasureWidth();
    if (anchorMin.y == anchorMax.y) extent.y = MeasureHeight(extent.x);
    extent = glm::max(extent, Vec2(0));
    return {glm::mix(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition - pivot * extent, extent};
}

Rect Overlap(Rect a, Rect b) {
    const Vec2 low = glm::max(a.min, b.min);
    return {low, glm::max(glm::min(a.Max(), b.Max()) - low, Vec2(0))};
}

Rect Around(Rect a, Rect b) {
    const Vec2 low = glm::min(a.min, b.min);
    return {low, glm::max(a.Max(), b.Max()) - low};
}

namespace {

// Moved onto an obstacle's edge, a box may cross it by a rounding error, one frame and not the next.
constexpr float kTouchingPixels = 0.01f;
// Two moves off things are taken over the one that clears them all only when they go less than this share as far: else
// a box between two about as good places would go round about for nothing.
constexpr float kTwoMovesShare = 0.5f;

bool Meet(Rect a, Rect b) {
    return glm::all(glm::greaterThan(Overlap(a, b).size, Vec2(kTouchingPixels)));
}

}  // namespace

bool ClearIn(Rect box, std::span<const Rect> obstacles, Rect room) {
    const bool inside =
        glm::all(glm::greaterThanEqual(box.min, room.min)) && glm::all(glm::lessThanEqual(box.Max(), room.Max()));
    return inside && std::ranges::none_of(obstacles, [&](Rect obstacle) { return Meet(box, obstacle); });
}

namespace {

/// The four moves, each along one axis, that take `box` just off `obstacle`.
std::array<Vec2, 4> WaysOff(Rect box, Rect obstacle) {
    return {Vec2(obstacle.min.x - box.Max().x, 0), Vec2(obstacle.Max().x - box.min.x, 0),
            Vec2(0, obstacle.min.y - box.Max().y), Vec2(0, obstacle.Max().y - box.min.y)};
}

Vec2 ShortestWayOff(Rect box, Rect obstacle) {
    const std::array<Vec2, 4> ways = WaysOff(box, obstacle);
    return *std::ranges::min_element(ways, {}, [](Vec2 way) { return Length(way); });
}

}  // namespace

Vec2 ClearingShift(Rect box, std::span<const Rect> obstacles, Rect room, Vec2 effort, Vec2 habit, std::size_t firm) {
    const auto at = [&](Vec2 shift) { return Rect{box.min + shift, box.size}; };
    // Counting stops past `most`: a place on more than the best so far is no better, however many more it is on.
    const auto metUpTo = [&](Vec2 shift, std::ptrdiff_t most) {
        std::ptrdiff_t count = 0;
        for (const Rect& obstacle : obstacles)
            if (Meet(at(shift), obstacle) && ++count > most) break;
        return count;
    };
    const auto met = [&](Vec2 shift) { return metUpTo(shift, std::numeric_limits<std::ptrdiff_t>::max()); };
    if (ClearIn(box, obstacles, room)) return {};
    std::vector<Vec2> shifts{Vec2(0)};
    for (const Rect& obstacle : obstacles) {
        const std::array<Vec2, 4> ways = WaysOff(box, obstacle);
        shifts.insert(shifts.end(), ways.begin(), ways.end());
    }
    // One that goes the habit's way at all is let off the habit's length.
    const auto letOff = [&](Vec2 shift) { return glm::dot(shift, habit) > 0 ? Length(habit) : 0.0f; };
    const auto cost = [&](Vec2 shift) { return Length(shift * effort) - letOff(shift); };
    // Where nothing clears it of all, the firm ones still never give way, and it lies on as few of the rest as it can.
    const std::span<const Rect> held = obstacles.first(std::min(firm, obstacles.size()));
    // Two moves try many places, each against every obstacle: the best so far is scored once, not at each, and one
    // that costs as much goes on only while it lies on fewer.
    struct Best {
        std::optional<Vec2> shift;
        std::pair<std::ptrdiff_t, float> score;  // obstacles met, and cost
    };
    const auto best = [&](std::size_t from, Best found) {
        for (std::size_t index = from; index < shifts.size(); ++index) {
            const Vec2 shift = shifts[index];
            if (!ClearIn(at(shift), held, room)) continue;
            const float price = cost(shift);
            if (!found.shift) {
                found = {shift, {met(shift), price}};
                continue;
            }
            const auto [fewest, cheapest] = found.score;
            const std::ptrdiff_t most = price >= cheapest ? fewest - 1 : fewest;
            if (most < 0) continue;
            const std::ptrdiff_t count = metUpTo(shift, most);
            if (count > most) continue;
            if (const std::pair score(count, price); score < found.score) found = {shift, score};
        }
        return found;
    };
    const Best one = best(0, {});
    const bool oneClears = one.shift && one.score.first == 0;
    if (oneClears && firm == 0) return *one.shift;
    if (firm == 0) return {};
    // Wedged by a panel where every move off one thing lands on another, as on someone's head, a second move off that
    // may clear it; and where the one move that clears it goes far, as across the screen, two short ones that keep it
    // by its place are better.
    const std::size_t once = shifts.size();
    for (std::size_t first = 1; first < once; ++first)
        for (const Rect& obstacle : obstacles)
            if (Meet(at(shifts[first]), obstacle))
                for (const Vec2& then : WaysOff(at(shifts[first]), obstacle)) shifts.push_back(shifts[first] + then);
    // The single moves were weighed already: the best of them stands until a pair of moves beats it.
    const Best two = best(once, one);
    if (!oneClears) return two.shift.value_or(Vec2(0));
    const bool nearer =
        two.score.first == 0 && two.score.second < kTwoMovesShare * Length(*one.shift * effort) - letOff(*one.shift);
    return nearer ? *two.shift : *one.shift;
}

std::optional<Vec2> NudgeClear(Rect box, std::span<const Rect> obstacles, Rect room, float reach) {
    // Each obstacle pushes it out the shortest way in turn; a few rounds settle a box wedged between two.
    constexpr int kRounds = 4;
    Vec2 shift(0);
    for (int round = 0; round < kRounds; ++round) {
        const Rect moved{box.min + shift, box.size};
        const auto met = std::ranges::find_if(obstacles, [&](Rect obstacle) { return Meet(moved, obstacle); });
        if (met == obstacles.end()) break;
        shift += ShortestWayOff(moved, *met);
    }
    if (Length(shift) > reach || !ClearIn({box.min + shift, box.size}, obstacles, room)) return std::nullopt;
    return shift;
}

std::vector<Rect> VisibleAreas(std::span<const Ref<UiRect>> parts, float gap) {
    std::vector<Rect> areas;
    for (const Ref<UiRect>& part : parts) {
        if (!part || !part->Visible()) continue;
        const Rect area = part->ScreenRect();
        areas.push_back({area.min - gap, area.size + 2 * gap});
    }
    return areas;
}

UiRect& AddRect(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<UiRect>();
}

}  // namespace mirelo
