// The player and furniture mode.

#include "game/animals/riding/rider.h"
#include "game/items/house/furnishing/furniture_input.h"
#include "game/items/house/my_cursor.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

// Lets the player into furniture mode unless she is tiny, mounted or able to mount, or too soon
// after the last entry or exit, and stamps each accepted entry to time the next rest.
bool char_controller::CantFurnitureTransition() const {
    return LeftFurnitureJustNow() || RestsFromFurnitureEntry();
}

bool char_controller::LeftFurnitureJustNow() const {
    const my_cursor* cursor = MireloGlobal::furniture();
    return cursor && cursor->inputs && cursor->inputs->LeftJustNow();
}

bool char_controller::RestsFromFurnitureEntry() const {
    return lastFurnitureTransition + kFurnitureModeRestSeconds > Time::RealNow();
}

bool char_controller::FurnitureCursorOn() const {
    const my_cursor* cursor = MireloGlobal::furniture();
    return cursor && cursor->m_CursorEnabled;
}

bool char_controller::FurnitureMode() {
    const bool byAMount = (m_Rider && m_Rider->CanMount()) || Mounted() || MountingOrDismounting();
    if (tiny || byAMount || CantFurnitureTransition()) return false;
    // Stamped before opening, so the rest runs even if OpenCursor returns false; a refusal above
    // leaves it alone, so repeated presses do not lengthen it.
    lastFurnitureTransition = Time::RealNow();
    return MireloGlobal::furniture()->OpenCursor();
}

}  // namespace mirelo
