#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace mirelo {

/// A music player that strings clips together without gaps, or an ambience whose clips all sound at once.
class RandomAudio : public Component {
public:
    /// Which clips may follow one clip.
    struct MusicLoops {
        explicit MusicLoops(size_t clipCount) : ClipArray(clipCount) {}
        std::vector<bool> ClipArray;
    };

    bool ambient = false;
    Ref<RandomAudio> nightVersion;
    Ref<RandomAudio> syncVersion;  ///< another arrangement that runs in step
    bool nowPlaying = false;
    float masterVolume = 0.01f;
    float fadeSpeed = 1;                             ///< volume per frame
    std::vector<Ref<AudioSource>> audioSourceArray;  ///< two that take turns; for ambience, one for each clip
    std::vector<AudioClipPtr> audioClipArray;
    bool playingChild = false;  ///< the sync version is the one heard
    bool mute = false;
    double nextStartTime = 0;  ///< on the audio clock
    int toggle = 0;
    int nextClip = 0;
    std::vector<MusicLoops> m_Loops;
    bool fadeOut = false;
    bool fadeIn = false;
    int timesPlayed = 0;

    /// At night this starts the night version instead.
    void StartFromBeginning();
    void Day();
    void Night();
    void FadeIn();
    void FadeOut();
    void SetVolume(float volume);
    /// One frame of the running fade.
    void Fade();
    /// Cross-fades to the sync version, and back.
    void SyncChild();
    void SyncParent();
    /// Starts silently, in step with the player whose sync version this is.
    void StartSync();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Rewind();
    void ScheduleNextClip();
    int DrawFollower(int clip);
    /// Returns whether the volume has arrived.
    bool StepVolumeToward(float target);
    bool IsCurrentMusic() const;
};

}  // namespace mirelo
