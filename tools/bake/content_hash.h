#pragma once
// The hash that tells whether a file's content changed since the last bake: 64-bit FNV-1a, as 16 hex digits.

#include <string>
#include <string_view>

namespace Bake {

std::string ContentHash(std::string_view bytes);

}  // namespace Bake
