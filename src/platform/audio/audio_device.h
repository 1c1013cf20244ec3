#pragma once
// The sound device: SDL's default output, stereo float at the mixer's rate in small buffers, which calls the mix
// from SDL's own audio thread until it is closed.

#include <functional>
#include <memory>
#include <string>

class AudioDevice {
public:
    /// Fills `frames` frames of interleaved stereo; runs on the audio thread.
    using Mix = std::function<void(float* out, int frames)>;

    /// Opens and starts the default output; null, with the reason in `failure`, when there is none.
    static std::unique_ptr<AudioDevice> Open(int rate, int bufferFrames, Mix mix, std::string& failure);
    /// Stops the device; the mix is not called any more once this returns.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Frames in each buffer that the device asks for.
    int bufferFrames() const { return bufferFrames_; }
    const std::string& driver() const { return driver_; }

private:
    AudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);

    unsigned id_ = 0;
    int bufferFrames_ = 0;
    std::string driver_;
    Mix mix_;
};
