/*
 * Lays out a string in whole pixels at the canvas's scale and gives its glyphs to the mesh in
 * canvas units. Each request packs what the layout depends on into a Key, and LayoutFor reuses the
 * result in its slot while the key stays equal. The shown text, the unwrapped width and the
 * wrapped height have a slot each, so measuring does not push out the layout that is drawn.
 */
#include "platform/ui/text.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/rect_transform.h"

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("bold", &Text::bold)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("truncate", &Text::truncate)
        .Field("bestFit", &Text::bestFit)
        .Field("bestFitMin", &Text::bestFitMin)
        .Field("bestFitMax", &Text::bestFitMax)
        .Field("lineSpacing", &Text::lineSpacing);
}

std::shared_ptr<UiTexture> Text::texture() const { return Fonts::Get().atlas().texture(); }

float Text::pixelsPerUnit() const {
    Canvas* root = nullptr;
    // The walk goes on to the root, so the outermost enabled canvas gives the scale; without one
    // it is 1.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root ? root->scaleFactor() : 1;
}

Text::Key Text::KeyFor(float ppu, Vec2 box, bool wrapLines, bool fit) const {
    Key key;
    key.text = text;
    key.font = font;
    key.bold = bold;
    key.richText = richText;
    key.wrap = wrapLines;
    key.bestFit = fit;
    // A font size of 14 at a scale of 1.5 is laid out at 21 pixels. With best fit the search
    // starts from `bestFitMax`, and `fontSize` plays no part.
    key.pixelSize = std::max(1, static_cast<int>(std::lround((fit ? bestFitMax : fontSize) * ppu)));
    key.bestFitMin = std::max(1, static_cast<int>(std::lround(bestFitMin * ppu)));
    key.lineSpacing = lineSpacing;
    key.alignment = alignment;
    key.box = box;
    // The colour is given to the characters during layout, so a new colour needs a new layout.
    key.color = drawColor();
    // Glyphs keep their places in the atlas, so a layout made for an older generation must not be
    // reused.
    key.atlasGeneration = Fonts::Get().atlas().generation();
    return key;
}

const LaidText& Text::LayoutFor(Slot slot, const Key& key) const {
    Cached& cached = cache_[slot];
    // The result is a reference into the slot; a later request for the same slot with another key
    // replaces what it shows.
    if (cached.valid && cached.key == key) return cached.laid;
    Fonts& fonts = Fonts::Get();
    std::vector<StyledChar> chars = RichText::Parse(key.text, key.color, key.bold, key.richText);
    TextStyle style;
    style.font = key.font;
    style.alignment = key.alignment;
    style.wrap = key.wrap;
    style.lineSpacing = key.lineSpacing;
    style.box = key.box;
    bool failed = false;
    auto layout = [&](int pixelSize) {
        style.pixelSize = pixelSize;
        // After one failure the size search and the second attempt get empty results at once,
        // without another error in the log.
        if (failed) return LaidText{};
        try {
            return LayoutText(chars, style, fonts);
        } catch (const std::runtime_error& error) {
            // A font that cannot be had leaves this text empty, not the frame: said once, until the text changes.
            Log::Error("{} (Text): {}", gameObject().path(), error.what());
            failed = true;
            return LaidText{};
        }
    };
    LaidText laid;
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint64_t generation = fonts.atlas().generation();
        laid = layout(key.pixelSize);
        if (key.bestFit && !laid.fits) {
            // The largest size that fits, by halving the range; the least size when none does.
            int lo = std::min(key.bestFitMin, key.pixelSize), hi = key.pixelSize - 1;
            LaidText best = layout(lo);
            while (lo < hi) {
                // Rounded up on purpose: with `lo` 4 and `hi` 5, rounding down would try 4 again
                // and never end. The halving relies on sizes below a fitting one fitting too.
                int mid = (lo + hi + 1) / 2;
                LaidText tried = layout(mid);
                if (tried.fits) {
                    lo = mid;
                    best = std::move(tried);
                } else {
                    hi = mid - 1;
                }
            }
            laid = best.pixelSize == lo ? std::move(best) : layout(lo);
        }
        // Glyphs drawn while the atlas grew or emptied itself have places of two generations: once more.
        if (fonts.atlas().generation() == generation) break;
    }
    cached.key = key;
    // Laying out may itself have changed the generation; keeping the one from `key` would make the
    // next equal request miss the cache.
    cached.key.atlasGeneration = fonts.atlas().generation();
    cached.laid = std::move(laid);
    cached.valid = true;
    return cached.laid;
}

const LaidText& Text::Laid() const {
    float ppu = pixelsPerUnit();
    return LayoutFor(Shown, KeyFor(ppu, rectTransform().rect().size * ppu, wrap, bestFit));
}

float Text::shownFontSize() const { return static_cast<float>(Laid().pixelSize) / pixelsPerUnit(); }

float Text::preferredSize(int axis) const {
    float ppu = pixelsPerUnit();
    // Best fit is off for both measures, as it would make the wanted size depend on the present
    // box. The height below does use the present width, so the width must be settled before the
    // height is asked for.
    if (axis == 0) return static_cast<float>(LayoutFor(Unwrapped, KeyFor(ppu, Vec2(0), false, false)).size.x) / ppu;
    Vec2 box(rectTransform().rect().size.x * ppu, 0);
    return static_cast<float>(LayoutFor(Wrapped, KeyFor(ppu, box, wrap, false)).size.y) / ppu;
}

void Text::Populate(UiMesh& mesh, float) {
    const LaidText& laid = Laid();
    float ppu = pixelsPerUnit();
    const Rect& r = rectTransform().rect();
    for (const LaidText::Glyph& g : laid.glyphs) {
        if (truncate) {
            // The line of the glyph must lie within the box.
            bool inside = true;
            // Positions count up from the box's lower edge. A line with its baseline at 3 and a
            // descent of -4 ends at -1 and is dropped whole; half a pixel of overhang is allowed
            // for rounding.
            for (const LaidText::Line& line : laid.lines)
                if (g.charIndex >= line.first && g.charIndex < line.first + line.count)
                    inside = line.baseline + laid.descent >= -0.5f;
            if (!inside) continue;
        }
        // The layout is in pixels from the box's minimum corner, so it is divided by the scale
        // before that corner is added.
        mesh.Quad({r.min + g.quad.min / ppu, g.quad.size / ppu}, g.uv, g.color);
    }
}
