/*
 * Checks running an outside program: its output, its folder, its arguments, its time limit and the
 * wording of each failure. The tests run small standard commands for real, so they need a system
 * that has them.
 */
#include "bake/process.h"

#include <gtest/gtest.h>

#include "bake/bake_error.h"
#include "platform/storage/data_folder.h"

namespace {

using namespace std::chrono_literals;

// Gives an empty text when the run succeeds, so a tool that unexpectedly works fails the
// comparisons on the message.
std::string FailureOf(const Bake::Tool& tool, const std::vector<std::string>& arguments, Bake::RunOptions options) {
    try {
        Bake::Run(tool, arguments, options);
    } catch (const Bake::BakeError& error) {
        return error.what();
    }
    return "";
}

TEST(Process, CapturesOutputAndRunsInItsFolder) {
    std::filesystem::path folder = DataFolder::MakeTemporary();
    Bake::RunResult result = Bake::Run({"pwd", "coreutils"}, {}, {folder, 10s});
    // The temporary folder may be reached through a link, so its resolved path is what pwd is
    // compared with.
    EXPECT_EQ(result.output, std::filesystem::canonical(folder).string() + "\n");
    // Arguments reach the program as they are: no shell splits or expands them.
    result = Bake::Run({"printf", "coreutils"}, {"%s|", "a b", "$HOME", "*"}, {});
    EXPECT_EQ(result.output, "a b|$HOME|*|");
}

TEST(Process, AFailureNamesTheCommandAndWhatTheToolSaid) {
    std::string failure = FailureOf({"ls", "coreutils"}, {"/no/such file"}, {});
    EXPECT_NE(failure.find("ls failed with exit status 2"), std::string::npos) << failure;
    // The argument contains a space, so the message quotes it to show where it begins and ends.
    EXPECT_NE(failure.find("command: ls '/no/such file'"), std::string::npos) << failure;
    EXPECT_NE(failure.find("No such file or directory"), std::string::npos) << failure;

    failure = FailureOf({"quillmoor-no-such-tool", "quillmoor-tools"}, {}, {});
    EXPECT_EQ(failure, "quillmoor-no-such-tool is not installed; it comes with the Debian package quillmoor-tools");
}

TEST(Process, AToolPastItsTimeIsStopped) {
    auto started = std::chrono::steady_clock::now();
    std::string failure = FailureOf({"sleep", "coreutils"}, {"30"}, {{}, 200ms});
    EXPECT_NE(failure.find("sleep ran longer than 0.2 s and was stopped"), std::string::npos) << failure;
    // Far below the 30 s asked of sleep, yet loose enough for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

}  // namespace
