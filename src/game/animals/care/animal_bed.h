#pragma once

#include "game/player/use_object.h"

namespace mirelo {

class kitty_AI;

/// Takes the animal out of the player's arms for a nap. Its object is tagged "UseAnimal".
class AnimalBed : public UseObject {
public:
    float napSeconds = 30;

    /// `user` is the animal that the player holds.
    void Use(SceneObject& user) override;
    void OnDisable() override { Wake(); }

private:
    Routine Nap();
    Routine LieDown();
    void Settle();
    bool Disturbed() const;
    void Wake();

    Ref<kitty_AI> sleeper;
    bool lying = false;  ///< until then it is still limp from the arms
};

}  // namespace mirelo
