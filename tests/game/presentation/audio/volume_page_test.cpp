/*
 * Loads decibel values into the settings page's sliders, saves them again and moves one slider,
 * checking the mixer each time.
 */
#include "engine/audio/audio.h"
#include "engine/ui/widgets/slider.h"
#include "game/presentation/audio/mirelo_audio_settings.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using VolumePageTest = SceneTest;

TEST_F(VolumePageTest, SlidersAndSavedDecibelsAgree) {
    auto& page = NewObject("Page").Add<MireloAudioSettings>();
    page.volumeGroups = {Audio::kVolumeGroups.begin(), Audio::kVolumeGroups.end()};
    page.sliderTemplate = [&](const std::string& group) -> UiSlider& {
        SceneObject& row = page.Owner().AddChild(group);
        row.Add<UiRect>();
        return row.Add<UiSlider>();
    };
    page.InitSliders();
    page.LoadVolumes(std::vector<float>{-15, -80, 900});
    // 900 is held to 0, and the fourth group, which got no value, also ends at 0.
    EXPECT_THAT(page.SaveVolumes(), testing::ElementsAre(-15, -80, 0, 0));
    EXPECT_EQ(Use<Audio>().GetVolume("Ambience"), 0);
    // Loading does not count as a change; moving a slider does.
    EXPECT_FALSE(page.TakeVolumeChanged());

    // Half way along the slider is -15 dB.
    page.sliders[3]->slider->SetValue(0.5f);
    EXPECT_EQ(Use<Audio>().GetVolume("Effects"), -15);
    EXPECT_TRUE(page.TakeVolumeChanged());
}

}  // namespace
}  // namespace mirelo
