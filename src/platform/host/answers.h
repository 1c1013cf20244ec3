#pragma once
// The answers of services (the games service, the store, adverts, the network) reach the game on the main thread at
// the start of a later frame, never inside the call that asked. A service posts its answer here, from any thread;
// the frame loop delivers what has been posted before the frame's input is handled.

#include <functional>

namespace Answers {

/// Queues an answer for the start of the next frame. Safe from any thread.
void Post(std::function<void()> answer);

/// Runs the answers posted so far, in the order posted; answers posted meanwhile wait for the next call. What an
/// answer throws is logged and the rest still run.
void Deliver();

/// How many answers wait (for tests).
size_t pending();

}  // namespace Answers
