// The SDL backend of AudioModule: one stereo float device; its callback mixes every voice.
#include <SDL.h>

#include "engine/systems/audio/AudioMixer.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
// Written while the device is still paused, because SDL runs the callback on its own thread once
// playback starts.
int g_deviceRate = 44100;

void MixCallback(void*, Uint8* stream, int bytes) {
    // A frame is one left and one right float, 8 bytes together, so 8192 bytes make 1024 frames.
    int frames = bytes / int(2 * sizeof(float));
    AudioMixer::Instance().Mix(reinterpret_cast<float*>(stream), frames, g_deviceRate);
}
}  // namespace

bool AudioModule::OpenSdl() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no sound (", SDL_GetError(), "); playing silently");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    // Only the rate may differ from the request; SDL converts format and channel count itself, so
    // the callback can rely on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::Warning("Audio: cannot open a sound device (", SDL_GetError(), "); playing silently");
        // Balances the init above, so a failed open leaves no audio subsystem running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_deviceRate = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioModule::CloseSdl() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng
