/*
 * Walks a YAML tree depth first, comparing each node by identity with the ancestors still open,
 * and stops at the first match.
 */
#include "platform/core/endless_tree.h"

#include <vector>

namespace {

std::optional<YAML::Mark> Find(const YAML::Node& node, std::vector<YAML::Node>& above) {
    for (const YAML::Node& outer : above)
        if (outer.is(node)) return node.Mark();
    if (!node.IsMap() && !node.IsSequence()) return std::nullopt;
    above.push_back(node);
    std::optional<YAML::Mark> found;
    for (const auto& entry : node) {
        if (!node.IsMap())
            found = Find(entry, above);
        else if (!(found = Find(entry.first, above)))
            found = Find(entry.second, above);
        if (found) break;
    }
    // Only ancestors stay listed, so an anchor aliased twice side by side is not reported.
    above.pop_back();
    return found;
}

}  // namespace

std::optional<YAML::Mark> FindEndlessNode(const YAML::Node& root) {
    std::vector<YAML::Node> above;
    return Find(root, above);
}
