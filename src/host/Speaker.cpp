/*
 * Opens the audio device when the mixer first raises VoiceStarted, after which SDL's audio thread
 * pulls mono float samples from the mixer.
 */
#include "host/Speaker.h"

#include <SDL.h>

#include "base/Log.h"
#include "engine/audio/Mixer.h"

namespace host {

Speaker::Speaker() {
    Mixer::VoiceStarted.Add(this, &Speaker::Open);
}

Speaker::~Speaker() {
    if (_device) SDL_CloseAudioDevice(_device);
}

void Speaker::Open() {
    // One attempt only: a failed open is not retried.
    Mixer::VoiceStarted.Remove(this, &Speaker::Open);
    SDL_AudioSpec format{.freq = Mixer::SampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
    format.callback = [](void*, Uint8* bytes, int length) {
        // The length is in bytes: 2048 make 512 samples.
        Mixer::Pull({reinterpret_cast<float*>(bytes), length / sizeof(float)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!_device) return Log::Warning(std::string("No sound: ") + SDL_GetError());
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, 0);
}

}  // namespace host
