#pragma once
// The application's frame loop, shared by the game and the drive tool. Start runs the start-up hooks, makes the
// world, has it load scenes through content and loads the first scene; each Step then waits for the clock, gathers
// the input that has come in since the last frame, begins the input frame and runs one world frame of the clock's
// time. Input is gathered after the wait, at the very start of the frame, so that a key pressed during the wait
// already counts in the frame that follows it. The loop ends on a quit request (when the configuration lets requests
// end it), on SIGINT or SIGTERM, or when the host ends it (its window was closed); Quit runs the quit hooks and
// destroys everything before the program exits.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/frame_clock.h"

class World;

struct AppConfig {
    /// Scene names by build index.
    std::vector<std::string> buildList;
    /// The scene to start with; empty means the first of the build list.
    std::string firstScene;
    /// Whether World::onQuitRequested ends the loop (the game), or is only logged while play goes on (the drive
    /// tool, which quits when its script ends).
    bool quitOnRequest = true;
};

class AppLoop {
public:
    /// Handles SIGINT and SIGTERM from here on, until destroyed.
    AppLoop(AppConfig config, std::unique_ptr<FrameClock> clock);
    ~AppLoop();
    AppLoop(const AppLoop&) = delete;
    AppLoop& operator=(const AppLoop&) = delete;

    /// Runs the start-up hooks, makes the world and loads the first scene (in a frame of no time, after which the
    /// scene is awake and its first frame comes with the first Step). Throws ContentError when the first scene cannot
    /// be loaded.
    void Start();
    /// One frame: the clock's wait, the input source, Input::BeginFrame, the world's frame, then the sound engine's
    /// update with the frame's time. What the frame throws (a scene that fails to load) goes on up.
    void Step();
    /// Steps until a quit is asked for, then quits.
    void Run();
    /// Runs the quit hooks, then destroys every object. Only the first call does anything.
    void Quit();

    /// What queues this frame's input (the host's event pump); called at the start of every Step.
    void SetInputSource(std::function<void()> source) { inputSource_ = std::move(source); }
    /// Ends the run after this frame, whatever the configuration says of quit requests; logged with `reason` when
    /// Run ends.
    void End(std::string reason);

    World& world() { return *world_; }
    FrameClock& clock() { return *clock_; }
    /// Whether the loop should end: a signal came, the host ended it, or a quit request that the configuration lets
    /// end it.
    bool quitAsked() const;
    /// The signal (SIGINT or SIGTERM) that asked to quit, or 0.
    int signal() const;
    /// How many quit requests the world has raised.
    int quitRequests() const { return quitRequests_; }

private:
    void OnQuitRequested();

    AppConfig config_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<World> world_;
    std::function<void()> inputSource_;
    std::string endReason_;
    int quitRequests_ = 0;
};
