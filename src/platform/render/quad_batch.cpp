/*
 * Gathers quads into one shared vertex and index list, with a run for each stretch that shares a
 * texture; every form of Add ends in the one that takes four colours.
 */
#include "platform/render/quad_batch.h"

void QuadBatch::Add(const Vec4& rect, const Color& color, Texture* texture, const Vec4& uv) {
    // Bottom left first, then clockwise: {10, 20, 30, 40} gives (10, 60), (10, 20), (40, 20), (40,
    // 60). The lower edge takes v0, as y counts down and v up.
    const Vec2 corners[4] = {
        {rect.x, rect.y + rect.w}, {rect.x, rect.y}, {rect.x + rect.z, rect.y}, {rect.x + rect.z, rect.y + rect.w}};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    Add(corners, uvs, color, texture);
}

void QuadBatch::Add(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color, Texture* texture) {
    Color32 c = Color32::From(color);
    const Color32 colors[4] = {c, c, c, c};
    Add(corners, uvs, colors, texture);
}

void QuadBatch::Add(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color32 (&colors)[4], Texture* texture) {
    auto first = static_cast<uint32_t>(geometry_.vertices.size());
    for (int i = 0; i < 4; ++i) geometry_.AddVertex(Vec3(corners[i], 0), uvs[i], colors[i], {0, 0, -1});
    size_t start = geometry_.indices.size();
    geometry_.AddQuad(first, first + 1, first + 2, first + 3);
    // Only the last run is compared, which keeps the drawing order: textures A, B, A make three
    // runs.
    if (!runs_.empty() && runs_.back().texture == texture)
        runs_.back().indexCount += 6;
    else
        runs_.push_back({texture, start, 6});
}

void QuadBatch::Clear() {
    geometry_.Clear();
    runs_.clear();
}
