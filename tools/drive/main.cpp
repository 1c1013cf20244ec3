// Scripted play: runs the real game, with its content and input path, headless at a fixed frame time and as fast as
// it can, following a script. The exit status is 0 when every test held and no error was logged that a log test did
// not claim, 1 when play failed, 2 when the options or the script are wrong.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/game_setup.h"
#include "commands.h"
#include "driver.h"
#include "log_record.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/date_time.h"
#include "platform/core/random.h"
#include "platform/host/app_loop.h"
#include "platform/input/input.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "progression/save/auto_save.h"

namespace {

// What the command line can set. The values here are the defaults, and the help prints several of
// them from here. An empty dataDir means a fresh temporary folder, and an empty now the system's
// time.
struct Options {
    std::string dataDir, size = "1280x720", now, script;
    std::string assets = GameSetup::SourceAssetsFolder().string();
    std::vector<std::string> content;
    uint32_t seed = 0;
    int fps = 60;
    bool dev = false;
};

// Messages go to standard error, which leaves standard output to the values that a script prints.
void Say(const std::string& text) { std::fprintf(stderr, "quillmoor-drive: %s\n", text.c_str()); }

/// "WIDTHxHEIGHT", each from 1 to 16384 pixels.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int parts[2] = {0, 0};
    // Cut at the first x: "1280x720" gives "1280" and "720". The views point into text and are not
    // kept past this call.
    std::string_view pieces[2] = {std::string_view(text).substr(0, x), std::string_view(text).substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        auto [end, error] = std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), parts[i]);
        // The number must fill its whole piece: "1280x720x2" leaves "720x2", where reading stops
        // at the x, so it is refused. An empty piece, as in "x720", is an error of from_chars, and
        // a negative number fails the range.
        if (error != std::errc() || end != pieces[i].data() + pieces[i].size() || parts[i] < 1 || parts[i] > 16384)
            return std::nullopt;
    }
    return std::pair{parts[0], parts[1]};
}

// Standard input is read to its end and gives a text even when it is empty; only a named file can
// come back as nothing, which Drive reports as status 2.
std::optional<std::string> ReadScript(const std::string& name) {
    if (name == "-") return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return Files::ReadText(name);
}

