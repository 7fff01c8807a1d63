// The player with animals and toys. There are none in the world yet.

#include "game/player/char_controller.h"

namespace mirelo {

bool char_controller::Riding() const {
    return false;
}
bool char_controller::Mounted() const {
    return false;
}
bool char_controller::MountingOrDismounting() const {
    return false;
}
bool char_controller::HoldsAnimalInArms() const {
    return false;
}
bool char_controller::ToyShown() const {
    return false;
}

}  // namespace mirelo
