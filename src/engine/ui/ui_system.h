#pragma once

#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace mirelo {

struct Pointer;

/// The actions that drive the interface.
namespace UiAction {
inline constexpr const char* Horizontal = "Move Horizontal";
inline constexpr const char* Vertical = "Move Vertical";
inline constexpr const char* Submit = "UISubmit";
inline constexpr const char* Cancel = "UICancel";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* TabLeft = "UITabLeft";
inline constexpr const char* TabRight = "UITabRight";
}  // namespace UiAction

/// Lays out every canvas, hands pointers to what is under them and holds the one selection. It ignores the time scale
/// and needs no graphics.
class UiSystem : public Service {
public:
    UiSystem();

    /// It may be hidden, and then takes no input.
    Selectable* Selected() const { return selected; }
    SceneObject* SelectedObject() const { return selected ? &selected->Owner() : nullptr; }
    /// Null clears the selection.
    void Select(Selectable* control);
    /// Selects the object's control, or the first one below it.
    void SelectObject(SceneObject* object);

    /// Lays everything out now, for code that needs a rectangle it has just changed.
    void UpdateLayout();
    /// The areas under a pixel, front to back.
    std::vector<UiPointerArea*> AreasAt(Vec2 screenPoint) const;
    /// The frontmost of them.
    UiPointerArea* AreaAt(Vec2 screenPoint) const;
    /// Every enabled element of the last layout, back to front.
    std::vector<UiElement*> Elements() const;
    /// The controls that navigation may visit now.
    std::vector<Selectable*> NavigableControls() const;
    /// Where navigation goes from a control in a direction, of these; nothing when none lies that way.
    static Selectable* NearestOf(const std::vector<Selectable*>& controls, const Selectable& from,
                                 UiDirection direction);
    /// True unless a scope that does not hold the object is in front.
    bool HasFocus(const SceneObject& object) const;
    /// Some screen holds the focus.
    bool InScreen() const { return scope && scope->ActiveAndEnabled(); }
    const UiFocusScope* FrontScope() const { return InScreen() ? scope.Get() : nullptr; }
    /// The area that the mouse lights: it has moved onto or over it since it came there and since the keys last moved.
    const UiPointerArea* PointerLit() const { return pointerLights ? hovered.Get() : nullptr; }
    /// True once for a press of "UICancel" or "Pause", which the rest of the game then does not see.
    bool TakeCancel();

    /// Deactivating this object hides every canvas that uses it.
    Ref<SceneObject> interfaceCamera;
    /// The mouse took the selection by moving onto a control.
    Event<> OnHoverSelect;

private:
    friend class Canvas;
    friend class Selectable;
    friend class UiRect;

    struct Press {
        UiPointer pointer;
        Ref<UiPointerArea> area;
        bool mayClick = true;
        bool dragging = false;
    };

    void HandleInput();
    /// Notes where each area that lingers was drawn last, before a finger looks for it.
    void NoteLingeringAreas();
    void Hover(const Pointer& mouse);
    void BeginPress(const Pointer& pointer);
    void ContinuePress(Press& press, const Pointer& pointer);
    void EndPress(const Press& press);
    void Navigate();
    void Step(UiDirection direction);
    void SettleFocus();
    /// The last control reached going that way from one in a lone column, for it to go round; else nothing.
    Selectable* FarthestInLine(const Selectable& from, UiDirection direction) const;
    void SelectDefault();
    bool CanNavigateTo(const Selectable* control) const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Canvas>> shownCanvases;  // back to front
    std::int64_t pass = 0;
    Ref<Selectable> selected;
    Ref<UiFocusScope> scope;
    Ref<UiPointerArea> hovered;
    std::vector<Press> presses;
    /// It has moved since a pad or a finger was last used.
    bool mouseInUse = false;
    bool pointerLights = false;
};

}  // namespace mirelo
