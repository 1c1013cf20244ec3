/*
 * Keeps one process-wide table of layer names and of which layers touch, stored as one 32-bit mask
 * per layer. Every function in the Layers namespace reaches it through table(), which builds it on
 * first use in the same state that Reset restores.
 */
#include "platform/physics/layers.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace {

struct Table {
    std::array<std::string, Layers::Count> names;
    std::array<uint32_t, Layers::Count> collides;

    Table() { Reset(); }
    void Reset() {
        names.fill({});
        names[0] = "Default";
        collides.fill(Layers::AllMask);
    }
};

Table& table() {
    static Table instance;
    return instance;
}

void CheckIndex(int index, const char* what) {
    if (index < 0 || index >= Layers::Count)
        throw std::out_of_range(fmt::format("Layers::{}: layer {} is not in 0..31", what, index));
}

}  // namespace

namespace Layers {

void Define(int index, std::string_view name) {
    if (index < 1 || index >= Count)
        throw std::out_of_range(fmt::format("Layers::Define: layer {} (\"{}\") is not in 1..31", index, name));
    table().names[index] = std::string(name);
}

int NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const Table& t = table();
    // Define accepts a name already in use; the lowest index then wins.
    for (int i = 0; i < Count; ++i)
        if (t.names[i] == name) return i;
    return -1;
}

std::string_view LayerToName(int index) {
    if (index < 0 || index >= Count) return {};
    // The view points into the table, so it must not be kept across a Define of this layer or a
    // Reset.
    return table().names[index];
}

uint32_t MaskOf(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Names on layers 0 and 3 give binary 1001, which is 9.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void SetCollides(int a, int b, bool collides) {
    CheckIndex(a, "SetCollides");
    CheckIndex(b, "SetCollides");
    Table& t = table();
    // Both rows are written so that the matrix stays symmetric and Collides can read just one of
    // them.
    if (collides) {
        t.collides[a] |= 1u << b;
        t.collides[b] |= 1u << a;
    } else {
        t.collides[a] &= ~(1u << b);
        t.collides[b] &= ~(1u << a);
    }
}

bool Collides(int a, int b) {
    // Besides answering false instead of throwing, this keeps the shift below 32, beyond which it
    // would be undefined.
    if (a < 0 || a >= Count || b < 0 || b >= Count) return false;
    return (table().collides[a] >> b) & 1u;
}

uint32_t CollisionMask(int layer) { return layer >= 0 && layer < Count ? table().collides[layer] : 0; }

void Reset() { table().Reset(); }

}  // namespace Layers
