/*
 * Folds the bytes into one number in order, so empty input gives the bare starting value.
 */
#include "bake/content_hash.h"

#include <cstdint>

#include <fmt/format.h>

namespace Bake {

std::string ContentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace Bake
