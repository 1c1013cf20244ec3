/*
 * Turns styled characters into placed glyph quads, lines and caret positions. Each character is
 * looked up and measured first, then line ends are chosen from those advances and the allowed
 * breaks, then the lines are aligned in the box, and only then are quads and carets made. The
 * steps share arrays indexed by character (`chars`, `measured`, `breaks`), so an index means the
 * same character throughout, and glyphs carry it on as `charIndex`.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <linebreak.h>

#include "platform/ui/fonts.h"

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
bool IsLineFeed(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029'; }

// Line feeds keep the null face, so code that uses `face` has to skip them first.
struct Measured {
    FontFace* face = nullptr;
    uint32_t index = 0;
    int advance = 0;
};

}  // namespace

LaidText LayoutText(std::span<const StyledChar> text, const TextStyle& style, Fonts& fonts) {
    // The line-breaking library needs its tables set up once before use; the flag also covers
    // first calls from several threads.
    static std::once_flag started;
    std::call_once(started, init_linebreak);

    LaidText laid;
    laid.pixelSize = std::max(1, style.pixelSize);
    const int px = laid.pixelSize;
    GlyphAtlas& atlas = fonts.atlas();
    const size_t n = text.size();

    // One face's metrics serve every line, so bold or fallback characters do not change the
    // spacing.
    const FontFace::Metrics metrics = fonts.Face(style.font, false).MetricsAt(px);
    laid.ascent = metrics.ascent;
    laid.descent = metrics.descent;
    laid.lineHeight = static_cast<int>(std::lround(metrics.lineHeight * style.lineSpacing));

    std::vector<Measured> measured(n);
    std::u32string chars(n, U' ');
    for (size_t i = 0; i < n; ++i) {
        chars[i] = text[i].c;
        if (IsLineFeed(text[i].c)) continue;
        Fonts::Found found = fonts.Lookup(style.font, text[i].bold, text[i].c);
        measured[i] = {found.face, found.index, found.face->GlyphAt(found.index, px, atlas).advance};
    }
    std::vector<char> breaks(n);
    if (n) set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(chars.data()), n, "", breaks.data());

    // Lines, greedily: each takes characters until the next would pass the box's width, then ends at the last
    // place a break is allowed (or before that character when there is none). Blanks may hang past the edge.
    const bool wrapping = style.wrap && style.box.x > 0;
    // The small addition absorbs float error: a box of 99.995 pixels counts as 100, not 99.
    const int limit = static_cast<int>(std::floor(style.box.x + 0.01f));
    size_t start = 0;
    // An empty text still gets one line, which `lines.back()` below relies on.
    while (start < n || laid.lines.empty()) {
        int width = 0;
        size_t end = start;           // one past the line's last character
        size_t lastBreak = SIZE_MAX;  // the line may end after this character
        for (; end < n; ++end) {
            char32_t c = chars[end];
            if (IsLineFeed(c)) {
                ++end;
                break;
            }
            int advance = measured[end].advance;
            // `end > start` gives each line at least one character, so a box narrower than a glyph
            // cannot stall the loop. With a limit of 25 and advances of 10, "ab cd" reaches 30 on
            // the hanging blank, and "c" would make 40, so the line ends after the blank.
            if (wrapping && !IsBlank(c) && width + advance > limit && end > start) {
                if (lastBreak != SIZE_MAX) end = lastBreak + 1;
                break;
            }
            width += advance;
            if (breaks[end] == LINEBREAK_ALLOWBREAK || breaks[end] == LINEBREAK_MUSTBREAK) lastBreak = end;
        }
        // Measure the line as it stands after the break was chosen.
        int w = 0, ink = 0;
        // `ink` stops at the last character that is not blank: "ab " at 10 each has w = 30 but a
        // width of 20, so trailing blanks do not shift aligned text.
        for (size_t i = start; i < end; ++i) {
            if (IsLineFeed(chars[i])) continue;
            w += measured[i].advance;
            if (!IsBlank(chars[i])) ink = w;
        }
        laid.lines.push_back({static_cast<int>(start), static_cast<int>(end - start), ink, 0, 0});
        // Only an empty text gets here without a character taken.
        if (end == start) break;
        start = end;
        // A text that ends with a line feed has an empty last line.
        if (start == n && IsLineFeed(chars[n - 1])) laid.lines.push_back({static_cast<int>(n), 0, 0, 0, 0});
    }

    // Vertical placement of the block of lines, then each line's horizontal place.
    Vec2 align = AlignmentFraction(style.alignment);
    const int lineCount = static_cast<int>(laid.lines.size());
    const int blockHeight = laid.ascent - laid.descent + (lineCount - 1) * laid.lineHeight;
    const int boxHeight = static_cast<int>(std::floor(style.box.y + 0.01f));
    // For a block taller than the box the difference is negative, so top-aligned text keeps its
    // top edge and spills out below.
    const int bottom = static_cast<int>(std::lround((boxHeight - blockHeight) * align.y));
    int widest = 0;
    for (int l = 0; l < lineCount; ++l) {
        LaidText::Line& line = laid.lines[l];
        line.baseline = bottom + blockHeight - laid.ascent - l * laid.lineHeight;
        line.left = static_cast<int>(std::lround((style.box.x - line.width) * align.x));
        widest = std::max(widest, line.width);
    }
    laid.size = {widest, blockHeight};
    laid.fits = blockHeight <= boxHeight && widest <= limit;

    laid.carets.resize(n + 1);
    for (const LaidText::Line& line : laid.lines) {
        int pen = line.left;
        for (int i = line.first; i < line.first + line.count; ++i) {
            laid.carets[i] = {pen, line.baseline};
            if (IsLineFeed(chars[i])) continue;
            const Measured& m = measured[i];
            const FontFace::Glyph& g = m.face->GlyphAt(m.index, px, atlas);
            // Blanks and glyphs without pixels make no quad but still move the pen.
            if (g.size.x > 0 && !IsBlank(chars[i])) {
                Rect quad{Vec2(pen + g.bearing.x, line.baseline + g.bearing.y - g.size.y), Vec2(g.size)};
                laid.glyphs.push_back({quad, atlas.UvOf(g.atlasAt, g.size), text[i].color, i});
            }
            pen += m.advance;
        }
        // This is also the index of the next line's first character, which overwrites it, so the
        // caret at a wrap stands at the start of the next line.
        laid.carets[line.first + line.count] = {pen, line.baseline};
    }
    const LaidText::Line& last = laid.lines.back();
    if (last.count == 0) laid.carets[n] = {last.left, last.baseline};
    laid.atlasGeneration = atlas.generation();
    return laid;
}
