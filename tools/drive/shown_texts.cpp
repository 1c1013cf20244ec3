/*
 * Lists what a player could read now: All walks the graphics of each root canvas, Shows drops
 * texts that can't be seen, and ShownCharacters reduces the rest to plain characters.
 */
#include "shown_texts.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace {

bool Shows(const Text& text, const Canvas& canvas) {
    if (!text.isActiveAndEnabled()) return false;
    const RectTransform& rect = text.rectTransform();
    const ElementState& state = rect.state();
    // The two alphas multiply, so either one at 0 hides the text.
    if (!state.drawn || state.alpha * text.color.a <= 0) return false;
    if (text.Laid().glyphs.empty()) return false;
    Rect box = rect.canvasRect();
    if (state.clipped && !state.clip.Overlaps(box)) return false;
    if (canvas.renderMode == CanvasMode::Overlay && !canvas.rectTransform().canvasRect().Overlaps(box)) return false;
    return true;
}

/// The characters shown, markup left out, blanks and line breaks folded into single blanks.
std::string ShownCharacters(const Text& text) {
    std::vector<StyledChar> styled = RichText::Parse(text.text, text.color, text.bold, text.richText);
    const LaidText& laid = text.Laid();
    size_t end = styled.size();
    // The last laid line marks where truncation cut the text: first 6 and count 5 give an end of
    // 11.
    if (!laid.lines.empty())
        end = std::min(end, static_cast<size_t>(laid.lines.back().first + laid.lines.back().count));
    std::u32string shown;
    for (size_t i = 0; i < end; ++i) {
        char32_t c = styled[i].c;
        bool blank = c == U' ' || c == U'\n' || c == U'\t' || c == U'\r';
        // Only the first blank of a run is kept, and none at the start: "\n a \n b" becomes "a b".
        if (!blank)
            shown += c;
        else if (!shown.empty() && shown.back() != U' ')
            shown += U' ';
    }
    if (!shown.empty() && shown.back() == U' ') shown.pop_back();
    return RichText::Encode(shown);
}

}  // namespace

std::vector<std::string> ShownTexts::All() {
    // Must come before the loop, since Shows tests rectangles, clips and glyphs that depend on the
    // layout.
    Canvas::RefreshAll();
    std::vector<std::string> texts;
    for (Canvas* canvas : Canvas::Roots())
        for (Graphic* graphic : canvas->graphics())
            if (auto* text = dynamic_cast<Text*>(graphic); text && Shows(*text, *canvas))
                texts.push_back(ShownCharacters(*text));
    return texts;
}
