#pragma once
// The built-in English texts: what a key reads when the table lacks it. Fixed; 131 keys in the table's order.

#include <string>
#include <utility>
#include <vector>

namespace DefaultStrings {

/// The pairs of key and English text, in order.
const std::vector<std::pair<std::string, std::string>>& Pairs();

/// The English text of a key, or null when the built-in table lacks it.
const std::string* Find(const std::string& key);

}  // namespace DefaultStrings
