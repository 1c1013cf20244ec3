/*
 * Decodes pictures into rows of four-byte colours and encodes them as PNG, passing through memory
 * both ways: Load reads the whole file and gives it to Decode, and SavePng writes what EncodePng
 * returns. The stb code is compiled here with its own file access switched off, so the streams do
 * all the file work.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "platform/render/render_error.h"

// The width is widened before the multiplication, so that the pixel count of a large picture does
// not overflow an int.
Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::Decode(std::span<const uint8_t> bytes, std::string_view where) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the data matches the layout of Color32
    // and a picture without alpha comes out opaque.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data)
        throw RenderError(fmt::format("The picture {} is damaged or not a picture ({}).", where,
                                      stbi_failure_reason() ? stbi_failure_reason() : "unknown format"));
    Image image(w, h);
    std::copy_n(reinterpret_cast<const Color32*>(data), image.pixels.size(), image.pixels.data());
    stbi_image_free(data);
    return image;
}

Image Image::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RenderError(fmt::format("The picture {} is missing.", path.string()));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, path.string());
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    // The encoder may deliver its output in several pieces, so each is added at the end. The
    // lambda captures nothing, as it must to become a plain function pointer; the vector arrives
    // through the context.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // The last argument is the length of a row in bytes; rows follow each other without padding.
    stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

void Image::SavePng(const std::filesystem::path& path) const {
    std::vector<uint8_t> bytes = EncodePng();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || bytes.empty() ||
        !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw RenderError(fmt::format("The picture {} cannot be written.", path.string()));
}

void Image::FlipRows() {
    // Stops at half the height: of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y) * width,
                         pixels.begin() + static_cast<ptrdiff_t>(y + 1) * width,
                         pixels.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
}
