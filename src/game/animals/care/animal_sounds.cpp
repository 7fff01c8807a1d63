/*
 * Gives an animal its calls and petting sounds, rumbles the pad with its purr, and plays sounds
 * tied to animator states. AnimalSounds::OnFrame advances the timers and makes the random calls;
 * Purr and ForcePurr, called from elsewhere, measure their pauses by those timers. A cat with
 * purrAudio fades in a loop, while others go through single clips of the petting list.
 * SoundBehavior stands apart: it learns of entering its state from an event and of leaving it by
 * polling.
 */
#include "game/animals/care/animal_sounds.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/animals/kitty_ai.h"
#include "game/presentation/audio/reactive_audio.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/options/graphics_settings.h"

namespace mirelo {
namespace {

constexpr float kHearingMetres = 30;
constexpr float kPitchSpread = 0.25f;
constexpr float kPitchPerSize = 0.25f;
constexpr int kPettingList = 1;
constexpr float kShortestPause = 2.5f, kLongestPause = 4.5f;  // seconds between petting sounds

void PlayNext(AudioSource& voice, ScriptableSounds& bank, std::string_view list, float pitch) {
    // Without a list name, the bank's first list is used.
    const ScriptableSounds::SoundClip next = bank.NextInList(list.empty() ? 0 : bank.GetList(list));
    voice.pitch = pitch + Rng().Range(-kPitchSpread, kPitchSpread);
    voice.PlayOneShot(next.clip, next.volume);
}

void SetRumble(float level) {
    for (const int motor : {0, 1}) Use<Input>().SetRumble(motor, Clamp01(level));
}

}  // namespace

void AnimalSounds::OnCreate() {
    audioSource = Owner().Get<AudioSource>();
    kitty = Owner().Get<kitty_AI>();
    if (audioSource) audioSource->output.maxDistance = kHearingMetres;
}

void AnimalSounds::OnFrame() {
    if (!kitty) return;
    currentUpdateTime += Time::Delta();
    timeSincePurr += Time::Delta();
    if ((timeSinceCheck += Time::Delta()) < vocalCooldown) return;
    timeSinceCheck = 0;
    // With the defaults this is a chance of 1 in 1000 every 3 s, so one call in about 50 minutes
    // on average.
    if (Rng().Chance(vocalChance)) Meow();
    const int madeFor = defaultBig ? kitty_AI::kBig : kitty_AI::kSmall;
    // An animal one size class above that of its clips gets a pitch of 0.75, one class below 1.25.
    defaultPitch = 1 + kPitchPerSize * static_cast<float>(madeFor - kitty->sizeClass);
}

void AnimalSounds::Meow() {
    if (Enabled()) PlayRandom("Random");
}

void AnimalSounds::PlayRandom(std::string_view listName) {
    if (audioSource) PlayNext(*audioSource, *soundList, listName, defaultPitch);
}

void AnimalSounds::Purr() {
    if (!Enabled()) return;
    if (!kitty || kitty->m_Type != kitty_AI::Animal_Type::Cat || !purrAudio) return PlayPettingSound();
    const bool small = kitty->sizeClass == kitty_AI::kSmall;
    purrAudio->loopVolume = small ? 0.75f : 1;
    purrAudio->pitchOffset = small ? 0 : -kPitchPerSize;
    purrAudio->Fade(1);
    purrStrength = small ? 2 : 6;
    Vibration(purrStrength);
}

void AnimalSounds::ForcePurr(float strength) {
    if (audioSource) audioSource->volume = strength;
    PlayPettingSound();
    // This is the strength that Purr last chose, 2 or 6, or the default 5 before that.
    Vibration(purrStrength * strength);
}

void AnimalSounds::StopPurr() {
    // Only the motors stop; the purr loop itself is left alone.
    SetRumble(0);
}

void AnimalSounds::PlayPettingSound() {
    if (!audioSource) return;
    const AudioClipPtr& last = audioSource->clip;
    // Callers may ask at every step, as a new clip waits for the last to end and for the pause
    // after it. The timer runs from the clip's start, hence its length in the sum: after a clip of
    // 1.5 s and a pause of 3 s, the next comes once 4.5 s have passed.
    if (last && (audioSource->IsPlaying() || timeSincePurr <= last->Length() + purrCooldown)) return;
    // Each index is used once before a new order is fetched.
    if (pettingIndex >= pettingRando.size()) {
        pettingRando = soundList->GetRando(kPettingList);
        pettingIndex = 0;
    }
    if (pettingRando.empty()) return;
    const bool cat = kitty && kitty->m_Type == kitty_AI::Animal_Type::Cat;
    purrCooldown = cat ? 0 : Rng().Range(kShortestPause, kLongestPause);
    audioSource->pitch = defaultPitch + Rng().Range(-randomPitch, randomPitch);
    audioSource->clip = soundList->soundLists[kPettingList].soundClips[pettingRando[pettingIndex++]].clip;
    audioSource->Play();
    timeSincePurr = 0;
}

void AnimalSounds::Vibration(float strength) {
    const AudioSource* loop = purrAudio && purrAudio->source.size() > 1 ? purrAudio->source[1].Get() : nullptr;
    if (!loop || !loop->clip) return;
    if (const ControlHUD* hud = MireloGlobal::controlHUD(); hud && hud->keyboard) return StopPurr();
    if (const GraphicsSettings* settings = MireloGlobal::settings(); settings && !settings->controllerVibration) return;
    // The loudness is measured at most once per updateStep and kept in between, while the motors
    // are set on every call. It is the mean absolute sample from the loop's current position: a
    // mean of 0.1 at strength 6 gives a rumble of 0.6, and SetRumble clamps anything above 1.
    if (currentUpdateTime >= updateStep) {
        currentUpdateTime = clipLoudness = 0;
        std::vector<float> samples(sampleDataLength);
        loop->clip->GetData(samples, loop->TimeSamples());
        for (const float sample : samples) clipLoudness += std::abs(sample) / static_cast<float>(samples.size());
    }
    SetRumble(clipLoudness * strength);
}

void SoundBehavior::OnCreate() {
    animator = Owner().Require<Animator>();
    animator->OnStateEnter.Listen(*this, &SoundBehavior::OnStateEnter);
}

void SoundBehavior::OnStateEnter(const std::string& entered) {
    if (entered != state) return;
    inState = true;
    _audio = Owner().Get<AudioSource>();
    if (!_audio) _audio = Owner().Add<AudioSource>();
    _audio->output.spatialBlend = 1;
    if (playOnEnter) PlaySound();
}

void SoundBehavior::OnFrame() {
    if (!inState) return;
    // The animator reports only entering to this component, so leaving is noticed here, on the
    // first frame outside the state.
    inState = animator->IsInState(state);
    if (!inState && stopOnExit) {
        _audio->Stop();
        _audio->loop = false;
    } else if (inState && playOnTime && animator->CurrentState().normalizedTime > NormalizedTime &&
               !_audio->IsPlaying() && !animator->InTransition()) {
        PlaySound();
        playOnTime = false;
    }
}

void SoundBehavior::PlaySound() {
    if (Time::Now() - lastTime <= cooldowns) return;
    // Set before the source is checked, so a request refused because a sound is still playing
    // starts the cooldown too. The first request passes, since lastTime begins at minus infinity.
    lastTime = Time::Now();
    if (!_audio || _audio->IsPlaying()) return;
    if (const auto* kitty = Owner().Get<kitty_AI>(); kitty && soundList)
        return PlayNext(*_audio, *soundList, kitty->sizeClass == kitty_AI::kSmall ? "Splash Small" : "Splash Big", 1);
    if (sounds.empty()) return;
    const AudioClipPtr& clip = sounds[Rng().Index(sounds.size())];
    _audio->pitch = pitch;
    if (!stopOnExit) return _audio->PlayOneShot(clip, volume);
    // A sound that must end with the state goes on the source as its looping clip, where OnFrame
    // can stop it.
    _audio->clip = clip;
    _audio->volume = volume;
    _audio->loop = true;
    _audio->Play();
}

}  // namespace mirelo
