/*
 * Walks the chunks of a MIDI file and keeps just what timing needs: the tempo changes and the tick
 * where the longest track ends. ReadMidiTiming checks the header, gives each track a Reader
 * bounded to its own chunk and lets ReadTrack add to one shared tempo list, which it then sorts
 * and makes start at tick 0. SecondsAt relies on that order and that first entry.
 */
#include "bake/midi_timing.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "bake/bake_error.h"

namespace Bake {
namespace {

/// Reads big-endian numbers and MIDI's variable-length quantities, refusing to run past the end.
class Reader {
public:
    // The caller must ensure that at <= end <= bytes.size(); nothing here checks it.
    Reader(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t end) : bytes_(bytes), at_(at), end_(end) {}

    bool AtEnd() const { return at_ >= end_; }
    std::size_t at() const { return at_; }

    std::uint8_t Byte() {
        if (at_ >= end_) throw BakeError("the MIDI file is cut short");
        return bytes_[at_++];
    }
    std::uint32_t Number(int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | Byte();
        return value;
    }
    std::uint32_t Variable() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = Byte();
            // Each byte gives seven bits, the high ones first: 0x83 0x60 becomes 3 * 128 + 96 =
            // 480.
            value = value << 7 | (b & 0x7f);
            if (!(b & 0x80)) return value;
        }
        throw BakeError("the MIDI file has a number longer than four bytes");
    }
    void Skip(std::size_t count) {
        // Comparing with the bytes left, rather than adding to at_ first, cannot overflow, and at_
        // never passes end_, so the subtraction cannot wrap.
        if (count > end_ - at_) throw BakeError("the MIDI file is cut short");
        at_ += count;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_, end_;
};

/// Reads one track's events from the reader's position to its end, adding its tempo changes; returns its end tick.
std::int64_t ReadTrack(Reader& track, std::vector<MidiTiming::Tempo>& tempos) {
    std::int64_t tick = 0;
    std::uint8_t status = 0;
    while (!track.AtEnd()) {
        tick += track.Variable();
        std::uint8_t first = track.Byte();
        if (first == 0xff) {
            std::uint8_t type = track.Byte();
            std::uint32_t length = track.Variable();
            if (type == 0x51 && length == 3) {
                tempos.push_back({tick, track.Number(3)});
            } else {
                track.Skip(length);
            }
            // The end-of-track event has its own delta time, so silence after the last note counts
            // towards the length.
            if (type == 0x2f) return tick;
            continue;
        }
        if (first == 0xf0 || first == 0xf7) {
            track.Skip(track.Variable());
            continue;
        }
        if (first >= 0xf0) {
            throw BakeError(fmt::format("the MIDI file has a system event {:#04x} inside a track", first));
        }
        if (first & 0x80) {
            status = first;
        } else if (status == 0) {
            throw BakeError("the MIDI file has data before any status");
        }
        // Program change (0xc0) and channel pressure (0xd0) carry one data byte, the other channel
        // messages two. Under running status a program change has nothing left to skip: 1 - 1 = 0.
        int dataBytes = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
        // Under running status the first byte read was already data.
        track.Skip(static_cast<std::size_t>(dataBytes - (first & 0x80 ? 0 : 1)));
    }
    return tick;
}

}  // namespace

// Adds up the stretches between tempo changes, cutting the last one at `tick`. With 480 ticks a
// quarter and tempos of 500000 from tick 0 and 250000 from tick 960, tick 1440 gives 1.0 + 0.25 =
// 1.25 seconds.
double MidiTiming::SecondsAt(std::int64_t tick) const {
    double seconds = 0;
    for (std::size_t i = 0; i < tempos.size(); ++i) {
        std::int64_t from = tempos[i].tick;
        if (from >= tick) break;
        std::int64_t to = i + 1 < tempos.size() ? std::min(tempos[i + 1].tick, tick) : tick;
        seconds += static_cast<double>(to - from) * tempos[i].microsecondsPerQuarter / 1e6 / ticksPerQuarter;
    }
    return seconds;
}

MidiTiming ReadMidiTiming(std::span<const std::uint8_t> bytes) {
    Reader file(bytes, 0, bytes.size());
    auto tag = [&](std::string_view expected) {
        for (char c : expected) {
            if (file.Byte() != static_cast<std::uint8_t>(c)) return false;
        }
        return true;
    };
    if (bytes.size() < 14 || !tag("MThd")) throw BakeError("the file is not a MIDI file");
    std::uint32_t headerLength = file.Number(4);
    if (headerLength < 6) throw BakeError("the MIDI file's header is too short");
    file.Number(2);  // The format: every format keeps its tracks in one timeline here.
    std::uint32_t tracks = file.Number(2);
    std::uint32_t division = file.Number(2);
    file.Skip(headerLength - 6);
    if (division & 0x8000) throw BakeError("the MIDI file counts time in SMPTE frames");
    if (division == 0) throw BakeError("the MIDI file has 0 ticks per quarter note");

    MidiTiming timing;
    timing.ticksPerQuarter = static_cast<int>(division);
    std::vector<MidiTiming::Tempo> tempos;
    for (std::uint32_t t = 0; t < tracks; ++t) {
        if (!tag("MTrk")) throw BakeError(fmt::format("the MIDI file's track {} does not start with MTrk", t + 1));
        std::uint32_t length = file.Number(4);
        std::size_t start = file.at();
        // Skipping first proves that the chunk lies within the file, as the track's Reader needs,
        // and puts `file` at the next chunk wherever ReadTrack stops.
        file.Skip(length);
        Reader track(bytes, start, start + length);
        timing.endTick = std::max(timing.endTick, ReadTrack(track, tempos));
    }
    // Stable, so of several changes at one tick the last one read sets the tempo from there on;
    // the earlier ones span no ticks in SecondsAt.
    std::stable_sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) { return a.tick < b.tick; });
    if (tempos.empty() || tempos.front().tick > 0) tempos.insert(tempos.begin(), MidiTiming::Tempo{});
    timing.tempos = std::move(tempos);
    return timing;
}

}  // namespace Bake
