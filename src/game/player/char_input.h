#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class CharCreatorMain;
class Input;

/// Turns the on-foot buttons into the player's actions. Switch it off to stop them.
class CharInput : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    Ref<char_controller> charplayer;
    Ref<CharCreatorMain> characterCreator;
    /// Swallows the first frame after a menu, whose closing press is still down.
    bool waitFrame = false;

private:
    void ReadReleases(const Input& input);
    void ReadFreePlay(const Input& input);
    void EndPetting();

    float petPressedAt = 0;  // game seconds
};

}  // namespace mirelo
