#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/log.h"

namespace mirelo {
namespace {

constexpr int kBufferFrames = 1024;

// The sound library's own handler prints a screenful of its internals to the terminal when there is no sound card,
// before the one line that says so; that line is enough.
void IgnoreSoundLibraryNotes(const char*, int, const char*, int, const char*, ...) {}

void QuietSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(IgnoreSoundLibraryNotes);
    dlclose(library);
}

bool StartAudio() {
    QuietSoundLibrary();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void FillBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice() : started(StartAudio()) {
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
