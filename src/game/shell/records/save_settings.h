/*
 * Defines the record of the player's options and the saver that moves it between the audio and
 * graphics settings and the save. The initial values of the record's fields serve as the defaults
 * when nothing has been saved.
 */
#pragma once

#include "engine/save/saver.h"
#include "game/shell/save_slots.h"

namespace mirelo {

class GraphicsSettings;
class MireloAudioSettings;

struct SettingsData {
    std::vector<float> volumes;  // decibels
    bool invertCam = true;
    float camSens = 1;
    std::string languageName;
    bool swapAB = false;
    bool swapSet = false;
    bool autoCam = false;
    bool vibration = true;

    void Describe(RecordFields& field);
};

/// Saves the volumes and the control and language options.
class SaveSettings : public Saver {
public:
    static constexpr int SettingsSaveSlot = kSettingsSlot;

    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<MireloAudioSettings> audioSettings;
    Ref<GraphicsSettings> graphics;
    SettingsData m_data;

private:
    void ApplyChoicesFromTitle();
};

}  // namespace mirelo
