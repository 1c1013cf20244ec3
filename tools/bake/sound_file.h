#pragma once
// Whole sound files read into memory and written out, through libsndfile: for the renders that the bake cuts and
// checks.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Bake {

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  ///< Interleaved, full scale at 1.

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

/// Reads any format libsndfile knows (WAV, Ogg Vorbis, FLAC); throws BakeError when it cannot.
Sound ReadSound(const std::filesystem::path& path);

/// Writes a 32-bit float WAV; throws BakeError when it cannot.
void WriteSound(const std::filesystem::path& path, const Sound& sound);

}  // namespace Bake
