#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/scene/runtime.h"

namespace mirelo {

class AudioListener;
class AudioSource;
class Mixer;
struct VoiceOrder;

/// Keeps track of everything that sounds. Its clock and play positions move with the frames, whatever the time scale,
/// and never with a device.
class Audio : public Service {
public:
    /// The groups whose volumes the player sets, in the order they are shown and saved.
    static constexpr std::array<std::string_view, 4> kVolumeGroups{"Master", "Music", "Ambience", "Effects"};
    static constexpr float kSilentDecibels = -80;

    Audio();
    ~Audio() override;

    /// In seconds.
    double Clock() const;

    /// In decibels, at most 0, which is where they start. Throws for a name that is not in `kVolumeGroups`.
    float GetVolume(std::string_view group) const;
    void SetVolume(std::string_view group, float decibels);

    /// An effect with no source and no place.
    void PlayOneShot(AudioClipPtr clip, float volume = 1, float pitch = 1);

    /// How often clips whose names begin so have been started.
    int TimesStarted(std::string_view clipPrefix) const;
    /// The gain with which the loudest such clip is now heard; 0 when none is.
    float GainOf(std::string_view clipPrefix) const;

    /// Where the sound goes, if anywhere: the speakers, or meters. Each must outlive this.
    std::vector<Mixer*> mixers;
    /// The game plays on in silence because the machine has no sound device: the sound page says so.
    bool speakersMissing = false;

private:
    friend class AudioListener;
    friend class AudioSource;
    struct Voice;

    Voice& Start(AudioClipPtr clip);
    uint64_t StartClip(AudioSource& source, std::optional<double> startTime);
    void StartOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale);
    void Stop(uint64_t voiceId);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int PlayPosition(uint64_t voiceId) const;

    void Update();
    void Place(Voice& voice) const;
    void SilenceSurplusVoices();
    float GroupGain(AudioGroup group) const;

    std::vector<Voice> voices;
    std::vector<VoiceOrder> orders;
    std::vector<Ref<AudioListener>> listeners;
    std::array<float, kVolumeGroups.size()> groupDecibels{};
    std::map<std::string, int, std::less<>> timesStarted;
    uint64_t lastVoiceId = 0;
};

}  // namespace mirelo
