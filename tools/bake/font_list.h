#pragma once
// The list of fonts to bake (fonts.yaml at the top of the source folder): each font's name, the Debian package that
// installs it and the paths where that package may put the file. The bake copies the first path that exists into
// fonts/ as the name with the file's extension ("fonts/Play.ttf").
//
//   Play:
//     package: fonts-play
//     paths: [/usr/share/fonts/truetype/play/Play-Regular.ttf]

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

struct FontEntry {
    std::string name;
    std::string package;
    std::vector<std::filesystem::path> paths;  ///< Absolute, in order of preference.
};

/// Parses the list; throws BakeError naming the line of what is wrong.
std::vector<FontEntry> ParseFontList(std::string_view yaml);

/// The first of the font's paths for which `exists` holds; throws BakeError naming the package when there is none.
std::filesystem::path ChooseFontFile(const FontEntry& font,
                                     const std::function<bool(const std::filesystem::path&)>& exists);

/// Where the font goes under the output folder: "fonts/" + name + the chosen file's extension.
std::string FontOutput(const FontEntry& font, const std::filesystem::path& file);

}  // namespace Bake
