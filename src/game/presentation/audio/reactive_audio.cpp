/*
 * Plays one-shots and a loop through two audio sources, made when they are needed. One-shots set
 * the volume and pitch of the first source and play there at once; an intro or outro shares that
 * source. Starting or stopping the loop sets up a timed fade, which OnFrame then advances through
 * RunTimedFade. While manualFade is on, the loop's volume follows `fade` instead, and the timed
 * fade stands still.
 */
#include "game/presentation/audio/reactive_audio.h"

#include "engine/core/log.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"

namespace mirelo {
namespace {

constexpr float kSimpleRampSeconds = 0.25f;
/// A fade is over after this long, however long its ramp is.
constexpr float kFadeSeconds = 1;
/// The share of an intro or outro that overlaps the loop.
constexpr float kCrossFadeShare = 0.25f;
constexpr int kShotPriority = 121;
constexpr int kLoopPriority = 120;

}  // namespace

void ReactiveAudio::OnCreate() {
    if (source.empty() && introClip) {
        LoopSource();
    } else if (source.empty()) {
        ShotSource().volume = 0;
    }
    // Looked up once, so a later change of listName does not change which list a nameless
    // PlayRandom draws from.
    if (!listName.empty() && soundProfile) profileIndex = soundProfile->GetList(listName);
    if (!fetchLoop.empty()) SetLoop(fetchLoop);
}

AudioSource& ReactiveAudio::ShotSource() {
    if (source.empty()) source.emplace_back(Owner().Require<AudioSource>());
    return *source[0];
}

AudioSource& ReactiveAudio::LoopSource() {
    if (source.size() > 1) return *source[1];
    // The shot source must be made first, because the loop is expected at index 1.
    AudioSource& shots = ShotSource();
    AudioSource& loop = Owner().Add<AudioSource>();
    loop.output = shots.output;
    loop.volume = loopVolume;
    if (shots.priority == AudioSource::kDefaultPriority) {
        shots.priority = kShotPriority;
        loop.priority = kLoopPriority;
    }
    source.emplace_back(loop);
    return loop;
}

void ReactiveAudio::PlayOneShot() {
    Shoot(oneShotClip, masterVolume);
}

void ReactiveAudio::PlayOneShot(std::string_view newClipName) {
    const auto* found = FindClip(newClipName);
    if (!found) return;
    // Kept so that a later PlayOneShot() repeats this clip, though at masterVolume alone.
    oneShotClip = found->clip;
    Shoot(oneShotClip, masterVolume * found->volume);
}

void ReactiveAudio::PlayOneShotCooldown() {
    if (TakeCooldown()) PlayOneShot();
}

void ReactiveAudio::PlayRandom(std::string_view newListName) {
    if (!soundProfile) return ReportMissing(newListName);
    const auto next = soundProfile->NextInList(newListName.empty() ? profileIndex : soundProfile->GetList(newListName));
    if (!next.clip) return ReportMissing(newListName.empty() ? listName : newListName);
    Shoot(next.clip, masterVolume * next.volume);
    if (debug) LogDebug("{}", next.name);
}

void ReactiveAudio::PlayRandomCooldown(std::string_view newListName, float newCooldown) {
    if (newCooldown > 0) cooldown = newCooldown;
    if (TakeCooldown()) PlayRandom(newListName);
}

void ReactiveAudio::PlayClip(std::string_view clipName) {
    if (const auto* found = FindClip(clipName)) Shoot(found->clip, found->volume * soundProfile->profileVolume);
}

const ScriptableSounds::SoundClip* ReactiveAudio::FindClip(std::string_view name) {
    const auto* found = soundProfile ? soundProfile->GetClip(name) : nullptr;
    if (!found) ReportMissing(name);
    return found;
}

void ReactiveAudio::ReportMissing(std::string_view name) {
    LogError("{}: there is no sound \"{}\" to play", Owner().Path(), name);
}

bool ReactiveAudio::TakeCooldown() {
    // Both cooldown methods share this timer, so either holds back the other, and it is spent even
    // if nothing then plays.
    if (Time::Now() - lastPlay <= cooldown) return false;
    lastPlay = Time::Now();
    return true;
}

void ReactiveAudio::Shoot(const AudioClipPtr& clip, float volume) {
    AudioSource& shots = ShotSource();
    shots.volume = volume;
    // With no offset and a randomPitch of 0.1, the pitch falls between 0.9 and 1.1.
    shots.pitch = 1 + pitchOffset + Rng().Range(-randomPitch, randomPitch);
    shots.PlayOneShot(clip);
}

bool ReactiveAudio::SetLoop(std::string_view newListName) {
    const int list = soundProfile ? soundProfile->GetList(newListName) : -1;
    // GetList has also prepared the bank by now, so the volume read below has its default filled
    // in.
    const bool listHasClips = list >= 0 && !soundProfile->soundLists[list].soundClips.empty();
    const auto* found = listHasClips ? &soundProfile->soundLists[list].soundClips.front() : FindClip(newListName);
    // On failure the former loop clip and volume stay as they were.
    if (!found) return false;
    loopClip = found->clip;
    loopVolume = found->volume;
    return true;
}

void ReactiveAudio::StartLoop() {
    // Goes first, since an intro overrides the fade time and length that it sets.
    StartSimpleLoop();
    if (!introClip) return;
    PlayBookend(introClip, loopVolume);
    // An intro of 4 s gives a fade of 1 s and a fadeTime of 1 - 4 = -3: the loop runs silent for 3
    // s, then rises while the intro's last second falls.
    fadeLength = kCrossFadeShare * introClip->Length();
    fadeTime = fadeLength - introClip->Length();
    startVolume = 0;
}

void ReactiveAudio::StartLoop(std::string_view newListName) {
    if (newListName.empty() || SetLoop(newListName)) StartLoop();
}

void ReactiveAudio::StopLoop() {
    StopSimpleLoop();
    if (!outroClip) return;
    PlayBookend(outroClip, 0);
    fadeLength = kCrossFadeShare * outroClip->Length();
}

void ReactiveAudio::ToggleLoop() {
    if (looping) {
        StopLoop();
    } else {
        StartLoop();
    }
}

void ReactiveAudio::StartSimpleLoop() {
    AudioSource& loop = LoopSource();
    startVolume = loop.volume;
    loop.volume = 0;  // or a start late in the frame would be heard at full volume before the ramp begins
    loop.loop = true;
    loop.clip = loopClip;
    loop.Play();
    fadeTime = 0;
    fadeLength = kSimpleRampSeconds;
    fadeIn = looping = true;
    fadeOut = false;
}

void ReactiveAudio::StopSimpleLoop() {
    // Starting from the present volume lets a stop in the middle of a fade-in go down without a
    // jump.
    startVolume = LoopSource().volume;
    fadeTime = 0;
    fadeIn = looping = false;
    fadeOut = true;
}

void ReactiveAudio::PlayBookend(const AudioClipPtr& clip, float volume) {
    AudioSource& shots = ShotSource();
    shots.volume = volume;
    shots.loop = false;
    shots.clip = clip;
    shots.Play();
}

void ReactiveAudio::Fade(float amount) {
    if (!looping) StartLoop();
    manualFade = true;
    // With the defaults and an amount of 1, the level gains 1 per second while OnFrame takes 0.25,
    // so it fills in about 1.3 s; left alone, it empties in 4 s.
    fade = Clamp01(fade + autoFadeIn * amount * Time::Delta());
}

void ReactiveAudio::StopFade() {
    StopLoop();
    manualFade = false;
}

void ReactiveAudio::OnFrame() {
    if (looping) LoopSource().pitch = 1 + pitchOffset + randomPitch * (Noise(Time::Now(), 0) - 0.5f);
    if (manualFade) {
        LoopSource().volume = Clamp01(fade) * loopVolume;
        fade = Clamp01(fade - autoFadeOut * Time::Delta());
        return;
    }
    fadeTime += Time::Delta();
    if ((fadeIn || fadeOut) && fadeTime >= 0) RunTimedFade();
}

void ReactiveAudio::RunTimedFade() {
    const float t = fadeLength > 0 ? Clamp01(fadeTime / fadeLength) : 1;
    // The first source runs opposite to the loop: a quarter into an intro's cross-fade it is at
    // 0.75 of loopVolume and the loop at 0.25.
    if (introClip) ShotSource().volume = loopVolume * (fadeIn ? 1 - t : t);
    LoopSource().volume = fadeIn ? Lerp(introClip ? startVolume : 0, loopVolume, t) : startVolume * (1 - t);
    // After a ramp of 0.25 s, t stays at 1 until the full second is over; only then is a faded-out
    // loop stopped.
    if (fadeTime < kFadeSeconds) return;
    if (fadeOut) LoopSource().Stop();
    fadeIn = fadeOut = false;
}

}  // namespace mirelo
