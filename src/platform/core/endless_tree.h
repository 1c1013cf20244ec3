#pragma once
// yaml-cpp lets an alias stand inside the node that it names, which makes a tree without end: whatever then walks the
// document never comes back. A reader of YAML asks here first.

#include <optional>

#include <yaml-cpp/yaml.h>

/// Where the first node that stands inside itself begins (depth first), or nullopt for a tree that ends.
std::optional<YAML::Mark> FindEndlessNode(const YAML::Node& root);

/// The message for such a node.
inline constexpr const char* kEndlessNodeMessage = "an alias stands inside the node that it names";
