#pragma once
// A texture that cameras draw into: colour, with a depth buffer when asked, made in GL at its first use. A camera
// with a target texture draws there instead of on the screen; what it drew can be sampled by materials or read back
// into memory.

#include <memory>
#include <vector>

#include "platform/render/texture.h"

class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    explicit RenderTexture(int width = 256, int height = 256, int depthBits = 24);
    ~RenderTexture() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, height_); }
    void SetHeight(int height) { SetSize(width_, height); }
    int depthBits() const { return depthBits_; }

    /// The framebuffer to draw into, made or remade for the current size; needs a current context.
    GLuint Framebuffer();
    GLuint Prepare() override;

    /// What was drawn, rows from the bottom; needs a current context.
    std::vector<Color32> ReadPixels();
    /// Reads what was drawn into `into`, which takes this size, and applies it.
    void ReadPixels(Texture2D& into);
    /// What was drawn, as a picture with the top row first.
    Image ReadImage();

private:
    void Make();
    void Release();

    int width_, height_, depthBits_;
    Gl::Name framebuffer_, depth_;
    int madeWidth_ = 0, madeHeight_ = 0;
};
