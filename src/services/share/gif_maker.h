#pragma once
// Writes captured frames into a looping animated GIF (GIF89a) without blocking the game: the encoding runs on a
// worker thread of its own, and a routine on the main thread waits for it, then calls back once with whether the
// file was written. A failure to write is reported (the state becomes Failed), so the caller can offer the action
// again. Destroying the writer while its worker runs stops the worker between frames and waits for it; the half
// written file is removed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/render/color32.h"
#include "platform/scene/codec.h"
#include "platform/scene/routine.h"

/// One captured image: its size and its pixels as 32-bit colours, bottom row first, as a render texture reads them
/// back.
struct GifFrame {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

enum class ThreadPriority { Lowest, BelowNormal, Normal };

class GifMaker {
public:
    enum class State { Paused = 0, Processing = 1, Complete = 2, Failed = 3 };

    GifMaker(std::string filepath, int quality, ThreadPriority priority);
    ~GifMaker();
    GifMaker(const GifMaker&) = delete;
    GifMaker& operator=(const GifMaker&) = delete;

    /// Starts the worker on the frames and returns the routine that waits for it; the caller runs the routine on
    /// one of its components, so that the action never runs once that component is gone. The action hears true when
    /// the file is written, false when it could not be.
    Routine WriteGif(std::vector<GifFrame> frames, float duration, std::function<void(bool written)> onComplete);

    const std::string& filepath() const { return filepath_; }
    int quality() const { return quality_; }
    State state() const { return job_->state.load(); }
    float progress() const { return job_->progress.load(); }
    /// Why the last run failed; empty otherwise. Read it once the state is Failed.
    std::string error() const;

    /// The delay of each frame in milliseconds, and as the file keeps it in hundredths of a second: both rounded to
    /// the nearest whole number, halves to the even one.
    static int FrameDelayMilliseconds(float duration, int frameCount);
    static int FrameDelayHundredths(float duration, int frameCount);

private:
    struct Job {
        std::atomic<State> state{State::Paused};
        std::atomic<float> progress{0};
        std::atomic<bool> stop{false};
        std::string error;  // written by the worker before it stores Failed
    };
    static void Encode(std::shared_ptr<Job> job, std::vector<GifFrame> frames, std::string path, int delay);

    std::string filepath_;
    int quality_;
    ThreadPriority priority_;
    std::shared_ptr<Job> job_;
    std::thread worker_;
};

template <>
struct EnumNames<GifMaker::State> {
    static constexpr std::pair<std::string_view, GifMaker::State> list[] = {{"Paused", GifMaker::State::Paused},
                                                                            {"Processing", GifMaker::State::Processing},
                                                                            {"Complete", GifMaker::State::Complete},
                                                                            {"Failed", GifMaker::State::Failed}};
    static constexpr std::span<const std::pair<std::string_view, GifMaker::State>> values{list};
};
