#pragma once
// The interface's fonts: a small table of families (a regular and a bold file, and the family that supplies the
// characters a family lacks), the folders where the files are looked for, the faces opened from them with FreeType,
// and the glyphs drawn into the one glyph atlas at the pixel sizes that texts ask for.
//
// By default the table holds "Play" (Latin and Cyrillic) falling back to "WenQuanYi" (CJK), looked for in the
// system's font folders; the game points the table at the baked copies (assets/fonts, where they are named after
// the font: "Play.ttf", "Play Bold.ttf") with SetFolders.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/glyph_atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

/// One font file opened at its first face.
class FontFace {
public:
    FontFace(FT_LibraryRec_* library, const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    /// The glyph index of a character; 0 when the face lacks it.
    uint32_t Index(char32_t c) const;

    struct Metrics {
        int ascent = 0, descent = 0, lineHeight = 0;  ///< pixels; descent is below the baseline, so usually < 0
    };
    const Metrics& MetricsAt(int pixelSize);

    /// A glyph at a pixel size: its pen advance, its bitmap's offset from the pen (left, and top above the
    /// baseline) and size, and where the bitmap is in the atlas.
    struct Glyph {
        int advance = 0;
        glm::ivec2 bearing{0};
        glm::ivec2 size{0};
        glm::ivec2 atlasAt{0};
    };
    /// Draws the glyph into the atlas the first time it is asked for, at this atlas generation.
    const Glyph& GlyphAt(uint32_t index, int pixelSize, GlyphAtlas& atlas);

private:
    void SetSize(int pixelSize);

    FT_FaceRec_* face_ = nullptr;
    std::string path_;
    int sizeSet_ = 0;
    std::unordered_map<int, Metrics> metrics_;
    std::unordered_map<uint64_t, Glyph> glyphs_;  // (index << 16 | size)
    uint64_t atlasGeneration_ = 0;
};

class Fonts {
public:
    struct Family {
        std::string name;
        /// File names, the first found in the first folder that has one; the baked name before the system's.
        std::vector<std::string> regular;
        std::vector<std::string> bold;  ///< none: the regular file
        std::string fallback;           ///< family for characters this one lacks; empty for none
    };

    /// The fonts of the process, made with the default table on first use.
    static Fonts& Get();

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Where font files are looked for, in order; faces opened before stay open.
    void SetFolders(std::vector<std::string> folders);
    const std::vector<std::string>& folders() const { return folders_; }
    /// Adds a family or replaces the one of that name.
    void SetFamily(Family family);
    const Family* FindFamily(std::string_view name) const;

    /// The face of a family. Throws std::runtime_error naming the family and the folders when its file is not
    /// found or cannot be read.
    FontFace& Face(std::string_view family, bool bold);

    struct Found {
        FontFace* face = nullptr;
        uint32_t index = 0;  ///< 0: no family in the chain has the character (the first face's missing glyph)
    };
    /// The first face along the family's fallback chain that has the character.
    Found Lookup(std::string_view family, bool bold, char32_t c);

    GlyphAtlas& atlas() { return atlas_; }

private:
    std::string Locate(const std::vector<std::string>& files) const;

    FT_LibraryRec_* library_ = nullptr;
    std::vector<std::string> folders_;
    std::vector<Family> families_;
    std::unordered_map<std::string, std::unique_ptr<FontFace>> faces_;  // by path
    GlyphAtlas atlas_;
};
