/*
 * Feeds one mono sum of the input through two separate chains, so the stereo width of the tail
 * comes only from the chains' different delays. Delay lines and damping states carry over between
 * Process calls, so block size does not affect the sound. Set, Reset and Process share plain
 * members without a lock and must not overlap.
 */
#include "platform/audio/reverb.h"

#include <algorithm>

namespace {

// Delays in frames at 48 kHz, mutually prime so that the echoes do not line up.
constexpr int kCombDelays[] = {1201, 1277, 1361, 1439, 1523, 1597, 1663, 1741};
constexpr int kAllPassDelays[] = {613, 487, 379, 251};
constexpr int kRightSpread = 31;
// The gains put a steady broadband sound through a middle-sized room at about its own level.
constexpr float kInputGain = 0.0075f, kOutputGain = 3.0f, kAllPassFeedback = 0.5f;

}  // namespace

Reverb::Reverb(int rate) {
    double scale = rate / 48000.0;
    for (int ch = 0; ch < 2; ++ch) {
        int spread = ch * kRightSpread;
        // The added 1 keeps every buffer non-empty, as Process reads it unchecked; at 48 kHz the
        // first comb holds 1202 frames left, 1233 right.
        for (int i = 0; i < kCombs; ++i)
            combs_[ch][i].buffer.assign(static_cast<size_t>((kCombDelays[i] + spread) * scale) + 1, 0.0f);
        for (int i = 0; i < kAllPasses; ++i)
            allPasses_[ch][i].buffer.assign(static_cast<size_t>((kAllPassDelays[i] + spread) * scale) + 1, 0.0f);
    }
    Set(0.5f, 0.5f, 1);
}

void Reverb::Set(float roomSize, float damping, float width) {
    // Stays within 0.7 to 0.98; below 1, so the combs' echoes die away.
    feedback_ = 0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f);
    damp_ = 0.4f * std::clamp(damping, 0.0f, 1.0f);
    float w = std::clamp(width, 0.0f, 1.0f);
    // The two gains always add up to kOutputGain: width 1 gives 3 and 0, width 0 gives 1.5 each,
    // which is mono.
    wetSame_ = kOutputGain * (w / 2 + 0.5f);
    wetCross_ = kOutputGain * ((1 - w) / 2);
}

// Read positions can stay where they are, since the lines are silent throughout.
void Reverb::Reset() {
    for (auto& side : combs_)
        for (Comb& c : side) {
            std::fill(c.buffer.begin(), c.buffer.end(), 0.0f);
            c.low = 0;
        }
    for (auto& side : allPasses_)
        for (AllPass& a : side) std::fill(a.buffer.begin(), a.buffer.end(), 0.0f);
}

void Reverb::Process(const float* inLeft, const float* inRight, float* outLeft, float* outRight, int frames) {
    for (int i = 0; i < frames; ++i) {
        float input = (inLeft[i] + inRight[i]) * kInputGain;
        float wet[2] = {0, 0};
        for (int ch = 0; ch < 2; ++ch) {
            float sum = 0;
            for (Comb& c : combs_[ch]) {
                float delayed = c.buffer[c.at];
                c.low = delayed * (1 - damp_) + c.low * damp_;
                c.buffer[c.at] = input + c.low * feedback_;
                if (++c.at == c.buffer.size()) c.at = 0;
                sum += delayed;
            }
            for (AllPass& a : allPasses_[ch]) {
                float delayed = a.buffer[a.at];
                // Must store before `sum` is replaced below.
                a.buffer[a.at] = sum + delayed * kAllPassFeedback;
                if (++a.at == a.buffer.size()) a.at = 0;
                sum = delayed - sum;
            }
            wet[ch] = sum;
        }
        outLeft[i] += wet[0] * wetSame_ + wet[1] * wetCross_;
        outRight[i] += wet[1] * wetSame_ + wet[0] * wetCross_;
    }
}
