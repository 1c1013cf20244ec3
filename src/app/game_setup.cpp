/*
 * Sets up what must stand before the first scene loads. The program first calls DescribeTypes,
 * which defines the collision layers, describes the component types and installs the hooks between
 * subsystems. It then calls UseContent, which points the resource roots at the chosen folders,
 * gives the loaders their readers and loads settings and preferences. Both work on state shared by
 * the whole program, such as Layers, Resources and Settings. The folder functions derive their
 * paths from two roots that are fixed when the program is built.
 */
#include "app/game_setup.h"

#include "platform/physics/layers.h"

#include <stdexcept>

#include "app/progression_hooks.h"
#include "app/service_hooks.h"
#include "board/describe_types.h"
#include "board/voxel/baked_mesh_file.h"
#include "effects/describe_types.h"
#include "foundation/describe_types.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/asset_loaders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/content.h"
#include "platform/scene/turntable.h"
#include "platform/scene/type.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "platform/ui/fonts.h"
#include "platform/ui/interface_drawing.h"
#include "progression/describe_types.h"
#include "run/describe_types.h"
#include "screens/cards/describe_types.h"
#include "screens/chests/describe_types.h"
#include "screens/localisation/describe_types.h"
#include "screens/results/describe_types.h"
#include "screens/scenes/describe_types.h"
#include "screens/settings/describe_types.h"
#include "screens/shop/describe_types.h"
#include "screens/skill_tree/describe_types.h"
#include "screens/splash/describe_types.h"
#include "screens/widgets/describe_types.h"
#include "services/describe_types.h"

