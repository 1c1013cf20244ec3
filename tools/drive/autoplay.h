#pragma once
// A sensible player for scripts and balancing: it hops by the keys at a steady rate, reading the board a few rows
// ahead the way a player reads the screen. It steers away from spikes, pits and traps, towards enemies when the life
// bar needs them and towards gold and pick-ups otherwise, throws at an enemy in its lane when a charge is ready and
// fires the special when three are.

#include <cstdint>

class Driver;

struct AutoplayResult {
    std::int32_t distance = 0;
    std::int64_t points = 0;
    bool died = false;
    double seconds = 0;
};

/// Plays for up to `seconds` of real time at `hopsPerSecond`, or until the hero dies or is gone.
AutoplayResult Autoplay(Driver& driver, double hopsPerSecond, double seconds);
