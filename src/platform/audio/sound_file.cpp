/*
 * Ties each libsndfile handle to one object: the constructor opens it, the destructor closes it,
 * and a failed open, seek or write becomes an AudioError carrying the library's own text. Read
 * reports a short count instead of throwing.
 */
#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include "platform/audio/audio_error.h"

namespace {

// With a null handle, sf_strerror describes the last failed open, which is why the constructors
// pass nullptr.
std::string Reason(SNDFILE* file) { return sf_strerror(file); }

}  // namespace

SoundFileReader::SoundFileReader(const std::filesystem::path& path) : path_(path) {
    SF_INFO info{};
    file_ = sf_open(path.c_str(), SFM_READ, &info);
    if (!file_) throw AudioError("cannot read the sound file " + path.string() + ": " + Reason(nullptr));
    channels_ = info.channels;
    frequency_ = info.samplerate;
    frames_ = info.frames;
    if (channels_ < 1 || channels_ > 2 || frequency_ < 1000 || frequency_ > 192000) {
        // Throwing from a constructor skips the destructor, so the handle must be closed here.
        sf_close(file_);
        throw AudioError("the sound file " + path.string() + " has " + std::to_string(info.channels) + " channels at " +
                         std::to_string(info.samplerate) + " Hz; mono or stereo at 1 to 192 kHz is needed");
    }
}

SoundFileReader::~SoundFileReader() { sf_close(file_); }

// Counts are in frames, so a stereo read of 512 frames fills 1024 floats.
int64_t SoundFileReader::Read(float* out, int64_t frames) { return sf_readf_float(file_, out, frames); }

void SoundFileReader::Seek(int64_t frame) {
    if (sf_seek(file_, frame, SEEK_SET) < 0)
        throw AudioError("cannot seek to frame " + std::to_string(frame) + " in " + path_.string() + ": " +
                         Reason(file_));
}

WavWriter::WavWriter(const std::filesystem::path& path, int frequency, int channels)
    : path_(path), channels_(channels) {
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file_) throw AudioError("cannot write the sound file " + path.string() + ": " + Reason(nullptr));
    // Without clipping, a float beyond full scale could wrap around to the opposite sign in 16-bit
    // output.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() { sf_close(file_); }

void WavWriter::Write(const float* samples, int64_t frames) {
    if (sf_writef_float(file_, samples, frames) != frames)
        throw AudioError("cannot write to the sound file " + path_.string() + ": " + Reason(file_));
    written_ += frames;
}
