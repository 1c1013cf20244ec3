/*
 * Checks the reading of tick and tempo data from MIDI files that the tests assemble byte by byte.
 * Chunk and File build the container around hand-written track events, so the lengths are right
 * unless a test spoils them on purpose. The timings are then compared with values worked out from
 * the tempo events.
 */
#include "bake/midi_timing.h"

#include <gtest/gtest.h>

#include "bake/bake_error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Four tag bytes, then the body's length as four bytes, highest first, then the body. A body of 6
// bytes gets the length 0, 0, 0, 6.
Bytes Chunk(const char* tag, const Bytes& body) {
    Bytes chunk(tag, tag + 4);
    for (int shift : {24, 16, 8, 0}) chunk.push_back(static_cast<std::uint8_t>(body.size() >> shift));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// The header holds format 1, the track count and the division, two bytes each. The count's high
// byte is fixed at 0, so at most 255 tracks fit. A division of 480 becomes 0x01, 0xe0.
Bytes File(std::uint16_t division, const std::vector<Bytes>& tracks) {
    Bytes file = Chunk("MThd", {0, 1, 0, static_cast<std::uint8_t>(tracks.size()),
                                static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division)});
    for (const Bytes& track : tracks) {
        Bytes chunk = Chunk("MTrk", track);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// A tempo track: 120 bpm at 0, 60 bpm after 2 quarters (960 ticks), ending at 4 quarters. A note track under running
// status with a program change (one data byte) and a sysex, ending at 5 quarters (2400 = 0x92 0x60).
const Bytes kTempoTrack = {0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20,        // 500000 us a quarter
                           0x87, 0x40, 0xff, 0x51, 0x03, 0x0f, 0x42, 0x40,  // +960: 1000000 us a quarter
                           0x87, 0x40, 0xff, 0x2f, 0x00};
// Delta times carry 7 bits a byte: 0x83 0x60 is 3 * 128 + 96 = 480 and 0x8f 0x00 is 15 * 128 =
// 1920, together 2400.
const Bytes kNoteTrack = {0x00, 0xc0, 0x05,                          // program change
                          0x00, 0xf0, 0x02, 0x7e, 0xf7,              // sysex
                          0x00, 0x90, 0x3c, 0x60,                    // note on
                          0x83, 0x60, 0x3c, 0x00,                    // +480, running status: note off
                          0x00, 0x3e, 0x60, 0x8f, 0x00, 0x3e, 0x00,  // note on, +1920 off
                          0x00, 0xff, 0x2f, 0x00};

TEST(MidiTiming, FollowsTempoChangesToTheLastEnd) {
    Bake::MidiTiming timing = Bake::ReadMidiTiming(File(480, {kTempoTrack, kNoteTrack}));
    EXPECT_EQ(timing.ticksPerQuarter, 480);
    // The tempo track ends at 1920, so the end is that of the longest track.
    EXPECT_EQ(timing.endTick, 2400);
    // The opening tempo, though it halves later.
    EXPECT_DOUBLE_EQ(timing.QuartersPerMinute(), 120);
    EXPECT_DOUBLE_EQ(timing.SecondsAt(0), 0);
    EXPECT_DOUBLE_EQ(timing.SecondsAt(480), 0.5);
    EXPECT_DOUBLE_EQ(timing.SecondsAt(960), 1.0);
    // The first 960 ticks take 1 s; the next 960 are two quarters at 1 s each, which makes 3 s.
    EXPECT_DOUBLE_EQ(timing.SecondsAt(1920), 3.0);
}

TEST(MidiTiming, WithoutATempoRunsAt120) {
    Bake::MidiTiming timing =
        Bake::ReadMidiTiming(File(96, {{0x00, 0x90, 0x3c, 0x60, 0x60, 0x80, 0x3c, 0x00, 0x00, 0xff, 0x2f, 0x00}}));
    EXPECT_EQ(timing.endTick, 96);
    EXPECT_DOUBLE_EQ(timing.SecondsAt(timing.endTick), 0.5);
}

TEST(MidiTiming, RefusesBrokenFiles) {
    Bytes cut = File(480, {kNoteTrack});
    cut.resize(cut.size() - 5);
    // Here the chunk's length is right but the note-on lacks its last byte, whereas cut ends
    // before its chunk's stated length.
    Bytes truncatedTrack = File(480, {{0x00, 0x90, 0x3c}});
    const std::pair<Bytes, const char*> cases[] = {
        {Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xe0}, "not a MIDI file"},
        {cut, "cut short"},
        {truncatedTrack, "cut short"},
        {File(0xe728, {kNoteTrack}), "SMPTE"},
        {File(480, {{0x00, 0x3c, 0x60}}), "before any status"},
    };
    for (const auto& [bytes, says] : cases) {
        try {
            Bake::ReadMidiTiming(bytes);
            ADD_FAILURE() << "not refused: " << says;
        } catch (const Bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
