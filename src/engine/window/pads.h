#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/input.h"

namespace mirelo {

/// The pads that are plugged in. All of them drive the one player; the one last used rumbles.
class Pads {
public:
    ~Pads();

    void Handle(const SDL_Event& event, Input& input);
    void Exchange(Input& input);

private:
    void Unplug(SDL_JoystickID id, Input& input);
    void FeedAxis(SDL_GameControllerAxis axis, Input& input) const;

    std::vector<SDL_GameController*> open;
    SDL_GameController* lastUsed = nullptr;
    bool rumbling = false;
};

}  // namespace mirelo
