#pragma once
// Pictures that materials sample: Texture is what every kind shares (size, filtering, wrapping, the GL texture);
// Texture2D holds its texels in memory, readable and writable, and sends them to GL on Apply. Rows count from the
// bottom, as texture coordinates do: texel (0, 0) is the bottom left.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/color32.h"
#include "platform/render/gl.h"
#include "platform/render/image.h"
#include "platform/scene/codec.h"

template <class T>
class Type;

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

template <>
struct EnumNames<FilterMode> {
    static constexpr std::pair<std::string_view, FilterMode> list[] = {{"point", FilterMode::Point},
                                                                       {"bilinear", FilterMode::Bilinear}};
    static constexpr std::span<const std::pair<std::string_view, FilterMode>> values{list};
};
template <>
struct EnumNames<TextureWrap> {
    static constexpr std::pair<std::string_view, TextureWrap> list[] = {{"repeat", TextureWrap::Repeat},
                                                                        {"clamp", TextureWrap::Clamp}};
    static constexpr std::span<const std::pair<std::string_view, TextureWrap>> values{list};
};

class Texture {
public:
    static constexpr std::string_view kAssetKind = "texture";
    using AssetBase = Texture;
    static void Describe(Type<Texture>& type);

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrap wrapMode = TextureWrap::Repeat;

    virtual int width() const = 0;
    virtual int height() const = 0;

    /// The GL texture, made or refreshed as needed; needs a current context. For the renderer.
    virtual GLuint Prepare() = 0;

protected:
    /// Sets filtering and wrapping on the bound texture when they changed since the last time.
    void ApplySampling(bool force);

    Gl::Name texture_;

private:
    FilterMode appliedFilter_ = FilterMode::Bilinear;
    TextureWrap appliedWrap_ = TextureWrap::Repeat;
};

class Texture2D : public Texture {
public:
    static void Describe(Type<Texture2D>& type);

    /// A texture of the given size, filled with `fill`.
    explicit Texture2D(int width = 1, int height = 1, Color32 fill = {255, 255, 255, 255});
    /// The texels of a picture (top row first), turned so that rows count from the bottom.
    static std::shared_ptr<Texture2D> FromImage(const Image& image);
    /// Loads a picture file. Throws RenderError naming the file when it is missing or damaged.
    static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);

    int width() const override { return width_; }
    int height() const override { return height_; }

    /// The texel at (x, y), clamped to the edges.
    Color32 GetPixel(int x, int y) const;
    /// The colour at texture coordinates (u, v), blended between the four nearest texels, with the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color32 color);
    void SetPixel(int x, int y, const Color& color) { SetPixel(x, y, Color32::From(color)); }
    /// Replaces every texel; `pixels` holds width * height of them, rows from the bottom.
    void SetPixels(std::span<const Color32> pixels);
    std::span<const Color32> pixels() const { return pixels_; }
    /// A new size; the texels become `fill`.
    void Resize(int width, int height, Color32 fill = {});
    /// Sends the texels to GL at the next draw; changes made since the last Apply are not shown before it.
    void Apply() { ++applied_; }
    /// The texels as a picture, top row first.
    Image ToImage() const;

    GLuint Prepare() override;

private:
    int width_, height_;
    std::vector<Color32> pixels_;
    uint64_t applied_ = 1, uploaded_ = 0;
};
