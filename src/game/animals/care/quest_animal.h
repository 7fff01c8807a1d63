#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class kitty_AI;

/// Makes an animal the object of a quest: tells when it is picked up, put down or plays, and counts it as collected.
class QuestAnimal : public Component {
public:
    bool checkPickup = false;
    bool checkToy = false;
    bool collectOnPickup = false;
    std::string quest;     ///< once that has succeeded, this does nothing
    std::string variable;  ///< the dialogue variable that counts
    Ref<SceneObject> collectionZone;

    bool collected = false;
    Event<> OnToy;
    Event<> OnPickup;
    Event<> OnDrop;

    void CollectAnimal();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<kitty_AI> kitty;
    bool holding = false;
    bool playing = false;
};

}  // namespace mirelo
