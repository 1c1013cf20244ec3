// The game: reads its options, sets up content and runs the frame loop until it is asked to quit.

#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "app/game_setup.h"
#include "platform/core/random.h"
#include "platform/host/app_loop.h"
#include "platform/storage/data_folder.h"

int main(int argc, char** argv) {
    CLI::App cli{
        "Quillmoor, a fast voxel arcade game.\n"
        "There is no window yet: the game runs headless, loading its first scene and playing it until it is asked "
        "to quit or gets Ctrl-C (SIGINT) or SIGTERM."};
    cli.set_version_flag("--version", std::string("quillmoor ") + QM_VERSION);
    std::string dataDir, assets = GameSetup::SourceAssetsFolder().string(), scene;
    bool fullscreen = false;
    cli.add_option("--data-dir", dataDir, "Folder for saves, preferences and the settings override")->type_name("DIR");
    cli.add_option("--assets", assets, "Folder of the game's content")->type_name("DIR")->capture_default_str();
    cli.add_flag("--fullscreen", fullscreen, "Fill the screen (no effect while the game runs headless)");
    cli.add_option("scene", scene, "Scene to start with (default: the first of the build)");
    CLI11_PARSE(cli, argc, argv);

    try {
        if (!dataDir.empty()) DataFolder::Set(dataDir);
        Random::Seed(std::random_device{}());
        GameSetup::DescribeTypes();
        GameSetup::UseContent(assets);
        AppConfig config{GameSetup::BuildList(), scene, true};
        AppLoop loop(std::move(config), std::make_unique<RealFrameClock>());
        loop.Start();
        loop.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmoor: %s\n", error.what());
        return 1;
    }
    return 0;
}
