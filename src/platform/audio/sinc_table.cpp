#include "platform/audio/sinc_table.h"

#include <cmath>

float SincTable::CutoffFor(double step) {
    // 1/512 of the Nyquist frequency: within 1% of the exact cutoff up to the widest step.
    return std::round(SincKernel::kPassband / static_cast<float>(step) * 512) / 512;
}

void SincTable::Build(float cutoff) {
    const SincKernel& kernel = SincKernel::Get();
    cutoff_ = cutoff;
    // Tap j of the row for fraction φ sits at clip frame (j - before) from the frame at or below the position, so at
    // j - before - φ from the position; the kernel reaches kZeroCrossings / cutoff on either side.
    const double half = SincKernel::kZeroCrossings / static_cast<double>(cutoff);
    before_ = static_cast<int>(std::floor(half));
    taps_ = std::min(before_ + static_cast<int>(std::ceil(half)) + 1, kMaxTaps);
    for (int p = 0; p <= kPhases; ++p) {
        float* row = &rows_[static_cast<size_t>(p * kMaxTaps)];
        double phase = static_cast<double>(p) / kPhases;
        float sum = 0;
        for (int j = 0; j < taps_; ++j) {
            double u = (j - before_ - phase) * cutoff;
            row[j] = std::fabs(u) < SincKernel::kZeroCrossings ? kernel.At(static_cast<float>(u)) : 0.0f;
            sum += row[j];
        }
        for (int j = 0; j < taps_; ++j) row[j] /= sum;
    }
}
