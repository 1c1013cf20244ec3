/*
 * Packs bitmaps left to right on shelves stacked from the bottom of the texture. A caller reserves
 * a place, then writes coverage there, and compares generations to learn whether its older places
 * still hold.
 */
#include "platform/ui/glyph_atlas.h"

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : texture_(std::make_shared<CpuTexture>(width, height, 0xffffff00u)), maxHeight_(maxHeight) {}

std::optional<glm::ivec2> GlyphAtlas::Reserve(int width, int height) {
    int w = width + 1, h = height + 1;  // one clear texel to the right and above
    int W = texture_->width();
    if (w > W || h > maxHeight_) return std::nullopt;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A shelf takes a glyph that fills at least three quarters of its height, so little is
        // wasted. A glyph with h = 16 opens a shelf of 18, which then takes heights from 14 to 18
        // but not 13.
        for (Shelf& shelf : shelves_)
            if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= W) {
                glm::ivec2 at(shelf.x, shelf.y);
                shelf.x += w;
                return at;
            }
        int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        // A new shelf a little taller than the glyph, so that glyphs of nearby sizes share it.
        int shelfHeight = h + h / 8;
        if (top + shelfHeight <= texture_->height()) {
            shelves_.push_back({top, shelfHeight, w});
            return glm::ivec2(0, top);
        }
        // Growing keeps the shelves, but texture coordinates worked out for the old height no
        // longer fit, so the generation moves on here too.
        if (texture_->height() * 2 <= maxHeight_) {
            texture_->Resize(W, texture_->height() * 2, 0xffffff00u);
            ++generation_;
        } else {
            Clear();
        }
    }
    return std::nullopt;
}

void GlyphAtlas::Write(glm::ivec2 at, int width, int height, const uint8_t* coverage, int pitch) {
    for (int r = 0; r < height; ++r) {
        // Coverage comes top row first while texture rows count from the bottom: of 3 rows, the
        // first goes to at.y + 2.
        uint8_t* row = texture_->row(at.y + height - 1 - r) + at.x * 4;
        const uint8_t* from = coverage + static_cast<ptrdiff_t>(r) * pitch;
        for (int x = 0; x < width; ++x) {
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = from[x];
        }
    }
    texture_->Touch();
}

Rect GlyphAtlas::UvOf(glm::ivec2 at, glm::ivec2 size) const {
    Vec2 scale(1.0f / texture_->width(), 1.0f / texture_->height());
    return {Vec2(at) * scale, Vec2(size) * scale};
}

void GlyphAtlas::Clear() {
    texture_->Fill(0xffffff00u);
    shelves_.clear();
    ++generation_;
}
