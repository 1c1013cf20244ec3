#pragma once
// Turns its object at a steady rate about its own axes or the world's, and can turn back to where it began: the
// character on its stand in the character select.

#include <span>
#include <string_view>
#include <utility>

#include "platform/core/math.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"

/// Which axes a spinner turns about.
enum class SpinSpace { Self, World };

class Spinner : public Component {
public:
    static void Describe(Type<Spinner>& type);

    /// Degrees per second about each axis.
    Vec3 angle{0, 360, 0};
    float speed = 1;
    SpinSpace space = SpinSpace::Self;
    /// The Euler angles when it started, in `space`.
    Vec3 startAngle{0};
    bool reversed = false;

    /// Back to the angles it started with.
    void Reset();
    void SetReversed(bool value) { reversed = value; }
    bool IsReversed() const { return reversed; }
    /// Sets the world Euler angles.
    void SetRotation(Vec3 degrees);

    void Started() override;
    void Frame() override;
};

template <>
struct EnumNames<SpinSpace> {
    static constexpr std::pair<std::string_view, SpinSpace> list[] = {{"self", SpinSpace::Self},
                                                                      {"world", SpinSpace::World}};
    static constexpr std::span<const std::pair<std::string_view, SpinSpace>> values{list};
};
