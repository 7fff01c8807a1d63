#include "game/shell/records/save_settings.h"

#include "game/presentation/audio/mirelo_audio_settings.h"
#include "game/shell/menus/save_manager.h"
#include "game/shell/options/graphics_settings.h"

namespace mirelo {
namespace {

/// Older settings kept the opposite under another name: true for the camera that is not inverted.
struct OldCameraSetting {
    bool invertCam = true;

    void Describe(RecordFields& field) { field("invertCam", invertCam); }

    static bool Read(const std::string& data) {
        OldCameraSetting old;
        DeserializeInto(data, old);
        return old.invertCam;
    }
};

}  // namespace

void SettingsData::Describe(RecordFields& field) {
    field("volumes", volumes);
    field("invertedCamera", invertedCamera);
    field("camSens", camSens);
    field("languageName", languageName);
    field("swapAB", swapAB);
    field("swapSet", swapSet);
    field("autoCam", autoCam);
    field("vibration", vibration);
}

std::string SaveSettings::RecordData() {
    m_data = {.volumes = audioSettings->SaveVolumes(),
              .invertedCamera = graphics->invertOn,
              .camSens = graphics->cameraSensitivity,
              .languageName = graphics->langName,
              .swapAB = graphics->swapAB,
              .swapSet = true,
              .autoCam = graphics->useAutoCam,
              .vibration = graphics->controllerVibration};
    return Serialize(m_data);
}

void SaveSettings::ApplyData(const std::optional<std::string>& data) {
    if (data && !data->empty()) {
        m_data.invertedCamera = !OldCameraSetting::Read(*data);
        DeserializeInto(*data, m_data);
    }
    audioSettings->LoadVolumes(m_data.volumes);
    graphics->InvertY(m_data.invertedCamera);
    graphics->CamSens(m_data.camSens);
    graphics->swapSet = m_data.swapSet;
    graphics->SwapAB(m_data.swapAB);
    graphics->AutoCam(m_data.autoCam);
    graphics->ControllerVibrate(m_data.vibration);
    graphics->Language(m_data.languageName);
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
