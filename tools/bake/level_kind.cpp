// Levels: each drawing levels/NAME.level.yaml (see level_drawing.h) becomes the level file levels/NAME.txt, which is
// read back through the game's own reader before it counts as baked.

#include <memory>

#include "bake/bake_error.h"
#include "bake/kinds.h"
#include "bake/level_drawing.h"
#include "board/level/level_file.h"
#include "platform/storage/files.h"

namespace Bake {
namespace {

class LevelKind : public Kind {
public:
    std::string_view Name() const override { return "level"; }
    bool Takes(std::string_view relative) const override { return !LevelDrawingName(relative).empty(); }
    std::string Recipe(const Source&) const override { return "level 2"; }

    void Bake(Job& job) const override {
        const std::string name = LevelDrawingName(job.source().relative);
        std::vector<std::uint8_t> bytes = LevelFile::Write(*ParseLevelDrawing(job.source().text, name));
        try {
            LevelFile::Read(bytes);
        } catch (const std::runtime_error& error) {
            throw BakeError(std::string("the baked level does not read back: ") + error.what());
        }
        const std::filesystem::path out = job.Output("levels/" + name + ".txt");
        if (!Files::WriteAtomic(out, bytes)) throw BakeError("cannot write " + out.string());
    }
};

}  // namespace

std::unique_ptr<Kind> MakeLevelKind() { return std::make_unique<LevelKind>(); }

}  // namespace Bake
