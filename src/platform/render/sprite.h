#pragma once
// A picture cut from a texture for sprite renderers and interface images: the rectangle in texels, the pivot (0..1 of
// the rectangle, the point that sits at the object's position), how many texels make one unit of the world (or of an
// interface canvas) and the border that sliced images keep unstretched. A sprite named in content is its picture file
// (sprites/coin.png, baked from sprites/coin.svg); a file of the same name ending in .yaml beside the source, such as
// sprites/coin.yaml, sets these fields: `{border: 12, pixelsPerUnit: 8}`.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"

class Sprite {
public:
    static constexpr std::string_view kAssetKind = "sprite";
    using AssetBase = Sprite;
    static void Describe(Type<Sprite>& type);

    /// The whole of `texture`, pivot in the middle.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

    std::string name;
    std::shared_ptr<Texture> texture;
    /// x, y (from the bottom left), width and height in texels; a zero width takes the whole texture.
    Vec4 rect{0};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// Left, bottom, right and top, in texels.
    Vec4 border{0};

    /// The rectangle in texels, the whole texture for a zero width.
    Vec4 pixelRect() const;
    /// The size in world units.
    Vec2 size() const;
};
