/*
 * Runs the interface in two steps: one turns input into hovers, presses, clicks and moves of the
 * selection, the other lays out the canvases and then settles which screen has the focus. Input is
 * matched against the places that the last layout gave, so a rectangle that no layout has reached
 * cannot be found. Canvases are sorted from back to front, and hit tests walk the same list
 * backward to meet the front first. Pointers and keys share one selection, and while a focus scope
 * is in front, keys move it only among controls inside that scope.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <ranges>

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace mirelo {
namespace {

constexpr const char* kMenusCategory = "Menus";  // the bindings that are on while a screen is up
constexpr float kDragThreshold = 14;             // canvas units
constexpr float kSidewaysPenalty = 4;
constexpr float kOffCentrePenalty = 0.05f;
// Sideways, this outweighs leaving a mask: at ordinary distances, a control in the row but outside
// the list, at 5000 and a little, beats one in the list but off the row, at 10000 and a little.
constexpr float kOutOfLinePenalty = 1e4f;
constexpr float kLeavesMaskPenalty = 5e3f;

/// The nearest area, from this one upward, that passes the test.
UiPointerArea* Listening(UiPointerArea* area, bool (*listens)(const UiPointerArea&)) {
    // The search starts at the area's own object, so an area that listens itself wins over its
    // parents.
    for (SceneObject* object = area ? &area->Owner() : nullptr; object; object = object->Parent()) {
        for (UiPointerArea* candidate : object->GetAll<UiPointerArea>())
            if (candidate->Enabled() && listens(*candidate)) return candidate;
        // The canvas's own object is still searched before the climb stops, so nothing above the
        // canvas is asked.
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

/// How far `to` lies from `from` in a direction; infinite when it does not lie that way.
float NavigationCost(Rect from, Rect to, UiDirection direction) {
    const int along = direction == UiDirection::Left || direction == UiDirection::Right ? 0 : 1, across = 1 - along;
    const float sign = direction == UiDirection::Right || direction == UiDirection::Up ? 1.0f : -1.0f;
    const Vec2 between = to.Center() - from.Center();
    // Negative on an axis where the two boxes overlap, zero where their edges just touch.
    const Vec2 gap = glm::abs(between) - (from.size + to.size) / 2.0f;
    // Boxes may overlap by up to half of the smaller one and still count as one after the other.
    const float allowedOverlap = std::min(from.size[along], to.size[along]) / 2;
    if (between[along] * sign <= 0 || gap[along] < -allowedOverlap) return kInfinity;
    const float cost = std::max(gap[along], 0.0f) + std::max(gap[across], 0.0f) * kSidewaysPenalty +
                       Length(between) * kOffCentrePenalty;
    // Left and right keep to their row; up and down go to the next row even when it is a short one.
    return along == 0 && gap[across] >= 0 ? cost + kOutOfLinePenalty : cost;
}

struct Steps {
    UiDirection direction;
    int count;
};

/// Where the keys or stick move the selection this frame, and how many steps: one for each quick tap.
std::optional<Steps> StepsPressed(const Input& input) {
    // The stronger axis wins, and a tie goes to the vertical one, so a slanted stick never moves
    // both ways in one frame.
    const bool across = std::abs(input.Axis(UiAction::Horizontal)) > std::abs(input.Axis(UiAction::Vertical));
    const std::string_view action = across ? UiAction::Horizontal : UiAction::Vertical;
    if (const int count = input.Repeats(action)) return Steps{across ? UiDirection::Right : UiDirection::Up, count};
    if (const int count = input.NegativeRepeats(action))
        return Steps{across ? UiDirection::Left : UiDirection::Down, count};
    return {};
}

bool PointerSelects(const Selectable* control) {
    return control && control->IsInteractable() && control->navigation != Selectable::Navigation::None;
}

}  // namespace

UiSystem::UiSystem() {
    Use<Input>();
    RunEvery(Phase::Interface, [this] { HandleInput(); });
    // The order matters: settling the focus asks whether controls are shown, which is answered by
    // the layout just made.
    RunEvery(Phase::Layout, [this] { UpdateLayout(), SettleFocus(); });
}

void UiSystem::UpdateLayout() {
    // `UiRect::Shown` compares a rectangle's own pass with this one, so what this layout does not
    // reach stops counting as shown without being visited.
    ++pass;
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas; });
    shownCanvases.clear();
    std::ranges::copy_if(canvases, std::back_inserter(shownCanvases),
                         [](const Canvas* canvas) { return canvas->Shown(); });
    // False sorts before true, so canvases of the `Screen` mode come last, in front of the others
    // whatever their `sortOrder`. The stable sort keeps equal ones in their listed order, so they
    // do not swap from frame to frame.
    std::ranges::stable_sort(shownCanvases, {}, [](const Canvas* canvas) {
        return std::pair(canvas->mode == Canvas::Mode::Screen, canvas->sortOrder);
    });
    int drawOrder = 0;
    for (Canvas* canvas : shownCanvases) canvas->LayOut(pass, drawOrder++);
}

std::vector<UiElement*> UiSystem::Elements() const {
    std::vector<UiElement*> all;
    for (const Canvas* canvas : shownCanvases) {
        // A canvas may have gone or been hidden since the layout that filled the list.
        if (!canvas || !canvas->Shown()) continue;
        for (UiElement* element : canvas->elements)
            if (element && element->ActiveAndEnabled()) all.push_back(element);
    }
    return all;
}

bool UiPointerArea::WasDrawnAt(Vec2 screenPoint) const {
    // With a `lingerSeconds` of 0.2, a place noted at 5.0 still answers at 5.1 and no longer at
    // 5.3.
    return std::ranges::any_of(drawnAt, [&](const Place& place) {
        return Time::Now() - place.at <= lingerSeconds && place.box.Contains(screenPoint);
    });
}

std::vector<UiPointerArea*> UiSystem::AreasAt(Vec2 screenPoint) const {
    std::vector<UiPointerArea*> areas;
    const auto elements = Elements();
    // Walking backward puts the area drawn last at the front of the result, which is the one
    // `AreaAt` picks.
    for (UiElement* element : elements | std::views::reverse) {
        auto* area = dynamic_cast<UiPointerArea*>(element);
        if (!area) continue;
        const UiRect& rect = area->Box();
        if (!rect.takesPointers || rect.alpha <= 0) continue;
        // Tested in two spaces: the placed box, without any swell, in local units, and the mask's
        // clip on the canvas.
        const bool there = Rect{{}, rect.size}.Contains(rect.ScreenToPlaced(screenPoint)) &&
                           rect.clip.Contains(rect.canvas->FromScreen(screenPoint));
        if (there || area->WasDrawnAt(screenPoint)) areas.push_back(area);
    }
    return areas;
}

void UiSystem::NoteLingeringAreas() {
    for (UiElement* element : Elements()) {
        auto* area = dynamic_cast<UiPointerArea*>(element);
        if (!area || area->lingerSeconds <= 0) continue;
        std::erase_if(area->drawnAt, [area](const UiPointerArea::Place& place) {
            return Time::Now() - place.at > area->lingerSeconds;
        });
        // This notes the box as drawn, swell and all, unlike the test of where an area is now,
        // which goes by its placed box.
        area->drawnAt.push_back({area->Box().ScreenRect(), Time::Now()});
    }
}

UiPointerArea* UiSystem::AreaAt(Vec2 screenPoint) const {
    const auto areas = AreasAt(screenPoint);
    return areas.empty() ? nullptr : areas.front();
}

// Pointers

void UiSystem::HandleInput() {
    // Comes before the hover and the presses, as both look areas up by these noted places.
    NoteLingeringAreas();
    Input& input = Use<Input>();
    const std::vector<Pointer> pointers = input.Pointers();
    Hover(pointers.front());
    // The list is emptied first, and `ContinuePress` puts back the presses that go on. New ones
    // begin after this loop, so none is continued in the frame it began.
    for (Press& press : std::exchange(presses, {})) {
        const auto pointer = std::ranges::find(pointers, press.pointer.id, &Pointer::id);
        if (!press.area) continue;
        // A pointer that vanished, or an area that was disabled or hidden, ends the press with a
        // release but no click.
        if (pointer == pointers.end() || !press.area->Enabled() || !press.area->Box().Shown()) {
            EndPress(press);
        } else {
            ContinuePress(press, *pointer);
        }
    }
    // While the next control is awaited, a mouse button pressed is that control, not a click; a finger, which is no
    // control, still presses, such as the way back that gives up the wait. Keys and buttons are the control too.
    const bool mouseTaken = input.Capturing() || input.CursorLocked();
    for (const Pointer& pointer : pointers)
        if (pointer.pressed && !(pointer.id == Pointer::kMouse && mouseTaken)) BeginPress(pointer);
    if (!input.Capturing()) Navigate();
}

void UiSystem::Hover(const Pointer& mouse) {
    Input& input = Use<Input>();
    const bool moved = mouse.delta != Vec2(0);
    // Moving or pressing the mouse brings it into use; after that it stays so while the last
    // device is the keyboard, and a locked cursor ends it at once.
    mouseInUse =
        !input.CursorLocked() && (moved || mouse.pressed || (mouseInUse && input.LastDevice() == Device::Keyboard));
    const Ref<UiPointerArea> under = mouseInUse ? AreaAt(mouse.position) : nullptr;
    input.SetMouseOverInterface(under != nullptr);
    // A control that opens under a resting mouse is not lit by it: the selection is what the player sees as chosen.
    pointerLights = under && (moved || mouse.pressed || (pointerLights && hovered == under));
    // `hovered` is replaced before the events are raised, so a listener that reads it finds the
    // new area.
    if (const Ref<UiPointerArea> before = std::exchange(hovered, under); before != under) {
        if (before) before->hovered = false, before->OnPointerExit.Raise();
        if (under) under->hovered = true, under->OnPointerEnter.Raise();
        auto* control = dynamic_cast<Selectable*>(under.Get());
        // Only a moving mouse selects: a control that slides under a resting one leaves the
        // player's choice alone, and so does a mouse passing over others during a press.
        if (moved && !input.Typing() && presses.empty() && PointerSelects(control) && control != selected) {
            Select(control);
            OnHoverSelect.Raise();
        }
    }
    if (input.Wheel() == 0) return;
    // The wheel goes to the nearest listener upward, so a list can scroll while the mouse is over
    // a button in it.
    if (UiPointerArea* area = Listening(under, [](const UiPointerArea& a) { return a.OnWheel.HasListeners(); }))
        area->OnWheel.Raise(input.Wheel());
}

void UiSystem::BeginPress(const Pointer& pointer) {
    const Ref<UiPointerArea> area = AreaAt(pointer.position);
    if (!area) return;
    const UiPointer pressed{pointer.id, pointer.position, {}, pointer.position};
    presses.push_back({pressed, area});
    ++area->presses;
    // A finger does not hover, so its press stands for the entering, and `EndPress` raises the
    // matching exit.
    if (pointer.id != Pointer::kMouse) area->OnPointerEnter.Raise();
    if (auto* control = dynamic_cast<Selectable*>(area.Get()); PointerSelects(control)) Select(control);
    area->OnPointerDown.Raise(pressed);
}

void UiSystem::ContinuePress(Press& press, const Pointer& pointer) {
    press.pointer.position = pointer.position;
    press.pointer.delta = pointer.delta;
    // Pixels over the canvas scale give canvas units: at a scale of 2, a finger 30 pixels away has
    // gone 15 units, past the threshold of 14.
    const float travelled = Distance(pointer.position, press.pointer.pressPosition) / press.area->Box().canvas->Scale();
    if (!press.dragging && pointer.delta != Vec2(0)) {
        UiPointerArea* dragger = Listening(press.area, [](const UiPointerArea& a) { return a.WantsDrag(); });
        // An area that wants drags itself gets them from the first movement; a parent takes over
        // only past the threshold, so a slightly shaky tap on a button in a list is still a click.
        press.dragging = dragger == press.area || (dragger && travelled > kDragThreshold);
        if (press.dragging && dragger != press.area) {
            // The old area gets its release before the parent takes the press, so each area's
            // count of presses stays balanced. Letting go afterwards clicks nothing.
            EndPress(press);
            press.area = dragger;
            press.mayClick = false;
            ++dragger->presses;
        }
    }
    if (press.dragging) press.area->OnDrag.Raise(press.pointer);
    if (pointer.held) return presses.push_back(press);
    // Looked up before the release is raised, since a listener to that may move or hide what is
    // under the pointer.
    const bool clicked = press.mayClick && AreaAt(pointer.position) == press.area;
    EndPress(press);
    if (clicked) press.area->OnPointerClick.Raise(press.pointer);
}

void UiSystem::EndPress(const Press& press) {
    --press.area->presses;
    press.area->OnPointerUp.Raise(press.pointer);
    if (press.pointer.id != Pointer::kMouse) press.area->OnPointerExit.Raise();
}

// The selection

void UiSystem::Select(Selectable* control) {
    if (control == selected) return;
    if (const Ref<Selectable> before = std::exchange(selected, control)) before->OnDeselect.Raise();
    // A listener to the deselecting may have selected something else; then this control is no
    // longer the choice and must not hear that it is.
    if (control && selected == control) control->OnSelect.Raise();
}

void UiSystem::SelectObject(SceneObject* object) {
    // Inactive controls are found too; an object with no control in it clears the selection, as
    // null does.
    Select(object ? object->GetInChildren<Selectable>(Inactive::Include) : nullptr);
}

bool UiSystem::HasFocus(const SceneObject& object) const {
    return !InScreen() || object.IsWithin(scope->Owner());
}

bool UiSystem::CanNavigateTo(const Selectable* control) const {
    return control && control->CanHoldSelection() && control->navigation != Selectable::Navigation::None &&
           control->Enabled() && control->Box().Shown() && HasFocus(control->Owner());
}

std::vector<Selectable*> UiSystem::NavigableControls() const {
    std::vector<Selectable*> controls;
    for (UiElement* element : Elements())
        if (auto* control = dynamic_cast<Selectable*>(element); CanNavigateTo(control)) controls.push_back(control);
    return controls;
}

Selectable* UiSystem::NearestOf(const std::vector<Selectable*>& controls, const Selectable& from,
                                UiDirection direction) {
    Selectable* nearest = nullptr;
    float lowest = kInfinity;
    for (Selectable* control : controls) {
        // What a list has scrolled away lies under other things: only its own neighbours lead to it.
        const bool sameMask = control->Box().mask == from.Box().mask;
        if (control == &from || (!sameMask && !control->Box().Visible())) continue;
        // Under the same mask the whole box counts, even scrolled out of sight; under another,
        // just the part left to be seen.
        const Rect area = sameMask ? control->Box().ScreenRect() : control->Box().UnmaskedScreenRect();
        float cost = NavigationCost(from.Box().ScreenRect(), area, direction);
        if (!sameMask && from.Box().mask) cost += kLeavesMaskPenalty;
        // A strict comparison, so of two equally near controls the one listed first is kept.
        if (cost < lowest) lowest = cost, nearest = control;
    }
    return nearest;
}

Selectable* UiSystem::FarthestInLine(const Selectable& from, UiDirection direction) const {
    // Only a lone column goes round, as a menu's buttons: in a grid or beside other controls the edge is a wall.
    const bool along = direction == UiDirection::Up || direction == UiDirection::Down;
    if (!along || from.navigation != Selectable::Navigation::Automatic) return nullptr;
    const auto controls = NavigableControls();
    if (NearestOf(controls, from, UiDirection::Left) || NearestOf(controls, from, UiDirection::Right)) return nullptr;
    Selectable* far = nullptr;
    const Selectable* at = &from;
    // The walk takes no more steps than there are controls, so it ends even if nearest neighbours
    // lead in a circle.
    for (std::size_t steps = 0; steps < controls.size(); ++steps) {
        Selectable* next = NearestOf(controls, *at, direction);
        if (!next) break;
        far = next, at = next;
    }
    return far && far->reachedGoingRound ? far : nullptr;
}

void UiSystem::Navigate() {
    const Input& input = Use<Input>();
    const auto steps = StepsPressed(input);
    if (!selected || !selected->Enabled() || !selected->Box().Shown() || !HasFocus(selected->Owner())) {
        // With no usable selection, the first press only brings back the default one and moves
        // nothing.
        if (steps && scope) SelectDefault();
        return;
    }
    if (steps) pointerLights = false;
    // `selected` is tested again for each step, as a listener to the one before may have cleared
    // it.
    for (int step = 0; steps && step < steps->count && selected; ++step) Step(steps->direction);
    if (input.Pressed(UiAction::Submit) && selected && selected->IsInteractable()) selected->Submit();
}

void UiSystem::Step(UiDirection direction) {
    // The control has the first say, and a move it takes for itself leaves the selection where it
    // is.
    if (selected->Move(direction)) return;
    if (Selectable* next = selected->Neighbour(direction)) {
        Select(next);
    } else if (Selectable* far = FarthestInLine(*selected, Opposite(direction))) {
        Select(far);
    }
}

void UiSystem::SettleFocus() {
    UiFocusScope* front = nullptr;
    // The last scope in drawing order wins, so the front screen takes the focus. Only the exact
    // type counts, not classes derived from it.
    for (UiElement* element : Elements())
        if (typeid(*element) == typeid(UiFocusScope)) front = static_cast<UiFocusScope*>(element);
    const bool changed = std::exchange(scope, front) != front;
    Use<Input>().SetCategoryEnabled(kMenusCategory, front != nullptr);
    if (!front) return;
    if (selected && selected->Box().Shown() && HasFocus(selected->Owner())) {
        // Remembered in the scope, so that a screen covered by another gets its selection back
        // when it is in front again.
        front->last = selected;
    } else if (changed || selected) {
        // An empty selection in an unchanged scope is left empty until a key or the stick asks for
        // one in `Navigate`.
        SelectDefault();
    }
}

void UiSystem::SelectDefault() {
    // Needs a scope, which both callers have made sure of. The control last selected there comes
    // first, then the scope's `first`, then the first one listed that can be reached.
    if (CanNavigateTo(scope->last)) return Select(scope->last);
    if (CanNavigateTo(scope->first)) return Select(scope->first);
    const auto controls = NavigableControls();
    Select(controls.empty() ? nullptr : controls.front());
}

bool UiSystem::TakeCancel() {
    Input& input = Use<Input>();
    if (!input.Pressed(UiAction::Cancel) && !input.Pressed(UiAction::Pause)) return false;
    // Both are consumed whichever was pressed, so a key bound to both is not answered a second
    // time as the other.
    input.Consume(UiAction::Cancel);
    input.Consume(UiAction::Pause);
    return true;
}

}  // namespace mirelo
