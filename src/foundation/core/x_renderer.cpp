/*
 * Tests a renderer's box against a camera's view, and copies a window of a render texture into a
 * texture's pixels on the processor side.
 */
#include "foundation/core/x_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/render_texture.h"

namespace XRenderer {

bool IsVisibleFrom(Drawable& renderer, const Camera& camera) {
    return camera.frustum().Intersects(renderer.worldBounds());
}

void CopyToTexture2D(RenderTexture& rt, Texture2D& destination, Index2 offset) {
    // The whole render texture is read, whatever the size of the destination, so the cost follows
    // the source.
    std::vector<Color32> source = rt.ReadPixels();
    int width = destination.width(), height = destination.height();
    // Widening before the multiplication keeps the pixel count from overflowing an int.
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Positions outside the source repeat its nearest edge pixel: with a source 64 wide
            // and offset 60, column 10 asks for 70 and reads 63.
            int sx = std::clamp(offset.x + x, 0, rt.width() - 1), sy = std::clamp(offset.y + y, 0, rt.height() - 1);
            pixels[static_cast<size_t>(y) * width + x] = source[static_cast<size_t>(sy) * rt.width() + sx];
        }
    destination.SetPixels(pixels);
}

}  // namespace XRenderer
