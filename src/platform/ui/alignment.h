#pragma once
// Where content sits in a box: text in its rectangle, children in a layout group.

#include <span>
#include <string_view>
#include <utility>

#include "platform/core/math.h"
#include "platform/scene/codec.h"

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<Alignment> {
    static constexpr std::pair<std::string_view, Alignment> list[] = {
        {"upper left", Alignment::UpperLeft},       {"upper center", Alignment::UpperCenter},
        {"upper right", Alignment::UpperRight},     {"middle left", Alignment::MiddleLeft},
        {"middle center", Alignment::MiddleCenter}, {"middle right", Alignment::MiddleRight},
        {"lower left", Alignment::LowerLeft},       {"lower center", Alignment::LowerCenter},
        {"lower right", Alignment::LowerRight}};
    static constexpr std::span<const std::pair<std::string_view, Alignment>> values{list};
};

/// The alignment as fractions of the box: x 0 left to 1 right, y 0 bottom to 1 top.
inline Vec2 AlignmentFraction(Alignment a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}
