#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace mirelo {

struct UiPointer {
    int id = 0;
    Vec2 position;  // pixels
    Vec2 delta;
    Vec2 pressPosition;
};

/// Makes its rectangle stop the mouse and fingers, and says what they do. A drag or a turn of the wheel goes to the
/// nearest area, from the one hit upward, that listens for it.
class UiPointerArea : public UiElement {
public:
    bool Hovered() const { return hovered; }
    bool Held() const { return presses > 0; }
    virtual bool WantsDrag() const { return OnDrag.HasListeners(); }

    Event<> OnPointerEnter;
    Event<> OnPointerExit;
    Event<const UiPointer&> OnPointerDown;
    Event<const UiPointer&> OnDrag;
    /// Also when a drag above it takes the pointer away, or it is hidden while held.
    Event<const UiPointer&> OnPointerUp;
    /// Pressed and let go on it.
    Event<const UiPointer&> OnPointerClick;
    Event<float> OnWheel;

    /// Moving, it still takes a finger where it was drawn this many seconds ago, as a tap lands where the eye saw it.
    float lingerSeconds = 0;

private:
    friend class UiSystem;

    struct Place {
        Rect box;  // pixels
        float at;  // game seconds
    };
    /// Where it was drawn within its `lingerSeconds`.
    bool WasDrawnAt(Vec2 screenPoint) const;

    bool hovered = false;
    int presses = 0;
    std::vector<Place> drawnAt;
};

}  // namespace mirelo
