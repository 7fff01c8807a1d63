#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class UIControl;

/// Shows each of a screen's prompts only while pressing it would do something, such as "Use" on an empty slot. It
/// sits above the prompts, since a hidden prompt runs no hooks of its own.
class OfferedPrompts : public Component {
public:
    void Offer(UIControl& prompt, std::function<bool()> acts);

    void OnEnable() override { Apply(); }
    /// After the screen's cursor has moved, before the layout.
    void OnLateFrame() override { Apply(); }

private:
    struct Offered {
        Ref<SceneObject> prompt;
        std::function<bool()> acts;
    };

    void Apply();

    std::vector<Offered> offered;
};

}  // namespace mirelo
