#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class ControlHUD;

/// Keeps the HUD in step with the game: the hints of the right device, the clock's and purse's texts, and the prompts
/// of free play out of the way of menus and conversations.
class HudDriver : public Component {
public:
    /// After the HUD's own first frame, which begins in touch mode.
    static constexpr int kPriority = 10;

    /// A prompt that is there only while its button would do something.
    struct Offer {
        using Test = bool (*)(const char_controller&);

        Ref<SceneObject> prompt;
        Test holds;
    };

    void OnFirstFrame() override;
    void OnLateFrame() override;

    Ref<ControlHUD> hud;
    std::vector<Ref<SceneObject>> playOnly;
    std::vector<Offer> offers;
    /// The player has the controls for the first time.
    Event<> OnPlayBegan;

private:
    bool playBegan = false;
};

}  // namespace mirelo
