/*
 * Turns the YAML font list into entries and settles, for one entry at a time, which file to copy
 * and what to call it. ParseFontList checks the list while reading it and throws at the first
 * problem, so callers get complete entries or none. ChooseFontFile then picks a path through the
 * caller's `exists` test, and FontOutput joins the entry's name to that path's extension.
 */
#include "bake/font_list.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/bake_error.h"

namespace Bake {
namespace {

// yaml-cpp counts lines from 0, so 1 is added to match what an editor shows.
[[noreturn]] void Refuse(const YAML::Node& node, std::string_view message) {
    throw BakeError(fmt::format("line {}: {}", node.Mark().line + 1, message));
}

}  // namespace

std::vector<FontEntry> ParseFontList(std::string_view yaml) {
    YAML::Node root;
    try {
        root = YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& error) {
        throw BakeError(fmt::format("line {}: {}", error.mark.line + 1, error.msg));
    }
    // An empty document loads as null and is refused here, while `{}` is a map and gives an empty
    // list.
    if (!root.IsMap()) Refuse(root, "the font list is not a map of font names");
    std::vector<FontEntry> fonts;
    for (const auto& item : root) {
        FontEntry font;
        if (!item.first.IsScalar()) Refuse(item.first, "a font's name is not a text");
        font.name = item.first.Scalar();
        // The name becomes part of an output path, so a value such as "../Play" must not lead out
        // of fonts/.
        if (font.name.empty() || font.name.starts_with('.') || font.name.find_first_of("/\\") != std::string::npos) {
            Refuse(item.first, fmt::format("\"{}\" cannot be a file name", font.name));
        }
        const YAML::Node& fields = item.second;
        if (!fields.IsMap()) Refuse(item.first, fmt::format("{} needs a package and paths", font.name));
        for (const auto& field : fields) {
            std::string key = field.first.Scalar();
            // Key and shape are tested together, so `package: [a]` ends in the same refusal as an
            // unknown key.
            if (key == "package" && field.second.IsScalar()) {
                font.package = field.second.Scalar();
            } else if (key == "paths" && field.second.IsSequence()) {
                for (const auto& path : field.second) {
                    if (!path.IsScalar() || !std::filesystem::path(path.Scalar()).is_absolute()) {
                        Refuse(path, "a font's path must be absolute");
                    }
                    font.paths.emplace_back(path.Scalar());
                }
            } else {
                Refuse(field.first, fmt::format("\"{}\" is not a font's package or its list of paths", key));
            }
        }
        // Catches a field that was left out as well as `paths: []`.
        if (font.package.empty() || font.paths.empty()) {
            Refuse(item.first, fmt::format("{} needs a package and paths", font.name));
        }
        fonts.push_back(std::move(font));
    }
    return fonts;
}

std::filesystem::path ChooseFontFile(const FontEntry& font,
                                     const std::function<bool(const std::filesystem::path&)>& exists) {
    for (const auto& path : font.paths) {
        if (exists(path)) return path;
    }
    throw BakeError(
        fmt::format("the font {} is not installed; it comes with the Debian package {}", font.name, font.package));
}

// The extension brings its own dot: "Play" with Play-Regular.ttf gives "fonts/Play.ttf", and a
// file without an extension gives "fonts/Play".
std::string FontOutput(const FontEntry& font, const std::filesystem::path& file) {
    return "fonts/" + font.name + file.extension().string();
}

}  // namespace Bake
