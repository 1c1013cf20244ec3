#pragma once
// Counts the heap allocations of the test program, to show that a steady frame or step allocates nothing. The whole
// test program shares the one replaced global operator new.

#include <cstdint>

namespace Allocations {
/// Allocations made since the program started.
int64_t Count();
}  // namespace Allocations
