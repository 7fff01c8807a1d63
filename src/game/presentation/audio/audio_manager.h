#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class ObjectClips;
class RandomAudio;
class TimeDateManager;

/// The director that decides which music and ambience play. Those set when the scene is built start with it.
class AudioManager : public Component {
public:
    /// The director created last, or null.
    static AudioManager* AM();

    bool forceOverride = false;
    Ref<TimeDateManager> timeDate;  ///< without a clock it is always day
    Ref<RandomAudio> currentMusic;
    Ref<RandomAudio> currentAmbient;
    Ref<ObjectClips> objectClips;
    bool quietHour = false;  ///< the music rests before dusk and dawn
    /// Plays on while another scene loads, and fades out once the director there starts, so that the load is not
    /// silent.
    bool playsThroughLoads = false;

    void ChangeMusic(RandomAudio* newMusic);
    /// Takes the place of both music and ambience until StopOverride.
    void OverrideMusic(RandomAudio& overrideMusic);
    void StopOverride(RandomAudio& overrideMusic);
    void ChangeAmbient(RandomAudio* newAmbient);
    void ForceAmbient(RandomAudio* newAmbient);
    void Mute();
    void Unmute();
    void StopMusic();
    void Day();
    void Night();
    bool IsNight() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FadeMusicBackIn();
    void StartBoth();
    void Retire();

    Ref<AudioManager> predecessor;
};

}  // namespace mirelo
