#pragma once
// A text of the interface: laid out in its rectangle with a font family at a size in canvas units, drawn from the
// glyph atlas at the pixel size it covers on screen, so it stays sharp at any resolution. Colour markup applies when
// `richText`; `bestFit` shrinks the size (down to `bestFitMin`) until the text fits its rectangle.

#include <string>

#include "platform/ui/alignment.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Type<Text>& type);

    std::string text;
    std::string font = "Play";
    bool bold = false;
    /// Canvas units from one line's baseline to the next, before `lineSpacing`.
    float fontSize = 8;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;
    bool wrap = true;
    /// Leaves out lines that reach below the rectangle.
    bool truncate = false;
    bool bestFit = false;
    float bestFitMin = 4;
    float bestFitMax = 16;
    float lineSpacing = 1;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    std::shared_ptr<UiTexture> texture() const override;
    bool snapsToPixels() const override { return true; }

    float minSize(int) const override { return 0; }
    /// x: the width of the text without wrapping; y: its height wrapped at the rectangle's width.
    float preferredSize(int axis) const override;
    float flexibleSize(int) const override { return -1; }

    /// The layout in the rectangle at its canvas's pixel size (best fit applied), in pixels of that size.
    const LaidText& Laid() const;
    /// Pixels per canvas unit where the text is drawn.
    float pixelsPerUnit() const;
    /// The size the text is shown at, in canvas units, after best fit.
    float shownFontSize() const;

private:
    struct Key {
        std::string text, font;
        bool bold = false, richText = true, wrap = true, bestFit = false;
        int pixelSize = 0, bestFitMin = 0;
        float lineSpacing = 1;
        Alignment alignment = Alignment::UpperLeft;
        Vec2 box{0};
        Color color;
        uint64_t atlasGeneration = 0;
        bool operator==(const Key&) const = default;
    };
    struct Cached {
        Key key;
        LaidText laid;
        bool valid = false;
    };
    enum Slot { Shown, Unwrapped, Wrapped };

    Key KeyFor(float pixelsPerUnit, Vec2 box, bool wrapLines, bool fit) const;
    const LaidText& LayoutFor(Slot slot, const Key& key) const;

    mutable Cached cache_[3];
};
