#pragma once
// A callback without arguments or result: a completion handler, a timer's action, a deferred call.

#include <functional>

using Action = std::function<void()>;
