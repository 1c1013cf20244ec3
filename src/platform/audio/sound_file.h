#pragma once
// Sound files through libsndfile: a reader that decodes wav, flac and ogg/vorbis files frame by frame, and a writer of
// 16-bit wav files. Samples are floats in -1..1, interleaved by channel.

#include <cstdint>
#include <filesystem>
#include <string>

struct sf_private_tag;

class SoundFileReader {
public:
    /// Opens the file; throws AudioError naming it and the reason.
    explicit SoundFileReader(const std::filesystem::path& path);
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int64_t frames() const { return frames_; }
    const std::filesystem::path& path() const { return path_; }

    /// Decodes up to `frames` frames into `out`; returns how many it read, fewer only at the end of the file.
    int64_t Read(float* out, int64_t frames);
    /// Moves to a frame from the start; throws AudioError when the file cannot seek there.
    void Seek(int64_t frame);

private:
    std::filesystem::path path_;
    sf_private_tag* file_ = nullptr;
    int channels_ = 0, frequency_ = 0;
    int64_t frames_ = 0;
};

class WavWriter {
public:
    /// Creates (or replaces) a 16-bit wav file; throws AudioError naming it and the reason.
    WavWriter(const std::filesystem::path& path, int frequency, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Appends frames; samples beyond -1..1 are clipped. Throws AudioError when the write fails.
    void Write(const float* samples, int64_t frames);
    const std::filesystem::path& path() const { return path_; }
    int64_t framesWritten() const { return written_; }

private:
    std::filesystem::path path_;
    sf_private_tag* file_ = nullptr;
    int channels_ = 0;
    int64_t written_ = 0;
};
