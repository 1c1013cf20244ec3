/*
 * Finds font files by family and weight, opens each with FreeType once, and turns characters into
 * glyphs in the shared atlas. A text goes from Lookup, which picks a face and a glyph index, to
 * GlyphAt, which draws that glyph at a pixel size or returns the one it cached. Faces are kept by
 * path for the life of Fonts and use its FreeType library, so they must go before it does. Each
 * face also remembers the atlas generation its cached glyphs belong to, and drops them when the
 * atlas has moved on.
 */
#include "platform/ui/fonts.h"

#include <filesystem>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>
#include <fmt/ranges.h>

FontFace::FontFace(FT_LibraryRec_* library, const std::string& path) : path_(path) {
    if (FT_Error error = FT_New_Face(library, path.c_str(), 0, &face_))
        throw std::runtime_error(fmt::format("cannot read the font {} (FreeType error {})", path, error));
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
}

uint32_t FontFace::Index(char32_t c) const { return FT_Get_Char_Index(face_, c); }

// A FreeType face has one current size, shared by everything read from it, so metrics and glyph
// loads must pass through here first. The width of 0 means the same as the height.
void FontFace::SetSize(int pixelSize) {
    if (sizeSet_ == pixelSize) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    sizeSet_ = pixelSize;
}

// The reference stays good while other sizes are added, because an unordered_map does not move its
// elements.
const FontFace::Metrics& FontFace::MetricsAt(int pixelSize) {
    auto it = metrics_.find(pixelSize);
    if (it != metrics_.end()) return it->second;
    SetSize(pixelSize);
    const FT_Size_Metrics& m = face_->size->metrics;
    Metrics metrics;
    // FreeType gives these in 64ths of a pixel. Ascent rounds up and descent rounds down so that
    // no part of a line is cut: 700 becomes 11 and -150 becomes -3. The height rounds to the
    // nearest pixel: 850 becomes 13, which the next step raises to 14, the 11 + 3 the line really
    // needs.
    metrics.ascent = static_cast<int>((m.ascender + 63) >> 6);
    metrics.descent = static_cast<int>(m.descender >> 6);
    metrics.lineHeight = static_cast<int>((m.height + 32) >> 6);
    if (metrics.lineHeight < metrics.ascent - metrics.descent) metrics.lineHeight = metrics.ascent - metrics.descent;
    return metrics_.emplace(pixelSize, metrics).first->second;
}

// The reference points into glyphs_, so copy what you need before asking this face for another
// glyph: that call may empty the map.
const FontFace::Glyph& FontFace::GlyphAt(uint32_t index, int pixelSize, GlyphAtlas& atlas) {
    if (atlasGeneration_ != atlas.generation()) {
        glyphs_.clear();
        atlasGeneration_ = atlas.generation();
    }
    // The size takes the low 16 bits and the index the bits above: glyph 5 at 20 pixels has the
    // key 5 * 65536 + 20.
    uint64_t key = (uint64_t(index) << 16) | uint64_t(pixelSize & 0xffff);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    SetSize(pixelSize);
    Glyph glyph;
    // A glyph that fails to load or render is still cached, with zero advance and size, so it is
    // not tried again until the atlas generation changes.
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) == 0 &&
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        FT_GlyphSlot slot = face_->glyph;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        glyph.size = {static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
        // A space has an advance but no bitmap, so it takes no room in the atlas.
        if (glyph.size.x > 0 && glyph.size.y > 0) {
            std::optional<glm::ivec2> at = atlas.Reserve(glyph.size.x, glyph.size.y);
            if (atlas.generation() != atlasGeneration_) {
                // The atlas grew or was emptied to make room: every place handed out before is gone.
                glyphs_.clear();
                atlasGeneration_ = atlas.generation();
            }
            if (at) {
                glyph.atlasAt = *at;
                atlas.Write(*at, glyph.size.x, glyph.size.y, slot->bitmap.buffer, slot->bitmap.pitch);
            } else {
                // Without a place the glyph keeps its advance, so the text keeps its spacing, but
                // it has nothing to draw.
                glyph.size = {0, 0};
            }
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

Fonts& Fonts::Get() {
    // Built on the first call; if the constructor throws, the next call tries again.
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() {
    if (FT_Error error = FT_Init_FreeType(&library_))
        throw std::runtime_error(fmt::format("cannot start FreeType (error {})", error));
    folders_ = {"/usr/share/fonts/truetype/play", "/usr/share/fonts/truetype/wqy"};
    // Neither a bold file nor a fallback is given for WenQuanYi: bold requests get its regular
    // file, and the chain from Play ends there.
    families_ = {{"Play", {"Play.ttf", "Play-Regular.ttf"}, {"Play Bold.ttf", "Play-Bold.ttf"}, "WenQuanYi"},
                 {"WenQuanYi", {"WenQuanYi Micro Hei.ttc", "wqy-microhei.ttc"}, {}, ""}};
}

Fonts::~Fonts() {
    // Closing a face needs a live library, and FT_Done_FreeType would free any faces still open,
    // so the faces go first.
    faces_.clear();
    if (library_) FT_Done_FreeType(library_);
}

void Fonts::SetFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }

// Adding a family may move the whole table, so a pointer from FindFamily must not be kept across
// this call.
void Fonts::SetFamily(Family family) {
    for (Family& f : families_)
        if (f.name == family.name) {
            f = std::move(family);
            return;
        }
    families_.push_back(std::move(family));
}

const Fonts::Family* Fonts::FindFamily(std::string_view name) const {
    for (const Family& f : families_)
        if (f.name == name) return &f;
    return nullptr;
}

std::string Fonts::Locate(const std::vector<std::string>& files) const {
    for (const std::string& folder : folders_)
        for (const std::string& file : files) {
            std::filesystem::path path = std::filesystem::path(folder) / file;
            // With an error code, a folder that is missing or cannot be read counts as not having
            // the file, and the search goes on instead of throwing.
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error)) return path.string();
        }
    return {};
}

// The path is looked up on every call, so new folders or a replaced family take effect at once.
// Families or weights that lead to the same file share one face.
FontFace& Fonts::Face(std::string_view familyName, bool bold) {
    const Family* family = FindFamily(familyName);
    if (!family) throw std::runtime_error(fmt::format("no font family is called {}", familyName));
    const std::vector<std::string>& files = bold && !family->bold.empty() ? family->bold : family->regular;
    std::string path = Locate(files);
    if (path.empty())
        throw std::runtime_error(fmt::format("no file of the font family {} ({}) is in any of the folders {}",
                                             familyName, fmt::join(files, ", "), fmt::join(folders_, ", ")));
    auto it = faces_.find(path);
    if (it == faces_.end()) it = faces_.emplace(path, std::make_unique<FontFace>(library_, path)).first;
    return *it->second;
}

Fonts::Found Fonts::Lookup(std::string_view familyName, bool bold, char32_t c) {
    FontFace& first = Face(familyName, bold);
    if (uint32_t index = first.Index(c)) return {&first, index};
    const Family* family = FindFamily(familyName);
    // A chain that comes back to a family already passed ends there.
    for (int hops = 0; family && !family->fallback.empty() && hops < 8; ++hops) {
        // The hop count bounds the chain: if A falls back to B and B to A, the loop ends after
        // eight steps and the first face's glyph 0 is returned. A fallback family that is not in
        // the table makes Face throw.
        FontFace& face = Face(family->fallback, bold);
        if (uint32_t index = face.Index(c)) return {&face, index};
        family = FindFamily(family->fallback);
    }
    return {&first, 0};
}
