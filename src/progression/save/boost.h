#pragma once
// A timed multiplier won from a chest: of a kind, from its start for its span, adding its multiplier to the base
// rate (0.5 is plus 50 %). Boosts of one kind stack by adding their multipliers. Times are local wall-clock times, so
// moving the device clock moves every boost's expiry.

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/scene/codec.h"

class Boost {
public:
    enum class Type { XP = 0, Coin = 1, Portal = 2 };
    static constexpr int kTypeCount = 3;

    Boost() = default;
    /// Starts now.
    Boost(Type type, TimeSpan duration, float multiplier);

    // Stored members, in the order the save file holds them.
    Type type = Type::XP;
    DateTime startTime;
    TimeSpan timeSpan;
    float multiplier = 0;

    bool hasStarted() const;
    /// Strictly after the expiry.
    bool hasExpired() const;
    bool isActive() const { return hasStarted() && !hasExpired(); }
    DateTime expirationTime() const { return startTime + timeSpan; }
    /// Negative once expired.
    TimeSpan timeRemaining() const;

    /// Same span, multiplier and start; the kind is not compared.
    bool Equals(const Boost* other) const;

    /// The boost that expires last, the earliest in the list among equals; none for an empty list.
    static std::optional<Boost> GetLongest(std::span<const Boost> boosts);
    static float GetMultiplierTotal(std::span<const Boost> boosts);
};

template <>
struct EnumNames<Boost::Type> {
    static constexpr std::pair<std::string_view, Boost::Type> list[] = {
        {"XP", Boost::Type::XP}, {"Coin", Boost::Type::Coin}, {"Portal", Boost::Type::Portal}};
    static constexpr std::span<const std::pair<std::string_view, Boost::Type>> values{list};
};
