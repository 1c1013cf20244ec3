/*
 * Converts between UTF-8 and code points, and turns marked-up text into styled characters. Parse
 * decodes first, then walks the characters with two stacks, colours and weights, whose bottom
 * entries are the caller's own style. ReadTag pushes and pops them, and the top entries style each
 * character that is put out.
 */
#include "platform/ui/rich_text.h"

#include <cctype>

namespace {

bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named names[] = {
        {"white", {1, 1, 1}}, {"black", {0, 0, 0}},           {"red", {1, 0, 0}},        {"green", {0, 0.5f, 0}},
        {"blue", {0, 0, 1}},  {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}};
    for (const Named& n : names)
        if (n.name == name) {
            out = n.color;
            return true;
        }
    return false;
}

/// Reads a tag at the start of `rest` (which begins with '<'); returns its length, or 0 when it is no known tag.
size_t ReadTag(std::u32string_view rest, std::vector<Color>& colors, std::vector<bool>& bolds) {
    size_t end = rest.find(U'>');
    if (end == std::u32string_view::npos) return 0;
    std::string tag;
    for (char32_t c : rest.substr(1, end - 1)) {
        // Known tags are plain ASCII, so a wider character settles the matter, and the narrowing
        // cast below loses nothing.
        if (c > 127) return 0;
        tag += static_cast<char>(c);
    }
    if (tag == "b") {
        bolds.push_back(true);
        return end + 1;
    }
    // The bottom entry has to stay, since Parse reads back(); a closing tag with nothing open
    // falls through and is shown as written.
    if (tag == "/b" && bolds.size() > 1) {
        bolds.pop_back();
        return end + 1;
    }
    if (tag == "/color" && colors.size() > 1) {
        colors.pop_back();
        return end + 1;
    }
    constexpr std::string_view prefix = "color=";
    if (tag.rfind(prefix, 0) == 0) {
        std::string value = tag.substr(prefix.size());
        // Asking for two characters keeps a lone quote from counting as both opening and closing
        // mark.
        if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        Color color;
        if (!Color::FromHex(value, color) && !NamedColor(value, color)) return 0;
        colors.push_back(color);
        return end + 1;
    }
    return 0;
}

}  // namespace

std::u32string RichText::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence's length; 0 marks a byte that cannot lead.
        // 0xC3 0xA9 has length 2 and yields 3 << 6 | 0x29, that is U+00E9.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? b & 0x1f : length == 3 ? b & 0x0f : b & 0x07;
        bool valid = length > 0 && i + length <= s.size();
        for (int k = 1; valid && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 0x2) valid = false;
            c = (c << 6) | (next & 0x3f);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still found.
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string RichText::Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            // U+20AC, for instance, splits into 2, 2 and 0x2C and becomes E2 82 AC.
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, const Color& color, bool bold, bool markup) {
    std::u32string chars = Decode(text);
    std::vector<StyledChar> out;
    out.reserve(chars.size());
    std::vector<Color> colors{color};
    std::vector<bool> bolds{bold};
    for (size_t i = 0; i < chars.size(); ++i) {
        if (markup && chars[i] == U'<') {
            if (size_t length = ReadTag(std::u32string_view(chars).substr(i), colors, bolds)) {
                // One less than the tag's length, as the loop's own step adds the last one.
                i += length - 1;
                continue;
            }
        }
        // Colours from markup keep the text's own alpha as a factor.
        Color c = colors.back();
        // The base colour is left out, or its alpha would be squared: base alpha 0.5 and a tag's
        // 0.8 give 0.4, while untagged text stays at 0.5.
        if (colors.size() > 1) c.a *= color.a;
        out.push_back({chars[i], c, bolds.back()});
    }
    return out;
}
