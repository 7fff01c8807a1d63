/*
 * Tests the sound files and banks themselves instead of made-up clips, so a bad asset fails here.
 * Banks are compared with their data files, effects are scanned sample by sample, and the title
 * tune is read both in order and from the middle.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/assets/asset_path.h"
#include "engine/audio/audio_clip.h"
#include "engine/script/data.h"
#include "game/presentation/audio/sound_banks.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using BakedSoundTest = SceneTest;

std::vector<float> SamplesOf(const AudioClip& clip, int first, int count) {
    // Positions and counts are per channel, while the buffer holds the samples of all channels.
    std::vector<float> samples(count * clip.Channels());
    clip.GetData(samples, first);
    return samples;
}

TEST_F(BakedSoundTest, EveryBankFindsItsSounds) {
    for (const Data& file : Data::LoadFolder("banks")) {
        for (const auto& [name, rows] : file.Fields())
            EXPECT_THAT(SoundBank(name).soundLists, testing::SizeIs(rows.Size()));
    }
}

TEST_F(BakedSoundTest, EffectsAreAudibleUnclippedAndJoinTheirOwnStartSmoothly) {
    for (const std::string& file : ListFiles(AssetPath("sounds"), ".wav")) {
        const AudioClipPtr clip = LoadSound(file.substr(0, file.rfind('.')));
        const std::vector<float> samples = SamplesOf(*clip, 0, clip->SampleCount());
        const float* sample = samples.data();
        float peak = 0;
        float steepest = 0;
        for (int i = 1; i < clip->SampleCount(); ++i) {
            peak = std::max(peak, std::abs(sample[i]));
            steepest = std::max(steepest, std::abs(sample[i] - sample[i - 1]));
        }
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.02f), testing::Lt(0.9f))) << file;
        // A repeat jumps from the last sample to the first; if that is no larger than the steepest
        // step inside the clip, it makes no click.
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << file;
    }
}

TEST_F(BakedSoundTest, PackedMusicReadsTheSameFromAnywhereAndEndsInSilence) {
    const AudioClipPtr clip = LoadTune("title").front();
    const std::vector<float> inOrder = SamplesOf(*clip, 0, 10100);
    const std::vector<float> afterSeeking = SamplesOf(*clip, 10000, 100);
    // Comparing backwards lines up the ends: the 100 samples from 10000 on match the tail of the
    // first 10100, for any channel count.
    EXPECT_TRUE(std::equal(afterSeeking.rbegin(), afterSeeking.rend(), inOrder.rbegin()));
    // Without this, a tune that decoded to silence would pass the comparison.
    EXPECT_GT(std::ranges::max(inOrder), 0.05f);
    EXPECT_THAT(SamplesOf(*clip, clip->SampleCount() - 10, 10), testing::Each(testing::FloatNear(0, 0.002f)));
}

}  // namespace
}  // namespace mirelo
