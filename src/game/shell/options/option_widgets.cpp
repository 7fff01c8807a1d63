/*
 * Small components that keep option pages in step with what they show: prompts with the pad
 * layout, a box with its text, a scroll view with the selection. They poll each frame and return
 * early when nothing relevant has changed. BakeAutoNav instead works when called, linking controls
 * by their places on screen.
 */
#include "game/shell/options/option_widgets.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/input_action.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/options/graphics_settings.h"

namespace mirelo {
namespace {

constexpr float kTextInset = 10;

/// How many of this language's characters fit where one of English would.
float CharactersPerLetter() {
    const std::string& language = Use<Localization>().Language();
    return language == "zh" || language == "ko" ? 0.5f : language == "ja" ? 0.75f : 1;
}

Selectable* NearestInLine(const Selectable& from, Vec2 way, const std::vector<Selectable*>& controls, float tolerance) {
    const Rect own = from.Box().ScreenRect();
    // The axis at right angles to the way. Going right from a control 200 wide and 40 high with a
    // tolerance of 0.1, a neighbour's centre must lie less than 4 units above or below.
    const Vec2 across = glm::abs(Vec2(way.y, way.x));
    Selectable* nearest = nullptr;
    float least = kInfinity;
    for (Selectable* other : controls) {
        const Vec2 offset = other->Box().ScreenRect().Center() - own.Center();
        const bool inLine = std::abs(glm::dot(offset, across)) < glm::dot(own.size, across) * tolerance;
        // The control itself is in the list too, but its offset is zero and fails the test of
        // lying ahead. Null is returned when nothing qualifies.
        if (inLine && glm::dot(offset, way) > 0 && Length(offset) < least) nearest = other, least = Length(offset);
    }
    return nearest;
}

}  // namespace

void SwapABListener::OnFrame() {
    // Stores the new state while comparing the old, so the prompt is redrawn once per change.
    if (std::exchange(currSwapAB, gSetObject->swapAB) == gSetObject->swapAB) return;
    uiControl->Refresh();
    uiControl->ForceUpdateControllerGlyphs();
}

void ResizeTextBox::OnFrame() {
    // An empty previous text always goes on, so the box gets its size on the first frame even if
    // the text is blank.
    if (!previous.empty() && previous == text->text) return;
    previous = text->text;
    // Wider characters count for more: 30 in Chinese under the code zh count as 60 letters, which
    // with the default limits of 40 and 80 gives size2.
    const float letters = text->CharacterCount() / CharactersPerLetter();
    const Vec2 size = letters < size2Characters ? size1 : letters < size3Characters ? size2 : size3;
    boxImage->Sized(size.x, size.y);
    text->Box().Sized(size.x - kTextInset, size.y - kTextInset);
}

void DropdownAutoscroller::ListControls() {
    const auto found = Owner().Require<UiScrollView>().content->Owner().GetAllInChildren<Selectable>();
    selectables.assign(found.begin(), found.end());
}

void DropdownAutoscroller::OnFrame() {
    const auto pushed = [](const char* axis) {
        return Use<Input>().Pressed(axis) || Use<Input>().NegativePressed(axis);
    };
    if (!pushed(InputAction::MoveHorizontal) && !pushed(InputAction::MoveVertical)) return;
    const auto selected = std::find(selectables.begin(), selectables.end(), Use<UiSystem>().Selected());
    // A selection outside this list leaves the scroll position alone.
    if (selected == selectables.end()) return;
    const float down = InverseLerp(0, selectables.size() - 1.0f, static_cast<float>(selected - selectables.begin()));
    // Position 1 is the top. With five controls the first gives 1, the third 0.5 and the last 0.
    Owner().Require<UiScrollView>().SetVerticalPosition(1 - down);
}

void BakeAutoNav::Bake() {
    // Neighbours are judged by screen rectangles, so the layout must be current first.
    Use<UiSystem>().UpdateLayout();
    auto controls = Owner().GetAllInChildren<Selectable>();
    // Controls without navigation are dropped before linking, so they neither get links nor become
    // the target of one.
    std::erase_if(controls,
                  [](const Selectable* control) { return control->navigation == Selectable::Navigation::None; });
    const std::pair<UiDirection, Vec2> ways[] = {{UiDirection::Left, {-1, 0}},
                                                 {UiDirection::Right, {1, 0}},
                                                 {UiDirection::Up, {0, 1}},
                                                 {UiDirection::Down, {0, -1}}};
    for (Selectable* control : controls) {
        control->navigation = Selectable::Navigation::Explicit;
        for (const auto& [direction, way] : ways)
            control->Link(direction, NearestInLine(*control, way, controls, tolerance));
    }
    LogDebug("Navigation updated!");
}

}  // namespace mirelo
