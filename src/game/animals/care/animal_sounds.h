#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace mirelo {

class Animator;
class AudioSource;
class kitty_AI;
class ReactiveAudio;
class ScriptableSounds;

/// An animal's voice: its calls, and its purr or happy noises while it is petted.
class AnimalSounds : public Component {
public:
    /// Needs a list "Random", and has the petting sounds as its second list.
    ScriptableSounds* soundList = nullptr;
    Ref<ReactiveAudio> purrAudio;  ///< a cat's
    bool defaultBig = false;       ///< the clips were made for the big size
    float vocalChance = 0.001f;
    float vocalCooldown = 3;  ///< seconds between chances
    float randomPitch = 0.25f;
    float defaultPitch = 1;
    float purrStrength = 5;
    float updateStep = 0.1f;  ///< seconds between measurements of the purr
    int sampleDataLength = 1024;

    void Meow();
    void PlayRandom(std::string_view listName = {});
    /// One physics step of purring.
    void Purr();
    void ForcePurr(float strength);
    void StopPurr();
    /// Rumbles the pad with the loudness of the purr.
    void Vibration(float strength);

    void OnCreate() override;
    void OnFrame() override;

private:
    void PlayPettingSound();

    Ref<AudioSource> audioSource;
    Ref<kitty_AI> kitty;
    std::vector<int> pettingRando;
    std::size_t pettingIndex = 0;
    float purrCooldown = 0;
    float timeSinceCheck = 0;
    float timeSincePurr = 0;
    float currentUpdateTime = 0;
    float clipLoudness = 0;
};

/// Plays a sound when the animator beside it enters a state, or part of the way through it.
class SoundBehavior : public Component {
public:
    std::string state;
    std::vector<AudioClipPtr> sounds;
    /// On an animal, its "Splash Small" or "Splash Big" is played in place of `sounds`.
    ScriptableSounds* soundList = nullptr;
    bool playOnEnter = true;
    bool playOnTime = false;  ///< once in its life
    bool stopOnExit = false;  ///< the clip loops until then
    float NormalizedTime = 0.5f;
    float pitch = 1;
    float volume = 1;
    float cooldowns = 0;  ///< seconds

    void PlaySound();

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnStateEnter(const std::string& entered);

    Ref<Animator> animator;
    Ref<AudioSource> _audio;
    bool inState = false;
    float lastTime = -kInfinity;
};

}  // namespace mirelo
