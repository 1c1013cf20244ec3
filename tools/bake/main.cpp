// quillmoor-bake SOURCE_DIR OUT_DIR: bakes the asset sources that changed since the last run into the output folder.
// Exits with 1 when any source failed (each failure names its source, the command and what the tool said).
// quillmoor-bake --sheet OUT.png MODEL...: draws the contact sheet of voxel models ("models/ninja") instead.

#include <cstdio>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "bake/bake.h"
#include "bake/bake_error.h"
#include "bake/contact_sheet.h"
#include "bake/kinds.h"

int main(int argc, char** argv) {
    CLI::App app("Bakes asset sources (SVG, ABC, SoX recipes, the font list) into the files the game loads.");
    Bake::Options options;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 job. The limit
    // of 4 applies to the default; -j accepts up to 64.
    options.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    double timeout = 120;
    bool quiet = false;
    std::vector<std::string> places;
    std::string sheet;
    // The default comes from a macro set at build time.
    std::string assets = QM_SOURCE_ASSETS;
    // One list takes the positional arguments of both modes, so their number can be checked only
    // once the mode is known.
    app.add_option("SOURCE_DIR OUT_DIR", places,
                   "The asset sources and where the baked files and the manifest go; with --sheet, the models")
        ->required();
    app.add_option("--sheet", sheet, "Draw the contact sheet of the models named (models/ninja ...) into this PNG");
    app.add_option("--assets", assets, "With --sheet: the asset sources")->capture_default_str();
    app.add_option("-j,--jobs", options.jobs, "Sources baked at once")->check(CLI::Range(1, 64));
    app.add_option("--timeout", timeout, "Seconds that one run of an external tool may take")
        ->check(CLI::PositiveNumber);
    app.add_flag("-q,--quiet", quiet, "Print only failures");
    // Returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);
    // Must follow the parsing, which fills `timeout`. Fractions of a second count: 0.5 gives 500
    // ms.
    options.timeout = std::chrono::milliseconds(static_cast<long long>(timeout * 1000));

    // This mode returns before the check for two directories, as it may be given any number of
    // models from one up.
    if (!sheet.empty()) {
        try {
            Bake::DrawContactSheet({assets, places, sheet});
            if (!quiet) std::fprintf(stderr, "bake: drew %s\n", sheet.c_str());
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "bake: error: %s\n", error.what());
            return 1;
        }
    }
    if (places.size() != 2) {
        std::fprintf(stderr, "bake: error: give SOURCE_DIR and OUT_DIR\n");
        return 1;
    }
    options.source = places[0];
    options.output = places[1];

    try {
        // The callback captures `quiet` by reference and silences progress lines; the failures
        // below are printed regardless.
        Bake::Report report = Bake::RunBake(options, Bake::AllKinds(), [&](const std::string& line) {
            if (!quiet) std::fprintf(stderr, "bake: %s\n", line.c_str());
        });
        for (const std::string& failure : report.failures) std::fprintf(stderr, "bake: error: %s\n", failure.c_str());
        if (!report.failures.empty()) {
            // The total adds up the sources by result: 1 failed, 3 baked and 6 unchanged print "1
            // of 10". Removed entries are outputs, not sources, and stay out of it.
            std::fprintf(stderr, "bake: %zu of %zu sources failed\n", report.failures.size(),
                         report.failures.size() + report.baked.size() + report.unchanged.size());
            return 1;
        }
        // A run that baked and removed nothing prints no summary.
        if (!quiet && (!report.baked.empty() || !report.removed.empty())) {
            std::fprintf(stderr, "bake: %zu baked, %zu unchanged, %zu outputs removed\n", report.baked.size(),
                         report.unchanged.size(), report.removed.size());
        }
        return 0;
    } catch (const Bake::BakeError& error) {
        // Reached when RunBake throws instead of listing the failure in its report; the exit code
        // is the same.
        std::fprintf(stderr, "bake: error: %s\n", error.what());
        return 1;
    }
}
