#pragma once
// A small room reverb for the mixer's reverb return: per channel, eight feedback comb filters with damped feedback
// in parallel, then four all-pass filters in series. The right channel's delays are a little longer than the left's,
// which spreads the tail across the stereo field. All memory is taken at construction; processing allocates nothing.

#include <cstddef>
#include <vector>

class Reverb {
public:
    explicit Reverb(int rate);

    /// roomSize and damping in 0..1 (a larger room rings longer; more damping darkens the tail); width in 0..1.
    void Set(float roomSize, float damping, float width);
    void Reset();
    /// Adds the reverb of the input to the output, both stereo.
    void Process(const float* inLeft, const float* inRight, float* outLeft, float* outRight, int frames);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t at = 0;
        float low = 0;  // the damping filter's state
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t at = 0;
    };

    static constexpr int kCombs = 8, kAllPasses = 4;

    Comb combs_[2][kCombs];
    AllPass allPasses_[2][kAllPasses];
    float feedback_ = 0.84f, damp_ = 0.2f, wetSame_ = 1, wetCross_ = 0;
};
