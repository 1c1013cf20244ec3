/*
 * Keeps a colour texture, an optional depth buffer and the framebuffer that joins them. SetSize
 * only records numbers; Framebuffer and Prepare both go through Make, which compares them with the
 * size last made and rebuilds on a difference. Reading back goes the same way, so a size changed
 * after drawing loses the picture.
 */
#include "platform/render/render_texture.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/render/render_error.h"
#include "platform/scene/type.h"

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>()
        .Property<int>("width", &RenderTexture::width, &RenderTexture::SetWidth)
        .Property<int>("height", &RenderTexture::height, &RenderTexture::SetHeight)
        .Field("depth", &RenderTexture::depthBits_);
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depthBits_(depthBits) {
    wrapMode = TextureWrap::Clamp;
}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::SetSize(int width, int height) {
    // Clamped because a framebuffer attachment cannot have a zero size: SetSize(0, -5) gives 1x1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void RenderTexture::Release() {
    if (framebuffer_.live()) glDeleteFramebuffers(1, &framebuffer_.id);
    if (depth_.live()) glDeleteRenderbuffers(1, &depth_.id);
    if (texture_.live()) glDeleteTextures(1, &texture_.id);
    // Emptied, so that Make and a second Release do not take the deleted names for live ones.
    framebuffer_ = depth_ = texture_ = {};
}

void RenderTexture::Make() {
    if (framebuffer_.live() && madeWidth_ == width_ && madeHeight_ == height_) return;
    Release();
    uint32_t serial = Gl::CurrentSerial();
    glGenTextures(1, &texture_.id);
    texture_.serial = serial;
    glBindTexture(GL_TEXTURE_2D, texture_.id);
    // This only reserves storage: the texels are undefined until something clears or draws them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(true);
    glGenFramebuffers(1, &framebuffer_.id);
    framebuffer_.serial = serial;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id, 0);
    // More than 16 bits asked for gives 24, and 1 to 16 gives 16; 0 or less makes no depth buffer
    // at all.
    if (depthBits_ > 0) {
        glGenRenderbuffers(1, &depth_.id);
        depth_.serial = serial;
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.id);
        glRenderbufferStorage(GL_RENDERBUFFER, depthBits_ > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width_,
                              height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError(fmt::format("The render texture {} ({}x{}) cannot be drawn into.", name, width_, height_));
    madeWidth_ = width_;
    madeHeight_ = height_;
}

GLuint RenderTexture::Framebuffer() {
    Make();
    return framebuffer_.id;
}

GLuint RenderTexture::Prepare() {
    Make();
    glBindTexture(GL_TEXTURE_2D, texture_.id);
    ApplySampling(false);
    return texture_.id;
}

std::vector<Color32> RenderTexture::ReadPixels() {
    std::vector<Color32> pixels(static_cast<size_t>(width_) * height_);
    // Make returns early when nothing changed and binds nothing then, so the framebuffer is bound
    // here in any case.
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Gl::Check("reading back a render texture");
    return pixels;
}

void RenderTexture::ReadPixels(Texture2D& into) {
    into.Resize(width_, height_);
    into.SetPixels(ReadPixels());
    into.Apply();
}

Image RenderTexture::ReadImage() {
    Image image(width_, height_);
    image.pixels = ReadPixels();
    image.FlipRows();
    return image;
}
