#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class GraphicsSettings;
class Selectable;
class UIControl;
class UiRect;
class UiText;

/// Redraws a prompt when confirm and cancel trade places.
class SwapABListener : public Component {
public:
    void OnFrame() override;

    bool currSwapAB = false;
    Ref<GraphicsSettings> gSetObject;
    Ref<UIControl> uiControl;
};

/// Gives a box one of three sizes by the length of its text.
class ResizeTextBox : public Component {
public:
    void OnFrame() override;

    Ref<UiRect> boxImage;
    Ref<UiText> text;
    Vec2 size1, size2, size3;
    int size2Characters = 40;
    int size3Characters = 80;

private:
    std::string previous;
};

/// Keeps the scroll view beside it at the place of the selected control in its list.
class DropdownAutoscroller : public Component {
public:
    void OnEnable() override { ListControls(); }
    void OnFirstFrame() override { ListControls(); }
    void OnFrame() override;

private:
    void ListControls();

    std::vector<Ref<Selectable>> selectables;
};

/// A tool that gives every control below it explicit links to its nearest neighbours in line with it.
class BakeAutoNav : public Component {
public:
    void Bake();

    /// How far out of line a neighbour may be, as a share of the control's size.
    float tolerance = 0.1f;
};

}  // namespace mirelo
