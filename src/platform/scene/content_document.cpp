/*
 * Turns a parsed YAML document into GameObject trees that stand outside every scene. BuildTemplate
 * and BuildScene share one path: create an object, copy its base into it with TakeBase, then let
 * Apply override the result key by key, with ApplyChildren leading back into Apply for each child.
 * Work deferred in the shared ReadContext runs in Finish, after the last tree is built, so that a
 * reference may name an object read later. The label table is shared by all documents, because
 * labels set while a base was built are needed when another document overrides that base.
 */
#include "platform/scene/content_document.h"

#include <unordered_map>

#include "platform/core/endless_tree.h"
#include "platform/physics/layers.h"
#include "platform/scene/tree_copy.h"
#include "platform/scene/type.h"

namespace {

// The labels of components written as "Type label", by component. A document that takes a base matches its
// component keys against the base's by type and label. Only components with a label have an entry.
std::unordered_map<EntityId, std::string>& labels() {
    static std::unordered_map<EntityId, std::string> table;
    return table;
}

// Returns the shared empty string for a component without an entry, so a key without a label
// matches only an unlabelled component. The reference points into the table or at the static
// string, so it costs no copy.
const std::string& LabelOf(const Component& component) {
    static const std::string none;
    auto it = labels().find(component.id());
    return it == labels().end() ? none : it->second;
}

// An empty label is not stored, which keeps the table to labelled components; LabelOf gives the
// same answer either way.
void SetLabel(const Component& component, std::string label) {
    if (!label.empty()) labels()[component.id()] = std::move(label);
}

// Nothing removes an entry when its component dies, so each build starts by sweeping the table.
// Without this it would grow with every labelled component ever built.
void ForgetDeadLabels() {
    std::erase_if(labels(), [](const auto& entry) { return !Entity::Alive(entry.first); });
}

/// A key of a map; only reached through a const node, so that looking never adds it.
YAML::Node Get(const YAML::Node& map, const char* key) { return map[key]; }

}  // namespace

ContentDocument::ContentDocument(std::string file, TemplateSource templates) : templates_(std::move(templates)) {
    ctx_.file = std::move(file);
    // Both callbacks capture this, so the document must stay at its address while the context is
    // in use; the class is not copyable for that reason too.
    ctx_.findInDocument = [this](std::string_view path) { return FindInDocument(path); };
    // A plain reference passes false for asBase: it needs only the template's address, while a
    // from has to copy the finished tree.
    ctx_.findTemplate = [this](std::string_view name, const YAML::Node& at) { return &templates_(name, at, false); };
}

YAML::Node ContentDocument::Parse(const std::string& text, const std::string& file) {
    YAML::Node document;
    try {
        document = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.is_null() ? 0 : error.mark.line + 1, error.msg);
    }
    // This runs before anything walks the tree, since the recursive readers below would not come
    // to an end on a node reported here.
    if (std::optional<YAML::Mark> at = FindEndlessNode(document))
        throw ContentError(file, at->line + 1, kEndlessNodeMessage);
    return document;
}

namespace {
/// Runs `build`, turning what yaml-cpp throws into a ContentError of this file.
template <class F>
auto Guarded(const ReadContext& ctx, F&& build) {
    // yaml-cpp can also throw after parsing, when a node is accessed or converted. A ContentError
    // is not a YAML::Exception, so it passes through with the position it already has.
    try {
        return build();
    } catch (const YAML::Exception& error) {
        throw ContentError(ctx.file, error.mark.is_null() ? 0 : error.mark.line + 1, error.msg);
    }
}

std::string KeyOf(const YAML::Node& key, const ReadContext& ctx) {
    if (!key.IsScalar()) ctx.Fail(key, "expected a name as the key");
    return key.Scalar();
}
}  // namespace

