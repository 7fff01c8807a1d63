#include "engine/audio/audio_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace mirelo {
namespace {

constexpr int kBufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice() : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = FillBuffer;
    wanted.userdata = &mixer;
    if (started) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device) {
        SDL_PauseAudioDevice(device, 0);
    } else {
        LogInfo("Playing without sound: {}", SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    if (device) SDL_CloseAudioDevice(device);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace mirelo
