#pragma once
// The 32 layers a collider can be on, their names, and the table of which layers touch which. Layer 0 is "Default";
// content names the others. A layer mask has bit `layer` set for each layer it includes. The table is one for the
// whole game and every pair of layers touches until told otherwise.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Layers {

inline constexpr int Count = 32;
inline constexpr uint32_t AllMask = 0xffffffffu;

/// Names layer `index` (1..31; 0 keeps "Default"). Throws std::out_of_range for another index.
void Define(int index, std::string_view name);
/// The layer with this name, or -1 when none has it.
int NameToLayer(std::string_view name);
/// The name of a layer, empty when it has none or the index is out of range.
std::string_view LayerToName(int index);

/// The mask of the named layers; names that no layer has add nothing.
uint32_t MaskOf(std::initializer_list<std::string_view> names);
template <class... Names>
uint32_t Mask(const Names&... names) {
    return MaskOf({std::string_view(names)...});
}

/// Whether colliders on layers a and b can touch; symmetric.
void SetCollides(int a, int b, bool collides);
bool Collides(int a, int b);
/// The layers that touch `layer`, as a mask.
uint32_t CollisionMask(int layer);

/// Forgets every name but "Default" and lets every pair touch again.
void Reset();

}  // namespace Layers
