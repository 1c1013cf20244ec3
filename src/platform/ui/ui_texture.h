#pragma once
// What interface graphics draw from. UiTexture is a picture's identity and size as the batcher sees it; the drawing
// side turns it into a GL texture. CpuTexture keeps its texels in memory (the glyph atlas, pictures made in code) and
// counts its changes so that the drawing side knows when to send them again. UiSprite is a part of a texture with the
// border that slicing keeps unstretched.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"

class UiTexture {
public:
    UiTexture(int width, int height) : width_(width), height_(height) {}
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;
    virtual ~UiTexture() = default;

    int width() const { return width_; }
    int height() const { return height_; }

    /// The asset's name when content named it.
    std::string name;

protected:
    int width_, height_;
};

/// Texels in memory, RGBA with 8 bits each, rows from the bottom (as texture coordinates count).
class CpuTexture : public UiTexture {
public:
    /// `fill` is 0xRRGGBBAA.
    CpuTexture(int width, int height, uint32_t fill = 0);

    const std::vector<uint8_t>& texels() const { return texels_; }
    uint8_t* row(int y) { return texels_.data() + static_cast<size_t>(y) * width_ * 4; }
    /// A new size keeping the texels that fit; new ones take `fill` (0xRRGGBBAA).
    void Resize(int width, int height, uint32_t fill = 0);
    void Fill(uint32_t fill);
    /// Marks the texels as changed.
    void Touch() { ++version_; }
    uint64_t version() const { return version_; }

private:
    std::vector<uint8_t> texels_;
    uint64_t version_ = 1;
};

struct UiSprite {
    std::string name;
    std::shared_ptr<UiTexture> texture;
    /// x, y (from the bottom left), width and height in texels; zero width takes the whole texture.
    Rect rect;
    /// Left, bottom, right and top border in texels, kept unstretched by sliced images.
    Vec4 border{0};
    /// Texels that make one canvas unit.
    float pixelsPerUnit = 8;

    Rect texelRect() const;
    /// The texel rectangle as texture coordinates.
    Rect uvRect() const;
    /// The size in canvas units.
    Vec2 size() const { return texelRect().size / pixelsPerUnit; }
};
