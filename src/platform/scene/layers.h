#pragma once
// The names of the 32 object layers, so that content can write `layer: enemies` rather than a number. Layer 0 is
// "Default"; the game names the others at start-up, before any content loads.

#include <optional>
#include <string>
#include <string_view>

namespace Layers {

inline constexpr int kCount = 32;

/// Names layer `index` (0..31); an empty name clears it.
void SetName(int index, std::string name);
/// The name of a layer; empty when it has none.
const std::string& Name(int index);
/// The layer of a name; nullopt when no layer has it.
std::optional<int> Find(std::string_view name);

}  // namespace Layers
