#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class UiImage;

/// Scrolls a tiled picture.
class AnimateUI : public Component {
public:
    void OnFrame() override;

    Vec2 scrolling;  // pictures a second
    Ref<UiImage> rawImage;
};

/// Tells when the stick or the keys have moved the selection.
class AnySelect : public Component {
public:
    void OnFrame() override;

    Event<> OnSelectAny;
    Ref<SceneObject> current;
};

}  // namespace mirelo
