/*
 * Moves whole sounds between files and memory, with ReadSound and WriteSound both counting in
 * frames (one sample for each channel) and turning libsndfile's failures into BakeError.
 */
#include "bake/sound_file.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "bake/bake_error.h"

namespace Bake {

Sound ReadSound(const std::filesystem::path& path) {
    // libsndfile wants the format field zero when it opens a file for reading, hence the braces.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // With no handle to ask, sf_strerror(nullptr) tells why the last open failed.
    if (!file) throw BakeError(fmt::format("cannot read {}: {}", path.string(), sf_strerror(nullptr)));
    // Two frames of stereo need 2 * 2 = 4 floats.
    Sound sound{info.samplerate, info.channels,
                std::vector<float>(static_cast<std::size_t>(info.frames * info.channels))};
    sf_count_t read = sf_readf_float(file, sound.samples.data(), info.frames);
    sf_close(file);
    // A short read is an error, as the rest of the buffer would otherwise pass for silence. The
    // file is closed before this check.
    if (read != info.frames) throw BakeError(fmt::format("cannot read {}: it ends early", path.string()));
    return sound;
}

void WriteSound(const std::filesystem::path& path, const Sound& sound) {
    SF_INFO info{};
    info.samplerate = sound.rate;
    info.channels = sound.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw BakeError(fmt::format("cannot write {}: {}", path.string(), sf_strerror(nullptr)));
    const auto frames = static_cast<sf_count_t>(sound.frames());
    sf_count_t written = sf_writef_float(file, sound.samples.data(), frames);
    // The close comes first in the condition so that the handle is released even after a short
    // write.
    if (sf_close(file) != 0 || written != frames) throw BakeError(fmt::format("cannot write {}", path.string()));
}

}  // namespace Bake
