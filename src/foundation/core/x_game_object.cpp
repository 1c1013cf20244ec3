/*
 * Thin helpers that switch, log, texture and destroy scene objects, mostly by passing one call on
 * to the object, its transform or a component.
 */
#include "foundation/core/x_game_object.h"

#include <string>

#include "foundation/clock/lifetime.h"
#include "platform/core/log.h"
#include "platform/render/drawable.h"
#include "platform/scene/type.h"

namespace XGameObject {

void Activate(GameObject* go) {
    // A null object is skipped silently, so callers may pass a reference that was never set.
    if (go) go->SetActive(true);
}

void Deactivate(GameObject* go) {
    if (go) go->SetActive(false);
}

void SetActiveRecursively(GameObject& go, bool active) {
    go.SetActive(active);
    for (size_t i = 0; i < go.transform().childCount(); ++i) go.transform().GetChild(i).gameObject().SetActive(active);
}

void Log(const GameObject& go, std::string_view message) { ::Log::Info(go.name + ": " + std::string(message)); }

// The time is written after the component has been added, so the Lifetime holds its own default
// until then.
void DestroyAfter(GameObject& go, float seconds) { go.AddComponent<Lifetime>().seconds = seconds; }

bool IsActiveAndNotNull(const GameObject* go) { return go && go->activeInHierarchy(); }

void SetTexture(GameObject& go, std::shared_ptr<Texture> texture) {
    // The object must carry a Drawable: the result of the lookup is used without a test.
    go.GetComponent<Drawable>()->material().mainTexture = std::move(texture);
}

}  // namespace XGameObject

namespace XTransform {
void DestroyAllChildren(Transform& transform) {
    // Counting upwards works because destruction waits for the end of the frame: the children keep
    // their places while the loop runs. With immediate removal, the indices would shift and every
    // second child would be skipped.
    for (size_t i = 0; i < transform.childCount(); ++i) Destroy(transform.GetChild(i).gameObject());
}
}  // namespace XTransform

namespace XBehaviour {
bool IsUpdating(const Component& component) {
    return component.enabled() && component.gameObject().activeInHierarchy();
}
}  // namespace XBehaviour
