/*
 * Loads every model's meshes and palettes, then builds one small scene and draws each pose and
 * skin in it. A single subject object serves all cells: the main loop swaps its texture, mesh and
 * angle, and two lambdas render it and hand back an image to paste into the sheet. Both lambdas
 * move the same camera and sun, and each sets its own placement in full, so neither depends on
 * which ran before. The sheet's size is added up first, by the same steps that the drawing loop
 * then takes.
 */
#include "bake/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "bake/bake_error.h"
#include "bake/sheet_font.h"
#include "bake/voxel_model_bake.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace Bake {
namespace {

constexpr int kGap = 6;                         // between views and cells
constexpr int kLabel = 22;                      // height of a cell's label
constexpr int kScreenW = 1280, kScreenH = 720;  // the game's screen, for the game camera's views
const Color32 kSheet{0x1d, 0x1b, 0x33, 255};
const Color32 kText{0xf4, 0xf0, 0xff, 255};
const Color32 kDim{0xa8, 0xa4, 0xd0, 255};

// The poses stand in the order of source.poses and the skins in that of source.SkinNames(); the
// drawing loop finds a label by the same index as its picture.
struct Loaded {
    std::string name;
    VoxelModelSource source;
    std::vector<std::shared_ptr<Mesh>> poses;
    std::vector<std::shared_ptr<Texture2D>> skins;
    float height = 1;  ///< the tallest pose, world units
    float extent = 1;  ///< the largest pose along any axis, world units
    int view = 168;    ///< pixels of one of its views
};

// Throws when the file cannot be opened. The height starts from 0.5 instead of the field's own 1,
// so that the game view of a low model is still aimed near the ground.
Loaded Load(const SheetOptions& options, const std::string& name) {
    std::string relative = name + ".yaml";
    std::ifstream in(options.assets / relative, std::ios::binary);
    if (!in) throw BakeError("there is no model " + (options.assets / relative).string());
    std::ostringstream text;
    text << in.rdbuf();
    Loaded loaded{name, ParseVoxelModel(text.str(), relative, ModelFilesUnder(options.assets)), {}, {}, 0.5f};
    const VoxelModelSource& model = loaded.source;
    for (const ModelPose& pose : model.poses) {
        PosedModel posed = PoseModel(model, pose.name);
        auto mesh = std::make_shared<Mesh>();
        MeshModel(posed, model.voxelSize, static_cast<int>(model.palette.size())).CopyTo(*mesh);
        const Vec3 size = mesh->bounds().size();
        // Depth counts as height here: a pose 1 high and 2 deep gives 2, and drawGame then aims 1
        // above the ground.
        loaded.height = std::max({loaded.height, size.y, size.z});
        loaded.extent = std::max({loaded.extent, size.x, size.y, size.z});
        loaded.poses.push_back(mesh);
    }
    loaded.view = SheetViewPixels(loaded.extent);
    for (const std::string& skin : model.SkinNames()) {
        auto palette = PaintModelPalette(model, skin);
        palette->wrapMode = TextureWrap::Clamp;
        loaded.skins.push_back(palette);
    }
    return loaded;
}

// Copies without blending. A negative w or h means the source's full size. Pixels outside either
// image are skipped, so a cut may overhang the screen, and the target keeps what it had there.
void Blit(Image& to, const Image& from, int x, int y, int fromX = 0, int fromY = 0, int w = -1, int h = -1) {
    if (w < 0) w = from.width;
    if (h < 0) h = from.height;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int sx = fromX + i, sy = fromY + j, dx = x + i, dy = y + j;
            if (sx < 0 || sy < 0 || sx >= from.width || sy >= from.height) continue;
            if (dx < 0 || dy < 0 || dx >= to.width || dy >= to.height) continue;
            to.at(dx, dy) = from.at(sx, sy);
        }
}

/// The game's view of the board: grass cells of 3 units, chequered, the subject on the middle one.
void Board(std::shared_ptr<Mesh> box) {
    const Color light{0.62f, 0.84f, 0.36f, 1}, dark{0.52f, 0.76f, 0.30f, 1};
    for (int row = -2; row <= 8; ++row)
        for (int column = -3; column <= 3; ++column) {
            GameObject& cell = GameObject::Create("cell");
            // Half a unit thick and centred at -0.25, so the top of the grass lies at y = 0.
            cell.transform().SetPosition({column * 3.0f, -0.25f, row * 3.0f});
            cell.transform().SetLocalScale({3, 0.5f, 3});
            cell.AddComponent<MeshFilter>().mesh = box;
            auto& renderer = cell.AddComponent<MeshRenderer>();
            renderer.SetSharedMaterial(std::make_shared<Material>("lit"));
            // A negative odd sum leaves -1, which still counts as true, so the pattern holds
            // across zero.
            renderer.material().color = (row + column) % 2 ? light : dark;
        }
}

}  // namespace

