#pragma once
// Content: scenes and templates read from YAML documents, and instantiation. A template is an inert tree kept in the
// world's template store; its fields can be read through a Ref but it gets no hooks. `from` takes another template as
// the base of a document and overrides it. Instantiation copies a template or a live object, re-points the references
// inside the copied tree to the copies, and wakes the copy.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/game_object.h"

class Scene;
class World;

namespace Content {

using Reader = std::function<std::optional<std::string>(const std::string& path)>;

/// Where documents come from: the text of a resource path such as "templates/bandit.yaml", or nullopt.
void SetReader(Reader reader);
/// A reader of the files under `folder` ("assets" reads "assets/templates/bandit.yaml").
Reader FolderReader(std::string folder);

/// The template of this asset name ("templates/enemies/bandit", read from that path plus ".yaml"), loaded on first
/// use and then kept. Throws ContentError for missing or wrong content.
GameObject& Template(std::string_view name);

/// Builds the scene of this name (read from "scenes/NAME.yaml") into `scene` and wakes it. Throws ContentError.
void BuildScene(const std::string& name, Scene& scene);

/// Makes the world load scenes through BuildScene.
void Install(World& world);

/// A copy of a template or a live object, named after it with "(Clone)", under `parent` (or at the root of the active
/// scene), awake unless it lands under an inactive parent. References inside the copied tree point at the copies;
/// those outside it stay. The copy's root keeps the original's local placement, now relative to `parent`.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
/// The same, placed at a world position and rotation.
GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

/// The same for a component: copies its whole object and returns the copy's matching component.
template <class T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    const GameObject& object = original.gameObject();
    GameObject& copy = Instantiate(object, parent);
    size_t index = 0;
    for (; index < object.components().size(); ++index)
        if (object.components()[index].get() == &original) break;
    return static_cast<T&>(*copy.components()[index]);
}

}  // namespace Content
