#pragma once
// Reading one content document into detached object trees. A template document is one object tree; a scene document
// lists its root trees under `objects:`. The builder knows the keys of an object, its components (overridden field by
// field when the object came from a base) and children (a key with '/' reaches into a child that the base has), and
// resolves the references inside the document once every tree of it exists. Finding templates is left to the caller.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/scene/codec.h"
#include "platform/scene/game_object.h"

class ContentDocument {
public:
    /// The template of an asset name, loaded when it is needed; throws ContentError at `at` when there is none.
    /// `asBase` is set for a `from`, which needs the template whole.
    using TemplateSource = std::function<GameObject&(std::string_view name, const YAML::Node& at, bool asBase)>;

    ContentDocument(std::string file, TemplateSource templates);
    ContentDocument(const ContentDocument&) = delete;
    ContentDocument& operator=(const ContentDocument&) = delete;

    /// Parses the text of the document. Throws ContentError for text that is not YAML.
    static YAML::Node Parse(const std::string& text, const std::string& file);

    /// Builds the one tree of a template document, named `name` unless the document names it. `started` is told of
    /// the root as soon as it exists, so that the document can name itself by its asset name.
    std::unique_ptr<GameObject> BuildTemplate(const YAML::Node& document, const std::string& name,
                                              const std::function<void(GameObject&)>& started = {});
    /// Builds the root trees of a scene document, in order.
    std::vector<std::unique_ptr<GameObject>> BuildScene(const YAML::Node& document);

    const std::string& file() const { return ctx_.file; }

private:
    void Finish();
    std::unique_ptr<GameObject> MakeRoot(const YAML::Node& node, std::string name, bool nameFromBase);
    void TakeBase(const YAML::Node& node, GameObject& object, bool nameFromBase);
    void Apply(const YAML::Node& node, GameObject& object);
    void ApplyComponents(const YAML::Node& node, GameObject& object);
    void ApplyChildren(const YAML::Node& node, GameObject& object);
    void ReadFields(const TypeInfo& type, Component& component, const YAML::Node& node);
    GameObject* FindInDocument(std::string_view path) const;

    ReadContext ctx_;
    TemplateSource templates_;
    bool scene_ = false;
    std::vector<GameObject*> roots_;  // the roots being built, for paths inside the document
};
