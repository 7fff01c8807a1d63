/*
 * Asks the save system whether a slot holds a game, and alerts the player when saving failed.
 */
#include "game/shell/save_slots.h"

#include "engine/dialogue/alerts.h"
#include "engine/save/save_system.h"

namespace mirelo {

bool HasSave(int slot) {
    return Use<SaveSystem>().HasSavedGameInSlot(slot);
}

void AlertUnlessSaved(bool saved) {
    if (!saved) ShowAlert("Could not save! Is the disk full?", kLongAlertSeconds);
}

}  // namespace mirelo
