#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class UiButton;
class UiText;

/// One button of a ring.
struct RadialMenuElement {
    Ref<UiButton> button;
    std::string label;  ///< a text field
};

/// The ring of teams for the animal in the player's arms. The stick or the mouse points at a choice.
class RadialMenu : public Component {
public:
    /// Clockwise from the top.
    std::vector<RadialMenuElement> elements;
    float globalOffset = 0;  ///< degrees
    bool useLazySelection = true;
    /// Optional: a pointer that turns with the angle, and a text that names the choice.
    Ref<SceneObject> selectionFollowerContainer;
    Ref<UiText> textLabel;

    float currentAngle = 0;
    int index = 0;

    void Open() { SelectElement(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    Vec2 PointedWay() const;
    void SelectElement();
};

}  // namespace mirelo
