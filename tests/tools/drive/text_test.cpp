// The drive tool's "text" test on the play scene of buttons: a text counts only where a player could read it.

#include <gtest/gtest.h>

#include "drive_run.h"

namespace {

TEST(DriveText, HoldsForTextsThatShowAndSaysWhatShowsWhenNot) {
    struct Case {
        const char* text;
        bool shows;
    };
    const Case cases[] = {
        {"Score 120", true},     // markup left out
        {"Play", true},          // a button's label
        {"Faded words", false},  // its group's alpha is 0
        {"Sleeping words", false},
        {"Masked words", false},
        {"Far words", false},  // off the screen
        {"Score 121", false},
    };
    for (const Case& c : cases) {
        DriveRun run;
        RunDrive(run, "scene buttons\nexpect text " + std::string(c.text) + "\n");
        EXPECT_EQ(run.status, c.shows ? 0 : 1) << c.text << ":\n" << run.errors;
        if (!c.shows) {
            EXPECT_NE(run.errors.find("(shown: \"Score 120\", \"Play\")"), std::string::npos) << c.text << ":\n"
                                                                                              << run.errors;
        }
    }
}

}  // namespace
