/*
 * Builds one slider for each volume group and carries levels between the sliders, the audio system
 * and saved values. InitSliders has to run before the other methods have sliders to work on. A
 * player's move goes through SetVolume, which leaves a mark for TakeVolumeChanged to collect,
 * while loaded levels go through LoadValue, which sets no mark.
 */
#include "game/presentation/audio/mirelo_audio_settings.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/slider.h"

namespace mirelo {
namespace {

/// Where a slider's travel begins; at its very bottom it is silent.
constexpr float kQuietestDecibels = -30;

}  // namespace

void VolumeSlider::SetVolume(float sliderValue) {
    Use<Audio>().SetVolume(groupName, VolumeAt(sliderValue));
    volumeChanged = true;
}

float VolumeSlider::GetVolume() const {
    return VolumeAt(slider->Value());
}

void VolumeSlider::LoadValue(float volume) {
    slider->SetValueSilently(InverseLerp(kQuietestDecibels, defaultValue, volume));
    Use<Audio>().SetVolume(groupName, volume);
}

// With a defaultValue of 0, a slider at 0.5 gives -15 dB and one at 1 gives 0 dB; exactly 0 skips
// the ramp and gives silence.
float VolumeSlider::VolumeAt(float sliderValue) const {
    return sliderValue == 0 ? Audio::kSilentDecibels : Lerp(kQuietestDecibels, defaultValue, sliderValue);
}

void MireloAudioSettings::InitSliders() {
    sliders.clear();
    for (const std::string& group : volumeGroups) {
        UiSlider& slider = sliderTemplate(group);
        auto& volume = slider.Owner().Add<VolumeSlider>();
        volume.slider = slider;
        volume.groupName = group;
        // Needs the slider and group name set just above, and runs before the wiring so that
        // loading cannot count as a player's change.
        volume.LoadValue(Use<Audio>().GetVolume(group));
        slider.OnChange.Wire(volume, &VolumeSlider::SetVolume);
        sliders.emplace_back(volume);
    }
}

std::vector<float> MireloAudioSettings::SaveVolumes() const {
    std::vector<float> volumes;
    for (const Ref<VolumeSlider>& slider : sliders) volumes.push_back(slider->GetVolume());
    return volumes;
}

void MireloAudioSettings::LoadVolumes(std::span<const float> vols) {
    // Surplus values are ignored, and sliders without a value keep their present one.
    for (size_t i = 0; i < std::min(sliders.size(), vols.size()); ++i) sliders[i]->LoadValue(vols[i]);
}

bool MireloAudioSettings::TakeVolumeChanged() {
    bool changed = false;
    // `|=` does not stop at the first hit, so every slider's mark is cleared.
    for (const Ref<VolumeSlider>& slider : sliders) changed |= std::exchange(slider->volumeChanged, false);
    return changed;
}

void MireloAudioSettings::OnEnable() {
    SelectFirstSlider();
    if (noDeviceNote) noDeviceNote->SetActive(Use<Audio>().speakersMissing);
}

void MireloAudioSettings::OnFrame() {
    const SceneObject* selected = Use<UiSystem>().SelectedObject();
    if (!selected || !selected->ActiveInHierarchy()) SelectFirstSlider();
}

void MireloAudioSettings::SelectFirstSlider() {
    if (!sliders.empty()) Use<UiSystem>().Select(sliders.front()->slider);
}

}  // namespace mirelo
