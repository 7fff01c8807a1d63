/*
 * Exercises ReactiveAudio with a small bank built in the fixture: a list of four taps, an empty
 * list and two one-offs. Emitters point to that one bank, so what it remembers is shared between
 * them. Random and single clips are checked on the first source, loops on the second. The loop
 * tests step time along and compare gains with the hum's own volume of 0.8.
 */
#include "game/presentation/audio/reactive_audio.h"

#include "engine/audio/audio.h"
#include "support/scene_test.h"
#include "support/test_clips.h"

namespace mirelo {
namespace {

class ReactiveAudioTest : public SceneTest {
protected:
    ReactiveAudioTest() {
        bank.profileVolume = 0.5f;
        bank.soundLists = {{"Taps", 0.5f, {}}, {"Empty", 1, {}}};
        for (const char* name : {"tap1", "tap2", "tap3", "tap4"}) {
            bank.soundLists[0].soundClips.push_back({"", SteadyClip(name, 0.1), 0});
        }
        // The second one-off shares its name with a tap but holds another clip, which shows where
        // PlayOneShot looks first.
        bank.oneOffs = {{"Hum", SteadyClip("hum", 0.3), 0.8f}, {"tap1", SteadyClip("impostor", 0.1)}};
    }

    ReactiveAudio& Emitter() {
        SceneObject& object = Build([&](SceneObject& built) {
            built.Add<AudioSource>();
            auto& emitter = built.Add<ReactiveAudio>();
            emitter.soundProfile = &bank;
            emitter.masterVolume = 0.6f;
            emitter.listName = "Taps";
            emitter.fetchLoop = "Hum";
        });
        return object.Require<ReactiveAudio>();
    }

    static float Gain(std::string_view clip) { return Use<Audio>().GainOf(clip); }

    ScriptableSounds bank;
};

TEST_F(ReactiveAudioTest, EmittersShareOnePassThroughAList) {
    ReactiveAudio& one = Emitter();
    ReactiveAudio& other = Emitter();
    for (int pass = 1; pass <= 3; ++pass) {
        // Three plays here and one from the other emitter use up the four taps, so each has been
        // heard exactly once more per pass.
        for (int i = 0; i < 3; ++i) one.PlayRandom();
        other.PlayRandom("Taps");
        for (const char* name : {"tap1", "tap2", "tap3", "tap4"}) EXPECT_EQ(Use<Audio>().TimesStarted(name), pass);
    }
}

TEST_F(ReactiveAudioTest, EachWayOfPlayingHasItsOwnVolume) {
    ReactiveAudio& emitter = Emitter();
    emitter.PlayRandom();
    // Master, profile and list volumes multiply to 0.15. PlayClip uses the clip's 0.8 and the
    // profile's 0.5 without the master; PlayOneShot uses the master alone.
    EXPECT_FLOAT_EQ(emitter.source[0]->volume, 0.6f * 0.5f * 0.5f);
    emitter.PlayClip("Hum");
    EXPECT_FLOAT_EQ(emitter.source[0]->volume, 0.8f * 0.5f);
    emitter.PlayOneShot("tap1");
    EXPECT_FLOAT_EQ(emitter.source[0]->volume, 0.6f);
    // The tap from the list is found, not the one-off of the same name.
    EXPECT_EQ(emitter.oneShotClip->Name(), "tap1");
}

TEST_F(ReactiveAudioTest, CooldownsAndUnknownNamesPlayNothing) {
    ReactiveAudio& emitter = Emitter();
    emitter.PlayRandom("Empty");
    emitter.PlayClip("Nothing");
    emitter.StartLoop("Nothing");
    // The empty list, the unknown clip and the unknown loop log one error each.
    EXPECT_EQ(TakeErrors().size(), 3u);
    // The calls come at frames 0, 8, 16, 24 and 32. Two starts mean that the wait is longer than
    // 16 frames; otherwise there would be a third.
    for (int i = 0; i < 5; ++i) {
        emitter.PlayRandomCooldown("Taps", 0);
        RunFrames(8);
    }
    EXPECT_EQ(Use<Audio>().TimesStarted(""), 2);
}

TEST_F(ReactiveAudioTest, ASimpleLoopRampsUpAndDown) {
    ReactiveAudio& emitter = Emitter();
    EXPECT_EQ(emitter.source.size(), 1u);
    emitter.ToggleLoop();
    RunFrames(5);
    // Five frames bring the hum a third of the way up to 0.8.
    EXPECT_NEAR(Gain("hum"), 0.8f / 3, 1e-3f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Gain("hum"), 0.8f);
    EXPECT_FALSE(emitter.fadeIn);
    emitter.ToggleLoop();
    RunSeconds(1.1f);
    EXPECT_FALSE(emitter.source[1]->IsPlaying());
}

TEST_F(ReactiveAudioTest, IntroAndOutroCrossFadeWithTheLoop) {
    ReactiveAudio& emitter = Emitter();
    emitter.introClip = SteadyClip("intro", 2);
    emitter.outroClip = SteadyClip("outro", 2);
    emitter.StartLoop();
    RunSeconds(1.4f);
    EXPECT_EQ(Gain("hum"), 0);
    RunSeconds(0.35f);
    // At 1.75 s, a quarter second before the intro ends, both are halfway through the cross-fade.
    EXPECT_NEAR(Gain("hum"), 0.4f, 0.03f);
    EXPECT_NEAR(Gain("intro"), 0.4f, 0.03f);
    RunSeconds(1);
    emitter.StopLoop();
    RunSeconds(0.6f);
    EXPECT_EQ(Gain("hum"), 0);
    // The outro lasts 2 s, so it is still at full volume 0.6 s after the stop.
    EXPECT_FLOAT_EQ(Gain("outro"), 0.8f);
}

TEST_F(ReactiveAudioTest, AManualFadeSinksWhenLeftAlone) {
    ReactiveAudio& emitter = Emitter();
    for (int frame = 0; frame < 120; ++frame) {
        // Fade has to be called each frame to hold the hum up; after two seconds without it, the
        // gain has sunk to half.
        emitter.Fade(1);
        RunFrames();
    }
    EXPECT_NEAR(Gain("hum"), 0.8f, 0.01f);
    RunSeconds(2);
    EXPECT_NEAR(Gain("hum"), 0.4f, 0.01f);
    emitter.StopFade();
    RunSeconds(1.1f);
    // StopFade ends the source itself, where neglect had only lowered it.
    EXPECT_FALSE(emitter.source[1]->IsPlaying());
}

}  // namespace
}  // namespace mirelo
