#pragma once
// The drawing quality that the settings choose. Level 0: hard sun shadows from a smaller map, no antialiasing.
// Level 1: soft shadows from a larger map, and 4x multisampling. The resolution scale shrinks the 3D picture
// (0.25..1 of the target's pixels); the interface is always drawn at full size.

namespace Quality {

inline constexpr int kLevels = 2;

int Level();
/// Clamped to 0..kLevels-1.
void SetLevel(int level);
float ResolutionScale();
void SetResolutionScale(float scale);

}  // namespace Quality
