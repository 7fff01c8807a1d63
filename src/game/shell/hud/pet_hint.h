#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class UIControl;

/// Names on the HUD's Pet hint the animal that petting would reach, which may stand a few steps off or half behind
/// something. It sits above the hint, which is hidden while there is none.
class PetHintName : public Component {
public:
    static constexpr const char* kLabel = "Hold to Pet";

    void OnLateFrame() override;

    Ref<UIControl> hint;
};

}  // namespace mirelo
