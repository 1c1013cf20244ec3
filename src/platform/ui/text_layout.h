#pragma once
// Lays styled characters out in a box, in whole pixels: glyphs from the family's faces (falling back for characters
// it lacks), lines broken where the Unicode line-breaking rules allow (between words in Latin and Cyrillic, between
// characters in CJK, never before closing punctuation), a word longer than a line broken between characters, and the
// lines aligned in the box. Coordinates are pixels from the box's lower left corner, y up.

#include <span>
#include <string>
#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/rect.h"
#include "platform/ui/rich_text.h"

class Fonts;

struct TextStyle {
    std::string font = "Play";
    int pixelSize = 16;
    Alignment alignment = Alignment::UpperLeft;
    /// Breaks lines at the box's width; without, only at line feeds.
    bool wrap = true;
    /// Multiplies the distance between baselines.
    float lineSpacing = 1;
    /// Width and height of the box in pixels.
    Vec2 box{0};
};

struct LaidText {
    struct Glyph {
        Rect quad;  ///< pixels
        Rect uv;
        Color color;
        int charIndex = 0;
    };
    struct Line {
        int first = 0, count = 0;  ///< characters, trailing blanks and the line feed included
        int width = 0;             ///< pixels, trailing blanks left out
        int baseline = 0;          ///< pixels from the box's bottom
        int left = 0;              ///< pixels from the box's left edge
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    /// The caret's place before each character and after the last: pen x and the line's baseline, in pixels.
    std::vector<glm::ivec2> carets;
    /// The widest line and the height of all lines, in pixels.
    glm::ivec2 size{0};
    int pixelSize = 0;
    int ascent = 0, descent = 0, lineHeight = 0;
    /// Whether every line is as narrow as the box and all lines are as low as it.
    bool fits = true;
    /// The atlas generation the glyphs' places belong to.
    uint64_t atlasGeneration = 0;
};

/// Throws std::runtime_error when the family's font cannot be found.
LaidText LayoutText(std::span<const StyledChar> text, const TextStyle& style, Fonts& fonts);
