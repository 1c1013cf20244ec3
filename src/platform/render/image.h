#pragma once
// A picture in memory, top row first: what a screenshot reads back and what picture files decode to. Decoding and
// PNG encoding use stb_image and stb_image_write, whose implementations live in image.cpp.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/color32.h"

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  ///< width * height, row by row from the top

    Image() = default;
    Image(int width, int height, Color32 fill = {});

    Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Decodes a PNG (or another format stb_image reads). Throws RenderError naming `where` when the bytes are not a
    /// picture.
    static Image Decode(std::span<const uint8_t> bytes, std::string_view where);
    /// Reads and decodes a picture file. Throws RenderError naming the file when it is missing or damaged.
    static Image Load(const std::filesystem::path& path);
    std::vector<uint8_t> EncodePng() const;
    /// Writes a PNG file. Throws RenderError naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& path) const;
    /// The same picture upside down (GL reads rows from the bottom).
    void FlipRows();
};
