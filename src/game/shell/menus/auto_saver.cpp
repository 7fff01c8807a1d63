#include "game/shell/menus/auto_saver.h"

#include "game/player/char_controller.h"
#include "game/shell/menus/pause_manager.h"

namespace mirelo {

void AutoSaver::OnFirstFrame() {
    lastAutosave = Time::Now();
    lastSlot = pauseManager->autoSaveSlot == kNoSlot ? kLastAutoSlot : pauseManager->autoSaveSlot;
}

void AutoSaver::OnFrame() {
    if (player->tiny || player->paused || Time::Scale() != 1) return;
    if (Time::Now() - lastAutosave >= autosaveSeconds) AutoSave(false);
}

void AutoSaver::AutoSave(bool immediate) {
    if (Time::Now() - lastAutosave < minSeconds) return;
    lastAutosave = Time::Now();
    lastSlot = lastSlot == kFirstAutoSlot ? kLastAutoSlot : kFirstAutoSlot;
    pauseManager->AutoSave(lastSlot, immediate);
    saveIcon->SetActive(true);
    After(iconTime, [this] { saveIcon->SetActive(false); });
}

}  // namespace mirelo
