#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/presentation/audio/scriptable_sounds.h"

namespace mirelo {

/// The sound emitter: one-shots, shuffled lists of a bank, and a loop with fades and an optional intro and outro.
/// A name that the bank lacks is logged as an error and plays nothing.
class ReactiveAudio : public Component {
public:
    float masterVolume = 0.01f;  ///< of PlayOneShot and PlayRandom
    float loopVolume = 1;
    bool manualFade = false;  ///< the loop's volume follows `fade`
    float randomPitch = 0;
    float pitchOffset = 0;
    std::vector<Ref<AudioSource>> source;  ///< [0] one-shots, intro and outro; [1] the loop, once one is needed
    ScriptableSounds* soundProfile = nullptr;
    std::string listName;  ///< what PlayRandom plays when given no name
    int profileIndex = 0;
    std::string fetchLoop;  ///< the loop to take from the bank when created
    AudioClipPtr oneShotClip;
    AudioClipPtr introClip;
    AudioClipPtr loopClip;
    AudioClipPtr outroClip;
    bool fadeIn = false;
    bool fadeOut = false;
    bool looping = false;
    float startVolume = 0;
    float fadeTime = 0;    ///< seconds; negative while an intro has yet to give way
    float fadeLength = 0;  ///< seconds
    float fade = 0;
    float autoFadeIn = 1;       ///< per second
    float autoFadeOut = 0.25f;  ///< per second
    float cooldown = 0.2f;      ///< seconds
    float lastPlay = 0;
    bool debug = false;

    void PlayOneShot();
    void PlayOneShot(std::string_view newClipName);
    void PlayOneShotCooldown();
    void PlayRandom(std::string_view newListName = {});
    /// A `newCooldown` of 0 keeps the present one.
    void PlayRandomCooldown(std::string_view newListName, float newCooldown);
    /// At the bank's volume, whatever `masterVolume` is.
    void PlayClip(std::string_view clipName);

    /// Takes the loop from the first clip of a list, or else from a single clip. Returns whether there was one.
    bool SetLoop(std::string_view newListName);
    void StartLoop();
    void StartLoop(std::string_view newListName);
    void StopLoop();
    void ToggleLoop();
    void StartSimpleLoop();
    void StopSimpleLoop();
    /// Call every frame to swell the loop; it sinks again by itself.
    void Fade(float amount);
    void StopFade();

    void OnCreate() override;
    void OnFrame() override;

private:
    AudioSource& ShotSource();
    AudioSource& LoopSource();
    const ScriptableSounds::SoundClip* FindClip(std::string_view name);
    void ReportMissing(std::string_view name);
    bool TakeCooldown();
    void Shoot(const AudioClipPtr& clip, float volume);
    void PlayBookend(const AudioClipPtr& clip, float volume);
    void RunTimedFade();
};

}  // namespace mirelo
