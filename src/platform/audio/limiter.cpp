/*
 * Keeps stereo peaks under the ceiling by delaying the sound and lowering its gain ahead of them.
 * For each frame, Process derives the gain it needs, takes the minimum over the window, averages
 * those minimums and applies the result to the frame leaving the delay. The rings and `index_`
 * carry over between calls, so block borders do not show.
 */
#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

Limiter::Limiter(int rate, float ceiling, float lookaheadSeconds, float releaseSeconds)
    : lookahead_(std::max(1, static_cast<int>(std::lround(lookaheadSeconds * rate)))),
      window_(lookahead_ + 1),
      ceiling_(ceiling),
      release_(1 - std::exp(-1.0f / (releaseSeconds * static_cast<float>(rate)))),
      delay_(static_cast<size_t>(2 * lookahead_)),
      minimum_(static_cast<size_t>(window_)),
      averaged_(static_cast<size_t>(window_)) {
    Reset();
}

void Limiter::Reset() {
    std::fill(delay_.begin(), delay_.end(), 0.0f);
    std::fill(averaged_.begin(), averaged_.end(), 1.0f);
    // Must equal the sum of `averaged_`, all ones here, because Process only adjusts it by
    // differences.
    sum_ = window_;
    minHead_ = minCount_ = 0;
    index_ = 0;
    gain_ = 1;
}

void Limiter::Process(float* samples, int frames) {
    const size_t ring = minimum_.size();
    for (int i = 0; i < frames; ++i) {
        float* frame = samples + 2 * i;
        float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        float needed = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // Moving minimum of the needed gains over the window: drop the entries that left it, then those that the
        // new one undercuts.
        while (minCount_ && minimum_[minHead_].index <= index_ - window_) {
            minHead_ = (minHead_ + 1) % ring;
            --minCount_;
        }
        while (minCount_ && minimum_[(minHead_ + minCount_ - 1) % ring].value >= needed) --minCount_;
        minimum_[(minHead_ + minCount_) % ring] = {index_, needed};
        ++minCount_;
        float least = minimum_[minHead_].value;

        // Moving average of those minimums: the straight ramp down.
        size_t slot = static_cast<size_t>(index_ % window_);
        sum_ += least - averaged_[slot];
        averaged_[slot] = least;
        float ramp = static_cast<float>(sum_ / window_);

        // Falls with the ramp at once, but rises only by a share of the distance to 1.
        gain_ = std::min(ramp, gain_ + (1 - gain_) * release_);

        // This slot holds the frame from `lookahead_` frames ago, read before the new one replaces
        // it.
        size_t at = static_cast<size_t>(index_ % lookahead_) * 2;
        float left = delay_[at], right = delay_[at + 1];
        delay_[at] = frame[0];
        delay_[at + 1] = frame[1];
        frame[0] = std::clamp(left * gain_, -1.0f, 1.0f);
        frame[1] = std::clamp(right * gain_, -1.0f, 1.0f);
        ++index_;
    }
}
