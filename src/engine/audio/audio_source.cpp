/*
 * Works out how loud a source is at a distance, and passes the play and stop calls of sources on
 * to the `Audio` service, which owns the voices. A source remembers only the id of its latest clip
 * voice; one-shots are found through the source itself. Listeners add and remove themselves as
 * they are enabled and disabled.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace mirelo {
namespace {

constexpr float kCustomKnee = 0.25f;
/// The logarithmic curve never reaches silence, so the last of its range fades it out.
constexpr float kLogarithmicFadeFrom = 0.75f;

}  // namespace

float AudioOutput::GainAt(float distance) const {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    const float along = InverseLerp(minDistance, maxDistance, distance);
    switch (rolloff) {
        // With a range of 2 to 10, distance 9 lies 0.875 along, giving 2 / 9 halved by the fade,
        // about 0.11.
        case Rolloff::Logarithmic: return minDistance / distance * InverseLerp(1, kLogarithmicFadeFrom, along);
        case Rolloff::Linear: return 1 - along;
        case Rolloff::Custom:
            // Falls to `customGain` over the first quarter of the range, then evenly to silence.
            return along < kCustomKnee ? Lerp(1, customGain, along / kCustomKnee)
                                       : customGain * InverseLerp(1, kCustomKnee, along);
    }
    return 0;
}

void AudioSource::Play() {
    PlayClip(std::nullopt);
}

void AudioSource::PlayScheduled(double startTime) {
    PlayClip(startTime);
}

void AudioSource::PlayClip(std::optional<double> startTime) {
    // Replaces the clip already playing, but lets one-shots ring on. The old clip stops even if no
    // new one can start.
    Use<Audio>().Stop(clipVoice);
    if (clip && ActiveAndEnabled()) clipVoice = Use<Audio>().StartClip(*this, startTime);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (oneShot && ActiveAndEnabled()) Use<Audio>().StartOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() {
    Use<Audio>().StopAll(*this);
}

bool AudioSource::IsPlaying() const {
    return Use<Audio>().IsPlaying(*this);
}

int AudioSource::TimeSamples() const {
    return Use<Audio>().PlayPosition(clipVoice);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Only the clip is stopped; one-shots already started play to their end.
    if (clipVoice) Use<Audio>().Stop(clipVoice);
}

void AudioListener::OnEnable() {
    Use<Audio>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Use<Audio>().listeners, this);
}

}  // namespace mirelo
