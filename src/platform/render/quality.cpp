/*
 * Holds the two settings as globals, clamped on the way in, so that a reader may use the level as
 * an array index.
 */
#include "platform/render/quality.h"

#include <algorithm>

namespace {
int level = 0;
float resolutionScale = 1;
}  // namespace

namespace Quality {

int Level() { return level; }
void SetLevel(int value) { level = std::clamp(value, 0, kLevels - 1); }
float ResolutionScale() { return resolutionScale; }
void SetResolutionScale(float scale) { resolutionScale = std::clamp(scale, 0.25f, 1.0f); }

}  // namespace Quality
