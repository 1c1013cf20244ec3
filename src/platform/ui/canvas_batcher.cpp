/*
 * Gathers each visible graphic's mesh into shared scratch buffers, cuts it where it is masked,
 * gives it a layer and a texture rank, then writes the pieces out in sorted order, opening a batch
 * where the texture changes. Clipping and overlap tests work in canvas space; the output
 * transform, pixel snap and group alpha wait for the final write. The scratch buffers are one
 * static set, so two batchings must not run at the same time.
 */
#include "platform/ui/canvas_batcher.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace {

/// One graphic's triangles in canvas space: a range of the scratch buffers, ready to be placed in a batch.
struct Piece {
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    // The raw pointer of `texture`, for comparing; pieces without a texture share the null key and
    // so can share a batch.
    UiTexture* key = nullptr;
    std::shared_ptr<UiTexture> texture;
    Rect bounds;
    // The layer, and within it the place of the texture in order of first appearance; both are
    // sort keys.
    int depth = 0;
    size_t rank = 0;
    float alpha = 1;
    // A shift of less than a pixel in output space, added after the transform.
    Vec2 snap{0};
};

/// Buffers kept from one batching to the next, so that a frame allocates nothing once they are large enough.
struct Scratch {
    UiMesh mesh;
    std::vector<UiMeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<size_t> sequence;
    std::vector<UiTexture*> firstSeen;
    // ClipTriangle reads one of these while it fills the other, then swaps them.
    std::vector<UiMeshVertex> polygon, next;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// The point at fraction t from a to b; uv and colour move along with the position, so a cut does
// not shift the picture or its shading.
UiMeshVertex Mix(const UiMeshVertex& a, const UiMeshVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

/// Cuts a triangle to the clip rectangle and appends the part left over as a fan of triangles, its indices counted
/// from `base`.
void ClipTriangle(const UiMeshVertex (&triangle)[3], const Rect& clip, Scratch& out, size_t base) {
    std::vector<UiMeshVertex>& polygon = out.polygon;
    std::vector<UiMeshVertex>& next = out.next;
    polygon.assign(triangle, triangle + 3);
    // Cuts by one side of the rectangle at a time: edges 0 and 1 are the least and greatest x, 2
    // and 3 the least and greatest y. Each cut works on what the last one left.
    for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
        int axis = edge / 2;
        bool keepAbove = edge % 2 == 0;
        float limit = keepAbove ? clip.min[axis] : clip.max()[axis];
        auto inside = [&](const UiMeshVertex& v) {
            return keepAbove ? v.position[axis] >= limit : v.position[axis] <= limit;
        };
        next.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const UiMeshVertex& a = polygon[i];
            const UiMeshVertex& b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) next.push_back(a);
            if (inside(a) != inside(b)) {
                // The ends lie on different sides of the limit, so the divisor is not zero. With a
                // at 4, b at 16 and the limit at 10, t is 6 / 12 = 0.5.
                float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
                next.push_back(Mix(a, b, t));
            }
        }
        polygon.swap(next);
    }
    if (polygon.size() < 3) return;
    auto first = static_cast<uint32_t>(out.vertices.size() - base);
    out.vertices.insert(out.vertices.end(), polygon.begin(), polygon.end());
    // The polygon is convex, so a fan from its first corner fills it: five corners give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
        out.indices.insert(out.indices.end(), {first, first + i, first + i + 1});
}

// Clamps before rounding, so values outside 0 to 1 cannot wrap around; 0.5 gives 127.5 and so 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Math::Clamp01(v) * 255)); }

