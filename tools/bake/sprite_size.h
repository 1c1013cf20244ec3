#pragma once
// The size in pixels that an SVG source is drawn at: a comment "<!-- bake: size 64x48 -->" gives it, or else the
// width and height of its viewBox, rounded to whole pixels.

#include <string_view>

namespace Bake {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The largest side a sprite may have, against a typing slip that asks for a picture of gigabytes.
inline constexpr int kLargestSprite = 8192;

/// Throws BakeError when the SVG gives no size, gives a bad one, or has a "bake:" comment it does not understand.
PixelSize SpriteSize(std::string_view svg);

}  // namespace Bake
