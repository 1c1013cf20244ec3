/*
 * Makes one quad per sprite. Corners places its four corners in the world, and both worldBounds
 * and Build start from them, so the box matches what is drawn. Without a sprite the quad is a unit
 * square centred on the object.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/asset_store.h"
#include "platform/render/immediate_geometry.h"
#include "platform/scene/type.h"

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Corners(Vec3 (&corners)[4]) {
    Vec2 size = sprite ? sprite->size() : Vec2(1);
    Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    // Puts the pivot at the local origin: a size of (2, 1) with pivot (0.5, 0) runs from (-1, 0)
    // to (1, 1).
    Vec2 low = -pivot * size, high = (Vec2(1) - pivot) * size;
    const Mat4& m = transform().localToWorld();
    // Bottom left, top left, top right, bottom right; Build pairs its texture coordinates with
    // this order.
    const Vec2 local[4] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(m * Vec4(local[i], 0, 1));
}

Bounds SpriteRenderer::worldBounds() {
    Vec3 corners[4];
    Corners(corners);
    // Starts at a corner, since a box started at zero would stretch to the world's origin.
    Bounds b{corners[0], Vec3(0)};
    for (const Vec3& c : corners) b.Encapsulate(c);
    return b;
}

void SpriteRenderer::Build(ImmediateGeometry& out, const Vec3&) {
    Vec3 corners[4];
    Corners(corners);
    Vec4 uv{0, 0, 1, 1};
    if (sprite && sprite->texture) {
        Vec4 r = sprite->pixelRect();
        float w = static_cast<float>(sprite->texture->width()), h = static_cast<float>(sprite->texture->height());
        // Texels to 0..1: the rectangle (32, 0, 32, 64) of a 64x64 texture gives (0.5, 0, 1, 1).
        uv = {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
    }
    // Flipping swaps texture coordinates only, so the corners and the bounds stay where they are.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    Color32 c = Color32::From(color);
    Vec3 normal = -transform().forward();
    uint32_t a = out.AddVertex(corners[0], {uv.x, uv.y}, c, normal);
    out.AddVertex(corners[1], {uv.x, uv.w}, c, normal);
    out.AddVertex(corners[2], {uv.z, uv.w}, c, normal);
    out.AddVertex(corners[3], {uv.z, uv.y}, c, normal);
    out.AddQuad(a, a + 1, a + 2, a + 3);
}
