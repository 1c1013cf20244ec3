/*
 * Checks what is read from an ABC tune's text: the length of a beat in quarter notes and whether
 * the piece loops. Scores that cannot be timed must be refused with a BakeError.
 */
#include "bake/score.h"

#include <gtest/gtest.h>

#include "bake/bake_error.h"

namespace {

TEST(Score, ReadsTheBeatAndWhetherItLoops) {
    struct Case {
        const char* abc;
        bool loops;
        double beat;
    };
    // The beat is the note length in the tempo field: 3/8 is 1.5 quarters and 1/2 is 2. The
    // header's tempo outranks a later inline one, and without any the beat is 1. Pieces loop
    // unless a bake comment says once.
    const Case cases[] = {
        {"X:1\nM:4/4\nQ:1/4=120\nK:C\nCDEF|\n", true, 1},
        {"X:1\nM:6/8\nQ:3/8=40\nK:C\nCDE FGA|\n", true, 1.5},
        {"X:1\nQ:\"Allegro\" 1/2=60\nK:C\n[Q:1/4=90] CDEF|\n", true, 2},
        {"X:1\nK:C\nCDEF|\n", true, 1},
        {"X:1\r\n% bake: once\r\nQ:1/4=120\r\nK:C\r\nCDEF|\r\n", false, 1},
        {"X:1\n%bake: loop\n%% a directive\nK:C\nCDEF|\n", true, 1},
    };
    for (const Case& c : cases) {
        Bake::Score score = Bake::ReadScore(c.abc);
        EXPECT_EQ(score.loops, c.loops) << c.abc;
        EXPECT_DOUBLE_EQ(score.beatInQuarters, c.beat) << c.abc;
    }
}

TEST(Score, RefusesWhatItCannotTime) {
    const std::pair<const char*, const char*> cases[] = {
        {"T:no tune\nK:C\nCDEF|\n", "no tune"},
        {"X:1\nK:C\nCDEF|\nX:2\nK:C\nFEDC|\n", "2 tunes"},
        {"X:1\nQ:120\nK:C\nCDEF|\n", "line 2: give the tempo"},
        {"X:1\n% bake: twice\nK:C\nCDEF|\n", "line 2:"},
    };
    for (const auto& [abc, says] : cases) {
        try {
            Bake::ReadScore(abc);
            ADD_FAILURE() << "not refused: " << abc;
        } catch (const Bake::BakeError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << abc << ": " << error.what();
        }
    }
}

}  // namespace
