#pragma once

#include "content/kit/kit.h"

// What the kit's own builders share.
namespace mirelo::kit {

/// Builds a child whole before any of its hooks run, even under a parent that is alive.
SceneObject& BuildChild(SceneObject& parent, std::string name, std::function<void(SceneObject&)> build);
/// Gives the object a rounded background.
UiImage& AddFace(SceneObject& object, Color color, float cornerRadius);
/// A background that stands out a little, like a key.
UiImage& AddRaisedFace(SceneObject& object, float cornerRadius);
UiColors FocusColors();
UiStack& AddStack(SceneObject& object, UiStack::Direction direction, float spacing, Padding padding = {});
/// Plays a sound of the bank "Interface" whenever the event is raised.
void WireSound(Event<>& event, Component& owner, const char* sound);

/// Raises an event on a press of an action, and keeps the press from the rest of the game, while its object has the
/// focus.
class Shortcut : public Component {
public:
    static constexpr int kPriority = -700;

    explicit Shortcut(std::string action) : action(std::move(action)) {}

    void OnEnable() override { enabledFrame = Time::Frame(); }
    void OnFrame() override;

    Event<> OnPress;

private:
    std::string action;
    std::int64_t enabledFrame = 0;
};

}  // namespace mirelo::kit
