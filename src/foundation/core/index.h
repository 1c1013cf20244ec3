#pragma once
// Integer cell indices: Index2 is a board cell (x the column, negative left of the centre lane; y the row, 0 at the
// start and growing forward), Index3 a voxel or chunk of the voxel world. Sums and differences wrap around at 32 bits.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/math.h"

template <class T>
class Type;

struct Index2 {
    int32_t x = 0;
    int32_t y = 0;

    static const Index2 ZERO, UP, DOWN, LEFT, RIGHT;

    constexpr Index2() = default;
    constexpr Index2(int32_t x, int32_t y) : x(x), y(y) {}

    static void Describe(Type<Index2>& type);

    friend constexpr Index2 operator+(Index2 a, Index2 b) { return {Wrap(a.x, b.x, 1), Wrap(a.y, b.y, 1)}; }
    friend constexpr Index2 operator-(Index2 a, Index2 b) { return {Wrap(a.x, b.x, -1), Wrap(a.y, b.y, -1)}; }
    constexpr bool operator==(const Index2&) const = default;

    /// Each component replaced by its sign: -1, 0 or 1.
    static constexpr Index2 Sign0(Index2 index) { return {Sign(index.x), Sign(index.y)}; }
    /// (x, y) of the vector, each truncated toward zero; z is ignored.
    static Index2 FromVector2(const Vec3& vector2);
    /// (x, 0, y) top-down, else (x, y, 0).
    Vec3 AsVector2(bool asTopDown) const;
    /// "[x,y]".
    std::string ToString() const;

    /// a + sign * b, wrapping around instead of overflowing.
    static constexpr int32_t Wrap(int32_t a, int32_t b, int sign) {
        uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
        return static_cast<int32_t>(sign > 0 ? ua + ub : ua - ub);
    }
    static constexpr int32_t Sign(int32_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
};

inline constexpr Index2 Index2::ZERO{0, 0};
inline constexpr Index2 Index2::UP{0, 1};
inline constexpr Index2 Index2::DOWN{0, -1};
inline constexpr Index2 Index2::LEFT{-1, 0};
inline constexpr Index2 Index2::RIGHT{1, 0};

struct Index3 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Index3() = default;
    constexpr Index3(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}

    static void Describe(Type<Index3>& type);

    friend constexpr Index3 operator+(Index3 a, Index3 b) {
        return {Index2::Wrap(a.x, b.x, 1), Index2::Wrap(a.y, b.y, 1), Index2::Wrap(a.z, b.z, 1)};
    }
    friend constexpr Index3 operator-(Index3 a, Index3 b) {
        return {Index2::Wrap(a.x, b.x, -1), Index2::Wrap(a.y, b.y, -1), Index2::Wrap(a.z, b.z, -1)};
    }
    friend constexpr Index3 operator*(Index3 a, int32_t multiplier) {
        auto times = [multiplier](int32_t v) {
            return static_cast<int32_t>(static_cast<uint32_t>(v) * static_cast<uint32_t>(multiplier));
        };
        return {times(a.x), times(a.y), times(a.z)};
    }
    /// Integer division truncating toward zero: -1 / 16 is 0 and -17 / 16 is -1.
    friend constexpr Index3 operator/(Index3 a, int32_t divider) {
        return {a.x / divider, a.y / divider, a.z / divider};
    }
    constexpr bool operator==(const Index3&) const = default;

    Vec3 AsVector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    /// Each component truncated toward zero.
    static Index3 FromVector3(const Vec3& vector3);
    /// "[x,y,z]".
    std::string ToString() const;
};

template <>
struct std::hash<Index2> {
    size_t operator()(const Index2& i) const noexcept {
        return std::hash<uint64_t>()((uint64_t(uint32_t(i.x)) << 32) | uint32_t(i.y));
    }
};

template <>
struct std::hash<Index3> {
    size_t operator()(const Index3& i) const noexcept {
        uint64_t h = uint32_t(i.x);
        h = h * 0x9E3779B97F4A7C15ull + uint32_t(i.y);
        h = h * 0x9E3779B97F4A7C15ull + uint32_t(i.z);
        return std::hash<uint64_t>()(h);
    }
};