void Build(const Canvas& canvas, CanvasDraw& draw) {
    const bool overlay = canvas.renderMode == CanvasMode::Overlay;
    const float ppu = canvas.scaleFactor();
    const Mat4 toOutput = canvas.canvasToOutput();
    Scratch& scratch = TheScratch();
    scratch.vertices.clear();
    scratch.indices.clear();
    scratch.pieces.clear();
    UiMesh& mesh = scratch.mesh;
    for (Graphic* graphic : canvas.graphics()) {
        const RectTransform& rect = graphic->rectTransform();
        const ElementState& state = rect.state();
        if (!state.drawn || state.alpha <= 0) continue;
        mesh.Clear();
        graphic->BuildMesh(mesh, ppu);
        if (mesh.empty()) continue;
        // A wholly transparent mesh is dropped before layering, so it cannot push later graphics
        // into a higher layer.
        bool visible = false;
        for (const UiMeshVertex& v : mesh.vertices) visible = visible || v.color.a > 0;
        if (!visible) continue;

        Piece piece;
        piece.alpha = state.alpha;
        piece.texture = graphic->texture();
        piece.key = piece.texture.get();
        piece.firstVertex = scratch.vertices.size();
        piece.firstIndex = scratch.indices.size();
        const Mat4& toCanvas = rect.toCanvas();
        // Pixels are the output unit for overlays alone. A corner at (10.3, 20.6) gives a snap of
        // (-0.3, 0.4), and the whole piece moves by it, keeping its size.
        if (overlay && canvas.pixelPerfect && graphic->snapsToPixels()) {
            Vec2 corner = Vec2(toOutput * toCanvas * Vec4(rect.rect().min, 0, 1));
            piece.snap = glm::round(corner) - corner;
        }
        for (UiMeshVertex& v : mesh.vertices) v.position = Vec2(toCanvas * Vec4(v.position, 0, 1));
        if (state.clipped) {
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const UiMeshVertex triangle[3] = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                                  mesh.vertices[mesh.indices[i + 2]]};
                ClipTriangle(triangle, state.clip, scratch, piece.firstVertex);
            }
        } else {
            scratch.vertices.insert(scratch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
            scratch.indices.insert(scratch.indices.end(), mesh.indices.begin(), mesh.indices.end());
        }
        piece.vertexCount = scratch.vertices.size() - piece.firstVertex;
        piece.indexCount = scratch.indices.size() - piece.firstIndex;
        // A piece clipped away entirely has no vertex for the bounds below to start from.
        if (piece.indexCount == 0) continue;
        // Bounds are taken after clipping, so hidden parts do not count as overlaps.
        Vec2 lo = scratch.vertices[piece.firstVertex].position, hi = lo;
        for (size_t i = piece.firstVertex; i < scratch.vertices.size(); ++i) {
            lo = glm::min(lo, scratch.vertices[i].position);
            hi = glm::max(hi, scratch.vertices[i].position);
        }
        piece.bounds = Rect::FromMinMax(lo, hi);
        scratch.pieces.push_back(std::move(piece));
    }

    // Layers: above every earlier overlapping piece of another texture, beside those of the same one.
    std::vector<Piece>& pieces = scratch.pieces;
    // Pieces stand in drawing order, so every depth read here is already final. An image, a label
    // on it and another image over that label get 0, 1 and 2. Overlapping pieces in one layer
    // therefore share a texture, which is what makes sorting by texture harmless.
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (pieces[j].bounds.Overlaps(pieces[i].bounds))
                pieces[i].depth = std::max(pieces[i].depth, pieces[j].depth + (pieces[j].key != pieces[i].key ? 1 : 0));
    // Within a layer, textures in the order they first appear, each in drawing order.
    scratch.firstSeen.clear();
    for (Piece& piece : pieces) {
        auto it = std::find(scratch.firstSeen.begin(), scratch.firstSeen.end(), piece.key);
        // The rank is read before the push, which may invalidate the iterator; a new texture gets
        // the list's old size.
        piece.rank = static_cast<size_t>(it - scratch.firstSeen.begin());
        if (it == scratch.firstSeen.end()) scratch.firstSeen.push_back(piece.key);
    }
    std::vector<size_t>& sequence = scratch.sequence;
    sequence.resize(pieces.size());
    for (size_t i = 0; i < sequence.size(); ++i) sequence[i] = i;
    // The last comparison keeps drawing order among equals, so overlapping pieces of one texture
    // stay right although std::sort is not stable.
    std::sort(sequence.begin(), sequence.end(), [&](size_t a, size_t b) {
        if (pieces[a].depth != pieces[b].depth) return pieces[a].depth < pieces[b].depth;
        if (pieces[a].rank != pieces[b].rank) return pieces[a].rank < pieces[b].rank;
        return a < b;
    });

    draw.vertices.clear();
    draw.indices.clear();
    draw.batches.clear();
    draw.vertices.reserve(scratch.vertices.size());
    draw.indices.reserve(scratch.indices.size());
    for (size_t i : sequence) {
        const Piece& piece = pieces[i];
        // Compared with the last batch whatever its layer, so a texture that ends one layer and
        // begins the next stays in one batch.
        if (draw.batches.empty() || draw.batches.back().texture.get() != piece.key)
            draw.batches.push_back({piece.texture, static_cast<uint32_t>(draw.indices.size()), 0});
        // Piece indices count from the piece's own first vertex, so one offset moves them to their
        // new place.
        auto first = static_cast<uint32_t>(draw.vertices.size());
        for (size_t k = piece.firstVertex; k < piece.firstVertex + piece.vertexCount; ++k) {
            const UiMeshVertex& v = scratch.vertices[k];
            Vec3 p = Vec3(toOutput * Vec4(v.position, 0, 1));
            p.x += piece.snap.x;
            p.y += piece.snap.y;
            draw.vertices.push_back(
                {p, v.uv, {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a * piece.alpha)}});
        }
        for (size_t k = piece.firstIndex; k < piece.firstIndex + piece.indexCount; ++k)
            draw.indices.push_back(first + scratch.indices[k]);
        draw.batches.back().indexCount += static_cast<uint32_t>(piece.indexCount);
    }
}

}  // namespace

void BatchCanvas(const Canvas& canvas, CanvasDraw& draw) {
    // Texts that drew new glyphs may have grown or emptied the atlas under texts made before them: once more.
    GlyphAtlas& atlas = Fonts::Get().atlas();
    // Read before the first pass, to notice a change made by it. Build empties `draw` first, so a
    // second pass replaces the first.
    uint64_t generation = atlas.generation();
    Build(canvas, draw);
    if (atlas.generation() != generation) Build(canvas, draw);
}

CanvasDraw BatchCanvas(const Canvas& canvas) {
    CanvasDraw draw;
    BatchCanvas(canvas, draw);
    return draw;
}
