// The drive tool's click, as a script uses it on the play scene of buttons: the button that shows is tapped and its
// binding runs; every other is refused with the path and the reason, and the script fails.

#include <gtest/gtest.h>

#include "drive_run.h"

namespace {

TEST(DriveClick, TapsTheControlThatShowsAndRefusesTheRestByName) {
    struct Case {
        const char* path;
        const char* says;  // empty when the click gets through
    };
    const Case cases[] = {
        {"canvas/play", ""},
        {"canvas/play/label", ""},  // the label is part of the button, which takes the tap
        {"canvas/faded/hidden", "click canvas/faded/hidden: it is hidden: the alpha of its canvas groups is 0"},
        {"canvas/covered", "click canvas/covered: it is covered at pixel (990, 460) by canvas/cover"},
        {"canvas/asleep", "click canvas/asleep: it is inactive"},
        {"canvas/window/masked", "click canvas/window/masked: it is masked out"},
        {"canvas/away", "click canvas/away: it is off the screen"},
        {"canvas/flat", "click canvas/flat: it has no size"},
        {"canvas/nothing", "click canvas/nothing: there is no object canvas/nothing"},
    };
    for (const Case& c : cases) {
        std::string flag = std::string(c.path).substr(std::string(c.path).find('/') + 1);
        flag = "canvas/flags/" + flag.substr(0, flag.find('/'));
        DriveRun run;
        RunDrive(run, "scene buttons\nclick " + std::string(c.path) + "\nexpect " + flag + ":Toggle.isOn == true\n");
        if (*c.says) {
            EXPECT_EQ(run.status, 1) << c.path;
            EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.path << ":\n" << run.errors;
            EXPECT_EQ(run.errors.find("expected"), std::string::npos) << c.path << ": the script stops at the click";
        } else {
            EXPECT_EQ(run.status, 0) << c.path << ":\n" << run.errors;
        }
    }
}

}  // namespace
