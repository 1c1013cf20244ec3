/*
 * Measures each frame from the previous reading of the steady clock, sleeping first when a target
 * rate is set.
 */
#include "platform/host/frame_clock.h"

#include <thread>

RealFrameClock::RealFrameClock() : last_(std::chrono::steady_clock::now()) {}

void RealFrameClock::Restart() { last_ = std::chrono::steady_clock::now(); }

float RealFrameClock::NextFrame(int targetFrameRate) {
    using namespace std::chrono;
    if (targetFrameRate > 0) {
        auto due = last_ + duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFrameRate));
        std::this_thread::sleep_until(due);
    }
    // Read after the sleep, so that any oversleep counts towards this frame's length.
    auto now = steady_clock::now();
    float seconds = duration<float>(now - last_).count();
    last_ = now;
    return seconds;
}
