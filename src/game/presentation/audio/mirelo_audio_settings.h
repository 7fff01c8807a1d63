#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class UiSlider;

/// Ties a slider that runs from 0 to 1 to the volume of one group.
class VolumeSlider : public Component {
public:
    Ref<UiSlider> slider;
    std::string groupName;
    float defaultValue = 0;  ///< decibels at the slider's top
    bool volumeChanged = false;

    void SetVolume(float sliderValue);
    /// In decibels, as the slider stands.
    float GetVolume() const;
    void LoadValue(float volume);

private:
    float VolumeAt(float sliderValue) const;
};

/// The volume page of the options: one slider for each group.
class MireloAudioSettings : public Component {
public:
    /// Makes a labelled slider on the page.
    std::function<UiSlider&(const std::string& groupName)> sliderTemplate;
    std::vector<std::string> volumeGroups;
    std::vector<Ref<VolumeSlider>> sliders;
    /// Shown under the sliders while there is no sound device to hear them by.
    Ref<SceneObject> noDeviceNote;

    /// Each slider starts at its group's present volume.
    void InitSliders();
    /// In decibels, in the order of the sliders.
    std::vector<float> SaveVolumes() const;
    void LoadVolumes(std::span<const float> vols);
    /// Whether the player moved a slider since this was last asked.
    bool TakeVolumeChanged();

    void OnEnable() override;
    void OnFrame() override;

private:
    void SelectFirstSlider();
};

}  // namespace mirelo
