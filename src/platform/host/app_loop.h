#pragma once
// The application's frame loop, shared by the game and the drive tool. Start runs the start-up hooks, makes the
// world, has it load scenes through content and loads the first scene; each Step then begins the input frame and runs
// one world frame of the clock's time. The loop ends on a quit request (when the configuration lets requests end it),
// on SIGINT or on SIGTERM; Quit runs the quit hooks and destroys everything before the program exits.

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
    AppLoop(AppConfig config, std::unique_ptr<FrameClock> clock);
    ~AppLoop();
    AppLoop(const AppLoop&) = delete;
    AppLoop& operator=(const AppLoop&) = delete;

    /// Runs the start-up hooks, makes the world and loads the first scene (in a frame of no time, after which the
    /// scene is awake and its first frame comes with the first Step). Throws ContentError when the first scene cannot
    /// be loaded.
    void Start();
    /// One frame: input, then the world's frame. What the frame throws (a scene that fails to load) goes on up.
    void Step();
    /// Steps until a quit is asked for, then quits.
    void Run();
    /// Runs the quit hooks, then destroys every object. Only the first call does anything.
    void Quit();

    World& world() { return *world_; }
    FrameClock& clock() { return *clock_; }
    /// Whether the loop should end: a signal came, or a quit request that the configuration lets end it.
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
    int quitRequests_ = 0;
    bool signalsInstalled_ = false;
};
