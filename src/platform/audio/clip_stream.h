#pragma once
// The decoding of a streamed clip ahead of the voice that plays it. Frames go into a ring that one thread fills
// (Fill) while the mixing thread reads it (Frame, Consume); the two meet only through two atomic frame counts. The
// ring holds the file repeated end to start, so a looping voice reads on past the end. Stream frames count from the
// clip frame that the stream started at.

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio/sound_file.h"

class AudioClip;

class ClipStream {
public:
    static constexpr int64_t kCapacity = int64_t{1} << 16;  ///< Frames in the ring: 1.4 s at 48 kHz.
    /// Frames that a voice's interpolation reads behind its position, and that a stream therefore starts early and
    /// keeps: the band-limited kernel of the highest pitch (4) of a clip at twice the mix's rate.
    static constexpr int64_t kHistory = 128;

    /// Opens the clip's file at `startFrame` and decodes the first `prefill` frames. Throws AudioError.
    ClipStream(const AudioClip& clip, int64_t startFrame, int64_t prefill = 8192);

    int64_t startFrame() const { return start_; }
    int channels() const { return channels_; }

    // Filling thread.
    /// Decodes into the free part of the ring, at most `maxFrames`. Throws AudioError when the file fails.
    void Fill(int64_t maxFrames = kCapacity);

    // Mixing thread.
    /// Stream frames decoded so far.
    int64_t available() const { return written_.load(std::memory_order_acquire); }
    /// One sample of a decoded stream frame (0 before the start).
    float Sample(int64_t frame, int channel) const {
        return frame < 0 ? 0.0f : ring_[static_cast<size_t>((frame & (kCapacity - 1)) * channels_ + channel)];
    }
    /// Frames before `frame` are no longer needed and may be overwritten; the voice keeps the frames that its
    /// interpolation reads behind its position.
    void Consume(int64_t frame) { read_.store(frame, std::memory_order_release); }

private:
    SoundFileReader reader_;
    int64_t start_, length_;
    int channels_;
    int64_t filePosition_;  // clip frame that the reader decodes next; filling thread only
    std::vector<float> ring_;
    std::atomic<int64_t> written_{0}, read_{0};
};
