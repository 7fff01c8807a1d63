#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class NPCNav;

/// The dish a customer took from the case, in her hand until she has eaten it: it goes once she leaves the place where
/// she sits down with it, or arrives somewhere else.
class CarriedDish : public Component {
public:
    Ref<NPCNav> carrier;
    std::string counterPlace;  ///< where she bought it, on her way out of which she still carries it
    std::string eatsAt;

    void OnFrame() override;

private:
    bool sat = false;
};

}  // namespace mirelo
