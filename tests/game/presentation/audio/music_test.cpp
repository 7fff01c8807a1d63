/*
 * Plays music through the AudioManager and listens to the resulting gains over time. MusicTest
 * starts each test at noon with the village tune already faded in; the tests then move the hour,
 * announce night or day, and request, stop, mute or override tunes. Heard waits out the fades
 * before it answers, so calling it also moves time on by two seconds. The second fixture follows
 * the music through scene loads.
 */
#include "content/audio/music.h"

#include "engine/audio/audio.h"
#include "game/shell/time_date_manager.h"
#include "support/scene_test.h"
#include "support/test_clips.h"

namespace mirelo {
namespace {

// The gain of a tune that is fully faded in.
constexpr float kFull = 0.8f;

class MusicTest : public SceneTest {
protected:
    MusicTest() {
        // The clock object is inactive before it gets its TimeDateManager; the tests write the
        // hour and isNight by hand.
        clock.SetActive(false);
        director.timeDate = clock.Add<TimeDateManager>();
        director.timeDate->floorHour = 12;
        director.currentMusic = village;
        RunSeconds(2);
    }

    // The fields are set before Night is called, so the director finds the time already changed.
    void Nightfall() {
        director.timeDate->floorHour = 18;
        director.timeDate->isNight = true;
        director.Night();
    }

    /// The tunes heard once all fades are over.
    std::vector<std::string> Heard() {
        RunSeconds(2);
        std::vector<std::string> heard;
        for (const char* clip : {"village_1", "village_night_1", "cafe_1", "cafe_night_1"}) {
            // Cuts the last two characters, so cafe_night_1 is reported as cafe_night. Results
            // keep the order of the list above.
            if (Use<Audio>().GainOf(clip) > 0) heard.emplace_back(clip, std::string_view(clip).size() - 2);
        }
        return heard;
    }

    SceneObject& clock = NewObject("Clock");
    // Must be declared before the two tunes, which are added to its object.
    AudioManager& director = NewObject("Audio").Add<AudioManager>();
    RandomAudio& village = AddMusic(director.Owner(), "village");
    RandomAudio& cafe = AddMusic(director.Owner(), "cafe");
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MusicTest, SectionsFollowOneAnotherWithoutAGap) {
    for (int frame = 0; frame < 100 * Time::kFramesPerSecond; ++frame) {
        RunFrames();
        // Checked on every frame, since a gap or dip between sections could last just one.
        ASSERT_FLOAT_EQ(Use<Audio>().GainOf("village"), kFull) << frame;
    }
    EXPECT_GE(Use<Audio>().TimesStarted("village"), 3);
}

TEST_F(MusicTest, TheQuietHourHoldsBackAChangeUntilNight) {
    director.timeDate->floorHour = 17;
    EXPECT_THAT(Heard(), IsEmpty());
    // Cafe is accepted during the quiet hour but stays silent; nightfall then starts it in its
    // night version.
    director.ChangeMusic(&cafe);
    EXPECT_THAT(Heard(), IsEmpty());
    Nightfall();
    EXPECT_THAT(Heard(), ElementsAre("cafe_night"));
    // The hour is still 18, so day or night is decided by isNight and the call, not by the hour.
    director.timeDate->isNight = false;
    director.Day();
    EXPECT_THAT(Heard(), ElementsAre("cafe"));
}

TEST_F(MusicTest, TheCurrentTuneFadesBackInWithoutRestarting) {
    director.StopMusic();
    EXPECT_THAT(Heard(), IsEmpty());
    director.ChangeMusic(&village);
    EXPECT_THAT(Heard(), ElementsAre("village"));
    // A single start shows that the same playback was faded out and in again.
    EXPECT_EQ(Use<Audio>().TimesStarted("village"), 1);
}

TEST_F(MusicTest, UnmutingAtNightBringsTheNightVersionBack) {
    Nightfall();
    director.Mute();
    EXPECT_THAT(Heard(), IsEmpty());
    director.Unmute();
    EXPECT_THAT(Heard(), ElementsAre("village_night"));
}

TEST_F(MusicTest, AnOverrideAtNightEndsCleanly) {
    Nightfall();
    director.OverrideMusic(cafe);
    // A change made during an override is not heard until the override ends.
    director.ChangeMusic(&village);
    EXPECT_THAT(Heard(), ElementsAre("cafe_night"));
    director.StopOverride(cafe);
    EXPECT_THAT(Heard(), ElementsAre("village_night"));
}

TEST_F(MusicTest, ASyncVersionTakesOverForOneClipInStep) {
    village.syncVersion = cafe;
    // Clips of a known 8 s. The first check is heard at 2 s, inside the first clip; the next at 10
    // s, after the village has taken over again.
    cafe.audioClipArray = std::vector(3, SteadyClip("cafe_1", 8));
    village.audioClipArray = std::vector(3, SteadyClip("village_1", 8));
    village.timesPlayed = 0;
    village.StartFromBeginning();
    village.SyncChild();
    EXPECT_THAT(Heard(), ElementsAre("cafe"));
    EXPECT_EQ(cafe.nextStartTime, village.nextStartTime);
    RunSeconds(6);
    EXPECT_THAT(Heard(), ElementsAre("village"));
    village.SyncChild();
    EXPECT_THAT(Heard(), ElementsAre("village"));
}

class MusicAcrossScenesTest : public SceneTest {
protected:
    MusicAcrossScenesTest() {
        Scenes& scenes = Use<Scenes>();
        scenes.Define("Title", {[](Scene& scene) { AddMenuMusic(scene); }});
        scenes.Define("Loading", {});
        scenes.Define("World", {[](Scene& scene) {
                          auto& director = scene.Add("Audio").Add<AudioManager>();
                          director.currentMusic = AddMusic(director.Owner(), "village");
                      }});
    }

    // Adds both tunes, so a cross-fade counts as music as long as the sum stays up.
    float Music() const { return Use<Audio>().GainOf("title") + Use<Audio>().GainOf("village"); }
};

TEST_F(MusicAcrossScenesTest, TheTitleTunePlaysThroughTheLoadAndGivesWayToTheWorlds) {
    Use<Scenes>().Load("Title");
    RunSeconds(2);
    Use<Scenes>().Load("Loading");
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Use<Audio>().GainOf("title"), kFull);

    Use<Scenes>().Load("World");
    // Lets the load go through before the gains are watched.
    RunFrames(2);
    for (int frame = 0; frame < 4 * Time::kFramesPerSecond; ++frame) {
        RunFrames();
        ASSERT_GT(Music(), kFull / 2) << frame;
    }
    EXPECT_EQ(Use<Audio>().GainOf("title"), 0);
    EXPECT_FLOAT_EQ(Use<Audio>().GainOf("village"), kFull);
    EXPECT_EQ(AudioManager::AM()->currentMusic->Owner().name, "village");
    // The object that carried the title tune across the load must be gone once the world's own
    // director has taken over.
    EXPECT_EQ(Use<Scenes>().Persistent().Root().Find("Audio"), nullptr);
}

}  // namespace
}  // namespace mirelo