// Runs in two halves. Up to the compiled script, anything wrong returns 2 before a frame is
// played; from the first scene on, a failure is noted in failed and the run still goes through
// quitting and the log report. The locals are destroyed in reverse order, so the driver, which
// refers to the loop and the log, goes first and the log last.
int Drive(const Options& options) {
    LogRecord log;  // before anything can log

    std::optional<std::pair<int, int>> size = ParseSize(options.size);
    if (!size) {
        Say("--size takes WIDTHxHEIGHT in pixels, such as 1280x720, not " + options.size);
        return 2;
    }
    std::optional<DateTime> start = options.now.empty() ? DateTime::Now() : DateTime::ParseIso(options.now);
    if (!start) {
        Say("--now takes a date and time such as 2026-12-29T18:30, not " + options.now);
        return 2;
    }
    try {
        DataFolder::Set(options.dataDir.empty() ? DataFolder::MakeTemporary() : std::filesystem::path(options.dataDir));
        // Seeded before the game is set up, so that two runs with the same seed draw the same
        // numbers from the start.
        Random::Seed(options.seed);
        Input::SetScreen(size->first, size->second, 0);
        // Must come before CompileScript, which checks the types and members that the script
        // names.
        GameSetup::DescribeTypes();
        // The folders keep the order in which the command line gave them.
        std::vector<std::filesystem::path> overlays(options.content.begin(), options.content.end());
        GameSetup::UseContent(options.assets, overlays);
        // Without --dev the setting is left as it is, not set to false.
        if (options.dev) Settings::Set("dev", "true");
    } catch (const std::exception& error) {
        Say(error.what());
        return 2;
    }

    std::string scriptName = options.script == "-" ? "<stdin>" : options.script;
    std::optional<std::string> text = ReadScript(options.script);
    if (!text) {
        Say("cannot read the script " + scriptName);
        return 2;
    }
    // Splitting and compiling add to the same list, so one run reports the bad lines of both
    // steps, each as "play.txt:12: message". A single problem is enough to keep the game from
    // starting.
    std::vector<ScriptProblem> problems;
    std::vector<Command> commands = CompileScript(SplitScript(*text, problems), problems);
    if (!problems.empty()) {
        for (const ScriptProblem& p : problems)
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), p.line, p.message.c_str());
        return 2;
    }

    // The loop's clock and the driver both get this one value; if they differed, the sound and the
    // wall clock would drift from play. At 60 it is about 0.0167 s. The option's range keeps fps
    // at 1 or more, so there is no division by zero.
    float frameSeconds = 1.0f / static_cast<float>(options.fps);
    // No sound device: the driver mixes each frame's length of sound itself.
    AudioEngine::Open({.mode = AudioEngine::Mode::Offline});
    AppLoop loop(AppConfig{GameSetup::BuildList(), "", false}, std::make_unique<FixedFrameClock>(frameSeconds));
    // The offline sound engine has to be open by now, since the constructor throws without it. The
    // shaders come from the assets folder, whatever further content was given.
    Driver driver(loop, log, frameSeconds, *start, std::filesystem::path(options.assets) / "shaders");
    bool failed = false;
    try {
        loop.Start();
        driver.Frames(1);  // the script begins after the first scene's first frame
    } catch (const std::exception& error) {
        Say("the first scene: " + std::string(error.what()));
        // Keeps the loop below from running a single command, but not the quitting and the log
        // report after it.
        failed = true;
    }
    // Commands run in script order, and the first one that throws ends the script: its line and
    // message are printed and the rest are not run. An interrupt ends it the same way, because
    // Frames throws on a signal.
    for (size_t i = 0; i < commands.size() && !failed; ++i) {
        try {
            commands[i].run(driver);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), commands[i].line, error.what());
            failed = true;
        }
    }
    // Done after a failed script too, so that the game goes through its quitting whichever way
    // play ended.
    loop.Quit();
    AutoSave::AfterQuit();

    // Read after quitting and the save that follows it, so that errors logged by either still
    // count.
    std::vector<std::string> errors = log.UnclaimedErrors();
    if (!errors.empty()) {
        Say(std::to_string(errors.size()) + " error" + (errors.size() == 1 ? " was" : "s were") +
            " logged that no log test claims:");
        for (const std::string& error : errors) std::fprintf(stderr, "  %s\n", error.c_str());
        // An error nobody claimed fails the run even when every command succeeded, so the status
        // is then 1.
        failed = true;
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{
        "Plays Quillmoor headless by a script, at a fixed frame time and as fast as it can.\n"
        "The script begins after the first scene's first frame: one command a line, '#' starts a comment, quotes "
        "hold blanks.\nExit status: 0 when every test held and no unclaimed error was logged, 1 when play failed, "
        "2 for wrong options or a wrong script."};
    // This text is written by hand and nothing here ties it to the commands that CompileScript
    // knows, so a change to a command has to be made here as well.
    cli.footer(
        "Commands:\n"
        "  scene NAME               load a scene file by name (the frame that loads it, then its first frame)\n"
        "  wait S | skip MINUTES    run S seconds of real time | move the wall clock on\n"
        "  key NAME | type TEXT     press and release a key (F, Space, Escape, Left) | type text; one frame\n"
        "  pad NAME                 press and release a gamepad button (A, Start, DPadLeft); one frame\n"
        "  tap X Y                  touch and let go, in fractions of the screen from its top left; two frames\n"
        "  click PATH               tap a control where it shows; fails when it is hidden or covered; two frames\n"
        "  cards S                  for S seconds, close each card that shows by a click on its close button\n"
        "  swipe X Y X Y            touch, drag from the first point to the second and let go; six frames\n"
        "  monkey S                 S seconds of random taps, keys, resizes and losses of focus\n"
        "  set PATH VALUE           PATH is [OBJECT:]Type.member[.part], such as "
        "hero/view:Turntable.degreesPerSecond.y\n"
        "  call [OBJECT:]Type.Action [VALUE]\n"
        "  print PATH               the value alone on a line of standard output\n"
        "  expect TEST              TEST: PATH OP VALUE (== != < <= > >=), scene NAME, text TEXT (shown now),\n"
        "                           or log TEXT (since the start)\n"
        "  until TEST [within S]    run frames until TEST holds, failing after S seconds (30 by default)\n"
        "  shot FILE.png            draw the frame as the game would, at --size, and save it\n"
        "  stats                    print the draws and triangles of the last shot\n"
        "  tree                     print the object tree\n"
        "  record FILE.wav          record the mix from here on (complete when the script ends or at the next record)\n"
        "  spawn TEMPLATE X Y       make a template's copy on the board's cell (X the column, -1..1; Y the row)\n"
        "  lay ROW LINE...          lay rows drawn as in a level drawing over the board from ROW on, the last line\n"
        "                           being ROW (\"lay 1 e.e .t. c.c ...\"; a word R=x...x... makes R a rhythm trap\n"
        "                           up on those of its 8 beats), and build the board's view again\n"
        "  autoplay RATE S          play S seconds at RATE hops a second, as a careful player would");
    cli.add_option("--data-dir", options.dataDir, "Data folder to play with (default: a fresh, temporary one)")
        ->type_name("DIR");
    cli.add_option("--seed", options.seed, "Seed of the randomness")->capture_default_str();
    cli.add_option("--size", options.size, "Screen size in pixels, as the game sees it and pictures are drawn")
        ->type_name("WxH")
        ->capture_default_str();
    // A value out of range, such as 0, is a parse error and ends with status 2, so Drive never
    // sees it.
    cli.add_option("--fps", options.fps, "Frames per second of play time")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_option("--now", options.now, "Wall-clock time at the start (default: the system's)")->type_name("TIME");
    cli.add_flag("--dev", options.dev, "Developer mode (the setting \"dev\")");
    cli.add_option("--assets", options.assets, "Folder of the game's content")->type_name("DIR")->capture_default_str();
    // Fills a vector, so the option can be given more than once.
    cli.add_option("--content", options.content, "Further content read ahead of the assets, such as test scenes")
        ->type_name("DIR");
    // Without a script, parsing itself fails, so Drive can count on a name or '-' being there.
    cli.add_option("script", options.script, "Script to follow ('-' reads standard input)")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, with status 0; wrong options end with 2, as a wrong script does.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    // The size and the start time are still plain text here; Drive checks them itself and returns
    // 2 for a bad one.
    return Drive(options);
}
