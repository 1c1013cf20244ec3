#pragma once
// The thirteen easing curves that shape a tween's progress. A curve takes the raw progress, which an overshooting
// step can carry past 1, and its result is clamped to 0..1 by the tween. All arithmetic is single precision.

#include <span>
#include <string_view>
#include <utility>

#include "platform/scene/codec.h"

/// A curve from raw progress to eased progress.
using Ease = float (*)(float percent);

/// The curve chosen in content, by number or by name.
enum class EaseSelection {
    Linear = 0,
    EaseInSine = 1,
    EaseIn = 2,
    EaseInCubic = 3,
    EaseInQuart = 4,
    EaseOutSine = 5,
    EaseOut = 6,
    EaseOutCubic = 7,
    EaseOutQuart = 8,
    EaseInOutSine = 9,
    EaseInOut = 10,
    EaseInOutCubic = 11,
    EaseInOutQuart = 12,
};

namespace EaseFunctions {

float linear(float p);
float easeInSine(float p);
float easeIn(float p);  ///< quadratic
float easeInCubic(float p);
float easeInQuart(float p);
float easeOutSine(float p);
float easeOut(float p);  ///< quadratic
float easeOutCubic(float p);
float easeOutQuart(float p);
float easeInOutSine(float p);
float easeInOut(float p);  ///< quadratic
float easeInOutCubic(float p);
float easeInOutQuart(float p);

/// The curve of a selection; linear for any value outside 1..12.
Ease getEaseForSelection(EaseSelection selection);

}  // namespace EaseFunctions

template <>
struct EnumNames<EaseSelection> {
    static constexpr std::pair<std::string_view, EaseSelection> list[] = {
        {"Linear", EaseSelection::Linear},
        {"EaseInSine", EaseSelection::EaseInSine},
        {"EaseIn", EaseSelection::EaseIn},
        {"EaseInCubic", EaseSelection::EaseInCubic},
        {"EaseInQuart", EaseSelection::EaseInQuart},
        {"EaseOutSine", EaseSelection::EaseOutSine},
        {"EaseOut", EaseSelection::EaseOut},
        {"EaseOutCubic", EaseSelection::EaseOutCubic},
        {"EaseOutQuart", EaseSelection::EaseOutQuart},
        {"EaseInOutSine", EaseSelection::EaseInOutSine},
        {"EaseInOut", EaseSelection::EaseInOut},
        {"EaseInOutCubic", EaseSelection::EaseInOutCubic},
        {"EaseInOutQuart", EaseSelection::EaseInOutQuart}};
    static constexpr std::span<const std::pair<std::string_view, EaseSelection>> values{list};
};
