#pragma once
// Conveniences on scene objects, their placements and components. None checks its arguments, except that
// IsActiveAndNotNull answers false for a missing object.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

class Texture;

namespace XGameObject {

void Activate(GameObject* go);
void Deactivate(GameObject* go);
/// The object and its direct children; grandchildren keep their own flags.
void SetActiveRecursively(GameObject& go, bool active);
/// The object's own component of the type (if any), then the same for each child in order, depth first; inactive
/// objects included.
template <class T>
std::vector<T*> GetComponentsInChildrenRecursive(const GameObject& go) {
    std::vector<T*> found;
    if (T* own = go.GetComponent<T>()) found.push_back(own);
    for (size_t i = 0; i < go.transform().childCount(); ++i) {
        std::vector<T*> below = GetComponentsInChildrenRecursive<T>(go.transform().GetChild(i).gameObject());
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
/// An information line: the object's name, ": ", then the message.
void Log(const GameObject& go, std::string_view message);
/// Destroys the object once `seconds` of scaled time have passed, through a Lifetime added to it.
void DestroyAfter(GameObject& go, float seconds);
bool IsActiveAndNotNull(const GameObject* go);
/// The main texture of the renderer's own material (not the shared one).
void SetTexture(GameObject& go, std::shared_ptr<Texture> texture);

}  // namespace XGameObject

namespace XTransform {
/// Destroys the object of every direct child (at the end of the frame).
void DestroyAllChildren(Transform& transform);
}  // namespace XTransform

namespace XBehaviour {
/// Enabled, and its object active in the hierarchy.
bool IsUpdating(const Component& component);
}  // namespace XBehaviour
