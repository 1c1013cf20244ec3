#pragma once
// Flat textured quads in pixels from the top left of the screen, drawn over the 3D picture in the order added and
// blended: the interface's panels, glyphs and icons. Quads that follow one another with the same texture become one
// draw.

#include <vector>

#include "platform/render/immediate_geometry.h"
#include "platform/render/texture.h"

class QuadBatch {
public:
    /// A rectangle (x, y, width, height in pixels) showing the texture's part `uv` (u0, v0, u1, v1; v counts
    /// from the bottom of the texture) tinted by `color`. No texture: plain colour.
    void Add(const Vec4& rect, const Color& color, Texture* texture = nullptr, const Vec4& uv = {0, 0, 1, 1});
    /// A quad of any shape: corners in order around it, each with its texture coordinates.
    void Add(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color, Texture* texture = nullptr);
    /// The same with a colour at each corner, blended across the quad (gradients, text with colour markup).
    void Add(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color32 (&colors)[4], Texture* texture = nullptr);
    void Clear();
    bool empty() const { return runs_.empty(); }

    struct Run {
        Texture* texture;
        size_t firstIndex;
        size_t indexCount;
    };
    const ImmediateGeometry& geometry() const { return geometry_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    ImmediateGeometry geometry_;
    std::vector<Run> runs_;
};