// An empty document is valid and gives a bare object called name. The root is entered in roots_
// before any key is read, because paths inside the document are searched from there.
std::unique_ptr<GameObject> ContentDocument::BuildTemplate(const YAML::Node& document, const std::string& name,
                                                           const std::function<void(GameObject&)>& started) {
    ForgetDeadLabels();
    scene_ = false;
    return Guarded(ctx_, [&] {
        if (!document.IsNull() && !document.IsMap()) ctx_.Fail(document, "a template is a map of one object's keys");
        std::unique_ptr<GameObject> root = GameObject::CreateDetached(name);
        roots_ = {root.get()};
        TakeBase(document, *root, false);
        // The callback comes after the base is copied in and before the document's own keys are
        // read, so a reference met in Apply can already be answered with this root.
        if (started) started(*root);
        Apply(document, *root);
        Finish();
        return root;
    });
}

std::vector<std::unique_ptr<GameObject>> ContentDocument::BuildScene(const YAML::Node& document) {
    ForgetDeadLabels();
    scene_ = true;
    return Guarded(ctx_, [&] {
        std::vector<std::unique_ptr<GameObject>> built;
        if (document.IsNull()) return built;
        if (!document.IsMap()) ctx_.Fail(document, "a scene is a map with its root objects under objects:");
        // All top-level keys are checked before any object is built, so a misspelt objects key is
        // an error and not an empty scene.
        for (const auto& entry : document)
            if (KeyOf(entry.first, ctx_) != "objects")
                ctx_.Fail(entry.first, "unknown key " + entry.first.Scalar() + " (a scene has only objects:)");
        const YAML::Node objects = Get(document, "objects");
        if (!objects) return built;  // a scene that lists no objects is empty
        // The raw pointer goes into roots_ for path lookups, while built holds the ownership.
        // Moving the unique_ptr does not move the object, so the pointer stays good.
        auto add = [&](std::unique_ptr<GameObject> root) {
            roots_.push_back(root.get());
            built.push_back(std::move(root));
        };
        if (objects.IsSequence()) {
            // A listed root is named by its name key, else after its base.
            for (const auto& tree : objects) add(MakeRoot(tree, "GameObject", true));
        } else if (objects.IsMap()) {
            // In the map form the key names the root even if it has a base, though a name key
            // inside the tree still replaces it.
            for (const auto& entry : objects) add(MakeRoot(entry.second, KeyOf(entry.first, ctx_), false));
        } else if (!objects.IsNull()) {
            ctx_.Fail(objects, "expected a list or a map of root objects");
        }
        Finish();
        return built;
    });
}

void ContentDocument::Finish() { ctx_.RunDeferred(); }

// The base must come first: Apply then overwrites only what the document mentions, and the rest
// keeps the base's values.
std::unique_ptr<GameObject> ContentDocument::MakeRoot(const YAML::Node& node, std::string name, bool nameFromBase) {
    std::unique_ptr<GameObject> root = GameObject::CreateDetached(std::move(name));
    TakeBase(node, *root, nameFromBase);
    Apply(node, *root);
    return root;
}

// Does nothing for a node that is not a map; Apply, which follows in each caller, accepts null and
// reports any other kind.
void ContentDocument::TakeBase(const YAML::Node& node, GameObject& object, bool nameFromBase) {
    if (!node.IsMap()) return;
    const YAML::Node from = Get(node, "from");
    if (!from) return;
    std::string name;
    Codec<std::string>::Read(from, name, ctx_);
    if (name.empty()) ctx_.Fail(from, "from needs the name of a template");
    GameObject& base = templates_(name, from, true);
    RemapTable table;
    // Labels live outside the components, so copying the tree does not bring them along. Without
    // this callback a key such as "Light left" would miss the copied component and add a second
    // one.
    CopyTreeInto(base, object, table,
                 [](const Component& original, Component& copy) { SetLabel(copy, LabelOf(original)); });
    // Fields copied from the base may still point into the base's own tree; the table filled by
    // the copy leads them to the matching new objects.
    RemapTree(object, table);
    if (nameFromBase) object.name = base.name;
}

