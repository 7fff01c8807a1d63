#include "game/shell/menus/save_manager.h"

#include "engine/dialogue/alerts.h"
#include "engine/save/save_system.h"
#include "engine/scene/scene.h"
#include "game/cooking/stations/fluid.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/options/graphics_settings.h"
#include "game/shell/scene_names.h"

namespace mirelo {

SaveManager& SaveManager::Find() {
    return Use<Scenes>().Persistent().Require<SaveManager>();
}

void SaveManager::OnCreate() {
    // The save system must hear of a new scene before a slot is applied to it.
    Use<SaveSystem>();
    Use<Scenes>().OnSceneLoaded.Listen(*this, [this](Scene& scene, LoadMode) { Arrive(scene); });
}

void SaveManager::Load(int slot, const GraphicsSettings& settings) {
    Depart(slot, settings, true);
}
void SaveManager::NewGame(int slot, const GraphicsSettings& settings) {
    // A slot freed by a lost or deleted save may still hold the old game's icing.
    ForgetDecorations(slot);
    Depart(slot, settings, false);
}

void SaveManager::Depart(int slot, const GraphicsSettings& settings, bool loadSave) {
    language = settings.langName;
    invertCam = settings.invertOn;
    autoCam = settings.useAutoCam;
    controlVibration = settings.controllerVibration;
    swapButtons = settings.swapAB;
    currentSlot = slot;
    LoadedSave = loadSave;
    newGame = !loadSave;
    Use<Scenes>().Load(kLoadingScene);
}

void SaveManager::Arrive(Scene& scene) {
    if (scene.Name() != kWorldScene) return;
    menu = scene.Require<PauseManager>();
    if (std::exchange(LoadedSave, false)) {
        Use<SaveSystem>().LoadFromSlot(currentSlot, [this](bool loaded) { FinishLoad(loaded); });
    } else if (std::exchange(newGame, false)) {
        menu->LoadNewGame(currentSlot, language);
    }
}

void SaveManager::FinishLoad(bool loaded) {
    if (loaded) return menu->LoadSave(currentSlot);
    // Playing on would let the next save overwrite what may still be rescued.
    refusedSlots.insert(currentSlot);
    ShowAlert(kUnreadableSaveAlert, kLongAlertSeconds);
    menu->ReturnToTitle();
}

}  // namespace mirelo
