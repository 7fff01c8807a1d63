/*
 * Copies the sound, control and language options into a record and back through the audio and
 * graphics settings. Loading applies values even without a record, and then lets choices carried
 * over from the title screen override four of them.
 */
#include "game/shell/records/save_settings.h"

#include "game/presentation/audio/mirelo_audio_settings.h"
#include "game/shell/menus/save_manager.h"
#include "game/shell/options/graphics_settings.h"

namespace mirelo {

void SettingsData::Describe(RecordFields& field) {
    field("volumes", volumes);
    field("invertCam", invertCam);
    field("camSens", camSens);
    field("languageName", languageName);
    field("swapAB", swapAB);
    field("swapSet", swapSet);
    field("autoCam", autoCam);
    field("vibration", vibration);
}

std::string SaveSettings::RecordData() {
    m_data = {.volumes = audioSettings->SaveVolumes(),
              .invertCam = graphics->invertOn,
              .camSens = graphics->cameraSensitivity,
              .languageName = graphics->langName,
              .swapAB = graphics->swapAB,
              .swapSet = true,
              .autoCam = graphics->useAutoCam,
              .vibration = graphics->controllerVibration};
    return Serialize(m_data);
}

void SaveSettings::ApplyData(const std::optional<std::string>& data) {
    if (data && !data->empty()) DeserializeInto(*data, m_data);
    audioSettings->LoadVolumes(m_data.volumes);
    graphics->InvertY(m_data.invertCam);
    graphics->CamSens(m_data.camSens);
    // True once a record written here has been read, since RecordData stores true whatever the
    // graphics settings hold; without one, the value already in m_data goes in.
    graphics->swapSet = m_data.swapSet;
    graphics->SwapAB(m_data.swapAB);
    graphics->AutoCam(m_data.autoCam);
    graphics->ControllerVibrate(m_data.vibration);
    graphics->Language(m_data.languageName);
    // Runs last, or the record would undo these choices. Volumes, sensitivity and language stay as
    // set above.
    ApplyChoicesFromTitle();
}

void SaveSettings::ApplyChoicesFromTitle() {
    const SaveManager& carrier = SaveManager::Find();
    if (!carrier.settingsChanged) return;
    graphics->InvertY(carrier.invertCam);
    graphics->SwapAB(carrier.swapButtons);
    graphics->AutoCam(carrier.autoCam);
    graphics->ControllerVibrate(carrier.controlVibration);
}

}  // namespace mirelo
