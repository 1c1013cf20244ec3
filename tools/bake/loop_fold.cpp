/*
 * Fits interleaved samples to a length given in frames, counting in samples (frames times
 * channels) so that channels stay apart.
 */
#include "bake/loop_fold.h"

#include <algorithm>

namespace Bake {

std::vector<float> FoldLoop(std::span<const float> samples, int channels, std::size_t frames) {
    const std::size_t length = frames * static_cast<std::size_t>(channels);
    std::vector<float> loop(length, 0.0f);
    // Also keeps the remainder below from dividing by zero.
    if (length == 0) return loop;
    // With 2 channels and 3 frames the length is 6, so sample 7 is added onto sample 1, in the
    // same channel.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

std::vector<float> PadTo(std::span<const float> samples, int channels, std::size_t frames) {
    std::vector<float> padded(samples.begin(), samples.end());
    // Taking the larger size means that resize can add silence but not cut the tail.
    padded.resize(std::max(padded.size(), frames * static_cast<std::size_t>(channels)), 0.0f);
    return padded;
}

}  // namespace Bake
