#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class FoodCookbook;
class TinyPlayer;

/// Back at full size from cooking a dish that went into this display case, she sees the case with it, and herself:
/// the view she left turns no further than it must. Stopped short, or with the case full of other dishes, the view is
/// the one she left.
class DishInView : public Component {
public:
    void OnCreate() override;

    Ref<FoodCookbook> cookbook;
    Ref<TinyPlayer> tiny;
    float herHeight = 1.6f;  ///< metres, over her feet, that the picture keeps

private:
    void ShowCaseAndHer();

    bool shelved = false;
};

}  // namespace mirelo
