#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class PauseManager;
class Selectable;

/// Each time it is enabled, shows its objects only if the player is not using the keyboard and mouse.
class UIHideWhileMouse : public Component {
public:
    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;

    std::vector<Ref<SceneObject>> gameObjects;
    /// Asked where there is no hub.
    Ref<PauseManager> pauseManager;
};

/// Keeps a button shown whatever else hides it, for a mouse to click: such as the touch button of a prompt, which the
/// prompt hides on the other devices, when the button also holds the prompt's glyph and label.
class UIMouseButton : public Component {
public:
    /// Late, after the prompts have shown what they show.
    void OnLateFrame() override;

    Ref<Selectable> button;
};

/// Shows its object only while the last device is a touch screen, or only while it is not.
class ShowOnTouch : public Component {
public:
    explicit ShowOnTouch(bool onTouch = true) : onTouch(onTouch) {}

    void OnCreate() override;

private:
    void Apply();

    bool onTouch;
};

/// Shows its object only while the last device is the keyboard and mouse: such as the second end of an axis, which a
/// pad shows as the same stick as the first.
class ShowOnKeyboard : public Component {
public:
    void OnCreate() override;

private:
    void Apply();
};

}  // namespace mirelo
