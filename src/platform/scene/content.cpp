/*
 * Builds templates and scenes from YAML text fetched through a replaceable reader, and copies
 * object trees into the running world. LoadTemplate keeps a finished template in the world's
 * template scene and caches a reference to it. Documents call back into it through SourceFor when
 * they name other templates, so loads nest, and the shared loading stack catches cycles. Scenes
 * and copies are put into the world first and awakened only then.
 */
#include "platform/scene/content.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/scene/content_document.h"
#include "platform/scene/tree_copy.h"
#include "platform/scene/world.h"

namespace {

struct Loading {
    std::string name;
    GameObject* root = nullptr;  // set once the tree exists, so that the document can name its own asset
};

struct State {
    Content::Reader reader;
    std::unordered_map<std::string, Ref<GameObject>> templates;
    std::vector<Loading> loading;  // templates being built, outermost first
};

State& state() {
    static State instance;
    return instance;
}

/// Pops the loading entry however the load ends.
struct LoadingEntry {
    explicit LoadingEntry(std::string name) { state().loading.push_back({std::move(name), nullptr}); }
    ~LoadingEntry() { state().loading.pop_back(); }
    LoadingEntry(const LoadingEntry&) = delete;
    LoadingEntry& operator=(const LoadingEntry&) = delete;
};

std::optional<std::string> Read(const std::string& path) {
    const Content::Reader& reader = state().reader;
    // With no reader set, every file counts as absent.
    return reader ? reader(path) : std::nullopt;
}

GameObject& LoadTemplate(std::string_view name, const ReadContext* ctx, const YAML::Node* at, bool asBase);

ContentDocument::TemplateSource SourceFor(const std::string& file) {
    return [file](std::string_view name, const YAML::Node& at, bool asBase) -> GameObject& {
        ReadContext ctx;
        ctx.file = file;
        return LoadTemplate(name, &ctx, &at, asBase);
    };
}

GameObject& LoadTemplate(std::string_view nameView, const ReadContext* ctx, const YAML::Node* at, bool asBase) {
    std::string name(nameView);
    State& s = state();
    World& world = World::Current();
    if (auto it = s.templates.find(name); it != s.templates.end()) {
        GameObject* kept = it->second.get();
        // A cached entry counts only while its object is alive and stands in the current world's
        // template scene; otherwise it is dropped and the file is read again.
        if (kept && kept->scene() == &world.templates()) return *kept;
        s.templates.erase(it);  // from a world that has gone
    }

    for (size_t i = 0; i < s.loading.size(); ++i) {
        if (s.loading[i].name != name) continue;
        // A document may name a template that is being built, once that one's tree exists; a base it cannot take.
        if (!asBase && s.loading[i].root) return *s.loading[i].root;
        // With a and b loading and b taking a as its base, the message ends in "a -> b -> a".
        std::string chain;
        for (size_t j = i; j < s.loading.size(); ++j) chain += s.loading[j].name + " -> ";
        chain += name;
        std::string message = "templates that take one another as a base: " + chain;
        if (ctx && at) ctx->Fail(*at, message);
        throw ContentError(name + ".yaml", 0, message);
    }

    std::string file = name + ".yaml";
    std::optional<std::string> text = Read(file);
    if (!text) {
        if (ctx && at) ctx->Fail(*at, "there is no template " + name);
        throw ContentError(file, 0, "there is no template " + name);
    }

    LoadingEntry entry(name);
    // An index rather than a pointer, because nested loads push onto the same vector and may move
    // its elements.
    size_t depth = s.loading.size() - 1;
    ContentDocument document(file, SourceFor(file));
    // "ui/shop" gives "shop"; without a slash, rfind returns npos, and adding 1 wraps to 0, so the
    // whole name is kept.
    std::string stem = name.substr(name.rfind('/') + 1);
    std::unique_ptr<GameObject> root =
        document.BuildTemplate(ContentDocument::Parse(*text, file), stem,
                               [&s, depth](GameObject& started) { s.loading[depth].root = &started; });
    GameObject& made = *root;
    world.AddRoot(std::move(root), world.templates());
    // Cached only once the build has succeeded, so a load that throws leaves no entry here and the
    // next request starts afresh.
    s.templates[name] = Ref<GameObject>(&made);
    return made;
}

/// Copies the tree, re-points the references inside it, names it as a clone and puts it in a scene, not yet awake.
GameObject& Copy(const GameObject& original, Transform* parent) {
    RemapTable table;
    std::unique_ptr<GameObject> copy = CopyTree(original, table);
    // References between copied objects are re-pointed through the table, so this must follow
    // CopyTree, which fills it.
    RemapTree(*copy, table);
    copy->name = original.name + "(Clone)";
    GameObject& made = *copy;
    World& world = World::Current();
    Scene* scene = parent ? parent->gameObject().scene() : nullptr;
    // The parent's scene wins; with no parent, or a parent in no scene, the copy joins the active
    // one.
    world.AddRoot(std::move(copy), scene ? *scene : world.activeScene());
    if (parent) made.transform().SetParent(parent, false);
    return made;
}

}  // namespace

void Content::SetReader(Reader reader) { state().reader = std::move(reader); }

Content::Reader Content::FolderReader(std::string folder) {
    return [folder = std::move(folder)](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(folder + "/" + path, std::ios::binary);
        // A file that cannot be opened is reported as absent, while an empty file yields an empty
        // text.
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

GameObject& Content::Template(std::string_view name) { return LoadTemplate(name, nullptr, nullptr, false); }

void Content::BuildScene(const std::string& name, Scene& scene) {
    std::string file = "scenes/" + name + ".yaml";
    std::optional<std::string> text = Read(file);
    if (!text) throw ContentError(file, 0, "there is no scene " + name);
    ContentDocument document(file, SourceFor(file));
    std::vector<std::unique_ptr<GameObject>> roots = document.BuildScene(ContentDocument::Parse(*text, file));
    World& world = World::Current();
    // The whole document has been built by now, so one that fails adds no roots to the scene. All
    // roots are then placed before Awaken gets them together.
    std::vector<GameObject*> placed;
    for (auto& root : roots) {
        placed.push_back(root.get());
        world.AddRoot(std::move(root), scene);
    }
    world.Awaken(placed);
}

void Content::Install(World& world) {
    world.SetSceneSource([](const std::string& name, Scene& scene) { BuildScene(name, scene); });
}

GameObject& Content::Instantiate(const GameObject& original, Transform* parent) {
    GameObject& made = Copy(original, parent);
    World::Current().Awaken(made);
    return made;
}

GameObject& Content::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                 Transform* parent) {
    GameObject& made = Copy(original, parent);
    // The pose is set before waking, so code that runs on waking finds it already in place.
    made.transform().SetPositionAndRotation(position, rotation);
    World::Current().Awaken(made);
    return made;
}
