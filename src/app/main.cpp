// The game: reads its options, sets up content, opens its window and runs the frame loop until it is asked to quit,
// its window is closed, or it gets SIGINT or SIGTERM.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/game_setup.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/random.h"
#include "platform/host/app_loop.h"
#include "platform/host/desktop.h"
#include "platform/storage/data_folder.h"
#include "progression/save/auto_save.h"

int main(int argc, char** argv) {
    CLI::App cli{
        "Quillmoor, a fast voxel arcade game.\n"
        "Opens a window of 1280x720 points and plays until it is asked to quit, the window is closed, or it gets "
        "Ctrl-C (SIGINT) or SIGTERM."};
    cli.set_version_flag("--version", std::string("quillmoor ") + QM_VERSION);
    std::string dataDir, assets = GameSetup::SourceAssetsFolder().string(), scene;
    std::vector<std::string> content;
    DesktopOptions desktopOptions;
    bool headless = false;
    cli.add_option("--data-dir", dataDir, "Folder for saves, preferences and the settings override")->type_name("DIR");
    cli.add_option("--assets", assets, "Folder of the game's content")->type_name("DIR")->capture_default_str();
    cli.add_option("--content", content, "Folder of more scenes and templates, read ahead of the assets (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false);
    cli.add_flag("--fullscreen", desktopOptions.fullScreen, "Fill the screen");
    cli.add_flag("--log-input", desktopOptions.logInput, "Log every key, button and touch as it reaches the game");
    cli.add_flag("--headless", headless, "Play without a window, drawing nothing, until SIGINT or SIGTERM");
    cli.add_option("scene,--scene", scene, "Scene to start with (default: start, which goes straight to a run)");
    CLI11_PARSE(cli, argc, argv);
    if (scene.empty()) scene = "start";

    try {
        if (!dataDir.empty()) DataFolder::Set(dataDir);
        Random::Seed(std::random_device{}());
        GameSetup::DescribeTypes();
        GameSetup::UseContent(assets, {content.begin(), content.end()});
        desktopOptions.shaderFolder = std::filesystem::path(assets) / "shaders";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmoor: %s\n", error.what());
        return 1;
    }

    try {
        AppLoop loop(AppConfig{GameSetup::BuildList(), scene, true}, std::make_unique<RealFrameClock>());
        // The window opens before the first scene, which may ask for the screen's size.
        std::optional<Desktop> desktop;
        if (!headless) {
            try {
                desktop.emplace(desktopOptions);
            } catch (const DisplayError& error) {
                std::fprintf(stderr, "Quillmoor needs a display with OpenGL ES 3.0: %s\n", error.what());
                return 1;
            }
        }
        // The sound device, or silence with the music's clock still running when there is none.
        AudioEngine::Open({.mode = headless ? AudioEngine::Mode::Silent : AudioEngine::Mode::Device});
        loop.Start();
        if (desktop) desktop->Attach(loop);
        loop.Run();
        // The world has gone: what its last objects changed reaches the file.
        AutoSave::AfterQuit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmoor: %s\n", error.what());
        return 1;
    }
    return 0;
}
