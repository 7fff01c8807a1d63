/*
 * Loads the next station's clips into the one RandomAudio, restarts it and makes it the current
 * music.
 */
#include "game/items/house/radio_speaker.h"

#include "game/player/use_object.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/random_audio.h"

namespace mirelo {

void RadioSpeaker::CycleSong() {
    current = WrapIndex(current + 1, std::ssize(songs));
    randomAudio->audioClipArray = songs[current].clips;
    // The night version is optional; without one, the station's night clips go unused.
    if (RandomAudio* night = randomAudio->nightVersion) night->audioClipArray = songs[current].nightClips;
    randomAudio->StartFromBeginning();
    AudioManager::AM()->ChangeMusic(randomAudio);
    Owner().Require<UseObject>().StopImmediate(nullptr);
}

}  // namespace mirelo
