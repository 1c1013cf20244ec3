#pragma once
// Pictures of the interface. UiImage draws a sprite: stretched over its rectangle (simple), in nine parts whose
// corners keep their size (sliced), or in part, as a bar or a clock hand sweeps it (filled). Without a sprite it is a
// rectangle of plain colour. RawImage draws any texture over its rectangle, through a rectangle of texture
// coordinates.

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/scene/codec.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<std::string_view, ImageType> list[] = {
        {"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}};
    static constexpr std::span<const std::pair<std::string_view, ImageType>> values{list};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<std::string_view, FillMethod> list[] = {
        {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial}};
    static constexpr std::span<const std::pair<std::string_view, FillMethod>> values{list};
};

/// A sprite is written as its asset name; the drawing side says how names become sprites.
template <>
struct Codec<std::shared_ptr<UiSprite>> {
    static constexpr bool mayHoldRefs = false;
    using Loader = std::function<std::shared_ptr<UiSprite>(std::string_view name)>;
    /// Sets how names become sprites; the loader throws ContentError for an unknown name.
    static void SetLoader(Loader loader);
    static void Read(const YAML::Node& node, std::shared_ptr<UiSprite>& value, ReadContext& ctx);
    static std::string Print(const std::shared_ptr<UiSprite>& value) { return value ? value->name : "none"; }
};

/// A picture is written as the name of a sprite, whose whole texture it is.
template <>
struct Codec<std::shared_ptr<UiTexture>> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, std::shared_ptr<UiTexture>& value, ReadContext& ctx);
    static std::string Print(const std::shared_ptr<UiTexture>& value) {
        return value ? (value->name.empty() ? "(picture)" : value->name) : "none";
    }
};

class UiImage : public Graphic, public LayoutSource {
public:
    static void Describe(Type<UiImage>& type);

    std::shared_ptr<UiSprite> sprite;
    ImageType imageType = ImageType::Simple;
    /// Simple images: the sprite keeps its shape, as large as fits, in the middle of the rectangle.
    bool preserveAspect = false;
    /// Sliced images: whether the middle part is drawn.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top,
    /// 3 left.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Divides the sprite's texels per unit for the borders: 2 draws sliced borders half as wide.
    float pixelsPerUnitMultiplier = 1;

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    std::shared_ptr<UiTexture> texture() const override { return sprite ? sprite->texture : nullptr; }

    float minSize(int) const override { return 0; }
    /// The sprite's own size; none without a sprite.
    float preferredSize(int axis) const override;
    float flexibleSize(int) const override { return -1; }

private:
    void Sliced(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color) const;
    void Filled(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color) const;
};

class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    std::shared_ptr<UiTexture> picture;
    /// x, y, width and height in texture coordinates.
    Vec4 uvRect{0, 0, 1, 1};

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;
    std::shared_ptr<UiTexture> texture() const override { return picture; }
};
