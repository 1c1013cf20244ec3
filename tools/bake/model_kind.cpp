// Voxel models: each models/NAME.yaml (but not the shared bodies under models/bodies/) bakes into models/NAME/:
// POSE.mesh and POSE.burst for every pose, SKIN.png (the palette texture) for "default" and every skin, the icons
// "icon.png" (128 pixels) and "icon small.png" (64) of the default skin and "icon SKIN.png", "icon SKIN small.png"
// of the others, and model.yaml, which lists the voxel size, poses and skins. A hero's model names its kind
// (`character: Ninja`), and its palettes are written again as skins/KIND/SKIN.png, where the roster finds the skins a
// player can choose.

#include <fmt/format.h>

#include <fstream>
#include <memory>

#include "bake/bake_error.h"
#include "bake/content_hash.h"
#include "bake/kinds.h"
#include "bake/voxel_model_bake.h"
#include "board/voxel/baked_mesh_file.h"
#include "platform/render/texture.h"

namespace Bake {
namespace {

void WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw BakeError("cannot write " + path.string());
}

class ModelKind : public Kind {
public:
    std::string_view Name() const override { return "voxel model"; }
    bool Takes(std::string_view relative) const override {
        return relative.starts_with("models/") && !relative.starts_with("models/bodies/") &&
               HasExtension(relative, ".yaml");
    }
    std::string Recipe(const Source& source) const override {
        // The bodies it starts from shape it too.
        std::string recipe = "voxel model 2";
        const ModelFileReader read = ModelFilesUnder(source.root);
        for (const std::string& base : ModelBases(source.text, source.relative, read))
            recipe += "; " + base + " " + ContentHash(read(base).value_or(""));
        return recipe;
    }

    void Bake(Job& job) const override {
        const Source& source = job.source();
        const VoxelModelSource model = ParseVoxelModel(source.text, source.relative, ModelFilesUnder(source.root));
        const std::string folder = WithExtension(source.relative, "");
        const std::vector<std::string> skins = model.SkinNames();
        for (const std::string& skin : skins)
            if (skin.starts_with("icon"))
                throw BakeError(source.relative + ": a skin's name may not start with 'icon'");

        const int colors = static_cast<int>(model.palette.size());
        std::string summary = fmt::format("voxel: {:g}\nposes: [", model.voxelSize);
        for (const ModelPose& pose : model.poses) {
            const PosedModel posed = PoseModel(model, pose.name);
            const std::vector<uint8_t> mesh = BakedMeshFile::Encode(MeshModel(posed, model.voxelSize, colors));
            WriteFile(job.Output(folder + "/" + pose.name + ".mesh"), mesh.data(), mesh.size());
            const std::string burst = VoxelBurstFile::Encode(BurstOf(posed, model.voxelSize));
            WriteFile(job.Output(folder + "/" + pose.name + ".burst"), burst.data(), burst.size());
            summary += (&pose == &model.poses.front() ? "" : ", ") + pose.name;
        }
        summary += "]\nskins: [";
        const PosedModel iconPose = PoseModel(model, model.iconPose);
        for (const std::string& skin : skins) {
            const auto palette = PaintModelPalette(model, skin)->ToImage();
            palette.SavePng(job.Output(folder + "/" + skin + ".png"));
            if (!model.character.empty()) palette.SavePng(job.Output("skins/" + model.character + "/" + skin + ".png"));
            const std::string stem = folder + (skin == "default" ? "/icon" : "/icon " + skin);
            DrawModelIcon(iconPose, model.Colors(skin), 128).SavePng(job.Output(stem + ".png"));
            DrawModelIcon(iconPose, model.Colors(skin), 64).SavePng(job.Output(stem + " small.png"));
            summary += (skin == skins.front() ? "" : ", ") + skin;
        }
        summary += "]\n";
        WriteFile(job.Output(folder + "/model.yaml"), summary.data(), summary.size());
    }
};

}  // namespace

std::unique_ptr<Kind> MakeModelKind() { return std::make_unique<ModelKind>(); }

}  // namespace Bake
