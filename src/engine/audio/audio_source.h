#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Loudness falls with distance: as 1 / distance, in a straight line, or quickly at first and then slowly to nothing.
enum class Rolloff { Logarithmic, Linear, Custom };

/// Where a source's sound goes and how it carries.
struct AudioOutput {
    AudioGroup group = AudioGroup::Effects;
    float spatialBlend = 0;  ///< 0 is heard alike everywhere, 1 comes from the object
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;    ///< metres; full volume within
    float maxDistance = 500;  ///< metres; silent beyond
    float spread = 0;         ///< degrees; 0 is a point, 180 is all around
    float dopplerLevel = 0;
    float customGain = 0.35f;  ///< of the custom roll-off, a quarter of the way out

    float GainAt(float distance) const;
};

/// Plays one clip, and any number of one-shots over it. A source that is not active and enabled plays nothing.
class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;         ///< plays whenever it becomes enabled
    int priority = kDefaultPriority;  ///< the smaller wins when voices run short
    AudioOutput output;

    /// Starts `clip` from its beginning. It follows later changes of volume, pitch and looping.
    void Play();
    /// As Play, at a time of `Audio::Clock`. A clip that starts as another ends joins it to the sample.
    void PlayScheduled(double startTime);
    /// Keeps the volume and pitch it began with, and rings out even if the source goes. No clip is silence.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot is playing or scheduled.
    bool IsPlaying() const;
    /// The play position in `clip`.
    int TimeSamples() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayClip(std::optional<double> startTime);

    uint64_t clipVoice = 0;
};

/// The ears, usually on the camera. The one enabled last hears; with none, sounds have no place.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mirelo
