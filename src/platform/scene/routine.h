#pragma once
// Routines that wait across frames: C++20 coroutines owned by a component. A routine resumes in the routine phase of
// the frame (after Frame), or after a physics step when it waits for one; it ends with its owner, and when its owner's
// object goes inactive.
//
//     Routine Probe::Run() {
//         while (true) {
//             co_await WaitSeconds{5};
//             ...
//         }
//     }

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

enum class WaitKind { NextFrame, Frames, Seconds, RealSeconds, Until, PhysicsStep };

/// What a routine waits for before it resumes.
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0;                // frames or seconds
    std::function<bool()> condition;  // for Until
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline detail::WaitAwaiter WaitFrames(int frames) { return {{WaitKind::Frames, double(frames), {}}}; }
/// Seconds of scaled game time; they stand still while the game is paused.
inline detail::WaitAwaiter WaitSeconds(double seconds) { return {{WaitKind::Seconds, seconds, {}}}; }
inline detail::WaitAwaiter WaitRealSeconds(double seconds) { return {{WaitKind::RealSeconds, seconds, {}}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, std::move(condition)}};
}
inline detail::WaitAwaiter NextPhysicsStep() { return {{WaitKind::PhysicsStep, 0, {}}}; }
