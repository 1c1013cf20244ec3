#pragma once
// Text as the interface lays it out: characters with the colour and weight that markup gives them. Markup is
// <color=#rrggbb>...</color> (also #rrggbbaa, quoted, or a few names such as red and white) and <b>...</b>; tags
// nest, and anything else that looks like a tag is shown as written.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

struct StyledChar {
    char32_t c = 0;
    Color color;
    bool bold = false;
};

namespace RichText {

/// The characters of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

/// The characters of `text` in `color` (and bold when `bold`), with markup applied when `markup`.
std::vector<StyledChar> Parse(std::string_view text, const Color& color, bool bold, bool markup);

}  // namespace RichText
