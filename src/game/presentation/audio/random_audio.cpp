/*
 * Plays music by handing clips to two sources in turn, each scheduled on the audio clock to begin
 * where the one before ends, or plays ambience by starting all its sources together. OnFrame
 * drives both the fades and the scheduling. FadeOut only lowers the volume, so a faded music
 * player keeps scheduling clips unheard, which lets a sync version take over and hand back without
 * a restart.
 */
#include "game/presentation/audio/random_audio.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/presentation/audio/audio_manager.h"

namespace mirelo {
namespace {

constexpr double kStartDelaySeconds = 0.2;
constexpr double kScheduleAheadSeconds = 1;
constexpr int kAmbiencePriority = 100;
/// After the sync version has had its turn, it rests until this many clips have played.
constexpr int kClipsBetweenSyncs = 5;

bool IsNight() {
    return AudioManager::AM() && AudioManager::AM()->IsNight();
}

bool IsOverridden() {
    return AudioManager::AM() && AudioManager::AM()->forceOverride;
}

}  // namespace

void RandomAudio::StartFromBeginning() {
    // The whole call passes to the night version, so Day needs IsNight() to be false already.
    if (nightVersion && IsNight()) return nightVersion->StartFromBeginning();
    if (syncVersion) syncVersion->StartSync();
    Rewind();
    FadeIn();
    if (!ambient) return;
    for (size_t i = 0; i < audioSourceArray.size(); ++i) {
        audioSourceArray[i]->clip = audioClipArray.at(i);
        audioSourceArray[i]->Play();
    }
}

void RandomAudio::StartSync() {
    Rewind();
    // No fade-in starts here: the sources are at volume 0 until SyncChild calls FadeIn.
    ScheduleNextClip();
}

void RandomAudio::Rewind() {
    for (const Ref<AudioSource>& source : audioSourceArray) source->Stop();
    SetVolume(0);
    nowPlaying = true;
    nextClip = 0;
    nextStartTime = Use<Audio>().Clock() + kStartDelaySeconds;
}

void RandomAudio::Day() {
    if (!nightVersion) return;
    nightVersion->FadeOut();
    StartFromBeginning();
    if (playingChild) SyncChild();
}

void RandomAudio::Night() {
    if (!nightVersion) return;
    if (syncVersion) syncVersion->FadeOut();
    FadeOut();
    nightVersion->StartFromBeginning();
}

void RandomAudio::FadeIn() {
    fadeIn = true;
    fadeOut = false;
}

void RandomAudio::FadeOut() {
    fadeOut = true;
    fadeIn = false;
}

void RandomAudio::SetVolume(float volume) {
    for (const Ref<AudioSource>& source : audioSourceArray) source->volume = volume;
}

void RandomAudio::Fade() {
    if (fadeOut) {
        fadeIn = false;
        fadeOut = !StepVolumeToward(0);
    } else if (fadeIn) {
        fadeIn = !StepVolumeToward(masterVolume);
    }
}

bool RandomAudio::StepVolumeToward(float target) {
    // The first source stands for all, so there must be at least one. With the defaults, a step of
    // 1 covers the way from 0 to 0.01 in one frame.
    const float volume = MoveTowards(audioSourceArray.at(0)->volume, target, fadeSpeed);
    SetVolume(volume);
    return volume == target;
}

void RandomAudio::SyncChild() {
    if (!IsCurrentMusic()) return;
    // Counts of 0 and 1 let the sync version in, 2 to 5 refuse it, and 6 wraps to 1 and lets it in
    // again.
    if (timesPlayed > kClipsBetweenSyncs) timesPlayed = 1;
    if (timesPlayed > 1) return;
    // Set even when night refuses the switch below, so that Day can try it again.
    playingChild = true;
    if (!syncVersion || IsNight()) return;
    syncVersion->FadeIn();
    FadeOut();
}

void RandomAudio::SyncParent() {
    playingChild = false;
    if (!IsCurrentMusic() || !syncVersion || IsNight()) return;
    syncVersion->FadeOut();
    FadeIn();
}

bool RandomAudio::IsCurrentMusic() const {
    return AudioManager::AM() && AudioManager::AM()->currentMusic.Get() == this;
}

void RandomAudio::OnFirstFrame() {
    if (!nowPlaying) nextStartTime = Use<Audio>().Clock() + kStartDelaySeconds;
    if (!ambient) return;
    for (const Ref<AudioSource>& source : audioSourceArray) source->priority = kAmbiencePriority;
}

void RandomAudio::OnFrame() {
    if (mute) {
        StepVolumeToward(0);
        return;
    }
    Fade();
    if (ambient || !nowPlaying || Use<Audio>().Clock() <= nextStartTime - kScheduleAheadSeconds) return;
    ++timesPlayed;
    if (timesPlayed > 1 && playingChild && !IsOverridden()) SyncParent();
    ScheduleNextClip();
}

void RandomAudio::ScheduleNextClip() {
    AudioSource& source = *audioSourceArray.at(toggle);
    source.clip = audioClipArray.at(nextClip);
    source.PlayScheduled(nextStartTime);
    // A clip that starts at 10.2 and lasts 8 s puts the next start at 18.2, which OnFrame
    // schedules once the clock passes 17.2.
    nextStartTime += source.clip->Length();
    // The other source takes the next clip while this one plays out. Clips need to last at least
    // the second of look-ahead, or a source is handed a new clip before its old one ends.
    toggle = 1 - toggle;
    nextClip = DrawFollower(nextClip);
}

int RandomAudio::DrawFollower(int clip) {
    std::vector<int> followers;
    const std::vector<bool>& mayFollow = m_Loops.at(clip).ClipArray;
    // Flags of {false, true, true} give followers 1 and 2; flags beyond the last clip are ignored.
    for (size_t i = 0; i < std::min(mayFollow.size(), audioClipArray.size()); ++i) {
        if (mayFollow[i]) followers.push_back(static_cast<int>(i));
    }
    if (followers.empty()) {
        LogError("{}: no clip may follow {}", Owner().Path(), audioClipArray[clip]->Name());
        return 0;
    }
    return followers[Rng().Index(followers.size())];
}

}  // namespace mirelo
