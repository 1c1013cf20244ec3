// Fonts: the files that fonts.yaml lists (see font_list.h) are copied from their packages into fonts/.

#include <memory>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/font_list.h"
#include "bake/kinds.h"

namespace Bake {
namespace {

// The error code is dropped on purpose: a path that cannot be examined counts as no file, so
// ChooseFontFile moves on to the next one.
bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

class FontKind : public Kind {
public:
    std::string_view Name() const override { return "fonts"; }
    bool Takes(std::string_view relative) const override { return relative == "fonts.yaml"; }

    // Chooses among the paths just as Bake does, so the stamps describe the files it would copy.
    // Installing a file at an earlier path changes the recipe even when the list stays the same. A
    // font with none of its paths present throws here already.
    std::string Recipe(const Source& source) const override {
        std::string recipe = "fonts 1:";
        for (const FontEntry& font : ParseFontList(source.text)) {
            recipe += fmt::format(" {}={}", font.name, FileStamp(ChooseFontFile(font, IsFile)));
        }
        return recipe;
    }

    void Bake(Job& job) const override {
        for (const FontEntry& font : ParseFontList(job.source().text)) {
            std::filesystem::path file = ChooseFontFile(font, IsFile);
            // Output also creates the fonts/ folder, which copy_file would not do.
            std::filesystem::path copy = job.Output(FontOutput(font, file));
            std::error_code error;
            // No overwrite option is passed, so a target that already exists is reported as an
            // error.
            std::filesystem::copy_file(file, copy, error);
            if (error) throw BakeError(fmt::format("cannot copy {}: {}", file.string(), error.message()));
        }
    }
};

}  // namespace

std::unique_ptr<Kind> MakeFontKind() { return std::make_unique<FontKind>(); }

}  // namespace Bake
