#pragma once
// The timing of a standard MIDI file as abc2midi writes it: ticks per quarter note, where its last track ends, and
// its tempo changes, so that a tick can be turned into seconds exactly.

#include <cstdint>
#include <span>
#include <vector>

namespace Bake {

struct MidiTiming {
    struct Tempo {
        std::int64_t tick = 0;
        std::uint32_t microsecondsPerQuarter = 500000;
    };

    int ticksPerQuarter = 480;
    std::int64_t endTick = 0;   ///< The latest end of track over all tracks.
    std::vector<Tempo> tempos;  ///< In order of tick; the first is at tick 0 (120 quarters a minute unless set).

    /// The time from the start to `tick`, through the tempo changes.
    double SecondsAt(std::int64_t tick) const;
    /// Quarter notes a minute at the start.
    double QuartersPerMinute() const { return 60e6 / tempos.front().microsecondsPerQuarter; }
};

/// Reads a file's timing; throws BakeError when it is not a MIDI file, is cut short or counts in SMPTE frames.
MidiTiming ReadMidiTiming(std::span<const std::uint8_t> bytes);

}  // namespace Bake