int SheetViewPixels(float extent) {
    // The game's camera stands 21.9 units from the model with 36 degrees of field over 720 rows: 50.5 pixels a unit.
    const float pixelsPerUnit = (kScreenH * 0.5f) / std::tan(18 * Math::Deg2Rad) / std::hypot(18.0f, 12.5f);
    // A fifth more than the model's size in play, plus 24 pixels: an extent of 5 gives 304 + 24 =
    // 328.
    const int fit = static_cast<int>(std::ceil(extent * pixelsPerUnit * 1.2f)) + 24;
    // Rounds up to a multiple of 8: 329 becomes 336, and 328 stays. Both limits are multiples of 8
    // themselves, so clamping keeps the rule. An extent of 2 comes to 152 and is raised to 168.
    return std::clamp((fit + 7) / 8 * 8, kSheetView, kScreenH);
}

void DrawContactSheet(const SheetOptions& options) {
    std::vector<Loaded> models;
    for (const std::string& name : options.models) models.push_back(Load(options, name));

    OffscreenContext context;
    World world;
    Renderer renderer(options.assets / "shaders");
    Quality::SetLevel(1);

    SceneLighting& air = GameObject::Create("air").AddComponent<SceneLighting>();
    air.fog = false;
    air.ambientColor = {0.52f, 0.62f, 0.92f, 1};
    air.ambientGroundColor = {0.42f, 0.46f, 0.62f, 1};
    air.ambientIntensity = 0.8f;
    GameObject& sunObject = GameObject::Create("sun");
    Light& sun = sunObject.AddComponent<Light>();
    sun.color = {1.0f, 0.9f, 0.74f, 1};
    sun.intensity = 1.05f;
    sun.shadows = LightShadows::Soft;
    sun.shadowStrength = 0.85f;
    sun.shadowBias = 0.02f;
    sun.shadowNormalBias = 0.02f;
    sun.shadowDistance = 40;
    Board(Mesh::Box());

    GameObject& subject = GameObject::Create("subject");
    subject.AddComponent<MeshFilter>();
    MeshRenderer& subjectRenderer = subject.AddComponent<MeshRenderer>();
    subjectRenderer.SetSharedMaterial(std::make_shared<Material>("lit"));
    GameObject& cameraObject = GameObject::Create("camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.clearFlags = CameraClear::Color;
    camera.backgroundColor = {0.80f, 0.86f, 0.94f, 1};

    std::map<int, OffscreenSurface> fronts;  // by view size, each drawn at twice its size and halved
    OffscreenSurface screen(kScreenW, kScreenH);

    // The front view: straight on, a little from above, aimed at the pose's middle; every pose of a model at one
    // scale, so that they compare.
    auto drawFront = [&](float extent, int pixels, const Bounds& pose) {
        const float fov = 28;
        const Vec3 target{0, pose.center.y, pose.center.z};
        // Half the picture's height covers 0.62 of the extent, so the whole spans 1.24 extents;
        // the extra 1 leaves room for the pose's depth. An extent of 2 gives 1.24 / 0.249 + 1,
        // about 6 units.
        const float distance = (extent * 0.62f) / std::tan(fov * 0.5f * Math::Deg2Rad) + 1.0f;
        auto front = fronts.find(pixels);
        if (front == fronts.end()) front = fronts.try_emplace(pixels, pixels * 2, pixels * 2).first;
        camera.fieldOfView = fov;
        cameraObject.transform().SetPosition(target + Vec3(0, distance * 0.17f, distance));
        cameraObject.transform().LookAt(target);
        // The front camera stands on the +z side and the game's on the -z side, so each view turns
        // the sun for itself.
        sunObject.transform().SetEulerAngles({48, 200, 0});
        renderer.Render(front->second.surface());
        Image big = renderer.ReadPixels();
        Image small(pixels, pixels);
        for (int y = 0; y < pixels; ++y)
            for (int x = 0; x < pixels; ++x) {
                // Averages a 2 x 2 block: k from 0 to 3 walks the offsets (0,0), (1,0), (0,1) and
                // (1,1). The sums need int, as four channels can reach 1020.
                int r = 0, g = 0, b = 0;
                for (int k = 0; k < 4; ++k) {
                    Color32 c = big.at(x * 2 + k % 2, y * 2 + k / 2);
                    r += c.r, g += c.g, b += c.b;
                }
                small.at(x, y) = {static_cast<uint8_t>(r / 4), static_cast<uint8_t>(g / 4), static_cast<uint8_t>(b / 4),
                                  255};
            }
        return small;
    };
    // The game's camera: 18 up and 12.5 behind, pitched down 41 degrees, 36 degrees of vertical field; the view is
    // cut from a whole 1280 x 720 screen around the model, so it has the size it has in play.
    auto drawGame = [&](float height, int pixels) {
        // The line from the camera to the origin falls about 55 degrees, steeper than this pitch,
        // so the subject shows low on the screen, its foot near row 640 of 720.
        const float pitch = 41 * Math::Deg2Rad;
        camera.fieldOfView = 36;
        cameraObject.transform().SetPositionAndRotation({0, 18, -12.5f},
                                                        Math::LookRotation({0, -std::sin(pitch), std::cos(pitch)}));
        sunObject.transform().SetEulerAngles({52, 25, 0});
        renderer.Render(screen.surface());
        Image full = renderer.ReadPixels();
        // Needs the camera as it was just placed. Screen y counts up from the bottom and image
        // rows down from the top, so the next line flips it: 300 becomes row 419.
        Vec3 at = camera.WorldToScreenPoint({0, height * 0.5f, 0});
        int cx = static_cast<int>(at.x), cy = kScreenH - 1 - static_cast<int>(at.y);
        // A big model's cut keeps inside the screen: past its bottom edge there is nothing to see.
        cy = std::min(cy, kScreenH - pixels / 2);
        Image view(pixels, pixels);
        Blit(view, full, 0, 0, cx - pixels / 2, cy - pixels / 2, pixels, pixels);
        return view;
    };

    // Layout: per model a title, then a row per skin, a cell per pose holding three views.
    auto cellW = [](const Loaded& m) { return 3 * m.view + 2 * kGap; };
    auto cellH = [](const Loaded& m) { return kLabel + m.view; };
    const int title = 30;
    int width = 0, height = 40 + kGap;
    for (const Loaded& m : models) {
        // Must match the step of x in the drawing loop: views of 168 give 516 + 18 = 534 a cell,
        // and three poses make 6 + 1602 = 1608.
        width = std::max(width, kGap + static_cast<int>(m.poses.size()) * (cellW(m) + 3 * kGap));
        height += title + static_cast<int>(m.skins.size()) * (cellH(m) + kGap);
    }
    Image sheet(width, height, kSheet);
    DrawLabel(sheet, kGap * 2, 12, "FRONT  -  GAME CAMERA FROM BEHIND  -  GAME CAMERA TURNED TO FACE IT", kDim, 2);

    int y = 40;
    for (const Loaded& m : models) {
        DrawLabel(sheet, kGap * 2, y + 6, m.name, kText, 3);
        y += title;
        const std::vector<std::string> skins = m.source.SkinNames();
        for (size_t s = 0; s < m.skins.size(); ++s) {
            subjectRenderer.material().mainTexture = m.skins[s];
            for (size_t p = 0; p < m.poses.size(); ++p) {
                subject.GetComponent<MeshFilter>()->mesh = m.poses[p];
                const int x = kGap + static_cast<int>(p) * (cellW(m) + 3 * kGap);
                const int pixels = m.view;
                DrawLabel(sheet, x + 2, y + 4, m.source.poses[p].name + " / " + skins[s], kText, 2);
                // The cell before left the subject turned round, so the angle is set back first.
                subject.transform().SetEulerAngles({0, 0, 0});
                Blit(sheet, drawFront(m.extent, pixels, m.poses[p]->bounds()), x, y + kLabel);
                Blit(sheet, drawGame(m.height, pixels), x + pixels + kGap, y + kLabel);
                subject.transform().SetEulerAngles({0, 180, 0});
                Blit(sheet, drawGame(m.height, pixels), x + 2 * (pixels + kGap), y + kLabel);
            }
            y += cellH(m) + kGap;
        }
    }
    Quality::SetLevel(0);
    sheet.SavePng(options.output);
}

}  // namespace Bake
