/*
 * Keeps texels in memory and sends them to GL lazily. Edits touch only pixels_, Apply raises a
 * counter, and Prepare uploads when that counter differs from the one last uploaded. Filtering and
 * wrapping follow the same idea: they are compared with the values last applied. Images hold their
 * top row first, so FromImage and ToImage reverse the rows.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/render/render_error.h"
#include "platform/scene/type.h"

void Texture::Describe(Type<Texture>& type) {
    type.Field("filterMode", &Texture::filterMode).Field("wrapMode", &Texture::wrapMode);
}

Texture::~Texture() {
    if (texture_.live()) glDeleteTextures(1, &texture_.id);
}

void Texture::ApplySampling(bool force) {
    // A new GL texture needs force: GL's own default minifying filter expects mipmaps, and the
    // recorded values may already equal the wanted ones, which would skip the calls.
    if (!force && appliedFilter_ == filterMode && appliedWrap_ == wrapMode) return;
    GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    appliedFilter_ = filterMode;
    appliedWrap_ = wrapMode;
}

void Texture2D::Describe(Type<Texture2D>& type) { type.Base<Texture>(); }

// pixels_ is sized from the raised members, not the arguments, which relies on width_ and height_
// being declared before it.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::shared_ptr<Texture2D> Texture2D::FromImage(const Image& image) {
    auto texture = std::make_shared<Texture2D>(image.width, image.height);
    // Reverses the rows: in a picture 3 rows high, texture row 0 takes picture row 2.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + static_cast<ptrdiff_t>(image.height - 1 - y) * image.width, image.width,
                    texture->pixels_.begin() + static_cast<ptrdiff_t>(y) * image.width);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) {
    auto texture = FromImage(Image::Load(path));
    texture->name = path.stem().string();
    return texture;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres lie at halves: at width 4, u = 0.125 gives 0, exactly texel 0, while u = 0
    // gives -0.5, halfway between texels -1 and 0.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // floor, not a plain cast, which would turn -0.5 into 0 and make the blend weight negative.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto texel = [&](int x, int y) {
        if (wrapMode == TextureWrap::Repeat) {
            // The remainder keeps the sign in C++, hence the second step: at width 4, x = -1 gives
            // -1, then 3. When clamping, GetPixel handles texels outside.
            x = ((x % width_) + width_) % width_;
            y = ((y % height_) + height_) % height_;
        }
        return GetPixel(x, y).ToColor();
    };
    Color bottom = Color::Lerp(texel(x0, y0), texel(x0 + 1, y0), tx);
    Color top = Color::Lerp(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    // Writes outside are dropped, unlike reads, which clamp to the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixels(std::span<const Color32> pixels) {
    // The count must match exactly; on a mismatch the old texels stay untouched.
    if (pixels.size() != pixels_.size())
        throw std::invalid_argument(fmt::format("SetPixels on {}x{} texture {} needs {} texels, not {}", width_,
                                                height_, name, pixels_.size(), pixels.size()));
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::Resize(int width, int height, Color32 fill) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // The counter is not raised here, so a texture already uploaded keeps its old picture until
    // Apply, though width() and height() change at once.
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
}

Image Texture2D::ToImage() const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y)
        std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, width_,
                    image.pixels.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_);
    return image;
}

GLuint Texture2D::Prepare() {
    bool fresh = !texture_.live();
    if (fresh) {
        glGenTextures(1, &texture_.id);
        texture_.serial = Gl::CurrentSerial();
        // applied_ starts at 1 and only rises, so 0 forces an upload into the new texture.
        uploaded_ = 0;
    }
    // Must come before the upload and ApplySampling, which both act on the bound texture.
    glBindTexture(GL_TEXTURE_2D, texture_.id);
    if (uploaded_ != applied_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        uploaded_ = applied_;
    }
    ApplySampling(fresh);
    return texture_.id;
}
