/*
 * Judges boosts against the wall clock at the moment of each call, so no boost carries a stored
 * expired state; the two list helpers take the boosts as given and do not filter out expired ones.
 */
#include "progression/save/boost.h"

Boost::Boost(Type type, TimeSpan duration, float multiplier)
    : type(type), startTime(DateTime::Now()), timeSpan(duration), multiplier(multiplier) {}

bool Boost::hasStarted() const { return DateTime::Now() >= startTime; }

bool Boost::hasExpired() const { return DateTime::Now() > expirationTime(); }

TimeSpan Boost::timeRemaining() const { return expirationTime() - DateTime::Now(); }

bool Boost::Equals(const Boost* other) const {
    return other && other->timeSpan == timeSpan && other->multiplier == multiplier && other->startTime == startTime;
}

std::optional<Boost> Boost::GetLongest(std::span<const Boost> boosts) {
    if (boosts.empty()) return std::nullopt;
    const Boost* longest = &boosts.front();
    for (const Boost& boost : boosts)
        if (boost.expirationTime() > longest->expirationTime()) longest = &boost;
    return *longest;
}

float Boost::GetMultiplierTotal(std::span<const Boost> boosts) {
    // The base rate is not included: boosts of 0.5 and 0.25 give 0.75, an empty list 0.
    float total = 0;
    for (const Boost& boost : boosts) total += boost.multiplier;
    return total;
}