namespace GameSetup {

namespace {

/// The collision layers that content and code name. Scenery is on "environment", which the player's contact sphere
/// passes through; the player's own weapons never touch the player or one another; a projectile in flight is on
/// "target projectile", which touches nothing, so that it hits only in the cell where it lands. A gravestone's ghost
/// is on "ghost", which touches only the player, so that it neither takes nor gives up on anything else.
void DefineLayers() {
    // Each entry pairs a layer index with its name. The code below finds the indices again by
    // name, so renaming an entry means changing the matching NameToLayer calls too.
    static constexpr std::pair<int, std::string_view> kLayers[] = {{5, "UI"},           {8, "player"},
                                                                   {9, "interactable"}, {10, "enemy"},
                                                                   {11, "weapon"},      {12, "collector weapon"},
                                                                   {13, "portrait"},    {14, "target projectile"},
                                                                   {15, "environment"}, {16, "ghost"}};
    // The reset and the definitions come before the lookups, because NameToLayer can only find
    // names that the loop has defined.
    Layers::Reset();
    for (auto [index, name] : kLayers) Layers::Define(index, name);
    const int player = Layers::NameToLayer("player"), weapon = Layers::NameToLayer("weapon"),
              collector = Layers::NameToLayer("collector weapon"), inFlight = Layers::NameToLayer("target projectile");
    Layers::SetCollides(player, Layers::NameToLayer("environment"), false);
    // With own as "weapon" this switches off player and weapon, weapon and weapon, and weapon and
    // collector weapon. The second pass does the same from the collector's side, which also covers
    // collector against collector.
    for (int own : {weapon, collector}) {
        Layers::SetCollides(player, own, false);
        Layers::SetCollides(own, weapon, false);
        Layers::SetCollides(own, collector, false);
    }
    // The loop runs over every layer index, named or not, and so includes the projectile's own
    // layer.
    for (int layer = 0; layer < Layers::Count; ++layer) Layers::SetCollides(inFlight, layer, false);
    const int ghost = Layers::NameToLayer("ghost");
    // The last argument is true only when the loop reaches the player's index, 8. This loop runs
    // after the projectile's and passes false for that layer as well, so the two rules agree.
    for (int layer = 0; layer < Layers::Count; ++layer) Layers::SetCollides(ghost, layer, layer == player);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& BuildList() {
    // By BaseScene::Scene: the splash, then the character select, which for now grants a hero and starts a run, then
    // the run and the shop.
    static const std::vector<std::string> scenes{"empty", "start", "main", "shop"};
    return scenes;
}

// Runs once at startup, before UseContent and before any scene is loaded. A component type that is
// missing from this function and from the functions it calls is not described here, so add new
// types to the list of their own area.
void DescribeTypes() {
    DefineLayers();
    Foundation::DescribeTypes();
    TypeOf<GameObject>();
    TypeOf<Component>();
    TypeOf<Turntable>();
    TypeOf<SphereCollider>();
    TypeOf<BoxCollider>();
    TypeOf<MeshCollider>();
    TypeOf<Rigidbody>();
    TypeOf<Animation>();
    TypeOf<Animator>();
    TypeOf<ParticleSystem>();
    TypeOf<Camera>();
    TypeOf<Light>();
    TypeOf<SceneLighting>();
    TypeOf<MeshFilter>();
    TypeOf<MeshRenderer>();
    TypeOf<SpriteRenderer>();
    TypeOf<LineRenderer>();
    TypeOf<TrailRenderer>();
    TypeOf<AudioSource>();
    TypeOf<AudioListener>();
    Interface::Install();
    Board::DescribeTypes();
    Run::DescribeTypes();
    Progression::DescribeTypes();
    Effects::DescribeTypes();
    Widgets::DescribeTypes();
    Localisation::DescribeTypes();
    Services::DescribeTypes();
    Cards::DescribeTypes();
    Results::DescribeTypes();
    Chests::DescribeTypes();
    Scenes::DescribeTypes();
    SettingsMenu::DescribeTypes();
    Splash::DescribeTypes();
    SkillTreeTypes::DescribeTypes();
    ShopTypes::DescribeTypes();
    // The hooks only assign callbacks. The panel, the store and the notification manager need not
    // exist yet, since the callbacks look them up when they run.
    ProgressionHooks::Install();
    ServiceHooks::Install();
}

// Both paths are fixed at build time. Choosing another assets folder at startup changes what
// UseContent reads as `assets`, but not where it looks for baked sprites, sounds and fonts.
std::filesystem::path SourceAssetsFolder() { return std::filesystem::path(QM_SOURCE_ROOT) / "assets"; }
std::filesystem::path BakedAssetsFolder() { return std::filesystem::path(QM_BUILD_ROOT) / "assets"; }

std::optional<std::filesystem::path> BakedFolderOf(const std::filesystem::path& source) {
    std::error_code error;
    // Both paths are made canonical before they are compared, so that symbolic links and ".."
    // parts do not hide a shared root. The weak form also accepts a path whose last parts do not
    // exist.
    std::filesystem::path from = std::filesystem::weakly_canonical(source, error);
    std::filesystem::path root = std::filesystem::weakly_canonical(QM_SOURCE_ROOT, error);
    if (error) return std::nullopt;
    std::filesystem::path relative = from.lexically_relative(root);
    // With a source root of /q, the folder /q/tests/play gives "tests/play" and is accepted, while
    // /other gives "../other" and is refused. An empty result means that no relative path could be
    // formed.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return std::filesystem::path(QM_BUILD_ROOT) / relative;
}

// All folders are checked before the roots are cleared, so a missing overlay or assets folder
// throws while the earlier roots are still in place.
void UseContent(const std::filesystem::path& assets, const std::vector<std::filesystem::path>& overlays) {
    for (const auto& folder : overlays)
        if (!std::filesystem::is_directory(folder))
            throw std::runtime_error("there is no content folder at " + folder.string());
    if (!std::filesystem::is_directory(assets))
        throw std::runtime_error("there is no assets folder at " + assets.string());
    Resources::ClearRoots();
    Resources::AddRoot(assets);
    // What the build baked from the sources (sprites, sounds, fonts) stands beside them.
    if (std::filesystem::is_directory(BakedAssetsFolder())) Resources::AddRoot(BakedAssetsFolder());
    // For one overlay the roots are added in the order assets, baked assets, baked overlay,
    // overlay. As a later root wins, an overlay's own files come ahead of what was baked from
    // them.
    for (const auto& folder : overlays) {
        if (auto baked = BakedFolderOf(folder); baked && std::filesystem::is_directory(*baked))
            Resources::AddRoot(*baked);
        Resources::AddRoot(folder);
    }
    // The readers hold no folder of their own. They ask Resources on each call and so follow
    // whatever roots are set at that time.
    Content::SetReader([](const std::string& path) { return Resources::LoadText(path); });
    AnimationClip::SetAssetReader([](const std::string& path) { return Resources::LoadText(path); });
    RenderAssets::InstallLoaders();
    BakedMeshFile::InstallLoader();
    Fonts::Get().SetFolders({BakedAssetsFolder() / "fonts"});
    // The defaults come straight from `assets`, not through the resource roots, so a settings.yaml
    // in an overlay is not used here. The data folder's path is read at this point, which is why
    // it must be set earlier.
    Settings::Load(assets / "settings.yaml", DataFolder::Path() / "settings.yaml");
    Preferences::Load();
}

}  // namespace GameSetup
