#include "foundation/core/math_utils.h"

void MathUtils::NormalizeWeights(std::span<float> weights, float total, float maxMultiplier) {
    float sum = 0;
    for (float w : weights) sum += w;
    // Written so that a quotient that is infinite or not a number gives maxMultiplier.
    float quotient = total / sum;
    float factor = quotient < maxMultiplier ? quotient : maxMultiplier;
    for (float& w : weights) w *= factor;
}
