#include "platform/audio/sinc_kernel.h"

#include <numbers>

namespace {

/// The zeroth-order modified Bessel function of the first kind, by its series.
double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// Kaiser's beta for some 70 dB of stop-band attenuation.
constexpr double kBeta = 7;

}  // namespace

const SincKernel& SincKernel::Get() {
    static const SincKernel kernel;
    return kernel;
}

SincKernel::SincKernel() {
    const double norm = BesselI0(kBeta);
    for (size_t i = 0; i < table_.size(); ++i) {
        double u = static_cast<double>(i) / kPhases;
        double ratio = u / kZeroCrossings;
        if (ratio >= 1) break;  // the last entries stay 0, so the linear read falls to 0 at the edge
        double sinc = i == 0 ? 1 : std::sin(std::numbers::pi * u) / (std::numbers::pi * u);
        table_[i] = static_cast<float>(sinc * BesselI0(kBeta * std::sqrt(1 - ratio * ratio)) / norm);
    }
}
