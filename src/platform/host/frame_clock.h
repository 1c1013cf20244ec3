#pragma once
// Where the length of each frame comes from: the real clock for the game, a fixed step for the drive tool, so that
// the same input gives the same game.

#include <chrono>

class FrameClock {
public:
    virtual ~FrameClock() = default;

    /// Starts timing afresh, so that a long load does not count as one frame.
    virtual void Restart() {}
    /// The seconds of wall-clock time that the next frame stands for. A real clock waits here as long as it takes to
    /// keep frames no shorter than 1 / `targetFrameRate` (none when it is 0 or less).
    virtual float NextFrame(int targetFrameRate) = 0;
};

/// Measured time, paced to the target frame rate, since nothing else (no display's refresh) paces a frame yet.
class RealFrameClock : public FrameClock {
public:
    RealFrameClock();
    void Restart() override;
    float NextFrame(int targetFrameRate) override;

private:
    std::chrono::steady_clock::time_point last_;
};

/// The same length every frame, at once: as fast as the machine can go.
class FixedFrameClock : public FrameClock {
public:
    explicit FixedFrameClock(float seconds) : seconds_(seconds) {}
    float NextFrame(int /*targetFrameRate*/) override { return seconds_; }
    float seconds() const { return seconds_; }

private:
    float seconds_;
};
