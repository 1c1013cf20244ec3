#pragma once
// Cutting rendered music to its exact length. A loop is folded: what rings on past its end (the release of the last
// notes, the reverb) is added onto its start, as it would sound when the loop comes round again, so the loop joins
// without a click. A piece that plays once keeps its tail.

#include <cstddef>
#include <span>
#include <vector>

namespace Bake {

/// `samples` (interleaved, `channels` to a frame) as a loop of exactly `frames` frames: every frame past the end is
/// added onto the frame a whole number of loops earlier; audio shorter than the loop is padded with silence.
std::vector<float> FoldLoop(std::span<const float> samples, int channels, std::size_t frames);

/// `samples` made at least `frames` frames long with silence, its tail kept.
std::vector<float> PadTo(std::span<const float> samples, int channels, std::size_t frames);

}  // namespace Bake
