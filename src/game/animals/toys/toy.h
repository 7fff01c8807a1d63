#pragma once

#include "game/animals/kitty_ai.h"

namespace mirelo {

/// Something that animals play with.
class Toy : public Component {
public:
    bool dynamicSpeed = false;  ///< chasers choose their gear by distance
    int staticSpeed = 3;
    float stopDistance = -1;   ///< -1 keeps the animal's own
    bool pauseAnimal = false;  ///< animals stand still while they play
    bool fetch = false;
    bool fetchReturn = false;
    bool fetchAvoid = false;
    bool remoteControl = false;
    bool randomChase = false;
    Ref<kitty_AI> heldByAnimal;

    /// The animal takes it in its mouth.
    void PickUpAnimal(kitty_AI& animal) {
        heldByAnimal = animal;
        animal.mouthObject = Owner();
        Owner().SetParent(animal.mouthParent);
        Owner().SetLocalPosition({});
    }
};

}  // namespace mirelo
