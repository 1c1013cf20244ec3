/*
 * Connects SDL's default output to a mix function. Open gives SDL a raw pointer to the new object,
 * which therefore must stay at one address until the destructor has closed the device. Callback
 * gets that pointer back and hands each buffer on to the mix.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

std::unique_ptr<AudioDevice> AudioDevice::Open(int rate, int bufferFrames, Mix mix, std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->mix_ = std::move(mix);
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &AudioDevice::Callback;
    want.userdata = device.get();
    // No changes allowed: SDL converts to whatever the hardware takes, so the mix always runs at `rate`.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        failure = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->id_ = id;
    device->bufferFrames_ = have.samples;
    device->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    // SDL opens a device paused, so the callback first runs after this call, when the fields above
    // are set.
    SDL_PauseAudioDevice(id, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // A stereo float frame takes 8 bytes, so 4096 bytes are 512 frames.
    device->mix_(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}
