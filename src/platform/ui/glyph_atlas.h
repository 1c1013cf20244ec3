#pragma once
// One texture that holds every glyph the interface has drawn, packed in shelves: white texels whose alpha is the
// glyph's coverage, so text draws with the same shading as any picture. When it is full it doubles its height up to
// its limit, then starts again empty; either way its generation moves on, and what was laid out with older places
// must be laid out again.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/ui_texture.h"

class GlyphAtlas {
public:
    explicit GlyphAtlas(int width = 1024, int height = 512, int maxHeight = 2048);

    /// A place for a bitmap of this size (with a clear texel around it), lower left corner in texels; none when even
    /// a fresh atlas cannot hold it. May grow or clear the atlas.
    std::optional<glm::ivec2> Reserve(int width, int height);
    /// Copies coverage values (rows from the top, `pitch` bytes apart) into the texture at a reserved place.
    void Write(glm::ivec2 at, int width, int height, const uint8_t* coverage, int pitch);

    const std::shared_ptr<CpuTexture>& texture() const { return texture_; }
    /// Texture coordinates of a rectangle of texels.
    Rect UvOf(glm::ivec2 at, glm::ivec2 size) const;
    /// Moves on whenever places handed out before are no longer valid.
    uint64_t generation() const { return generation_; }
    /// Forgets every glyph.
    void Clear();

private:
    struct Shelf {
        int y, height, x;
    };

    std::shared_ptr<CpuTexture> texture_;
    std::vector<Shelf> shelves_;
    int maxHeight_;
    uint64_t generation_ = 1;
};
