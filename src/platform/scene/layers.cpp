/*
 * Keeps one table of layer names for the whole program, filled through SetName and searched in
 * index order, so the lowest layer wins when two share a name.
 */
#include "platform/scene/layers.h"

#include <array>
#include <stdexcept>

namespace {
std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> table{"Default"};
    return table;
}

void Check(int index) {
    if (index < 0 || index >= Layers::kCount)
        throw std::out_of_range("layer " + std::to_string(index) + " is not in 0..31");
}
}  // namespace

void Layers::SetName(int index, std::string name) {
    Check(index);
    names()[index] = std::move(name);
}

const std::string& Layers::Name(int index) {
    Check(index);
    return names()[index];
}

std::optional<int> Layers::Find(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < kCount; ++i)
        if (names()[i] == name) return i;
    return std::nullopt;
}
