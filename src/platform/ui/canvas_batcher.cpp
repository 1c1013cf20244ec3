#include "platform/ui/canvas_batcher.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace {

/// One graphic's triangles in canvas space, ready to be placed in a batch.
struct Piece {
    std::vector<UiMeshVertex> vertices;
    std::vector<uint32_t> indices;
    UiTexture* key = nullptr;
    std::shared_ptr<UiTexture> texture;
    Rect bounds;
    int depth = 0;
    float alpha = 1;
    Vec2 snap{0};
};

UiMeshVertex Mix(const UiMeshVertex& a, const UiMeshVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

/// Cuts a triangle to the clip rectangle; the part left over as a fan of triangles.
void ClipTriangle(const UiMeshVertex (&triangle)[3], const Rect& clip, Piece& out) {
    std::vector<UiMeshVertex> polygon(triangle, triangle + 3), next;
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
                float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
                next.push_back(Mix(a, b, t));
            }
        }
        polygon.swap(next);
    }
    if (polygon.size() < 3) return;
    uint32_t first = static_cast<uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), polygon.begin(), polygon.end());
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
        out.indices.insert(out.indices.end(), {first, first + i, first + i + 1});
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Math::Clamp01(v) * 255)); }

CanvasDraw Build(const Canvas& canvas) {
    const bool overlay = canvas.renderMode == CanvasMode::Overlay;
    const float ppu = canvas.scaleFactor();
    const Mat4 toOutput = canvas.canvasToOutput();
    std::vector<Piece> pieces;
    UiMesh mesh;
    for (Graphic* graphic : canvas.graphics()) {
        const RectTransform& rect = graphic->rectTransform();
        const ElementState& state = rect.state();
        if (!state.drawn || state.alpha <= 0) continue;
        mesh.Clear();
        graphic->BuildMesh(mesh, ppu);
        if (mesh.empty()) continue;
        bool visible = false;
        for (const UiMeshVertex& v : mesh.vertices) visible = visible || v.color.a > 0;
        if (!visible) continue;

        Piece piece;
        piece.alpha = state.alpha;
        piece.texture = graphic->texture();
        piece.key = piece.texture.get();
        const Mat4& toCanvas = rect.toCanvas();
        if (overlay && canvas.pixelPerfect && graphic->snapsToPixels()) {
            Vec2 corner = Vec2(toOutput * toCanvas * Vec4(rect.rect().min, 0, 1));
            piece.snap = glm::round(corner) - corner;
        }
        for (UiMeshVertex& v : mesh.vertices) v.position = Vec2(toCanvas * Vec4(v.position, 0, 1));
        if (state.clipped) {
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                const UiMeshVertex triangle[3] = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                                  mesh.vertices[mesh.indices[i + 2]]};
                ClipTriangle(triangle, state.clip, piece);
            }
            if (piece.indices.empty()) continue;
        } else {
            piece.vertices = mesh.vertices;
            piece.indices = mesh.indices;
        }
        UiMesh bounds;
        bounds.vertices = piece.vertices;
        piece.bounds = bounds.Bounds();
        pieces.push_back(std::move(piece));
    }

    // Layers: above every earlier overlapping piece of another texture, beside those of the same one.
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (pieces[j].bounds.Overlaps(pieces[i].bounds))
                pieces[i].depth = std::max(pieces[i].depth, pieces[j].depth + (pieces[j].key != pieces[i].key ? 1 : 0));
    // Within a layer, textures in the order they first appear, each in drawing order.
    std::vector<UiTexture*> firstSeen;
    auto rank = [&](UiTexture* key) {
        auto it = std::find(firstSeen.begin(), firstSeen.end(), key);
        if (it == firstSeen.end()) {
            firstSeen.push_back(key);
            return firstSeen.size() - 1;
        }
        return static_cast<size_t>(it - firstSeen.begin());
    };
    std::vector<size_t> ranks(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) ranks[i] = rank(pieces[i].key);
    std::vector<size_t> sequence(pieces.size());
    for (size_t i = 0; i < sequence.size(); ++i) sequence[i] = i;
    std::sort(sequence.begin(), sequence.end(), [&](size_t a, size_t b) {
        if (pieces[a].depth != pieces[b].depth) return pieces[a].depth < pieces[b].depth;
        if (ranks[a] != ranks[b]) return ranks[a] < ranks[b];
        return a < b;
    });

    CanvasDraw draw;
    for (size_t i : sequence) {
        Piece& piece = pieces[i];
        if (draw.batches.empty() || draw.batches.back().texture.get() != piece.key)
            draw.batches.push_back({piece.texture, static_cast<uint32_t>(draw.indices.size()), 0});
        uint32_t first = static_cast<uint32_t>(draw.vertices.size());
        for (const UiMeshVertex& v : piece.vertices) {
            Vec3 p = Vec3(toOutput * Vec4(v.position, 0, 1));
            p.x += piece.snap.x;
            p.y += piece.snap.y;
            draw.vertices.push_back(
                {p, v.uv, {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a * piece.alpha)}});
        }
        for (uint32_t index : piece.indices) draw.indices.push_back(first + index);
        draw.batches.back().indexCount += static_cast<uint32_t>(piece.indices.size());
    }
    return draw;
}

}  // namespace

CanvasDraw BatchCanvas(const Canvas& canvas) {
    // Texts that drew new glyphs may have grown or emptied the atlas under texts made before them: once more.
    GlyphAtlas& atlas = Fonts::Get().atlas();
    uint64_t generation = atlas.generation();
    CanvasDraw draw = Build(canvas);
    if (atlas.generation() != generation) draw = Build(canvas);
    return draw;
}
