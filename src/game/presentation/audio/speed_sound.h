#pragma once

#include "engine/audio/audio_source.h"

namespace mirelo {

class Rigidbody;

/// A loop whose volume and pitch follow the speed of the object's body.
class SpeedSound : public Component {
public:
    bool moving = false;
    float velocity = 0;  ///< metres per second, as are its limits
    float velocityMin = 0, velocityMax = 0;
    AudioClipPtr loopClip;
    float pitchMin = 1, pitchMax = 1;
    float volumeMin = 1, volumeMax = 1;
    Ref<Rigidbody> rb;
    Ref<AudioSource> audio;

    void Intro();
    void Stop();

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace mirelo
