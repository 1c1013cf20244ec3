#pragma once
// Plays the game for a script: runs frames of the fixed length, mixes each frame's length of sound on the offline
// sound engine, feeds input, moves the wall clock on, and reaches into live components. Everything that fails throws
// std::runtime_error with what went wrong; the caller adds the script's line.

#include <filesystem>
#include <string>

#include "platform/core/date_time.h"
#include "screenshots.h"

class AppLoop;
class Condition;
class LogRecord;

class Driver {
public:
    /// Makes the wall clock run from `start`, moved on by every frame and by Skip; pictures read their shaders from
    /// `shaderFolder`. The sound engine in use must be an offline one.
    Driver(AppLoop& loop, LogRecord& log, float frameSeconds, DateTime start, std::filesystem::path shaderFolder);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    AppLoop& loop() { return loop_; }
    LogRecord& log() { return log_; }
    /// The fixed length of one frame, in seconds of real time.
    float frameSeconds() const { return frameSeconds_; }

    void Frames(int count);
    /// Runs frames for `seconds` of real time (rounded up to whole frames).
    void RunFor(double seconds);
    /// Runs frames until the condition holds; fails when `seconds` pass first.
    void RunUntil(const Condition& condition, double seconds);
    void Expect(const Condition& condition);
    /// Loads a scene: the frame in which the load takes effect, then the scene's first frame.
    void LoadScene(const std::string& name);
    void Skip(double minutes);
    /// Plays for `seconds` as a restless player would: random taps, keys, resizes and losses of focus, drawn from
    /// the game's one random source, so that the same seed gives the same play. The screen has its size back at the
    /// end, so that what follows sees the size the drive was started with.
    void Monkey(double seconds);
    /// Records the mix from the next frame on into a wav file, finishing the recording before it. The last recording
    /// is finished when the driver goes.
    void Record(const std::filesystem::path& file);
    /// Draws the current frame and saves it as a PNG.
    void Shot(const std::filesystem::path& file);
    /// The draws and triangles of the last picture.
    FrameStats LastShotStats() const { return screenshots_.lastStats(); }
    /// The objects of the loaded scenes, one a line, indented by depth, with their components.
    std::string Tree() const;

private:
    AppLoop& loop_;
    LogRecord& log_;
    float frameSeconds_;
    DateTime start_;
    double elapsed_ = 0;  // seconds of real time played
    TimeSpan skipped_;
    Screenshots screenshots_;
};
