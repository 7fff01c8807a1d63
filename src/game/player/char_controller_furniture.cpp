// The player and furniture mode.

#include "game/player/char_controller.h"

namespace mirelo {
namespace {

constexpr float kFurnitureModeRestSeconds = 3;

}  // namespace

bool char_controller::CantFurnitureTransition() const {
    return lastFurnitureTransition + kFurnitureModeRestSeconds > Time::RealNow();
}

bool char_controller::FurnitureCursorOn() const {
    return false;
}

}  // namespace mirelo
