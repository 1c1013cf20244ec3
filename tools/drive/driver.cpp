/*
 * Drives the game loop one fixed frame at a time and keeps three clocks together: the loop's, the
 * sound mix and the wall clock. Whatever takes play time goes through Frames, which alone adds to
 * elapsed_; the wall clock is the start time plus elapsed_ plus what Skip has added. Methods that
 * wait or play at random turn seconds into a count of frames first, so the length of a run does
 * not depend on the speed of the machine.
 */
#include "driver.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "condition.h"
#include "platform/audio/audio_engine.h"
#include "platform/core/random.h"
#include "platform/host/app_loop.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

Driver::Driver(AppLoop& loop, LogRecord& log, float frameSeconds, DateTime start, std::filesystem::path shaderFolder)
    : loop_(loop), log_(log), frameSeconds_(frameSeconds), start_(start), screenshots_(std::move(shaderFolder)) {
    if (AudioEngine::Current().mode() != AudioEngine::Mode::Offline)
        throw std::logic_error("the driver mixes sound by frame time, so it needs the offline sound engine");
    // The clock function reads this driver's members at each call, so the driver must stay where
    // it is until the destructor resets the clock. The engine check comes first because a
    // constructor that throws gets no destructor call to undo this.
    WallClock::Set([this] { return start_ + TimeSpan::FromSeconds(elapsed_) + skipped_; });
}

Driver::~Driver() {
    AudioEngine::Current().StopRecording();
    WallClock::Reset();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        loop_.Step();
        // The mix follows play time: exactly this frame's length of sound, so that playback positions, and the music
        // clock that reads them, move as the world's frame time does.
        AudioEngine::Current().RenderOffline(frameSeconds_);
        // Added after the step, so code that runs within a frame reads the wall clock as it stood
        // when the frame began.
        elapsed_ += frameSeconds_;
        if (int number = loop_.signal()) throw std::runtime_error("interrupted by signal " + std::to_string(number));
    }
}

// Part frames round up: at 60 frames a second, 0.02 s is 1.2 frames and runs 2. Taking off 1e-6
// keeps a rounding error just above a whole number from costing an extra frame, and 0 s runs none.
void Driver::RunFor(double seconds) { Frames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6))); }

void Driver::RunUntil(const Condition& condition, double seconds) {
    std::string found;
    // Tested before any frame, so a condition that already holds takes no play time. With 2 s at
    // 60 frames a second there are at most 120 frames and 121 checks.
    if (condition.Check(log_, found)) return;
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6));
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        if (condition.Check(log_, found)) return;
    }
    throw std::runtime_error("until " + condition.text() + ": still false after " + detail::PrintNumber(seconds) +
                             " s (" + found + ")");
}

void Driver::Expect(const Condition& condition) {
    std::string found;
    if (!condition.Check(log_, found)) throw std::runtime_error("expected " + condition.text() + " (" + found + ")");
}

void Driver::LoadScene(const std::string& name) {
    loop_.world().LoadScene(name);
    try {
        // Only errors from the frames get the scene's name put in front; one thrown by the
        // LoadScene call above passes on as it is.
        Frames(2);
    } catch (const std::exception& error) {
        throw std::runtime_error("scene " + name + ": " + error.what());
    }
}

// Runs no frame and leaves elapsed_ alone: only the wall clock jumps, while play and sound stay
// where they are.
void Driver::Skip(double minutes) { skipped_ += TimeSpan::FromMinutes(minutes); }

void Driver::Monkey(double seconds) {
    static constexpr Key keys[] = {Key::Space, Key::Escape, Key::Left, Key::Right, Key::Up,    Key::Down,
                                   Key::A,     Key::D,      Key::F,    Key::J,     Key::Return};
    static constexpr std::pair<int, int> sizes[] = {{1280, 720}, {720, 1280}, {1920, 1080}, {640, 480}, {2400, 1080}};
    World& world = loop_.world();
    const int width = Input::ScreenWidth(), height = Input::ScreenHeight();
    const float dpi = Input::ScreenDpi();
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-6));
    // One roll decides the whole frame; 20 and above bring no input. The rates follow the frame
    // rate, so at 30 frames a second there are about five taps a second.
    for (int i = 0; i < frames; ++i) {
        // At 60 frames a second: some ten taps, eight keys, one resize and one loss of focus a second.
        int roll = Random::Range(0, 60);
        if (roll < 10) {
            Vec2 at{Random::Value() * static_cast<float>(Input::ScreenWidth()),
                    Random::Value() * static_cast<float>(Input::ScreenHeight())};
            Input::QueueTouch(0, TouchPhase::Began, at);
            Input::QueueTouch(0, TouchPhase::Ended, at);
        } else if (roll < 18) {
            Key key = keys[Random::Range(0, static_cast<int>(std::size(keys)))];
            Input::QueueKey(key, true);
            Input::QueueKey(key, false);
        } else if (roll == 18) {
            // These names hide the outer width and height, which still hold the size to go back to
            // at the end.
            auto [width, height] = sizes[Random::Range(0, static_cast<int>(std::size(sizes)))];
            Input::SetScreen(width, height, Input::ScreenDpi());
        } else if (roll == 19) {
            // Away for a frame, as when a call comes in: what was held is let go.
            world.SetFocus(false);
            world.SetPaused(true);
            Input::Reset();
            // This frame comes on top of the counted one below, so each loss of focus makes the
            // run one frame longer than asked.
            Frames(1);
            world.SetPaused(false);
            world.SetFocus(true);
        }
        Frames(1);
    }
    if (Input::ScreenWidth() != width || Input::ScreenHeight() != height) {
        Input::SetScreen(width, height, dpi);
        // One more frame lets the game take in the restored size before the next command.
        Frames(1);
    }
}

void Driver::Record(const std::filesystem::path& file) {
    AudioEngine& engine = AudioEngine::Current();
    // Comes before the start, so if the new file cannot be opened the earlier recording has ended
    // all the same.
    engine.StopRecording();
    try {
        engine.StartRecording(file);
    } catch (const std::exception& error) {
        throw std::runtime_error("record: " + std::string(error.what()));
    }
}

void Driver::Shot(const std::filesystem::path& file) { screenshots_.Take(file); }

std::string Driver::Tree() const {
    std::string text;
    // Calls itself for the children, which a plain auto lambda could not do by name. An object at
    // depth 1 reads like "  crate [Body, Lamp (disabled)] (inactive)". Only the object's own flag
    // is shown, so a child of an inactive parent is not marked for that.
    std::function<void(const GameObject&, int)> list = [&](const GameObject& object, int depth) {
        text += std::string(2 * depth, ' ') + object.name;
        std::string components;
        for (const auto& component : object.components())
            components += (components.empty() ? "" : ", ") + component->type().name() +
                          (component->enabled() ? "" : " (disabled)");
        if (!components.empty()) text += " [" + components + "]";
        if (!object.activeSelf()) text += " (inactive)";
        text += '\n';
        for (size_t i = 0; i < object.transform().childCount(); ++i)
            list(object.transform().GetChild(i).gameObject(), depth + 1);
    };
    World& world = loop_.world();
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        // The active scene gets its heading even when empty, the persistent one only when it holds
        // something.
        if (scene->roots().empty() && scene != &world.activeScene()) continue;
        text += "scene " + scene->name() + "\n";
        for (const auto& root : scene->roots()) list(*root, 1);
    }
    return text;
}