void ContentDocument::Apply(const YAML::Node& node, GameObject& object) {
    if (node.IsNull()) return;
    if (!node.IsMap()) ctx_.Fail(node, "expected a map of object keys (name, components, children...)");
    using Setter = void (*)(GameObject&, const YAML::Node&, ReadContext&);
    // These setters take effect in the order the document lists the keys. The objects are not
    // awake while being built, so setting a tag or the active flag changes the object without
    // telling the world.
    static const std::pair<std::string_view, Setter> keys[] = {
        {"from", [](GameObject&, const YAML::Node&, ReadContext&) {}},  // taken before the rest
        {"name", [](GameObject& o, const YAML::Node& v, ReadContext& c) { Codec<std::string>::Read(v, o.name, c); }},
        {"tag",
         [](GameObject& o, const YAML::Node& v, ReadContext& c) {
             std::string tag;
             Codec<std::string>::Read(v, tag, c);
             o.SetTag(tag.empty() ? "Untagged" : tag);
         }},
        {"layer",
         [](GameObject& o, const YAML::Node& v, ReadContext& c) {
             // A layer name wins over a number. With no layer named "12", the text 12 is read as
             // layer 12; 40 is read as a number too, but refused by the range check.
             std::string text = detail::ScalarOf(v, c);
             if (int named = Layers::NameToLayer(text); named >= 0) {
                 o.SetLayer(named);
                 return;
             }
             int number = 0;
             try {
                 Codec<int>::Read(v, number, c);
             } catch (const ContentError&) {
                 // Text that is neither a known name nor a number gets this message in place of
                 // the codec's complaint about an integer.
                 c.Fail(v, "unknown layer " + text);
             }
             if (number < 0 || number >= Layers::Count) c.Fail(v, "layer " + text + " is not in 0..31");
             o.SetLayer(number);
         }},
        {"active",
         [](GameObject& o, const YAML::Node& v, ReadContext& c) {
             bool active = true;
             Codec<bool>::Read(v, active, c);
             o.SetActive(active);
         }},
        {"position",
         [](GameObject& o, const YAML::Node& v, ReadContext& c) {
             Vec3 position{0};
             Codec<Vec3>::Read(v, position, c);
             o.transform().SetLocalPosition(position);
         }},
        {"rotation",
         [](GameObject& o, const YAML::Node& v, ReadContext& c) {
             Quat rotation{1, 0, 0, 0};
             Codec<Quat>::Read(v, rotation, c);
             o.transform().SetLocalRotation(rotation);
         }},
        {"scale",
         [](GameObject& o, const YAML::Node& v, ReadContext& c) {
             Vec3 scale{1};
             Codec<Vec3>::Read(v, scale, c);
             o.transform().SetLocalScale(scale);
         }},
    };
    for (const auto& entry : node) {
        std::string key = KeyOf(entry.first, ctx_);
        if (key == "components") {
            ApplyComponents(entry.second, object);
            continue;
        }
        if (key == "children") {
            ApplyChildren(entry.second, object);
            continue;
        }
        auto it = std::find_if(std::begin(keys), std::end(keys), [&](const auto& k) { return k.first == key; });
        if (it == std::end(keys))
            ctx_.Fail(entry.first, "unknown key " + key +
                                       " (an object has name, tag, layer, active, position, rotation, scale, "
                                       "components, children and from)");
        it->second(object, entry.second, ctx_);
    }
}

void ContentDocument::ApplyComponents(const YAML::Node& node, GameObject& object) {
    if (node.IsNull()) return;
    if (!node.IsMap()) ctx_.Fail(node, "expected a map from component type to its fields");
    // Every component is in place before any field is read, so that fields can name the object's own components.
    struct Entry {
        const TypeInfo* type;
        Component* component;
        YAML::Node fields;
    };
    std::vector<Entry> entries;
    for (const auto& entry : node) {
        std::string key = KeyOf(entry.first, ctx_);
        // Only the first blank separates type and label: "Light left arm" gives type "Light" and
        // label "left arm".
        size_t blank = key.find(' ');
        std::string typeName = key.substr(0, blank);
        std::string label = blank == std::string::npos ? std::string() : key.substr(blank + 1);
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type) ctx_.Fail(entry.first, "unknown component type " + typeName);
        if (!type->isComponent()) ctx_.Fail(entry.first, typeName + " is not a component");
        Component* found = nullptr;
        // The type must be the very same one, not a derived one, and the first match is taken. A
        // match is a component to override; otherwise a new one is added.
        for (const auto& c : object.components())
            if (&c->type() == type && LabelOf(*c) == label) {
                found = c.get();
                break;
            }
        if (!found) {
            std::unique_ptr<Component> made = type->CreateComponent();
            if (!made) ctx_.Fail(entry.first, typeName + " cannot be made: it is abstract");
            found = &object.AdoptComponent(std::move(made), *type);
            SetLabel(*found, label);
        }
        entries.push_back({type, found, entry.second});
    }
    // Second pass: the components now all exist, whatever order the document lists them in.
    for (const Entry& e : entries) ReadFields(*e.type, *e.component, e.fields);
}

