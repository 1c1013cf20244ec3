#include "foundation/tween/ease_functions.h"

#include <cmath>

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
}  // namespace

namespace EaseFunctions {

float linear(float p) { return p; }
float easeInSine(float p) { return 1 - std::cos(p * kHalfPi); }
float easeIn(float p) { return p * p; }
// The power function keeps the sign of a negative base under an odd exponent: easeInCubic(-0.5) is -0.125.
float easeInCubic(float p) { return std::pow(p, 3.0f); }
float easeInQuart(float p) { return std::pow(p, 4.0f); }
float easeOutSine(float p) { return std::sin(p * kHalfPi); }
float easeOut(float p) { return -((p - 2) * p); }
float easeOutCubic(float p) {
    float q = p - 1;
    return q * (q * q) + 1;
}
float easeOutQuart(float p) {
    float q = p - 1;
    return -(q * (q * (q * q)) - 1);
}
float easeInOutSine(float p) { return (std::cos(p * kPi) - 1) * -0.5f; }
// In the in-out curves a not-a-number input takes the second branch, as q < 1 is false for it.
float easeInOut(float p) {
    float q = 2 * p;
    if (q < 1) return q * (q * 0.5f);
    float r = q - 1;
    return (r * (r - 2) - 1) * -0.5f;
}
float easeInOutCubic(float p) {
    float q = 2 * p;
    if (q < 1) return q * (q * (q * 0.5f));
    float a = q - 2;
    return (a * (a * a) + 2) * 0.5f;
}
float easeInOutQuart(float p) {
    float q = 2 * p;
    if (q < 1) return q * (q * (q * (q * 0.5f)));
    float a = q - 2;
    return (a * (a * (a * a)) - 2) * -0.5f;
}

Ease getEaseForSelection(EaseSelection selection) {
    static constexpr Ease curves[] = {linear,      easeInSine,     easeIn,        easeInCubic,  easeInQuart,
                                      easeOutSine, easeOut,        easeOutCubic,  easeOutQuart, easeInOutSine,
                                      easeInOut,   easeInOutCubic, easeInOutQuart};
    int index = static_cast<int>(selection);
    return index >= 1 && index <= 12 ? curves[index] : linear;
}

}  // namespace EaseFunctions
