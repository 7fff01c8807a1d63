#include "game/shell/menus/auto_saver.h"

#include <utility>

#include "engine/scene/runtime.h"
#include "game/player/char_controller.h"
#include "game/shell/menus/pause_manager.h"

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
    if (std::exchange(savedOnClosing, true) || player->tiny || player->paused) return;
    pauseManager->AutoSave(TakeNextSlot(), true);
}

int AutoSaver::TakeNextSlot() {
    return lastSlot = lastSlot == kFirstAutoSlot ? kLastAutoSlot : kFirstAutoSlot;
}

}  // namespace mirelo
