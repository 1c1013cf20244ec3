#pragma once
// Runs the drive tool itself on a script, in a fresh folder, with the play scenes as content: for tests of what a
// script sees, down to the exit status and the error output.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

struct DriveRun {
    std::filesystem::path folder;  ///< where it ran; relative paths of the script land here
    int status = -1;
    std::string errors;

    ~DriveRun() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

/// Runs `script` with the given options (such as "--size 320x200") and waits for it.
inline void RunDrive(DriveRun& run, const std::string& script, const std::string& options = "") {
    run.folder = DataFolder::MakeTemporary();
    std::ofstream(run.folder / "test.drive") << script;
    std::string command = "cd '" + run.folder.string() + "' && '" QM_DRIVE "' --content '" QM_PLAY_CONTENT "' " +
                          options + " test.drive >/dev/null 2>errors.log";
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = Files::ReadText(run.folder / "errors.log").value_or("");
}
