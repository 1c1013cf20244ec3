#pragma once
// Turns a refreshed canvas into few draws: every graphic's triangles, clipped to its masks on the CPU, carried to the
// output space (screen pixels for an overlay, world space for a world canvas), with group alpha applied, and grouped
// into batches of one texture each. Graphics may change places in the drawing order where that changes nothing on
// screen: a graphic goes one layer above every earlier graphic it overlaps that needs another texture, and each
// layer draws texture by texture, so a row of buttons with labels is two batches, not one per graphic.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_texture.h"

class Canvas;

struct UiVertex {
    Vec3 position;
    Vec2 uv;
    uint8_t color[4];  ///< r, g, b, a
};

struct UiBatch {
    /// Null for plain colour (a white texture).
    std::shared_ptr<UiTexture> texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct CanvasDraw {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;  ///< three a triangle
    std::vector<UiBatch> batches;   ///< in drawing order
};

/// The draws of a canvas as of its last refresh, into `draw` (whose buffers are reused).
void BatchCanvas(const Canvas& canvas, CanvasDraw& draw);
CanvasDraw BatchCanvas(const Canvas& canvas);
