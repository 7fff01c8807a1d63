/*
 * Directs one piece of music and one ambience, each a player that may have further versions, and
 * fades between them. The newest director registers itself on creation and retires its predecessor
 * on its own first frame. Two flags hold music back: `forceOverride` while an override plays, and
 * `quietHour` during the hours before dawn and dusk. ChangeMusic still records its choice under
 * either flag, for a later start to pick up.
 */
#include "game/presentation/audio/audio_manager.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/presentation/audio/random_audio.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr int kQuietHourBeforeDawn = 5;
constexpr int kQuietHourBeforeDusk = 17;
/// Longer than any fade of its players.
constexpr float kRetiringSeconds = 3;

struct Registry : Service {
    Ref<AudioManager> director;
};

void FadeOutDayAndNight(RandomAudio* player) {
    if (!player) return;
    player->FadeOut();
    if (player->nightVersion) player->nightVersion->FadeOut();
}

void FadeOutAllVersions(RandomAudio* player) {
    FadeOutDayAndNight(player);
    if (player && player->syncVersion) player->syncVersion->FadeOut();
}

void SetMute(RandomAudio* player, bool mute) {
    if (!player) return;
    player->mute = mute;
    if (player->nightVersion && player->nightVersion->nowPlaying) player->nightVersion->mute = mute;
}

}  // namespace

AudioManager* AudioManager::AM() {
    return Use<Registry>().director;
}

void AudioManager::OnCreate() {
    AudioManager* registered = Use<Registry>().director;
    // Only remembered here: the old director plays on until this one's first frame, when the new
    // music is ready to start.
    if (registered != this) predecessor = registered;
    Use<Registry>().director = this;
}

void AudioManager::OnFirstFrame() {
    if (AudioManager* old = predecessor) {
        predecessor = nullptr;
        old->Retire();
    }
    if (playsThroughLoads) KeepAcrossScenes(Owner());
    StartBoth();
}

// The new scene's music comes in as this one's goes out.
void AudioManager::Retire() {
    StopMusic();
    FadeOutDayAndNight(currentAmbient);
    // Destroying the object at once would cut the fades short.
    Destroy(Owner(), kRetiringSeconds);
}

void AudioManager::OnFrame() {
    const TimeDateManager* clock = timeDate;
    if (!clock) return;
    const bool quiet = clock->floorHour == kQuietHourBeforeDawn || clock->floorHour == kQuietHourBeforeDusk;
    // Acts only when the state changes, so the music is stopped or started once and not on every
    // frame. Day and Night clear the flag themselves; if they did so before the hour moved on, no
    // change is seen here.
    if (quiet == std::exchange(quietHour, quiet)) return;
    if (quiet) return StopMusic();
    // The clock was set back, so no dawn or dusk came to end the silence.
    if (currentMusic && !forceOverride) currentMusic->StartFromBeginning();
}

bool AudioManager::IsNight() const {
    const TimeDateManager* clock = timeDate;
    return clock && clock->isNight;
}

void AudioManager::ChangeMusic(RandomAudio* newMusic) {
    // Asking again for the current music brings it back where it is, without starting it over.
    if (newMusic && newMusic == currentMusic && !quietHour) return FadeMusicBackIn();
    FadeOutAllVersions(currentMusic);
    currentMusic = newMusic;
    if (newMusic && !forceOverride && !quietHour) newMusic->StartFromBeginning();
}

// Only called with `currentMusic` set. At night the night version comes first; otherwise the
// synchronised version is used while `playingChild` is set, and the main player in the remaining
// cases.
void AudioManager::FadeMusicBackIn() {
    if (forceOverride) return;
    if (IsNight() && currentMusic->nightVersion) {
        currentMusic->nightVersion->FadeIn();
    } else if (currentMusic->playingChild && currentMusic->syncVersion) {
        currentMusic->syncVersion->FadeIn();
    } else {
        currentMusic->FadeIn();
    }
}

void AudioManager::OverrideMusic(RandomAudio& overrideMusic) {
    // While this is set, ChangeMusic records a new choice without starting it, but ChangeAmbient
    // ignores the request altogether.
    forceOverride = true;
    FadeOutAllVersions(currentMusic);
    if (currentMusic) FadeOutDayAndNight(currentAmbient);
    overrideMusic.StartFromBeginning();
}

void AudioManager::StopOverride(RandomAudio& overrideMusic) {
    forceOverride = false;
    FadeOutDayAndNight(&overrideMusic);
    // Starts whatever is current now, which may be music chosen while the override was playing.
    StartBoth();
}

void AudioManager::ChangeAmbient(RandomAudio* newAmbient) {
    if (newAmbient == currentAmbient || forceOverride) return;
    FadeOutDayAndNight(currentAmbient);
    if (newAmbient) currentAmbient = newAmbient;
    // `currentAmbient` cannot be null here: had both been null, the comparison at the top would
    // have returned.
    currentAmbient->StartFromBeginning();
}

void AudioManager::ForceAmbient(RandomAudio* newAmbient) {
    ChangeAmbient(newAmbient);
    // Starts the ambience over even when it is the current one already, a case that ChangeAmbient
    // leaves alone.
    if (currentAmbient) currentAmbient->StartFromBeginning();
}

void AudioManager::Mute() {
    SetMute(currentMusic, true);
    SetMute(currentAmbient, true);
}

void AudioManager::Unmute() {
    SetMute(currentMusic, false);
    SetMute(currentAmbient, false);
    // Both start from the beginning again; they do not resume where they were muted.
    StartBoth();
}

void AudioManager::StopMusic() {
    FadeOutAllVersions(currentMusic);
}

void AudioManager::Day() {
    // Cleared before the players switch, so that ChangeMusic may start music again.
    quietHour = false;
    if (currentAmbient) currentAmbient->Day();
    if (currentMusic) currentMusic->Day();
}

void AudioManager::Night() {
    quietHour = false;
    if (currentAmbient) currentAmbient->Night();
    if (currentMusic) currentMusic->Night();
}

void AudioManager::StartBoth() {
    if (currentMusic) currentMusic->StartFromBeginning();
    if (currentAmbient) currentAmbient->StartFromBeginning();
}

}  // namespace mirelo
