// Sprites: each SVG source is drawn into a PNG of the size it gives (see sprite_size.h).

#include <memory>

#include "bake/kinds.h"
#include "bake/sprite_size.h"

namespace Bake {
namespace {

class SpriteKind : public Kind {
public:
    std::string_view Name() const override { return "sprite"; }
    bool Takes(std::string_view relative) const override { return HasExtension(relative, ".svg"); }
    std::string Recipe(const Source&) const override { return "sprite 1: PNG by " + ToolStamp(kRsvgConvert); }

    void Bake(Job& job) const override {
        PixelSize size = SpriteSize(job.source().text);
        std::filesystem::path png = job.Output(WithExtension(job.source().relative, ".png"));
        Run(kRsvgConvert,
            {"--width", std::to_string(size.width), "--height", std::to_string(size.height), "--format", "png",
             "--output", png.string(), job.source().path.string()},
            job.run());
    }
};

}  // namespace

std::unique_ptr<Kind> MakeSpriteKind() { return std::make_unique<SpriteKind>(); }

}  // namespace Bake
