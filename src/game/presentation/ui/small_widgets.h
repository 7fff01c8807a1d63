#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class UiImage;
class UiRect;

/// Scrolls a tiled picture.
class AnimateUI : public Component {
public:
    void OnFrame() override;

    Vec2 scrolling;  // pictures a second
    Ref<UiImage> rawImage;
};

/// Whether a window of the screen in front, or an ear or tab that stands out of it, meets that part of the screen.
bool WindowInFrontCovers(const Rect& part);

/// Fades its object out while a window of the screen in front would cover part of it, as the clock does for a book
/// as wide as the screen. It needs a `CanvasGroup`.
class GivesWayToWindows : public Component {
public:
    void OnLateFrame() override;

    /// Another part that it goes with, as a purse's change goes with the purse, even where the window misses it.
    Ref<UiRect> alongWith;
};

/// Tells when the stick or the keys have moved the selection.
class AnySelect : public Component {
public:
    void OnFrame() override;

    Event<> OnSelectAny;
    Ref<SceneObject> current;
};

}  // namespace mirelo
