/*
 * Plays clips through the game's Audio into a Mixer and examines the samples that come out. Listen
 * stands in for the sound device: it runs a game frame, renders a block and splits it into `left`
 * and `right`, which grow over the whole test. The clips hold steady levels or a ramp, so gain,
 * timing and position can be read straight from the numbers. Sources start sounds, while groups
 * and a listener shape how loud they arrive.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "support/scene_test.h"
#include "support/test_clips.h"

namespace mirelo {
namespace {

using testing::Each;
using testing::FloatNear;

constexpr int kSamplesPerFrame = Mixer::kSampleRate / Time::kFramesPerSecond;

// Being a base listed before SceneTest, the mixer is built before the scene and destroyed after
// it. As an ordinary member it would be gone while the scene's Audio still held a pointer to it.
struct WithMixer {
    Mixer mixer;
};

class AudioTest : protected WithMixer, public SceneTest {
protected:
    AudioTest() { Use<Audio>().mixers = {&mixer}; }

    /// Runs the game while a device takes this many samples each frame.
    void Listen(int frames, int samplesPerFrame = kSamplesPerFrame) {
        std::vector<float> block(samplesPerFrame * 2);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            mixer.Render(block);
            // The block alternates left and right, so the even places belong to the left ear.
            for (size_t i = 0; i < block.size(); ++i) (i % 2 ? right : left).push_back(block[i]);
        }
    }

    AudioSource& Source(AudioClipPtr clip, Vec3 position = {}) {
        auto& source = NewObject("Source", position).Add<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    std::vector<float> left, right;
};

TEST_F(AudioTest, ScheduledClipsJoinToTheSampleThoughTheDeviceRunsAtAnotherPace) {
    // The length is no whole number of frames, so the join falls inside a block and not at its
    // edge.
    AudioSource& first = Source(SteadyClip("first", 0.50123, 0.25f));
    AudioSource& second = Source(SteadyClip("second", 0.5, 0.5f));
    const double start = Use<Audio>().Clock() + 0.2;
    first.PlayScheduled(start);
    Listen(20, kSamplesPerFrame + 31);
    second.PlayScheduled(start + first.clip->Length());
    Listen(60, kSamplesPerFrame + 31);

    const auto begins = std::ranges::find(left, 0.25f);
    EXPECT_NEAR(begins - left.begin(), 0.2 * Mixer::kSampleRate, kSamplesPerFrame);
    // The start may be off by a frame, but the join may not: as many samples as the clip has, and
    // then the second clip in the very next one.
    EXPECT_EQ(std::ranges::count(left, 0.25f), first.clip->SampleCount());
    EXPECT_EQ(std::ranges::find(left, 0.5f) - begins, first.clip->SampleCount());
}

TEST_F(AudioTest, OneShotsOverlapOutliveTheirSourceAndNeverClip) {
    AudioSource& source = Source(nullptr);
    source.PlayOneShot(SteadyClip("a", 1));
    source.PlayOneShot(SteadyClip("b", 1), 0.5f);
    Destroy(source.Owner());
    Listen(3);
    // Both shots go on although their source is gone, and their levels add up: 0.25 + 0.5 * 0.25 =
    // 0.375.
    EXPECT_FLOAT_EQ(left.back(), 0.375f);

    for (int i = 0; i < 100; ++i) Use<Audio>().PlayOneShot(SteadyClip("crowd", 0.1));
    Listen(3);
    // A hundred clips at 0.25 would add up to 25, so the mix has to be held within 1.
    EXPECT_LE(std::ranges::max(left), 1);
    EXPECT_EQ(Use<Audio>().TimesStarted("cro"), 100);
}

TEST_F(AudioTest, ALoopFollowsItsGroupsAndStopsWithoutAClick) {
    AudioSource& source = Source(SteadyClip("hum", 0.05, 0.5f));
    source.loop = true;
    source.output.group = AudioGroup::Footsteps;
    source.Play();
    Listen(10);
    // Ten frames take the short clip round several times, and a gap at its seam would show as a
    // sample other than 0.5.
    EXPECT_THAT(left, Each(FloatNear(0.5f, 1e-6f)));

    // A change of -6.02 dB halves the level. Footsteps pass through both Effects and Master, so
    // 0.5 becomes 0.125, while Music must have no say in it.
    Use<Audio>().SetVolume("Master", -6.02f);
    Use<Audio>().SetVolume("Effects", -6.02f);
    Use<Audio>().SetVolume("Music", -80);
    Listen(5);
    EXPECT_NEAR(left.back(), 0.125f, 1e-3f);

    source.Owner().SetActive(false);
    Listen(5);
    EXPECT_EQ(left.back(), 0);
    // Every change of level, the stop included, has to be spread over many samples; a sudden drop
    // from 0.5 would be a far bigger step than 0.005.
    EXPECT_EQ(std::ranges::adjacent_find(left, [](float a, float b) { return std::abs(a - b) > 0.005f; }), left.end());
}

TEST_F(AudioTest, DistanceQuietensASoundAndDirectionPansIt) {
    NewObject("Ears").Add<AudioListener>();
    AudioSource& source = Source(SteadyClip("hum", 2, 0.5f), {0, 0, 4});
    source.output = {.spatialBlend = 1, .maxDistance = 30};
    source.Play();
    Listen(5);
    // Straight ahead the level falls with distance, here 0.5 / 4 = 0.125.
    EXPECT_NEAR(left.back(), 0.125f, 1e-3f);
    source.Owner().SetPosition({4, 0, 0});
    Listen(5);
    EXPECT_GT(right.back(), 2 * left.back());
    // This is just past the maximum distance of 30, where nothing at all may be left.
    source.Owner().SetPosition({31, 0, 0});
    Listen(5);
    EXPECT_EQ(right.back(), 0);
}

TEST_F(AudioTest, PlayPositionsFollowFramesAndPitchWithNoMixerAndTimeStopped) {
    Use<Audio>().mixers.clear();
    Time::SetScale(0);
    AudioSource& source = Source(SteadyClip("song", 1));
    source.pitch = 2;
    source.Play();
    RunFrames(15);
    // Fifteen frames are 0.25 s, which at double pitch is half a second of the clip. Sixteen more
    // frames take it past its end at 1 s.
    EXPECT_NEAR(source.TimeSamples(), Mixer::kSampleRate / 2, 1);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(16);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMixerThatSkipsGoesOnWhereOneThatRendersIs) {
    Mixer skipping;
    Use<Audio>().mixers.push_back(&skipping);
    std::vector<int16_t> ramp(Mixer::kSampleRate / 2);
    // Neighbouring samples differ, so a mixer that is even one sample off would be found out.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i % 20'000);
    AudioSource& hum = Source(std::make_shared<AudioClip>("ramp", Mixer::kSampleRate, 1, std::move(ramp)));
    hum.loop = true;
    hum.Play();
    Use<Audio>().PlayOneShot(SteadyClip("blip", 0.1));
    for (int frame = 0; frame < 40; ++frame) {
        Listen(1);
        skipping.Skip(kSamplesPerFrame);
    }
    std::vector<float> heard(kSamplesPerFrame * 2);
    // Both mixers stand at the same place here, and this frame is the first that the skipping one
    // renders.
    Listen(1);
    skipping.Render(heard);
    // The mixer is local to this test, so Audio must let go of it before it is destroyed.
    Use<Audio>().mixers.pop_back();
    for (int i = 0; i < kSamplesPerFrame; ++i) ASSERT_FLOAT_EQ(heard[2 * i], left[left.size() - kSamplesPerFrame + i]);
}

TEST(AudioClipTest, ReadsSamplesRoundTheEndAndRefusesDamagedFiles) {
    std::vector<float> samples(3);
    AudioClip("ramp", 100, 1, {0, 8192, 16384}).GetData(samples, 2);
    // Reading starts at the last sample and wraps to the first. Samples are divided by 32768, so
    // 16384 becomes 0.5 and 8192 becomes 0.25.
    EXPECT_THAT(samples, testing::ElementsAre(0.5f, 0, 0.25f));
    for (const char* bytes : {"", "RIFF", "RIFF....WAVEfmt \xff\xff\xff\xff", "OggS but not really"}) {
        EXPECT_THROW(AudioClip("damaged", bytes), std::runtime_error);
    }
}

}  // namespace
}  // namespace mirelo
