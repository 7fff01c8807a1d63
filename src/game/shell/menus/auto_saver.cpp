#include "game/shell/menus/auto_saver.h"

#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/runtime.h"
#include "game/cooking/food_manager.h"
#include "game/items/house/my_cursor.h"
#include "game/player/char_controller.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void AutoSaver::OnFirstFrame() {
    lastAutosave = Time::Now();
    lastSlot = pauseManager->autoSaveSlot == kNoSlot ? kLastAutoSlot : pauseManager->autoSaveSlot;
}

void AutoSaver::OnFrame() {
    if (Runtime::Current().QuitRequested()) return SaveBeforeClosing();
    if (player->tiny || player->paused || Time::Scale() != 1) return;
    if (Time::Now() - lastAutosave >= autosaveSeconds) AutoSave(false);
}

void AutoSaver::AutoSave(bool immediate) {
    if (Time::Now() - lastAutosave < minSeconds) return;
    lastAutosave = Time::Now();
    pauseManager->AutoSave(TakeNextSlot(), immediate);
    saveIcon->SetActive(true);
    After(iconTime, [this] { saveIcon->SetActive(false); });
}

void AutoSaver::SaveBeforeClosing() {
    if (std::exchange(savedOnClosing, true) || pauseManager->startingNew) return;
    LeaveWhatASaveCannotHold();
    // Never half a state: a recipe whose scene is still on its way keeps the last autosave.
    if (HoldsWhatASaveCannot()) return;
    // Into her own slot, as Save and Quit does, so that Continue and the load page find her game; an autosave only
    // when she has no slot to save to.
    if (!pauseManager->SaveGame()) pauseManager->AutoSave(TakeNextSlot(), true);
}

// A menu that pauses her holds nothing that a save does not, so it is saved as if it were closed.
void AutoSaver::LeaveWhatASaveCannotHold() {
    pauseManager->LeaveOptionsPage();
    Dialogue().StopConversation();
    if (my_cursor* cursor = MireloGlobal::furniture()) cursor->PutBackAndClose();
    if (FoodManager* food = MireloGlobal::food()) food->StopCooking();
}

bool AutoSaver::HoldsWhatASaveCannot() const {
    return Dialogue().IsConversationActive() || player->FurnitureCursorOn() || player->tiny;
}

int AutoSaver::TakeNextSlot() {
    return lastSlot = lastSlot == kFirstAutoSlot ? kLastAutoSlot : kFirstAutoSlot;
}

}  // namespace mirelo
