/*
 * Keeps one process-wide queue behind a mutex: Post appends under the lock, and Deliver takes the
 * whole batch out and runs it on the calling thread.
 */
#include "platform/host/answers.h"

#include <exception>
#include <mutex>
#include <vector>

#include "platform/core/log.h"

namespace Answers {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void Post(std::function<void()> answer) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.waiting.push_back(std::move(answer));
}

void Deliver() {
    std::vector<std::function<void()>> now;
    {
        Queue& q = queue();
        std::lock_guard lock(q.mutex);
        // Swapped out under the lock but run after it is released, so an answer may itself call
        // Post without deadlocking on this non-recursive mutex.
        now.swap(q.waiting);
    }
    for (auto& answer : now) {
        try {
            answer();
        } catch (const std::exception& error) {
            Log::Error("A service's answer failed: {}", error.what());
        }
    }
}

size_t pending() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.waiting.size();
}

}  // namespace Answers