void ContentDocument::ReadFields(const TypeInfo& type, Component& component, const YAML::Node& node) {
    // A component key without a value is enough to add the component; its fields stay as they are.
    if (node.IsNull()) return;
    if (!node.IsMap()) ctx_.Fail(node, "expected a map of " + type.name() + " fields");
    // Member readers take an untyped pointer, so the component is first converted to the address
    // that this type's table expects.
    void* self = type.FromComponent(&component);
    for (const auto& entry : node) {
        std::string key = KeyOf(entry.first, ctx_);
        const MemberInfo* member = type.FindMember(key);
        if (!member && key == "enabled") {
            // Every component can be written disabled, whether or not its table lists the flag.
            bool enabled = true;
            Codec<bool>::Read(entry.second, enabled, ctx_);
            component.SetEnabled(enabled);
            continue;
        }
        if (!member) ctx_.Fail(entry.first, type.name() + " has no field " + key);
        if (!member->read) ctx_.Fail(entry.first, type.name() + "." + key + " cannot be set");
        try {
            member->read(self, entry.second, ctx_);
        } catch (const ContentError&) {
            // Both rethrows must stand before the std::exception handler, which would catch these
            // too. A ContentError already has its position, and Guarded translates the YAML one.
            throw;
        } catch (const YAML::Exception&) {
            throw;
        } catch (const std::exception& error) {
            // A setter that refuses the value.
            ctx_.Fail(entry.second, type.name() + "." + key + ": " + error.what());
        }
    }
}

// A key that finds something below this object overrides it; any other key creates a direct child.
// The search covers the tree as it is now, so "arm/hand" also reaches a hand created by an earlier
// key.
void ContentDocument::ApplyChildren(const YAML::Node& node, GameObject& object) {
    if (node.IsNull()) return;
    if (!node.IsMap()) ctx_.Fail(node, "expected a map from child name to its tree");
    for (const auto& entry : node) {
        std::string key = KeyOf(entry.first, ctx_);
        if (key.empty() || key.front() == '/' || key.back() == '/') ctx_.Fail(entry.first, "bad child name " + key);
        const YAML::Node& tree = entry.second;
        bool hasBase = tree.IsMap() && Get(tree, "from");
        GameObject* child = nullptr;
        if (Transform* existing = object.transform().Find(key)) {
            child = &existing->gameObject();
            if (hasBase)
                ctx_.Fail(entry.first, key +
                                           " comes from the base already; a child with a base of its own needs a "
                                           "name of its own");
        } else if (key.find('/') != std::string::npos) {
            // Creating is limited to single names: a child whose name held a slash could not be
            // told from a path.
            ctx_.Fail(entry.first, "there is no child " + key + " to override");
        } else {
            child = &GameObject::Create(key, &object.transform());
            TakeBase(tree, *child, false);
        }
        Apply(tree, *child);
    }
}

// In a template the path starts below the root, so "/arm/hand" is looked up as "arm/hand". In a
// scene the first part picks the root: "/Camp/Fire" looks for "Fire" under the root "Camp".
// Returns null for a path without the leading slash.
GameObject* ContentDocument::FindInDocument(std::string_view path) const {
    if (path.empty() || path.front() != '/' || roots_.empty()) return nullptr;
    path.remove_prefix(1);
    if (!scene_) {
        Transform* found = roots_.front()->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Roots may share a name, so the search goes on to the next one when the rest of the path is
    // not found.
    for (GameObject* root : roots_)
        if (root->name == rootName)
            if (Transform* found = root->transform().Find(rest)) return &found->gameObject();
    return nullptr;
}
